// The contract of platform/file_ranges.h, the same on both systems: ranges of a file, its size,
// the files of a folder, and appends that either add all their bytes or leave the file as it was.
#include "platform/file_ranges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "file_size_limit.h"
#include "temp_folder.h"

namespace quillet::platform {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using ::testing::UnorderedElementsAre;
using testing::WriteFileBytes;

TEST(FileRanges, ReadRangesAndSizesOfRegularFilesOnly) {
  const TempFolder folder;
  WriteFileBytes(folder / "VOL.0", "0123456789");
  struct Case {
    std::uint64_t offset;
    std::size_t count;
    std::string bytes;
  };
  // The file holds ten bytes. Asking for 10 from offset 7 gives the 3 that are left, and a start
  // at the end (10) or far past it (200) succeeds with nothing.
  for (const Case& c : {Case{0, 4, "0123"}, Case{7, 10, "789"}, Case{10, 5, ""}, Case{200, 5, ""},
                        Case{3, 0, ""}}) {
    // The text left in the buffer shows that a read replaces the old contents, also when it yields
    // no bytes.
    std::string bytes = "left over";
    ASSERT_TRUE(ReadFileRange(folder / "VOL.0", c.offset, c.count, bytes));
    EXPECT_EQ(bytes, c.bytes) << c.offset << " " << c.count;
  }
  std::uint64_t size = 0;
  ASSERT_TRUE(FileSize(folder / "VOL.0", size));
  EXPECT_EQ(size, 10u);

  std::string bytes;
  // Opening a folder for reading can succeed on POSIX, so the refusal has to come with this fixed
  // reason, and the same one for both calls.
  EXPECT_EQ(ReadFileRange(folder.Path(), 0, 1, bytes).Reason(), "is a folder");
  EXPECT_EQ(FileSize(folder.Path(), size).Reason(), "is a folder");
  EXPECT_EQ(FileSize(folder / "absent", size).Reason(), "No such file or directory");
}

TEST(FileRanges, ListTheFilesOfAFolderButNotItsFolders) {
  const TempFolder folder;
  WriteFileBytes(folder / "LOGDIR", "");
  WriteFileBytes(folder / "vol.0", "x");
  std::filesystem::create_directory(folder / "src");
  std::vector<std::string> names;
  ASSERT_TRUE(ListFolderFiles(folder.Path(), names));
  // The order of a folder listing is not promised, so the names are compared as a set. The empty
  // LOGDIR counts as a file like the other one.
  EXPECT_THAT(names, UnorderedElementsAre("LOGDIR", "vol.0"));
  EXPECT_FALSE(ListFolderFiles(folder / "absent", names));
}

TEST(FileRanges, AnAppendAddsItsBytesOnlyToAFileOfTheExpectedSize) {
  const TempFolder folder;
  const std::string volume = folder / "VOL.0";
  WriteFileBytes(volume, "old");
  // The third argument is the size the file must have before the append, here the 3 bytes of
  // "old"; the last one says whether the file is to be created.
  ASSERT_TRUE(AppendToFile(volume, "+new", 3, false));
  EXPECT_EQ(ReadFileBytes(volume), "old+new");

  // Someone else wrote the file since it was measured: it is left alone.
  const FileResult changed = AppendToFile(volume, "+more", 3, false);
  // The file now has 7 bytes while the caller still expects 3, so nothing is added.
  EXPECT_EQ(changed.Reason(), "changed since it was read (another program is writing it)");
  EXPECT_EQ(ReadFileBytes(volume), "old+new");

  // A new file is made only where none is.
  ASSERT_TRUE(AppendToFile(folder / "VOL.1", "first", 0, true));
  EXPECT_EQ(ReadFileBytes(folder / "VOL.1"), "first");
  // Creating is refused where the file exists, and the next case shows the opposite: without the
  // create flag an absent file is not made, even though the expected size is 0.
  EXPECT_FALSE(AppendToFile(folder / "VOL.1", "again", 0, true));
  EXPECT_EQ(ReadFileBytes(folder / "VOL.1"), "first");
  EXPECT_FALSE(AppendToFile(folder / "VOL.2", "x", 0, false));
  EXPECT_FALSE(std::filesystem::exists(folder / "VOL.2"));
}

TEST(FileRanges, AnAppendThatFailsPartWayIsCutBackAndANewFileRemoved) {
  if (!testing::kHasFileSizeLimit) {
    GTEST_SKIP() << "this system cannot limit the size of a file";
  }
  const TempFolder folder;
  const std::string volume = folder / "VOL.0";
  WriteFileBytes(volume, std::string(100, 'o'));
  // The results are declared outside the block because the limit must be lifted before the checks
  // run; the starting values are overwritten inside it.
  FileResult appended = FileResult::Success();
  FileResult created = FileResult::Success();
  {
    const testing::FileSizeLimit limit(150);
    ASSERT_TRUE(limit.Active());
    // With 100 bytes present and a limit of 150, only 50 of the 100 new bytes fit, so the append
    // fails after some were written and has to cut the file back to 100.
    appended = AppendToFile(volume, std::string(100, 'n'), 100, false);
    // The new file can take 150 of its 200 bytes before the limit stops it. It did not exist
    // before, so undoing the append means removing it.
    created = AppendToFile(folder / "VOL.1", std::string(200, 'n'), 0, true);
  }
  EXPECT_EQ(appended.Reason(), "File too large");
  EXPECT_EQ(ReadFileBytes(volume), std::string(100, 'o'));
  EXPECT_EQ(created.Reason(), "File too large");
  EXPECT_FALSE(std::filesystem::exists(folder / "VOL.1"));
}

TEST(FileRanges, TruncateAndRemoveTakeFilesNotFolders) {
  const TempFolder folder;
  WriteFileBytes(folder / "VOL.0", "0123456789");
  // The second argument is the length to keep: the first 4 of the 10 bytes stay.
  ASSERT_TRUE(TruncateFile(folder / "VOL.0", 4));
  EXPECT_EQ(ReadFileBytes(folder / "VOL.0"), "0123");
  ASSERT_TRUE(RemoveFile(folder / "VOL.0"));
  EXPECT_FALSE(std::filesystem::exists(folder / "VOL.0"));
  // Both calls refuse a folder, even the empty one this is by now.
  EXPECT_EQ(RemoveFile(folder.Path()).Reason(), "is a folder");
  EXPECT_FALSE(TruncateFile(folder.Path(), 0));
}

}  // namespace
}  // namespace quillet::platform
