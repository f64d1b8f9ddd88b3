#include "platform/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "temp_folder.h"

namespace quillet::platform {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

TEST(Files, ProbesTellFilesFromFolders) {
  TempFolder folder;
  WriteFileBytes(folder / "file", "x");
  EXPECT_TRUE(FileExists(folder / "file"));
  EXPECT_FALSE(FolderExists(folder / "file"));
  EXPECT_TRUE(FolderExists(folder.Path()));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_FALSE(PathExists(folder / "none"));
  EXPECT_FALSE(FileExists(folder / "file/under"));

  EXPECT_TRUE(CreateFolder(folder / "src"));
  EXPECT_TRUE(FolderExists(folder / "src"));
  EXPECT_FALSE(CreateFolder(folder / "src"));  // already there
  EXPECT_FALSE(CreateFolder(folder / "file/src"));
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder / "logic.005";
  const std::string bytes("a\r\nb\0c", 6);
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
  EXPECT_EQ(ReadFileBytes(path), bytes);

#ifndef _WIN32
  ::chmod(path.c_str(), 0640);
#endif
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFileBytes(path), "new");
#ifndef _WIN32
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replacement keeps the old permissions
#endif

  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST(Files, AtomicWriteRefusesWhatItCannotReplaceSafely) {
  TempFolder folder;
  WriteFileBytes(folder / "plain", "keep");
  EXPECT_FALSE(WriteFileAtomically(folder / "plain/under", "x"));  // parent is a file
  EXPECT_FALSE(WriteFileAtomically(folder.Path(), "x"));           // a folder
  EXPECT_FALSE(WriteFileAtomically("/dev/null", "x"));             // a device
  EXPECT_FALSE(WriteFileAtomically("", "x"));
  EXPECT_EQ(ReadFileBytes(folder / "plain"), "keep");
}

}  // namespace
}  // namespace quillet::platform
