// The contract of platform/files.h, on the real file system of whichever system runs it: natively
// on Linux, and under Wine for the Windows build. A case that a system cannot set up (symbolic
// links under Wine, a file size limit on Windows) skips there; what differs in the system's own
// words is one row with both.
#include "platform/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "file_size_limit.h"
#include "platform/system_file_calls.h"
#include "platform/temporary_files.h"
#include "temp_folder.h"

namespace quillet::platform {
namespace {

namespace fs = std::filesystem;

using testing::ReadFileBytes;
using testing::TempFolder;
using ::testing::UnorderedElementsAreArray;
using testing::WriteFileBytes;

#ifdef _WIN32
// A constant rather than a macro lets tests choose with a plain if, so both branches are compiled
// on both systems.
constexpr bool kWindows = true;
// A device that answers to a name.
const std::string kDevice = "NUL";
#else
constexpr bool kWindows = false;
const std::string kDevice = "/dev/null";
#endif

// What the system says of a path that goes on under a file: POSIX tells it, Windows finds no
// such path.
const std::string kUnderAFile = kWindows ? "No such file or directory" : "Not a directory";

// Lists one level only and includes names that start with a dot, so a temporary file left behind
// shows up wherever a test compares the whole listing. The order is whatever the system gives.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(folder))) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Makes a symbolic link, or tells that this system cannot (Wine makes none).
bool MakeLink(const std::string& target, const std::string& link) {
  std::error_code error;
  fs::create_symlink(fs::path(target), fs::path(link), error);
  return !error;
}

// This is a macro because GTEST_SKIP returns from the function it stands in: inside a helper it
// would leave only the helper, and the test would go on without its link.
#define SKIP_WITHOUT_LINKS(target, link)                        \
  if (!MakeLink(target, link)) {                                \
    GTEST_SKIP() << "this system makes no symbolic links here"; \
  }

// Takes the write permission from owner, group and others alike, leaving the other permissions as
// they are.
void MakeReadOnly(const std::string& path) {
  fs::permissions(fs::path(path),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}
// Gives back only the owner's write permission, which is enough for the test to go on with the
// file.
void MakeWritable(const std::string& path) {
  fs::permissions(fs::path(path), fs::perms::owner_write, fs::perm_options::add);
}

TEST(Files, ProbesTellFilesFromFolders) {
  TempFolder folder;
  WriteFileBytes(folder / "file", "x");
  EXPECT_TRUE(FileExists(folder / "file"));
  EXPECT_FALSE(FolderExists(folder / "file"));
  EXPECT_TRUE(FolderExists(folder.Path()));
  EXPECT_FALSE(FileExists(folder.Path()));
  EXPECT_TRUE(PathExists(folder / "file"));
  EXPECT_FALSE(PathExists(folder / "none"));
  // A path that goes on under a file is answered with a plain false, as for something absent.
  EXPECT_FALSE(FileExists(folder / "file/under"));

  EXPECT_TRUE(CreateFolder(folder / "src"));
  EXPECT_TRUE(FolderExists(folder / "src"));
  // Creating a folder that exists is a failure, not a silent success, so a caller can tell whether
  // the folder is its own.
  EXPECT_EQ(CreateFolder(folder / "src").Reason(), "File exists");
  EXPECT_EQ(CreateFolder(folder / "file/src").Describe(), folder / "file/src: " + kUnderAFile);
  EXPECT_TRUE(RemoveEmptyFolder(folder / "src"));
  EXPECT_FALSE(PathExists(folder / "src"));
}

TEST(Files, AReplacementHoldsTheNewBytesAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const std::string path = folder / "logic.005";
  WriteFileBytes(path, std::string(1000, 'o'));
  // The length is given because the text holds a zero byte, at which a plain literal would end: a,
  // CR, LF, b, NUL and c make 6. The CR LF shows that line ends are not translated.
  const std::string bytes("a\r\nb\0c", 6);
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
  EXPECT_EQ(ReadFileBytes(path), bytes);
  // Either separator, and a long name: the temporary name does not grow with it.
  const std::string longName(240, 'L');
  // File names commonly end at 255 bytes. A temporary name made by adding more than 15 characters
  // to this one of 240 could not be created.
  ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/" + longName, "x"));
  EXPECT_EQ(ReadFileBytes(folder / longName), "x");
  EXPECT_LT(NewTemporaryName().size(), 40u);
  // The exact listing is what proves that the temporary file is gone after both writes.
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray({std::string("logic.005"), longName}));
}

#ifndef _WIN32
// A replacement puts a new file in the old one's place, and a new file gets its permissions from
// its creation and the umask. They have to be carried over from the old file on purpose.
TEST(Files, AReplacementKeepsTheOldFilesPermissions) {
  TempFolder folder;
  const std::string path = folder / "logic.005";
  WriteFileBytes(path, "old");
  // The modes differ enough that no single default could pass. 0664, for example, has the group
  // write bit that the common umask 022 takes away.
  for (const mode_t mode : {0640u, 0600u, 0664u, 0755u}) {
    ::chmod(path.c_str(), mode);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // st_mode also holds the file type, so only the nine permission bits are compared.
    EXPECT_EQ(info.st_mode & 0777, mode);
  }
}
#endif

TEST(Files, WhatCannotBeReplacedSafelyIsRefusedWithItsReason) {
  TempFolder folder;
  WriteFileBytes(folder / "plain", "keep");
  WriteFileBytes(folder / "read-only", "keep");
  // On POSIX a rename asks for write permission on the folder, not on the file it replaces.
  // Without a check of its own, the write would replace a read-only file.
  MakeReadOnly(folder / "read-only");
  fs::create_directory(fs::path(folder / "dir"));
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {folder / "plain/under", kUnderAFile},
      {folder / "missing/file", "No such file or directory"},
      {folder / "dir", "is a folder"},
      {kDevice, "is not a regular file"},
      {folder / "read-only", "Permission denied"},
      {"", "No such file or directory"},
  };
  // The listing expected at the end. It grows only along with the links below, so a temporary file
  // left by any refusal makes the comparison fail.
  std::vector<std::string> entries = {"plain", "read-only", "dir"};
  if (kWindows) {
    cases.push_back({folder / "what?.txt", "is not a name Windows allows for a file"});
  } else {
    // One character more than the 255 that common file systems allow.
    cases.push_back({folder / std::string(256, 'n'), "File name too long"});
  }
  if (MakeLink(folder / "dir", folder / "to-dir") &&
      MakeLink(folder / "nowhere", folder / "dangling")) {
    cases.push_back({folder / "to-dir", "is a symbolic link to something other than a file"});
    cases.push_back({folder / "dangling", "is a symbolic link that leads to no file"});
    entries.insert(entries.end(), {"to-dir", "dangling"});
  }
  for (const Case& c : cases) {
    const FileResult result = WriteFileAtomically(c.path, "x");
    EXPECT_FALSE(result) << c.path;
    EXPECT_EQ(result.Reason(), c.reason) << c.path;
    // The result names the path exactly as the caller gave it, not a resolved form, so a message
    // shows what the user knows.
    EXPECT_EQ(result.Path(), c.path);
  }
  EXPECT_EQ(ReadFileBytes(folder / "plain"), "keep");
  EXPECT_EQ(ReadFileBytes(folder / "read-only"), "keep");
  // The target of the dangling link was not created by writing through the link.
  EXPECT_FALSE(PathExists(folder / "nowhere"));
  MakeWritable(folder / "read-only");
  EXPECT_THAT(Entries(folder.Path()), UnorderedElementsAreArray(entries));
}

TEST(Files, ALinkToAFileIsReplacedThroughTheLinkAndStaysALink) {
  TempFolder folder;
  fs::create_directory(fs::path(folder / "dotfiles"));
  WriteFileBytes(folder / "dotfiles/___deflist.dat", "old");
  // A relative target is looked up from the folder that holds the link, so this one leads into
  // dotfiles beside it.
  SKIP_WITHOUT_LINKS("dotfiles/___deflist.dat", folder / "___deflist.dat");
  ASSERT_TRUE(MakeLink(folder / "___deflist.dat", folder / "link-to-link"));

  std::vector<std::string> writtenTo;
  // One file is passed as a span of length one, since the call that reports where it wrote takes a
  // set.
  const FileToWrite file{folder / "link-to-link", "new"};
  ASSERT_TRUE(WriteFilesAtomically(std::span(&file, 1), writtenTo));
  // What is reported is the file at the end of both links, in its canonical form, and not the link
  // that was asked for.
  EXPECT_THAT(writtenTo,
              ::testing::ElementsAre(fs::canonical(folder / "dotfiles/___deflist.dat").string()));
  EXPECT_TRUE(fs::is_symlink(fs::path(folder / "___deflist.dat")));
  EXPECT_TRUE(fs::is_symlink(fs::path(folder / "link-to-link")));
  EXPECT_EQ(ReadFileBytes(folder / "dotfiles/___deflist.dat"), "new");
  // The folder where the real file lies is the one to look in for a leftover temporary: a rename
  // is atomic only within one file system, and a link may lead to another.
  EXPECT_THAT(Entries(folder / "dotfiles"), UnorderedElementsAreArray({"___deflist.dat"}));
}

TEST(Files, ALinkInAGuardedFolderIsWrittenOnlyWhereItStaysInside) {
  TempFolder folder;
  fs::create_directories(fs::path(folder / "game"));
  fs::create_directories(fs::path(folder / "elsewhere/src"));
  WriteFileBytes(folder / "victim.txt", "the user's own");
  WriteFileBytes(folder / "game/logic.001", "a logic");
  WriteFileBytes(folder / "elsewhere/src/logic5.txt", "old source");
  // The src folder is itself a link: what lies where it leads counts as inside.
  SKIP_WITHOUT_LINKS(folder / "elsewhere/src", folder / "game/src");
  // From the game folder, ".." leads to the temporary folder itself, so the victim lies outside
  // both guarded folders.
  ASSERT_TRUE(MakeLink("../victim.txt", folder / "game/logic.005"));
  ASSERT_TRUE(MakeLink("logic.001", folder / "game/logic.006"));
  // The link is made through game/src, so it really lies in elsewhere/src and its relative target
  // is found there.
  ASSERT_TRUE(MakeLink("logic5.txt", folder / "game/src/logic6.txt"));
  // Both folders are needed: game/src resolves to elsewhere/src, which is not below the resolved
  // game folder.
  const std::vector<std::string> guarded = {folder / "game", folder / "game/src"};
  const auto write = [&](const std::string& path) {
    // The third member holds the folders that a link may lead into. The two-member form used
    // elsewhere sets no such bound.
    const FileToWrite file{path, "new", guarded};
    return WriteFilesAtomically(std::span(&file, 1));
  };

  const FileResult outside = write(folder / "game/logic.005");
  // The message tells resolved paths, so the expected text is built with canonical(); the
  // temporary folder may itself be reached through a link.
  EXPECT_EQ(outside.Describe(), folder / "game/logic.005: is a symbolic link to " +
                                    fs::canonical(folder / "victim.txt").string() +
                                    ", which lies outside " +
                                    fs::canonical(folder / "game").string() + " and " +
                                    fs::canonical(folder / "elsewhere/src").string());
  EXPECT_EQ(ReadFileBytes(folder / "victim.txt"), "the user's own");

  EXPECT_TRUE(write(folder / "game/logic.006"));
  EXPECT_EQ(ReadFileBytes(folder / "game/logic.001"), "new");
  // The real target is elsewhere/src/logic5.txt. It counts as inside because the guarded game/src
  // is resolved before the two are compared.
  EXPECT_TRUE(write(folder / "game/src/logic6.txt"));
  EXPECT_EQ(ReadFileBytes(folder / "elsewhere/src/logic5.txt"), "new");

  // Without guarded folders a link leads anywhere (the settings and the define name list).
  EXPECT_TRUE(WriteFileAtomically(folder / "game/logic.005", "through"));
  EXPECT_EQ(ReadFileBytes(folder / "victim.txt"), "through");
}

// A set of files where one cannot be written: every destination keeps what it held.
class FileSetFailure : public ::testing::Test {
 protected:
  // Both files exist before each test: logic.005 is the one the set replaces, and "plain" is a
  // bystander that some tests use as a wrong parent folder.
  void SetUp() override {
    WriteFileBytes(folder_ / "logic.005", "old compiled");
    WriteFileBytes(folder_ / "plain", "a file");
  }
  // Checks contents and the complete listing, so neither a changed file, a created logic.006 nor a
  // leftover temporary gets by. Entries that a test made itself must be passed in, or the listing
  // does not match.
  void ExpectNothingChanged(const std::vector<std::string>& extraEntries = {}) {
    EXPECT_EQ(ReadFileBytes(folder_ / "logic.005"), "old compiled");
    EXPECT_FALSE(PathExists(folder_ / "logic.006"));
    std::vector<std::string> expected = {"logic.005", "plain"};
    expected.insert(expected.end(), extraEntries.begin(), extraEntries.end());
    EXPECT_THAT(Entries(folder_.Path()), UnorderedElementsAreArray(expected));
  }
  // Builds a set of a replacement, a new file and a last file that the test picks to fail. The two
  // good files come first so that there is something to undo. The bytes come as a view, so they
  // must outlive the call; the tests pass literals or a local string.
  std::vector<FileToWrite> SetEndingWith(const std::string& lastPath, std::string_view lastBytes) {
    return {{folder_ / "logic.005", "new compiled"},
            {folder_ / "logic.006", "a new file"},
            {lastPath, lastBytes}};
  }

  TempFolder folder_;
};

TEST_F(FileSetFailure, AnUnwritableLastFileLeavesEveryFileAsItWas) {
  // "plain" is a file, so no temporary file can be made in a folder of that name.
  const FileResult result = WriteFilesAtomically(SetEndingWith(folder_ / "plain/logic5.txt", "x"));
  EXPECT_EQ(result.Describe(), folder_ / "plain/logic5.txt: " + kUnderAFile);
  ExpectNothingChanged();
}

TEST_F(FileSetFailure, ARefusedFileStopsTheSetBeforeAnythingIsWritten) {
  // The folder stands exactly where the last file should go, so the path itself is refused.
  fs::create_directory(fs::path(folder_ / "src"));
  const FileResult result = WriteFilesAtomically(SetEndingWith(folder_ / "src", "x"));
  EXPECT_EQ(result.Reason(), "is a folder");
  ExpectNothingChanged({"src"});
}

TEST_F(FileSetFailure, AReadOnlyFileStopsTheSetBeforeAnythingIsWritten) {
  WriteFileBytes(folder_ / "logic5.txt", "old source");
  MakeReadOnly(folder_ / "logic5.txt");
  const FileResult result = WriteFilesAtomically(SetEndingWith(folder_ / "logic5.txt", "new"));
  // The check names the third file although the first two could have been written.
  EXPECT_EQ(result.Describe(), folder_ / "logic5.txt: Permission denied");
  MakeWritable(folder_ / "logic5.txt");
  EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
  ExpectNothingChanged({"logic5.txt"});
}

TEST_F(FileSetFailure, AFileSizeLimitStopsTheSetWithTheSystemsReason) {
  if (!testing::kHasFileSizeLimit) {
    GTEST_SKIP() << "this system limits no file sizes";
  }
  // Only the last file is over the limit of 1024 bytes; the 12 bytes of "new compiled" and the 10
  // of "a new file" fit.
  const std::string big(4096, 'b');
  FileResult result = FileResult::Success();
  {
    // The limit holds only inside this block, so it no longer applies when the results are
    // checked.
    const testing::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Active());
    result = WriteFilesAtomically(SetEndingWith(folder_ / "logic5.txt", big));
  }
  EXPECT_EQ(result.Describe(), folder_ / "logic5.txt: File too large");
  ExpectNothingChanged();
}

TEST_F(FileSetFailure, TheSameFileTwiceIsRefused) {
  // Windows names differ only in more than letter case; elsewhere a link is a second name.
  std::string secondName = folder_ / "LOGIC.005";
  // Holds the link where one is made, as the listing at the end must allow for it. On Windows no
  // entry is added, since the second name is the same folder entry.
  std::vector<std::string> extra;
  if (!kWindows) {
    secondName = folder_ / "alias";
    SKIP_WITHOUT_LINKS(folder_ / "logic.005", secondName);
    extra.push_back("alias");
  }
  const FileResult result = WriteFilesAtomically(SetEndingWith(secondName, "x"));
  // The two paths are spelled differently, so comparing them as text would not find the repeat;
  // they have to be compared by the file they lead to.
  EXPECT_EQ(result.Reason(), "is written twice in one go");
  ExpectNothingChanged(extra);
}

#ifdef _WIN32
TEST_F(FileSetFailure, AFileAnotherProgramHoldsStopsTheSetUntilItLetsGo) {
  WriteFileBytes(folder_ / "logic5.txt", "old source");
  // The set is built once and used for both tries, so the only difference between failure and
  // success is the open file.
  const auto files = SetEndingWith(folder_ / "logic5.txt", "new source");
  {
    std::ifstream held(folder_ / "logic5.txt", std::ios::binary);  // shares reading only
    ASSERT_TRUE(held.is_open());
    const FileResult result = WriteFilesAtomically(files);
    EXPECT_EQ(result.Describe(), folder_ / "logic5.txt: is open in another program");
  }
  EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
  ExpectNothingChanged({"logic5.txt"});
  // Nothing from the refused try stands in the way: the same set goes through as soon as the
  // stream is closed.
  ASSERT_TRUE(WriteFilesAtomically(files));
  EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "new source");
  EXPECT_EQ(ReadFileBytes(folder_ / "logic.006"), "a new file");
}
#else
// Marks a file immutable for as long as it lives (root on a file system that keeps the flag), so
// that renaming over it fails after everything before the rename went well.
class ImmutableFile {
 public:
  // Opening for reading is enough to change the flags. They are read first so that the others
  // survive, then written back with the immutable bit added. active_ becomes true only if the open
  // and both ioctl calls succeed; otherwise the test must skip.
  explicit ImmutableFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
    int flags = 0;
    active_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
              ::ioctl(fd_, FS_IOC_SETFLAGS, &(flags |= FS_IMMUTABLE_FL)) == 0;
  }
  // Clears just the immutable bit, from freshly read flags, and only if it was set here. This has
  // to happen before the temporary folder is removed, since an immutable file can be neither
  // deleted nor renamed. The descriptor is closed even when the flag was never set.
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
  // A copy would clear the flag and close the descriptor a second time, so copying is ruled out.
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  bool Active() const { return active_; }

 private:
  // Negative if the file could not be opened; the destructor then closes nothing.
  int fd_;
  bool active_ = false;
};

TEST_F(FileSetFailure, ARenameTheFileSystemRefusesPutsBackTheFilesRenamedBeforeIt) {
  WriteFileBytes(folder_ / "logic5.txt", "old source");
  FileResult result = FileResult::Success();
  {
    // The lock lasts only for this block, so that the file is an ordinary one again when it is
    // checked and cleaned up.
    const ImmutableFile locked(folder_ / "logic5.txt");
    if (!locked.Active()) {
      GTEST_SKIP() << "no immutable files here (needs root on ext4, XFS or Btrfs)";
    }
    result = WriteFilesAtomically(SetEndingWith(folder_ / "logic5.txt", "new source"));
  }
  // Renaming over an immutable file gives EPERM, "Operation not permitted", unlike the "Permission
  // denied" of a read-only file.
  EXPECT_EQ(result.Describe(), folder_ / "logic5.txt: Operation not permitted");
  EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
  ExpectNothingChanged({"logic5.txt"});
}
#endif

// The real system with one of its steps made to fail: the n-th time that step is taken it
// reports a full disk instead of doing it. Every step before and the putting back are real.
class OneStepFails final : public FileSetSystem {
 public:
  // The steps that can be made to fail. The calls not listed, among them those that move and
  // remove files, go straight to the real system.
  enum class Step { Create, Write, Flush, Replace, PlaceNew, FlushFolder };
  // Counts from 1, and only the takes of the chosen step: Replace with 2 fails the second
  // replacement, however many other steps ran before it.
  OneStepFails(Step step, int time) : step_(step), time_(time) {}
  // The step fails for every file named in `paths`, whichever thread takes it: the files' steps
  // run side by side wherever the real system lets them.
  OneStepFails(Step step, std::set<std::string> paths)
      : step_(step), time_(0), paths_(std::move(paths)) {}

  // With a count, the steps must run one after another, or the threads would decide which file is
  // the n-th. With paths the choice does not depend on order, so the real system's answer stands.
  bool StepsMayRunTogether() const override {
    return !paths_.empty() && real_.StepsMayRunTogether();
  }

  // Runs after each file is renamed into place (the n-th, from 1), before the next step.
  std::function<void(int placed, const Destination&)> AfterPlacing;

  std::optional<fs::path> FinalFolderPath(const std::string& folder) override {
    return real_.FinalFolderPath(folder);
  }
  FileResult Resolve(const std::string& path, const std::vector<fs::path>* linkFolders,
                     Destination& destination) override {
    return real_.Resolve(path, linkFolders, destination);
  }
  void RemoveStaleTemporaries(const fs::path& folder) override {
    real_.RemoveStaleTemporaries(folder);
  }
  // An injected failure returns before the real call, so no temporary file is made for this
  // destination.
  FileResult CreateTemporary(const Destination& destination, TemporaryFile& file,
                             const std::string& shown) override {
    return Fails(Step::Create, shown) ? Failure(shown)
                                      : real_.CreateTemporary(destination, file, shown);
  }
  FileResult Write(const TemporaryFile& file, std::string_view bytes,
                   const std::string& shown) override {
    return Fails(Step::Write, shown) ? Failure(shown) : real_.Write(file, bytes, shown);
  }
  void StartWriteBack(const TemporaryFile& file) override { real_.StartWriteBack(file); }
  // An injected failure skips the closing as well as the flush, so the file is still open when the
  // failure is reported and has to be closed through Close.
  FileResult FlushAndClose(TemporaryFile& file, const std::string& shown) override {
    return Fails(Step::Flush, shown) ? Failure(shown) : real_.FlushAndClose(file, shown);
  }
  void Close(TemporaryFile& file) override { real_.Close(file); }
  // The failure comes before the rename, so the destination still holds its old file, while files
  // placed earlier are there to be put back.
  FileResult Replace(const fs::path& temporary, const Destination& destination, fs::path& oldBytes,
                     const std::string& shown) override {
    if (Fails(Step::Replace, shown)) {
      return Failure(shown);
    }
    FileResult replaced = real_.Replace(temporary, destination, oldBytes, shown);
    Placed(destination);
    return replaced;
  }
  FileResult PlaceNew(const fs::path& temporary, const Destination& destination,
                      const std::string& shown) override {
    if (Fails(Step::PlaceNew, shown)) {
      return Failure(shown);
    }
    FileResult placed = real_.PlaceNew(temporary, destination, shown);
    Placed(destination);
    return placed;
  }
  // No shown name is passed for a folder, so its own path serves both for the match and for the
  // message.
  FileResult FlushFolder(const fs::path& folder) override {
    return Fails(Step::FlushFolder, folder.string()) ? Failure(folder.string())
                                                     : real_.FlushFolder(folder);
  }
  // This call and the two after it have no failure built in, so the undoing of a set runs against
  // the real file system.
  std::optional<FileIdentity> IdentityAt(const fs::path& path) override {
    return real_.IdentityAt(path);
  }
  bool MoveReplacing(const fs::path& from, const fs::path& to) override {
    return real_.MoveReplacing(from, to);
  }
  bool Remove(const fs::path& path) override { return real_.Remove(path); }

 private:
  // Has two modes. With paths, the step and the file must both match, and nothing is counted.
  // Without, seen_ rises only when the step matches, because && stops early. For Replace and 2,
  // the first replacement makes it 1 and passes, the second makes it 2 and fails, and a third
  // would pass again.
  bool Fails(Step step, const std::string& shown) {
    if (!paths_.empty()) {
      return step == step_ && paths_.contains(shown);
    }
    return step == step_ && ++seen_ == time_;
  }
  static FileResult Failure(const std::string& shown) {
    // ENOSPC is the "No space left on device" that the tests expect after the path.
    return FileResult::SystemError(shown, ENOSPC);
  }
  void Placed(const Destination& destination) {
    // The new count is taken once into a local, so that threads placing files at the same moment
    // each get a number of their own.
    const int placed = ++placed_;
    if (AfterPlacing) {
      AfterPlacing(placed, destination);
    }
  }

  FileSetSystem& real_ = NativeFileSetSystem();
  Step step_;
  int time_;
  // A plain int is enough, as it changes only in the counting mode, where the steps do not run
  // side by side.
  int seen_ = 0;
  std::atomic<int> placed_ = 0;  // files are placed side by side with paths_
  // Empty means the counting mode. It is not changed after construction, so threads can look
  // things up in it without a lock.
  std::set<std::string> paths_;
};

// A set large enough to be written on several threads, in two folders, one file a replacement:
// whichever files fail, at whichever step, the first of them in the set's order is told, and
// nothing of the set is left behind.
TEST_F(FileSetFailure, AFailureAmongManyFilesWrittenTogetherIsTheFirstInTheSetsOrder) {
  using Step = OneStepFails::Step;
  const std::string sources = folder_ / "src";
  fs::create_directory(fs::path(sources));
  std::vector<std::string> names;
  std::vector<FileToWrite> files;
  constexpr int kFiles = 200;
  constexpr int kReplaced = 100;
  for (int number = 0; number < kFiles; ++number) {
    const std::string name = "logic" + std::to_string(number) + ".txt";
    // Number 100 is the existing logic.005. Of the rest, even numbers go in the folder itself and
    // odd ones in src: logic40.txt lies beside "plain", logic7.txt in src.
    names.push_back(number == kReplaced ? folder_ / "logic.005"
                    : number % 2 == 0   ? folder_ / name
                                        : sources + "/" + name);
  }
  for (const std::string& name : names) {
    files.push_back({name, "source"});
  }
  struct Case {
    Step step;
    // A std::set keeps its numbers sorted, so begin() gives the lowest however the case spells
    // them.
    std::set<int> failing;
  };
  // Replace can be tested only with kReplaced, the one file that exists beforehand, and PlaceNew
  // only with other numbers. A step that a file never takes would not fail.
  const std::vector<Case> cases = {
      {Step::Create, {150, 40, 199}}, {Step::Write, {0}},           {Step::Write, {120, 121}},
      {Step::Flush, {199}},           {Step::Flush, {90, 7}},       {Step::PlaceNew, {199}},
      {Step::PlaceNew, {171, 33}},    {Step::Replace, {kReplaced}},
  };
  for (const Case& c : cases) {
    std::set<std::string> paths;
    for (const int number : c.failing) {
      paths.insert(names[static_cast<std::size_t>(number)]);
    }
    OneStepFails system(c.step, paths);
    const FileResult result = WriteFileSet(files, system);
    // For {150, 40, 199} the result must name number 40, the first in the set, even if another
    // thread met the failure at 150 or 199 sooner.
    EXPECT_EQ(result.Describe(),
              names[static_cast<std::size_t>(*c.failing.begin())] + ": No space left on device")
        << static_cast<int>(c.step);
    ExpectNothingChanged({"src"});
    // Entries does not look into subfolders, so src needs a check of its own for half of the set.
    EXPECT_TRUE(Entries(sources).empty()) << static_cast<int>(c.step);
  }
  // The path matches no file but keeps the list from being empty, so the set is written in the
  // same mode as above, this time without a failure. That shows the failures came from the
  // injected step.
  OneStepFails none(Step::Create, std::set<std::string>{folder_ / "not in the set"});
  ASSERT_TRUE(WriteFileSet(files, none));
  for (const std::string& name : names) {
    EXPECT_EQ(ReadFileBytes(name), "source");
  }
}

TEST_F(FileSetFailure, AFailureAtAnyStepPutsBackEverythingThisRunMoved) {
  using Step = OneStepFails::Step;
  WriteFileBytes(folder_ / "logic5.txt", "old source");
  struct Case {
    Step step;
    int time;
    std::string failedPath;
  };
  // The set: logic.005 (replaced), logic.006 (new), logic5.txt (replaced).
  const std::vector<Case> cases = {
      {Step::Create, 2, folder_ / "logic.006"},   {Step::Write, 3, folder_ / "logic5.txt"},
      {Step::Flush, 1, folder_ / "logic.005"},    {Step::Flush, 3, folder_ / "logic5.txt"},
      {Step::PlaceNew, 1, folder_ / "logic.006"}, {Step::Replace, 2, folder_ / "logic5.txt"},
  };
  for (const Case& c : cases) {
    // A new object for each case starts the count from zero again.
    OneStepFails system(c.step, c.time);
    const FileResult result =
        WriteFileSet(SetEndingWith(folder_ / "logic5.txt", "new source"), system);
    EXPECT_EQ(result.Describe(), c.failedPath + ": No space left on device")
        << static_cast<int>(c.step) << " " << c.time;
    EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
    // Every case starts from the state this confirms, so a failure that left something behind
    // would also upset the cases after it.
    ExpectNothingChanged({"logic5.txt"});
  }
  if (!kWindows) {
    // The folder flush comes after every rename: all of them are put back.
    OneStepFails system(Step::FlushFolder, 1);
    const FileResult result =
        WriteFileSet(SetEndingWith(folder_ / "logic5.txt", "new source"), system);
    // No single file is at fault when flushing a folder fails, so the result names the folder.
    EXPECT_EQ(result.Describe(), folder_.Path() + ": No space left on device");
    EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
    ExpectNothingChanged({"logic5.txt"});
  }
}

TEST_F(FileSetFailure, APutBackLeavesWhatAnotherWriterPutThereSince) {
  using Step = OneStepFails::Step;
  WriteFileBytes(folder_ / "logic5.txt", "old source");
  // The first replacement is logic.005, then logic.006 is placed as a new file, and the
  // replacement of logic5.txt is the second one and fails.
  OneStepFails system(Step::Replace, 2);
  // Once this run placed logic.005 and logic.006, another writer replaces both.
  system.AfterPlacing = [&](int placed, const Destination&) {
    // The callback runs inside the write, after the second file was placed and before the failing
    // step, so the other writer comes in just before the putting back starts.
    if (placed == 2) {
      for (const char* name : {"logic.005", "logic.006"}) {
        WriteFileBytes(folder_ / "other", std::string("the other run's ") + name);
        // Renaming a separate file over the name changes which file is there, as another run of
        // the program would. The putting back must notice that and not overwrite or remove it.
        fs::rename(fs::path(folder_ / "other"), fs::path(folder_ / name));
      }
    }
  };
  const FileResult result = WriteFileSet(SetEndingWith(folder_ / "logic5.txt", "new"), system);
  EXPECT_FALSE(result);
  EXPECT_EQ(ReadFileBytes(folder_ / "logic.005"), "the other run's logic.005");
  EXPECT_EQ(ReadFileBytes(folder_ / "logic.006"), "the other run's logic.006");
  EXPECT_EQ(ReadFileBytes(folder_ / "logic5.txt"), "old source");
  // Neither a temporary file nor a saved copy of the old logic.005 is left, although that copy was
  // not put back.
  EXPECT_THAT(Entries(folder_.Path()),
              UnorderedElementsAreArray({"logic.005", "logic.006", "logic5.txt", "plain"}));
}

TEST(Files, AFileSetReplacesAndCreatesEveryFile) {
  TempFolder folder;
  fs::create_directory(fs::path(folder / "src"));
  WriteFileBytes(folder / "logic.005", "old");
  const std::vector<FileToWrite> files = {{folder / "logic.005", "compiled 5"},
                                          {folder / "src/logic5.txt", "source 5"},
                                          {folder / "logic.009", "compiled 9"}};
  std::vector<std::string> writtenTo;
  ASSERT_TRUE(WriteFilesAtomically(files, writtenTo));
  for (const FileToWrite& file : files) {
    EXPECT_EQ(ReadFileBytes(file.Path), file.Bytes);
  }
  // The places are told in the order of the set. None of these files is a link, so each is the
  // path that was given.
  EXPECT_THAT(writtenTo, ::testing::ElementsAre(files[0].Path, files[1].Path, files[2].Path));
  EXPECT_THAT(Entries(folder.Path()), UnorderedElementsAreArray({"src", "logic.005", "logic.009"}));
  EXPECT_THAT(Entries(folder / "src"), UnorderedElementsAreArray({"logic5.txt"}));
}

// The process id of a process that has ended.
long EndedProcess() {
#ifdef _WIN32
  return 4095;  // process ids on Windows are multiples of four: this one never runs
#else
  // The child ends at once, through _exit so that it does not run the exit handlers or flush the
  // buffers it shares with the test program.
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  // The wait above matters: an ended child that nobody waited for still holds its process id and
  // could pass for a running one.
  return child;
#endif
}

TEST(Files, TemporariesOfEndedProcessesAreRemovedByTheNextWrite) {
  TempFolder folder;
  // The name carries the process id of its maker and then eight hexadecimal digits. The id is what
  // tells whether the maker may still need the file.
  const std::string ended = ".quillet-" + std::to_string(EndedProcess()) + "-0badcafe.tmp";
  const std::string ours = ".quillet-" + std::to_string(CurrentProcessId()) + "-00000001.tmp";
  // These stay for different reasons: the first belongs to this running process, the second has no
  // number as its id, the third no eight digits at its end, and the last lacks the prefix.
  std::vector<std::string> staying = {ours, ".quillet-notapid-00000003.tmp",
                                      ".quillet-99-short.tmp", "notes.tmp"};
  if (!kWindows) {
    staying.push_back(".quillet-1-00000002.tmp");  // init never ends
  }
  WriteFileBytes(folder / ended, "half");
  for (const std::string& name : staying) {
    WriteFileBytes(folder / name, "keep");
  }
  EXPECT_GT(TemporaryOwner(ended), 0);
  // Zero means that the name is not one of the program's temporaries, so it has no owner whose end
  // could be checked.
  EXPECT_EQ(TemporaryOwner(staying[1]), 0);
  EXPECT_EQ(TemporaryOwner(staying[2]), 0);

  // Writing any file sweeps its folder first, so an unrelated logic.005 is enough to remove the
  // leftover.
  ASSERT_TRUE(WriteFileAtomically(folder / "logic.005", "x"));
  // With the new file added, the list is the complete expected listing; the ended process's file
  // is the one missing from it.
  staying.push_back("logic.005");
  EXPECT_THAT(Entries(folder.Path()), UnorderedElementsAreArray(staying));
}

TEST(Files, ReadingTakesOnlyRegularFilesUpToTheLimit) {
  TempFolder folder;
  WriteFileBytes(folder / "room.toml", "LogicNumber = 5\n");
  struct Case {
    std::string path;
    std::size_t limit;
    std::string reason;  // empty: read
  };
  // The file is 16 bytes long: 15 for "LogicNumber = 5" and one for the line end. A limit of 16
  // takes it and one of 15 refuses it, so the limit itself is still allowed.
  std::vector<Case> cases = {
      {folder / "room.toml", 16, ""},
      {folder / "room.toml", 15, "is larger than 15 bytes, the most that is read of such a file"},
      {folder.Path(), 1024, "is a folder"},
      {kDevice, 1024, "is not a regular file"},
      {folder / "absent.toml", 1024, "No such file or directory"},
      {folder / "room.toml/x", 1024, kUnderAFile},
  };
#ifndef _WIN32
  // Opening a pipe for reading normally blocks until someone writes to it. Nobody does here, so a
  // reader that does not guard against this would hang the test.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  cases.push_back({folder / "pipe", 1024, "is not a regular file"});  // never waited on
  // This device delivers bytes without end, so it has to be refused by its kind and not by reading
  // up to the limit.
  cases.push_back({"/dev/zero", 1024, "is not a regular file"});
#endif
  if (MakeLink(folder / "room.toml", folder / "link.toml")) {
    cases.push_back({folder / "link.toml", 1024, ""});
  }
  for (const Case& c : cases) {
    std::string bytes;
    const FileResult result = ReadRegularFile(c.path, c.limit, bytes);
    // A successful result has an empty reason, so the same comparison serves for files that are
    // read and files that are refused.
    EXPECT_EQ(result.Reason(), c.reason) << c.path;
    if (c.reason.empty()) {
      EXPECT_EQ(bytes, "LogicNumber = 5\n");
    }
  }
}

TEST(Files, AWholeReadTakesFilesOfAnySizeAndEmptyOnes) {
  TempFolder folder;
  // Larger than the first buffer and than any one read, with every byte value.
  std::string large;
  for (int i = 0; i < 300000; ++i) {
    // 7 and 256 have no common factor, so any 256 bytes in a row hold each value once. Among them
    // are zero bytes and line ends, which a read in text mode could change.
    large.push_back(static_cast<char>(i * 7));
  }
  WriteFileBytes(folder / "large", large);
  WriteFileBytes(folder / "empty", "");
  // The old text must be gone after each read, above all after that of the empty file.
  std::string bytes = "stale";
  ASSERT_TRUE(ReadWholeFile(folder / "large", bytes));
  EXPECT_EQ(bytes, large);
  ASSERT_TRUE(ReadWholeFile(folder / "empty", bytes));
  EXPECT_EQ(bytes, "");
  // The limit is exact for large files too: the full size is accepted, and one byte less is
  // refused two lines on.
  ASSERT_TRUE(ReadRegularFile(folder / "large", large.size(), bytes));
  EXPECT_EQ(bytes.size(), large.size());
  EXPECT_FALSE(ReadRegularFile(folder / "large", large.size() - 1, bytes));
}

TEST(Files, ReadingTheStartOfAFileLeavesTheRestAndRefusesWhatIsNoFile) {
  TempFolder folder;
  WriteFileBytes(folder / "list.dat", "QUILLET DefineNameList 2.0\r\nscore\r\n");
  std::string bytes;
  // Seven bytes are just the word QUILLET; the rest of the file is left out without an error.
  ASSERT_TRUE(ReadFileStart(folder / "list.dat", 7, bytes));
  EXPECT_EQ(bytes, "QUILLET");
  // Asking for more than the file holds gives the whole file and counts as success.
  ASSERT_TRUE(ReadFileStart(folder / "list.dat", 1024, bytes));
  EXPECT_EQ(bytes, "QUILLET DefineNameList 2.0\r\nscore\r\n");
  EXPECT_EQ(ReadFileStart(kDevice, 1024, bytes).Reason(), "is not a regular file");
  EXPECT_EQ(ReadFileStart(folder.Path(), 1024, bytes).Reason(), "is a folder");
  EXPECT_EQ(ReadFileStart(folder / "absent", 1024, bytes).Reason(), "No such file or directory");
}

TEST(Files, SizesAreToldInTheirLargestWholeUnit) {
  EXPECT_EQ(ByteSizeText(1024 * 1024), "1 MiB");
  EXPECT_EQ(ByteSizeText(64 * 1024), "64 KiB");
  // 1000 is not a whole number of KiB, so it stays in bytes instead of being rounded.
  EXPECT_EQ(ByteSizeText(1000), "1000 bytes");
  EXPECT_EQ(ByteSizeText(1), "1 byte");
}

// The temporary folder is one the program can make its own folder in.
TEST(Files, TheTemporaryFolderIsAFolderThatTakesNewFolders) {
  const std::string temporary = TemporaryFolder();
  ASSERT_FALSE(temporary.empty());
  EXPECT_TRUE(FolderExists(temporary));
  // The system's temporary folder may or may not end in a separator, so one is added only where it
  // is missing. The process id keeps test programs that run at the same time from choosing the
  // same folder.
  const std::string mine =
      temporary + (temporary.back() == kPathSeparator ? "" : std::string(1, kPathSeparator)) +
      "quillet-files-test-" + std::to_string(CurrentProcessId());
  ASSERT_TRUE(CreateFolder(mine));
  // Removing the folder is part of the test and also its cleanup, since it lies outside any
  // TempFolder.
  EXPECT_TRUE(RemoveEmptyFolder(mine));
}

#ifdef _WIN32
// The core's paths are Windows-1252 bytes; the wide API must get the letters they spell.
TEST(Files, Windows1252NamesAreTheLettersTheySpell) {
  TempFolder folder;
  // "Café" and "€uro" in the core's bytes.
  ASSERT_TRUE(CreateFolder(folder / "Caf\xE9"));
  // The byte E9 is é and 80 is the euro sign in Windows-1252. The escapes end where they should
  // because neither "/" nor "u" is a hexadecimal digit.
  ASSERT_TRUE(WriteFileAtomically(folder / "Caf\xE9/\x80uro.txt", "bytes"));
  EXPECT_TRUE(FolderExists(folder / "Caf\xE9"));
  EXPECT_TRUE(FileExists(folder / "Caf\xE9\\\x80uro.txt"));
  // Looks the file up by its Unicode name, without the program's own conversion. Names that were
  // wrongly converted the same way on writing and on reading would pass the checks above but not
  // this one.
  EXPECT_TRUE(fs::is_regular_file(fs::path(folder.Path()) / L"Caf\u00e9" / L"\u20acuro.txt"));
  std::string bytes;
  ASSERT_TRUE(ReadRegularFile(folder / "Caf\xE9/\x80uro.txt", 100, bytes));
  EXPECT_EQ(bytes, "bytes");
}

TEST(Files, TheCurrentDirectoryIsToldOnlyInLettersWindows1252Has) {
  TempFolder folder;
  // The current directory belongs to the whole process, so it is put back at the end. Windows also
  // does not delete a folder that is some process's current directory.
  const fs::path before = fs::current_path();
  const fs::path wide(folder.Path());
  fs::create_directory(wide / L"Caf\u00e9");
  fs::create_directory(wide / L"\u0391\u03b8\u03ae\u03bd\u03b1");  // Greek
  fs::current_path(wide / L"Caf\u00e9");
  EXPECT_EQ(CurrentDirectory(), folder / "Caf\xE9");
  fs::current_path(wide / L"\u0391\u03b8\u03ae\u03bd\u03b1");
  // Windows-1252 has no Greek letters, so the path has no spelling in the core's bytes. The empty
  // text tells the caller so, where replacement characters would name some other folder.
  EXPECT_EQ(CurrentDirectory(), "");  // cannot be told, rather than told as another folder
  fs::current_path(before);
}
#endif

}  // namespace
}  // namespace quillet::platform
