/*
 * Exercises the file helpers against a real temporary folder: probing, writing one file or a set
 * atomically, clearing leftover temporaries and reading with a limit. Refusals are compared by
 * their exact reason text, some of it the system's own and some the helpers'. After many of the
 * writes the folder is listed as well, so a temporary file left behind fails the test even when
 * the contents are right. The set tests share a fixture that knows the state before the write and
 * checks that a failed set returns to it.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "file_size_limit.h"
#include "platform/temporary_files.h"
#include "temp_folder.h"

namespace quillet::platform {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using ::testing::UnorderedElementsAreArray;
using testing::WriteFileBytes;

// Includes names that start with a dot, which is how the temporary files are named. The iterator
// gives no particular order, so callers compare without regard to it.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(Files, ProbesTellFilesFromFolders) {
  TempFolder folder;
  WriteFileBytes(folder / "file", "x");
  EXPECT_TRUE(FileExists(folder / "file"));
  EXPECT_FALSE(FolderExists(folder / "file"));
  EXPECT_TRUE(FolderExists(folder.Path()));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_FALSE(PathExists(folder / "none"));
  // A path that leads through a plain file counts as not existing and is not an error.
  EXPECT_FALSE(FileExists(folder / "file/under"));

  EXPECT_TRUE(CreateFolder(folder / "src"));
  EXPECT_TRUE(FolderExists(folder / "src"));
  // An existing folder is a failure here, so a caller that accepts one has to probe for it first.
  EXPECT_EQ(CreateFolder(folder / "src").Reason(), "File exists");
  EXPECT_EQ(CreateFolder(folder / "file/src").Describe(), folder / "file/src: Not a directory");
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder / "logic.005";
  // The length is given because the text holds a zero byte: without it the string would end after
  // "a\r\nb", at 4 bytes instead of 6.
  const std::string bytes("a\r\nb\0c", 6);
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
  EXPECT_EQ(ReadFileBytes(path), bytes);

  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadFileBytes(path), "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);  // the replacement keeps the old permissions
  EXPECT_THAT(Entries(folder.Path()), UnorderedElementsAreArray({"logic.005"}));
}

TEST(Files, AtomicWriteRefusesWhatItCannotReplaceSafelyAndSaysWhy) {
  TempFolder folder;
  WriteFileBytes(folder / "plain", "keep");
  std::filesystem::create_directory(folder / "dir");
  std::filesystem::create_symlink(folder / "dir", folder / "to-dir");
  std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
  struct Case {
    std::string path;
    std::string reason;
  };
  // The first two and the last two reasons are the system's own words; the four between are the
  // helper's, for targets that a rename could damage, such as a device or a link being replaced by
  // a plain file. A name of 256 bytes is one over the usual limit of 255.
  const std::vector<Case> cases = {
      {folder / "plain/under", "Not a directory"},
      {folder / "missing/file", "No such file or directory"},
      {folder / "dir", "is a folder"},
      {"/dev/null", "is not a regular file"},
      {folder / "to-dir", "is a symbolic link to something other than a file"},
      {folder / "dangling", "is a symbolic link that leads to no file"},
      {folder / std::string(256, 'n'), "File name too long"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) {
    const FileResult result = WriteFileAtomically(c.path, "x");
    EXPECT_FALSE(result) << c.path;
    EXPECT_EQ(result.Reason(), c.reason) << c.path;
    EXPECT_EQ(result.Path(), c.path);
  }
  EXPECT_EQ(ReadFileBytes(folder / "plain"), "keep");
  // Writing through the dangling link would have created its target.
  EXPECT_FALSE(PathExists(folder / "nowhere"));
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray({"plain", "dir", "to-dir", "dangling"}));
}

TEST(Files, ALinkToAFileIsReplacedThroughTheLinkAndStaysALink) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "dotfiles");
  WriteFileBytes(folder / "dotfiles/___deflist.dat", "old");
  ::chmod((folder / "dotfiles/___deflist.dat").c_str(), 0600);
  // A relative link is resolved from the folder that holds it, not from the current directory. The
  // second link leads to this one, so the write has to follow two steps to reach the real file.
  std::filesystem::create_symlink("dotfiles/___deflist.dat", folder / "___deflist.dat");
  std::filesystem::create_symlink(folder / "___deflist.dat", folder / "link-to-link");

  ASSERT_TRUE(WriteFileAtomically(folder / "link-to-link", "new"));
  // A rename onto the link's own name would put a plain file in its place and leave the old
  // contents in dotfiles.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "___deflist.dat"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link-to-link"));
  EXPECT_EQ(ReadFileBytes(folder / "dotfiles/___deflist.dat"), "new");
  struct stat info {};
  ASSERT_EQ(::stat((folder / "dotfiles/___deflist.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_THAT(Entries(folder / "dotfiles"), UnorderedElementsAreArray({"___deflist.dat"}));
}

TEST(Files, TheTemporaryNameDoesNotGrowWithTheDestinationsName) {
  TempFolder folder;
  // With 250 of the usual 255 bytes taken, a temporary name made by adding more than five
  // characters to this one would be refused as too long.
  const std::string longName(250, 'L');
  ASSERT_TRUE(WriteFileAtomically(folder / longName, "x"));
  EXPECT_EQ(ReadFileBytes(folder / longName), "x");
  EXPECT_LT(NewTemporaryName().size(), 40u);
}

// A set of files where one cannot be written: every destination keeps what it held.
class FileSetFailure : public ::testing::Test {
 protected:
  // One destination exists and can show that it kept its bytes. "plain" is a file that tests use
  // as if it were a folder, to get a path that cannot be written.
  void SetUp() override {
    WriteFileBytes(folder_ / "logic.005", "old compiled");
    WriteFileBytes(folder_ / "plain", "a file");
  }
  // extraEntries names what the test itself put into the folder; anything else that is new, such
  // as a temporary file or logic.006, fails the check.
  void ExpectNothingChanged(const std::vector<std::string>& extraEntries = {}) {
    EXPECT_EQ(ReadFileBytes(folder_ / "logic.005"), "old compiled");
    EXPECT_FALSE(PathExists(folder_ / "logic.006"));
    std::vector<std::string> expected = {"logic.005", "plain"};
    expected.insert(expected.end(), extraEntries.begin(), extraEntries.end());
    EXPECT_THAT(Entries(folder_.Path()), UnorderedElementsAreArray(expected));
  }
  // The first two files can be written, one replacing and one creating, so the failure comes from
  // the last one and the set has earlier work to undo or hold back.
  std::vector<FileToWrite> SetEndingWith(const std::string& lastPath, std::string_view lastBytes) {
    return {{folder_ / "logic.005", "new compiled"},
            {folder_ / "logic.006", "a new file"},
            {lastPath, lastBytes}};
  }

  TempFolder folder_;
};

TEST_F(FileSetFailure, AnUnwritableLastFileLeavesEveryFileAsItWas) {
  const FileResult result = WriteFilesAtomically(SetEndingWith(folder_ / "plain/logic5.txt", "x"));
  EXPECT_EQ(result.Describe(), folder_ / "plain/logic5.txt: Not a directory");
  ExpectNothingChanged();
}

TEST_F(FileSetFailure, ARefusedFileStopsTheSetBeforeAnythingIsWritten) {
  std::filesystem::create_directory(folder_ / "src");
  const FileResult result = WriteFilesAtomically(SetEndingWith(folder_ / "src", "x"));
  EXPECT_EQ(result.Reason(), "is a folder");
  ExpectNothingChanged({"src"});
}

TEST_F(FileSetFailure, AFileSizeLimitStopsTheSetWithTheSystemsReason) {
  const std::string big(4096, 'b');
  // Declared outside the block so that the limit is lifted before the checks run.
  FileResult result = FileResult::Success();
  {
    // The first two files, of 12 and 10 bytes, stay under 1024; the 4096 bytes of the last one go
    // over it partway through the write.
    const testing::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Active());
    result = WriteFilesAtomically(SetEndingWith(folder_ / "logic5.txt", big));
  }
  EXPECT_EQ(result.Describe(), folder_ / "logic5.txt: File too large");
  ExpectNothingChanged();
}

// The two paths differ as text, but the link leads to logic.005, so duplicates have to be found
// after links are followed.
TEST_F(FileSetFailure, TheSameFileTwiceIsRefused) {
  std::filesystem::create_symlink(folder_ / "logic.005", folder_ / "alias");
  const FileResult result = WriteFilesAtomically(SetEndingWith(folder_ / "alias", "x"));
  EXPECT_EQ(result.Reason(), "is written twice in one go");
  ExpectNothingChanged({"alias"});
}

// Marks a file immutable for as long as it lives (root on a file system that keeps the flag), so
// that renaming over it fails after everything before the rename went well.
class ImmutableFile {
 public:
  explicit ImmutableFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
    int flags = 0;
    // Reads the flags first and adds the one bit, so that the file's other flags are kept. A
    // failure at any step leaves active_ false, and the destructor then leaves the flags alone.
    active_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              ::ioctl(fd_, FS_IOC_SETFLAGS, &(flags |= FS_IMMUTABLE_FL)) == 0;
  }
  // The flag has to come off again, since an immutable file cannot be deleted, not even by root.
  // The descriptor is closed whether or not the flag was set.
  ~ImmutableFile() {
    int flags = 0;
    if (active_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
    }
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  // A copy would clear the flag and close the same descriptor a second time.
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  bool Active() const { return active_; }

 private:
  int fd_;
  bool active_ = false;
};

TEST_F(FileSetFailure, ARenameThatFailsPutsBackTheFilesRenamedBeforeIt) {
  WriteFileBytes(folder_ / "logic5.txt", "old source");
  FileResult result = FileResult::Success();
  {
    // The file has to exist with its old contents before it is locked, as an immutable file cannot
    // be written. The block ends the lock before the folder is checked and cleaned up.
    const ImmutableFile locked(folder_ / "logic5.txt");
    if (!locked.Active()) {
      GTEST_SKIP() << "no immutable files here (needs root on ext4, XFS or Btrfs)";
    }
    result = WriteFilesAtomically(SetEndingWith(folder_ / "logic5.txt", "new source"));
  }
  EXPECT_EQ(result.Describe(), folder_ / "logic5.txt: Operation not permitted");
  EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
  // By the time the third rename fails, logic.005 already has new contents and logic.006 exists,
  // so passing means that the first was restored and the second removed.
  ExpectNothingChanged({"logic5.txt"});
}

// Mixes a replacement with two new files, one of them in a subfolder, and checks both folders for
// leftovers.
TEST(Files, AFileSetReplacesAndCreatesEveryFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "src");
  WriteFileBytes(folder / "logic.005", "old");
  const std::vector<FileToWrite> files = {{folder / "logic.005", "compiled 5"},
                                          {folder / "src/logic5.txt", "source 5"},
                                          {folder / "logic.009", "compiled 9"}};
  ASSERT_TRUE(WriteFilesAtomically(files));
  for (const FileToWrite& file : files) {
    EXPECT_EQ(ReadFileBytes(file.Path), file.Bytes);
  }
  EXPECT_THAT(Entries(folder.Path()), UnorderedElementsAreArray({"src", "logic.005", "logic.009"}));
  EXPECT_THAT(Entries(folder / "src"), UnorderedElementsAreArray({"logic5.txt"}));
}

// The process id of a process that has ended.
long EndedProcess() {
  // The child leaves through _exit, which skips the exit handlers and buffered output it shares
  // with the test. Waiting for it matters: until it is reaped, an ended child still holds its
  // process id and would look alive.
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(Files, TemporariesOfEndedProcessesAreRemovedByTheNextWrite) {
  TempFolder folder;
  const std::string ended = ".quillet-" + std::to_string(EndedProcess()) + "-0badcafe.tmp";
  // The test's own process is running, so this file may belong to a write still in progress and
  // has to stay.
  const std::string ours = ".quillet-" + std::to_string(::getpid()) + "-00000001.tmp";
  const std::string running = ".quillet-1-00000002.tmp";  // init never ends
  // The first has no number where the process id belongs, the second has an id but a last part of
  // the wrong form, and the third lacks the prefix. None may be deleted.
  const std::vector<std::string> notOurs = {".quillet-notapid-00000003.tmp",
                                            ".quillet-99-short.tmp", "notes.tmp"};
  for (const std::string& name : std::vector<std::string>{ended, ours, running}) {
    WriteFileBytes(folder / name, "half");
  }
  for (const std::string& name : notOurs) {
    WriteFileBytes(folder / name, "keep");
  }
  // An owner of 0 means that the name is not one of the program's temporaries.
  EXPECT_GT(TemporaryOwner(ended), 0);
  EXPECT_EQ(TemporaryOwner(notOurs[0]), 0);
  EXPECT_EQ(TemporaryOwner(notOurs[1]), 0);

  // The cleaning is a side effect of a write into the same folder. Of the six files planted, just
  // the one whose process has ended disappears.
  ASSERT_TRUE(WriteFileAtomically(folder / "logic.005", "x"));
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray(
                  {ours, running, notOurs[0], notOurs[1], notOurs[2], std::string("logic.005")}));
}

TEST(Files, ReadingTakesOnlyRegularFilesUpToTheLimit) {
  TempFolder folder;
  WriteFileBytes(folder / "room.toml", "LogicNumber = 5\n");
  // Opening a pipe for reading normally waits for a writer, so a reader that did not check the
  // file type could hang here.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink(folder / "room.toml", folder / "link.toml");
  struct Case {
    std::string path;
    std::size_t limit;
    std::string reason;  // empty: read
  };
  // The text is 16 bytes long, so a limit of 16 reads it and 15 refuses it: the limit itself is
  // allowed. A link to a regular file is followed, while /dev/zero, which never ends, is refused
  // by its type.
  const std::vector<Case> cases = {
      {folder / "room.toml", 16, ""},
      {folder / "link.toml", 1024, ""},
      {folder / "room.toml", 15, "is larger than 15 bytes, the most that is read of such a file"},
      {folder.Path(), 1024, "is a folder"},
      {folder / "pipe", 1024, "is not a regular file"},
      {"/dev/zero", 1024, "is not a regular file"},
      {folder / "absent.toml", 1024, "No such file or directory"},
      {folder / "room.toml/x", 1024, "Not a directory"},
  };
  for (const Case& c : cases) {
    std::string bytes;
    const FileResult result = ReadRegularFile(c.path, c.limit, bytes);
    EXPECT_EQ(result.Reason(), c.reason) << c.path;
    if (c.reason.empty()) {
      EXPECT_EQ(bytes, "LogicNumber = 5\n");
    }
  }
}

TEST(Files, ReadingTheStartOfAFileLeavesTheRestAndRefusesWhatIsNoFile) {
  TempFolder folder;
  WriteFileBytes(folder / "list.dat", "QUILLET DefineNameList 2.0\r\nscore\r\n");
  std::string bytes;
  ASSERT_TRUE(ReadFileStart(folder / "list.dat", 7, bytes));
  EXPECT_EQ(bytes, "QUILLET");
  // A limit beyond the end of the file is no error, unlike a file above the limit in
  // ReadRegularFile. The buffer is replaced, not added to, so the "QUILLET" from the first read
  // does not appear twice.
  ASSERT_TRUE(ReadFileStart(folder / "list.dat", 1024, bytes));
  EXPECT_EQ(bytes, "QUILLET DefineNameList 2.0\r\nscore\r\n");
  EXPECT_EQ(ReadFileStart("/dev/zero", 1024, bytes).Reason(), "is not a regular file");
  EXPECT_EQ(ReadFileStart(folder.Path(), 1024, bytes).Reason(), "is a folder");
  EXPECT_EQ(ReadFileStart(folder / "absent", 1024, bytes).Reason(), "No such file or directory");
}

// Units are powers of 1024: 1024 * 1024 is told as 1 MiB and not as 1024 KiB, while 1000 falls
// short of a KiB and stays in bytes. One byte takes the singular.
TEST(Files, SizesAreToldInTheirLargestWholeUnit) {
  EXPECT_EQ(ByteSizeText(1024 * 1024), "1 MiB");
  EXPECT_EQ(ByteSizeText(64 * 1024), "64 KiB");
  EXPECT_EQ(ByteSizeText(1000), "1000 bytes");
  EXPECT_EQ(ByteSizeText(1), "1 byte");
}

}  // namespace
}  // namespace quillet::platform
