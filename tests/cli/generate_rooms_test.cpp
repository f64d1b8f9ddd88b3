/*
 * Runs GenerateRooms from request to result and checks its status, its two text streams and the
 * files left on disk. A test writes room files into its own temporary folder, fills a
 * GenerateRequest, and calls the run through a helper that collects standard output and messages
 * as strings; the results are then compared with golden bytes or exact message text. Much of the
 * checking concerns refusals: a run that fails must leave the game folder as it found it. A second
 * fixture builds larger sets of rooms and compares a run on one thread with a run on every core,
 * since order and content must not depend on the thread count.
 */
#include "cli/generate_rooms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

#include "file_size_limit.h"
#include "model/quoted_input.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "sourcegen/logic_source.h"
#include "temp_folder.h"

namespace quillet::cli {
namespace {

using ::testing::AllOf;
using testing::GoldenBytes;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ReadFileBytes;
using testing::TempFolder;
using ::testing::UnorderedElementsAre;
using testing::WriteFileBytes;

// What one run gave back: the value GenerateRooms returned, the text meant for standard output,
// and the messages. Keeping the two texts apart lets a test show which stream a line went to.
struct RunResult {
  int status;
  std::string out;
  std::string errors;
};

// Runs GenerateRooms against string streams instead of the process's own, so that tests can
// compare whole outputs. Calls without options or names use default-built ones; a test that needs
// a failing output stream has to call GenerateRooms itself.
RunResult Generate(const GenerateRequest& request, const GeneratorOptions& options = {},
                   const DefineNameTable& names = DefineNameTable()) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = GenerateRooms(request, options, names, out, errors);
  return {status, out.str(), errors.str()};
}

// The lines of a run's messages that hold the given text, each with its line break.
std::string LinesWith(const std::string& messages, std::string_view part) {
  std::istringstream lines(messages);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(part) != std::string::npos) {
      // getline takes the line break off, so it is put back here. A last line without a break
      // gains one, which matters when comparing exact text.
      kept += line + "\n";
    }
  }
  return kept;
}

// The messages without the checks' warnings and notes (which tests of writing do not ask about).
std::string WithoutChecks(const std::string& messages) {
  std::istringstream lines(messages);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    // A search backwards from position 0 can match only at the start, so this is a prefix test. A
    // line such as "quillet-gen: x: is not a folder" stays, and so does one that merely quotes
    // "warning: " further in.
    if (line.rfind("quillet-gen: warning: ", 0) != 0 && line.rfind("quillet-gen: note: ", 0) != 0) {
      kept += line + "\n";
    }
  }
  return kept;
}

// Lists the names directly inside the folder, without descending into subfolders. The order of a
// directory iterator is unspecified, so callers compare without order or by count. The folder must
// exist, as the iterator throws otherwise.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The fixture is built anew for each test, so every test has its own folder_ and cannot see files
// another one left. Paths are made with folder_ / name, which gives text that can be joined into
// expected messages.
class GenerateRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forestPath_ = folder_ / "forest-path.toml";
    // The room is the golden set's own input, so runs on it can be compared byte for byte with
    // that set's logic5.txt and logic.005.
    WriteFileBytes(forestPath_, GoldenBytes("forest-path/room.toml"));
  }
  // The forest path room into the game folder `game`.
  GenerateRequest ForestPathInto(const std::string& game) const {
    GenerateRequest request;
    request.RoomFiles = {forestPath_};
    request.GameFolder = game;
    return request;
  }
  // Writes a room file into the temporary folder and returns its path, ready for RoomFiles. The
  // same name used twice in one test means the same file, so rooms of one run need different
  // names.
  std::string Room(const std::string& name, const std::string& text) {
    const std::string path = folder_ / name;
    WriteFileBytes(path, text);
    return path;
  }

  TempFolder folder_;
  std::string forestPath_;
};

// No game folder is set here: outputs named one by one are enough for a run, and their names need
// not follow the logic number.
TEST_F(GenerateRoomsTest, NamedOutputsAreTheWindowsBytes) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.SourceOut = folder_ / "a.txt";
  request.CompiledOut = folder_ / "a.bin";
  const RunResult run = Generate(request);
  // The check stops the test on failure and prints the run's messages, since comparing files that
  // were not written would only hide the reason.
  ASSERT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_EQ(ReadFileBytes(folder_ / "a.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(ReadFileBytes(folder_ / "a.bin"), GoldenBytes("forest-path/logic.005"));
}

TEST_F(GenerateRoomsTest, StdoutTakesTheSourceText) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.SourceToStdout = true;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, GoldenBytes("forest-path/logic5.txt"));
}

TEST_F(GenerateRoomsTest, GameFolderGetsBothFilesAndItsSrcFolder) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  // Two rooms show how the number becomes a name: logic 9 gives logic.009, padded to three digits,
  // but src/logic9.txt without padding. The src folder does not exist beforehand, so the run has
  // to make it.
  request.RoomFiles = {forestPath_, Room("r9.toml", "LogicNumber = 9\n")};
  request.GameFolder = game;
  ASSERT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_EQ(ReadFileBytes(game + "/logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "/src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_TRUE(platform::FileExists(game + "/logic.009"));
  EXPECT_TRUE(platform::FileExists(game + "/src/logic9.txt"));

  // A second run refuses to replace them, unless forced.
  const RunResult again = Generate(request);
  EXPECT_EQ(again.status, kExitBadInput);
  EXPECT_NE(again.errors.find("logic.005: already exists (use --force to replace it)"),
            std::string::npos);
  request.Force = true;
  EXPECT_EQ(Generate(request).status, kExitSuccess);
}

// Outputs can be switched off from two sides: by the options passed to the run, and by an
// [Options] table in the room file itself.
TEST_F(GenerateRoomsTest, OptionsInForceDecideTheGameFolderOutputs) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request = ForestPathInto(game);
  GeneratorOptions noSourceFile;
  noSourceFile.WriteToFile = 0;
  ASSERT_EQ(Generate(request, noSourceFile).status, kExitSuccess);
  EXPECT_TRUE(platform::FileExists(game + "/logic.005"));
  EXPECT_FALSE(platform::PathExists(game + "/src"));  // not created when nothing goes there

  const std::string onlySource =
      Room("only-source.toml", "LogicNumber = 7\n[Options]\nGenerateCompiledCode = false\n");
  // The second room has logic number 7, so the logic.005 left by the first run is not in its way
  // and Force is not needed.
  request.RoomFiles = {onlySource};
  ASSERT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_TRUE(platform::FileExists(game + "/src/logic7.txt"));
  EXPECT_FALSE(platform::PathExists(game + "/logic.007"));
}

TEST_F(GenerateRoomsTest, OneBadRoomStopsEveryRoom) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  request.RoomFiles = {forestPath_, Room("bad.toml", "HorizonY = 200\nColour = 3\n")};
  request.GameFolder = game;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_NE(run.errors.find("bad.toml:1: HorizonY: The horizon value must be between 0 and 166 "
                            "(inclusive)."),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("bad.toml:2: Colour: unknown key"), std::string::npos);
  EXPECT_FALSE(platform::PathExists(game + "/logic.005"));
  EXPECT_FALSE(platform::PathExists(game + "/src"));
}

// Three refusals share one request, and each step replaces the part that caused the problem
// before. First, two rooms with logic number 5 both claim logic.005.
TEST_F(GenerateRoomsTest, ProblemsWithTheOutputsAreFoundBeforeWriting) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_, Room("same.toml", "LogicNumber = 5\n")};
  request.GameFolder = folder_.Path();
  const RunResult twice = Generate(request);
  EXPECT_EQ(twice.status, kExitBadInput);
  EXPECT_NE(twice.errors.find("would also be written for"), std::string::npos) << twice.errors;
  EXPECT_FALSE(platform::PathExists(folder_ / "logic.005"));

  // Back to a single room, so that the missing game folder is not mixed up with the clash of
  // numbers.
  request.RoomFiles = {forestPath_};
  request.GameFolder = folder_ / "missing";
  EXPECT_NE(Generate(request).errors.find("the game folder does not exist"), std::string::npos);

  request.RoomFiles = {folder_ / "absent.toml"};
  request.GameFolder = folder_.Path();
  EXPECT_NE(Generate(request).errors.find("absent.toml: cannot be read"), std::string::npos);
}

// Something in the way of the src folder is found with the other checks, in words that say what
// it is, and nothing is written.
TEST_F(GenerateRoomsTest, ASrcThatIsNoFolderIsToldForWhatItIs) {
  // Name is both the name of the game folder and the choice of what stands at src; Reason is the
  // end of the message expected for it.
  struct Case {
    std::string Name;
    std::string Reason;
  };
  std::vector<Case> cases = {{"file", "is not a folder"}};
#ifndef _WIN32
  // Links need privileges on Windows; there a link loop is a POSIX file system's case anyway.
  cases.push_back({"loop", "Too many levels of symbolic links"});
  // The link's target, game + "/nowhere", is not created by the test, so following src ends at
  // nothing.
  cases.push_back({"dangling", "No such file or directory"});
#endif
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.Name);
    const std::string game = folder_ / kind.Name;
    std::filesystem::create_directory(game);
    const std::string src = game + testing::SystemPath("/src");
    if (kind.Name == "file") {
      WriteFileBytes(src, "not a folder");
    } else {
      // The first argument is the target and the second the link. For "loop" both are src, so the
      // link leads to itself and resolving it cannot end.
      std::filesystem::create_symlink(kind.Name == "loop" ? src : game + "/nowhere", src);
    }
    GenerateRequest request = ForestPathInto(game);
    const RunResult run = Generate(request);
    EXPECT_EQ(run.status, kExitBadInput);
    // The bare game folder also brings a warning that it holds no AGI game, so the checks' lines
    // are dropped first. What remains must be exactly one message.
    EXPECT_EQ(WithoutChecks(run.errors), "quillet-gen: " + src + ": " + kind.Reason + "\n");
    EXPECT_FALSE(platform::PathExists(game + testing::SystemPath("/logic.005")));
  }
}

// A key or option of any length is quoted cut, so that a message stays a line or two.
TEST_F(GenerateRoomsTest, LongKeysAreQuotedCut) {
  // 900000 characters keep the file below the 1 MiB limit for room files. With a longer key the
  // run would refuse the file for its size and not get as far as the key.
  const std::string key = std::string(900000, 'k');
  GenerateRequest request;
  request.RoomFiles = {Room("long.toml", "LogicNumber = 1\n" + key + " = 1\n")};
  request.CheckOnly = true;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  // The / binds tighter than the +, so folder_ is joined with "long.toml:2: " first. The whole
  // text is compared, which shows that just kMaxQuotedInputChars of the key are quoted, followed
  // by the three dots.
  EXPECT_EQ(run.errors, "quillet-gen: " + folder_ / "long.toml:2: " +
                            std::string(kMaxQuotedInputChars, 'k') + "...: unknown key\n");
}

TEST_F(GenerateRoomsTest, ARoomThatCannotBeReadSaysWhy) {
#ifdef _WIN32
  // A device can be opened but is no room file. Reading /dev/zero to its end would not finish, so
  // it has to be refused for its kind and not for its content.
  const std::string device = "NUL";
#else
  const std::string device = "/dev/zero";
#endif
  // The first line takes 16 bytes, so with 1048576 comment characters the file has 1048592 bytes,
  // just past 1 MiB. As TOML it is valid; the size alone is the problem.
  WriteFileBytes(folder_ / "huge.toml", "LogicNumber = 1\n" + std::string(1024 * 1024, '#'));
  GenerateRequest request;
  request.RoomFiles = {folder_ / "absent.toml", folder_.Path(), device, folder_ / "huge.toml"};
#ifndef _WIN32
  // Opening a pipe for reading normally waits until something opens it for writing, and nothing
  // here does. A run that simply opened the path would hang instead of giving a reason.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.toml").c_str(), 0600), 0);
  request.RoomFiles.push_back(folder_ / "pipe.toml");
#endif
  request.CheckOnly = true;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_THAT(run.errors,
              AllOf(HasSubstr("absent.toml: cannot be read: No such file or directory\n"),
                    HasSubstr(folder_.Path() + ": cannot be read: is a folder\n"),
                    HasSubstr(device + ": cannot be read: is not a regular file\n"),
                    HasSubstr("huge.toml: cannot be read: is larger than 1 MiB")));
#ifndef _WIN32
  EXPECT_THAT(run.errors, HasSubstr("pipe.toml: cannot be read: is not a regular file\n"));
#endif
}

// One run has to report on unreadable values, missing keys and outputs alike. Stopping at the
// first bad room, or leaving out the look at the outputs once a room is bad, would lose some of
// the expected messages.
TEST_F(GenerateRoomsTest, EveryProblemOfEveryRoomAndOutputIsToldInOneRun) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  WriteFileBytes(game + "/logic.005", "old");
  GenerateRequest request;
  request.RoomFiles = {forestPath_,
                       Room("bad.toml",
                            "LogicNumber = 300\nHorizenY = 20\n[EntryLookControls]\n"
                            "EntryMessage = 'ends in \\'\n"),
                       Room("no-number.toml", "HorizonY = 40\n")};
  request.GameFolder = game;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_THAT(run.errors,
              AllOf(HasSubstr("bad.toml:1: LogicNumber: The logic number must be between"),
                    HasSubstr("bad.toml:2: HorizenY: unknown key; did you mean HorizonY?"),
                    HasSubstr("bad.toml:4: EntryLookControls.EntryMessage:"),
                    HasSubstr("no-number.toml: LogicNumber: is missing"),
                    HasSubstr("logic.005: already exists (use --force to replace it)")));
  EXPECT_EQ(ReadFileBytes(game + "/logic.005"), "old");
  // Besides keeping the old file's bytes, the run must not have made the src folder.
  EXPECT_THAT(Entries(game), UnorderedElementsAre("logic.005"));
}

// A file size limit makes the source file's write fail after the compiled files were written to
// their temporaries, as a full disk would.
TEST_F(GenerateRoomsTest, AWriteThatFailsLeavesEveryFileAsItWasAndSaysWhy) {
  if (!testing::kHasFileSizeLimit) {
    GTEST_SKIP() << "this system has no file size limit to make a write fail with";
  }
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  WriteFileBytes(game + "/logic.005", "old compiled");
  GenerateRequest request;
  // The small room is listed first, so by the time the forest path's source fails there are other
  // outputs already prepared that have to be withdrawn.
  request.RoomFiles = {Room("r9.toml", "LogicNumber = 9\n"), forestPath_};
  request.GameFolder = game;
  request.Force = true;
  // Declared outside the block so that the result outlives the limit. The limit covers nothing but
  // the run; the checks below work without it.
  RunResult run;
  {
    const testing::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Active());  // the compiled files fit, the forest path's source does not
    run = Generate(request);
  }
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(WithoutChecks(run.errors), "quillet-gen: " + game +
                                           "/src/logic5.txt: File too large; nothing was "
                                           "written\n");
  // The replaced file is the one to watch: Force allowed the run to overwrite it, yet its old
  // bytes must survive a failure in another output.
  EXPECT_EQ(ReadFileBytes(game + "/logic.005"), "old compiled");
  // The src folder made for the run goes again: the game folder is as it was.
  EXPECT_THAT(Entries(game), UnorderedElementsAre("logic.005"));
}

// Two kinds of link are followed here: the game folder itself is reached through one, and
// logic.005 is a link to a file deeper in the same folder. New bytes have to go to the target, and
// the link has to remain a link.
TEST_F(GenerateRoomsTest, LinksWithinTheGameFolderAreFollowedAndStay) {
  const std::string real = folder_ / "real-game";
  ASSERT_TRUE(platform::CreateFolder(real));
  ASSERT_TRUE(platform::CreateFolder(real + "/src"));
  ASSERT_TRUE(platform::CreateFolder(real + "/kept"));
  std::error_code linkError;
  // Where links cannot be made, as for an ordinary user on Windows, the error code leads to a skip
  // instead of an exception. The later links are made without one, since by then links are known
  // to work.
  std::filesystem::create_symlink(real, folder_ / "game", linkError);
  if (linkError) {
    GTEST_SKIP() << "no symbolic links here: " << linkError.message();
  }
  WriteFileBytes(real + "/kept/logic.005", "old");
  // A relative target is resolved from the folder that holds the link, so this one means
  // real-game/kept/logic.005.
  std::filesystem::create_symlink("kept/logic.005", real + "/logic.005");
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.GameFolder = folder_ / "game";
  request.Force = true;
  request.Verbose = true;
  const RunResult run = Generate(request);
  ASSERT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_TRUE(std::filesystem::is_symlink(real + "/logic.005"));
  EXPECT_EQ(ReadFileBytes(real + "/kept/logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(real + "/src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  // -v names the file that got the bytes, not the link.
  EXPECT_THAT(run.out,
              HasSubstr("wrote " + std::filesystem::canonical(real + "/kept/logic.005").string() +
                        " (from "));

  // A link to a folder where a file goes is refused, and nothing is written.
  std::filesystem::remove(real + "/src/logic5.txt");
  // The link now stands where the source text goes but leads to a folder. Force is still set: it
  // permits replacing a file, not a folder.
  std::filesystem::create_symlink(real, real + "/src/logic5.txt");
  // This removes the link and leaves kept/logic.005 alone. With the name free, the last check can
  // tell whether the refused run wrote the compiled file.
  std::filesystem::remove(real + "/logic.005");
  const RunResult refused = Generate(request);
  EXPECT_EQ(refused.status, kExitBadInput);
  EXPECT_THAT(refused.errors, HasSubstr("logic5.txt: exists and is not a file"));
  EXPECT_FALSE(platform::PathExists(real + "/logic.005"));
}

TEST_F(GenerateRoomsTest, ALinkInTheGameFolderThatLeadsOutOfItIsRefused) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  ASSERT_TRUE(platform::CreateFolder(game + "/src"));
  WriteFileBytes(folder_ / "victim.txt", "the user's own");
  WriteFileBytes(game + "/logic.005", "old compiled");
  std::error_code linkError;
  // Seen from game/src, the first ".." is the game folder and the second the temporary folder, so
  // the link leads to victim.txt, outside the game folder.
  std::filesystem::create_symlink("../../victim.txt", game + "/src/logic5.txt", linkError);
  if (linkError) {
    GTEST_SKIP() << "no symbolic links here: " << linkError.message();
  }
  GenerateRequest request = ForestPathInto(game);
  // Force is set so that the existing files are no reason to refuse; what remains is where the
  // link leads.
  request.Force = true;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  // The message gives the target and the allowed folders with all links resolved, but the output
  // under the path it was asked for. The temporary folder may itself be reached through a link, so
  // the expected text has to be resolved in the same way.
  const auto canonical = [](const std::string& path) {
    return std::filesystem::canonical(path).string();
  };
  EXPECT_EQ(WithoutChecks(run.errors),
            "quillet-gen: " + game + "/src/logic5.txt: is a symbolic link to " +
                canonical(folder_ / "victim.txt") + ", which lies outside " + canonical(game) +
                " and " + canonical(game + "/src") + "; nothing was written\n");
  EXPECT_EQ(ReadFileBytes(folder_ / "victim.txt"), "the user's own");
  EXPECT_EQ(ReadFileBytes(game + "/logic.005"), "old compiled");

  // A file named on the command line is the user's own choice: its link is followed.
  GenerateRequest named;
  named.RoomFiles = {forestPath_};
  named.SourceOut = game + "/src/logic5.txt";
  named.Force = true;
  ASSERT_EQ(Generate(named).status, kExitSuccess);
  EXPECT_EQ(ReadFileBytes(folder_ / "victim.txt"), GoldenBytes("forest-path/logic5.txt"));
}

// Force says that an existing file may be replaced, but it does not override a missing write
// permission. Replacing a file by renaming another over it would not by itself meet that
// permission on POSIX systems, where the folder's permissions decide, so the refusal has to be
// checked for.
TEST_F(GenerateRoomsTest, AFileTheUserMadeReadOnlyIsRefusedWithTheReason) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  ASSERT_TRUE(platform::CreateFolder(game + testing::SystemPath("/src")));
  const std::string compiled = game + testing::SystemPath("/logic.005");
  WriteFileBytes(compiled, "old compiled");
  // The write permission taken away (on Windows the read-only attribute). It binds root too, as
  // the attribute binds administrators: the tests run as root in CI.
  std::filesystem::permissions(compiled,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  GenerateRequest request = ForestPathInto(game);
  request.Force = true;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(WithoutChecks(run.errors),
            "quillet-gen: " + compiled + ": Permission denied; nothing was written\n");
  std::filesystem::permissions(compiled, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_EQ(ReadFileBytes(compiled), "old compiled");
  // The src folder was made beforehand, so this shows that the source text was held back together
  // with the refused compiled file.
  EXPECT_FALSE(platform::PathExists(game + testing::SystemPath("/src/logic5.txt")));
}

TEST_F(GenerateRoomsTest, AFolderAnotherRunWritesIsWaitedForAndToldAfterTheWait) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request = ForestPathInto(game);
  // The wait decides both how long the run tries and the text of the message: 1000 milliseconds
  // are told as "1 second".
  request.LockWait = std::chrono::milliseconds(1000);
  // The other run holds the folder on a thread of its own, as another process would.
  std::promise<void> locked;
  // Two promises fix the order: locked says that the other thread holds the folder, and finish
  // tells it to let go. Without the first, the run could start before the lock is taken and
  // succeed.
  std::promise<void> finish;
  std::thread other([&] {
    platform::FolderLock lock;
    // A wait of zero is enough, as nothing else holds the new folder yet. The lock belongs to this
    // thread's scope and lasts until finish is set.
    ASSERT_TRUE(platform::LockFolder(game, std::chrono::milliseconds(0), lock));
    locked.set_value();
    finish.get_future().wait();
  });
  locked.get_future().wait();
  const RunResult busy = Generate(request);
  finish.set_value();
  // The join makes sure the lock's scope has ended before the folder is used again below.
  other.join();
  EXPECT_EQ(busy.status, kExitBadInput);
  EXPECT_EQ(WithoutChecks(busy.errors),
            "quillet-gen: waiting for another Quillet run writing " + game +
                "...\nquillet-gen: " + game +
                ": is being written by another Quillet run, which did not finish "
                "within 1 second; nothing was written\n");
  // An empty folder shows that the run left neither outputs nor a src folder, and that no trace of
  // the locking stays inside the game folder.
  EXPECT_THAT(Entries(game), ::testing::IsEmpty());

  // The same request now goes through without the line about waiting, so that line appears only
  // when there is something to wait for.
  const RunResult after = Generate(request);
  EXPECT_EQ(after.status, kExitSuccess) << after.errors;
  EXPECT_EQ(WithoutChecks(after.errors), "");
}

TEST_F(GenerateRoomsTest, ARoomWhoseSourceWouldPassTheLimitIsRefused) {
  std::string text = "LogicNumber = 5\n";
  for (int i = 0; i < 10000; ++i) {
    // Each entry takes at most 52 bytes, so the file stays near 520000 bytes, below the 1 MiB
    // limit for reading. It is the generated source that grows too large. The remainder keeps
    // FromRoom within 0 to 255: entry 256 names room 0 again.
    text += "[[EgoPositions]]\nFromRoom = " + std::to_string(i % 256) + "\nPosX = 1\nPosY = 100\n";
  }
  GenerateRequest request;
  request.RoomFiles = {Room("crowded.toml", text)};
  request.SourceOut = folder_ / "logic5.txt";
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_EQ(run.errors, "quillet-gen: " + folder_ / "crowded.toml: " +
                            std::string(kLogicSourceTooLargeText) + "\n");
  EXPECT_FALSE(platform::PathExists(*request.SourceOut));
}

// File systems commonly allow 255 bytes in a name. Files are first written to temporaries, and one
// named by adding more than five bytes to the output's name could not be created, although the
// output itself could.
TEST_F(GenerateRoomsTest, AnOutputNameOf250BytesCanBeWritten) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.SourceOut = folder_ / std::string(250, 's');
  ASSERT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_EQ(ReadFileBytes(*request.SourceOut), GoldenBytes("forest-path/logic5.txt"));
}

TEST_F(GenerateRoomsTest, VerboseListsWhatWasWritten) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request = ForestPathInto(game);
  request.Verbose = true;
  const RunResult run = Generate(request);
  ASSERT_EQ(run.status, kExitSuccess) << run.errors;
  using testing::SystemPath;
  // The order is part of what is checked: the folder that had to be made, then the compiled file,
  // then the source, each with the room file it came from.
  EXPECT_EQ(run.out, "created " + game + SystemPath("/src\n") + "wrote " + game +
                         SystemPath("/logic.005 (from ") + forestPath_ + ")\n" + "wrote " + game +
                         SystemPath("/src/logic5.txt (from ") + forestPath_ + ")\n");

  // With the source text on standard output, the list goes with the messages.
  GenerateRequest toStdout;
  toStdout.RoomFiles = {forestPath_};
  toStdout.CompiledOut = folder_ / "a.bin";
  toStdout.SourceToStdout = true;
  toStdout.Verbose = true;
  const RunResult both = Generate(toStdout);
  // Standard output must hold the source text and nothing else, so that it can be piped on; a
  // single "wrote" line in it would spoil the comparison.
  EXPECT_EQ(both.out, GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(both.errors, "wrote " + folder_ / "a.bin (from " + forestPath_ + ")\n");
}

// A stream whose every write fails, as standard output on a full disk does.
class FailingBuffer : public std::streambuf {
 protected:
  // Both ways into the buffer have to fail, as a stream may send single characters through
  // overflow or a block through xsputn. An end-of-file result or a count of 0 makes the stream set
  // its error state.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Standard output is written before the files are committed, so a failure there leaves every
// file as it was, and the message says so.
TEST_F(GenerateRoomsTest, AFailedWriteToStandardOutputIsAnErrorAndWritesNoFile) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.SourceToStdout = true;
  FailingBuffer buffer;
  std::ostream out(&buffer);
  std::ostringstream errors;
  EXPECT_EQ(GenerateRooms(request, GeneratorOptions(), DefineNameTable(), out, errors),
            kExitBadInput);
  EXPECT_THAT(errors.str(), HasSubstr("quillet-gen: standard output: cannot be written"));

  const std::string compiled = folder_ / "logic.005";
  const std::string source = folder_ / "logic5.txt";
  // Now there are files to lose. Force is set below because both exist; without it the run would
  // be refused for that reason, and the failing stream would prove nothing.
  testing::WriteFileBytes(compiled, "old compiled");
  testing::WriteFileBytes(source, "old source");
  request.CompiledOut = compiled;
  request.SourceOut = source;
  request.Force = true;
  std::ostringstream withFiles;
  EXPECT_EQ(GenerateRooms(request, GeneratorOptions(), DefineNameTable(), out, withFiles),
            kExitBadInput);
  EXPECT_THAT(withFiles.str(), HasSubstr("standard output: cannot be written: the write failed; "
                                         "nothing was written"));
  EXPECT_EQ(testing::ReadFileBytes(compiled), "old compiled");
  EXPECT_EQ(testing::ReadFileBytes(source), "old source");
}

// Names come from two places, the saved list shared by all rooms and a room file's own table, and
// each is reported at its source. The warnings do not make the run fail.
TEST_F(GenerateRoomsTest, NamesACompilerWouldMistakeAreWarnedAboutOnce) {
  DefineNameTable saved;
  // Flag 3 gets a name made of digits, which a compiler would read as a number.
  saved.SetFlagName(3, "12");
  GenerateRequest request;
  // Vars 3 is named "Room_No" on the file's third line, which is the line the warning gives. It
  // clashes with "room_no", the name Vars 0 has without the test setting it.
  request.RoomFiles = {Room("a.toml", "LogicNumber = 1\n[DefineNames.Vars]\n3 = 'Room_No'\n"),
                       Room("b.toml", "LogicNumber = 2\n")};
  request.CheckOnly = true;
  const RunResult run = Generate(request, GeneratorOptions(), saved);
  EXPECT_EQ(run.status, kExitSuccess);
  // The saved list's name once, though both rooms use it, before the rooms; the room file's own
  // with its line and key.
  EXPECT_EQ(
      LinesWith(run.errors, "define name"),
      "quillet-gen: warning: define name Flags 3 \"12\" is all digits, so a compiler reads "
      "it as the number 12\n"
      "quillet-gen: warning: " +
          folder_ /
              "a.toml:3: DefineNames.Vars.3: define name Vars 3 \"Room_No\" differs "
              "from Vars 0 \"room_no\" only in letter case, so a compiler takes the two for one "
              "name\n");

  // Without define names the names play no part.
  GeneratorOptions plain;
  plain.UseDefineNames = 0;
  EXPECT_EQ(LinesWith(Generate(request, plain, saved).errors, "define name"), "");
}

// Rooms are read and built on every core; what a run tells and writes must not show it. A set of
// rooms larger than the machine's cores, good and bad mixed, run on every core and on one.
class ManyRoomsTest : public GenerateRoomsTest {
 protected:
  // A multiple of 8, so each of the kinds chosen by index % 8 occurs six times: 36 rooms are good
  // and 12 are bad.
  static constexpr int kRooms = 48;

  // Room `index` of the set: most are good (one in eight with a define name that is warned
  // about), one in eight has an unknown key, one in eight no logic number.
  std::string SetRoom(int index) {
    // Adding 1 gives the logic numbers 1 to 48, each used once, and leaves out 0, the main logic.
    // File name and number therefore differ by one: room0.toml holds logic 1.
    const std::string number = "LogicNumber = " + std::to_string(index + 1) + "\n";
    const std::string name = "room" + std::to_string(index) + ".toml";
    switch (index % 8) {
      case 1:
        return Room(name, number + "[DefineNames.Vars]\n3 = 'Room_No'\n");
      case 3:
        return Room(name, number + "HorizenY = 20\n");
      case 6:
        return Room(name, "HorizonY = 40\n");
      default:
        // Values depend on the index so that outputs differ from room to room, and a mix-up
        // between threads would show in the bytes. The largest index, 47, gives a horizon of 87,
        // well within the limit of 166.
        return Room(name, number + "HorizonY = " + std::to_string(40 + index) +
                              "\n[[EgoPositions]]\nFromRoom = " + std::to_string(index + 2) +
                              "\nPosX = " + std::to_string(index) + "\nPosY = 120\n");
    }
  }

  static std::string Warning(const std::string& room) {
    return "quillet-gen: warning: " + room +
           ":3: DefineNames.Vars.3: define name Vars 3 \"Room_No\" differs from Vars 0 \"room_no\" "
           "only in letter "
           "case, so a compiler takes the two for one name\n";
  }
};

TEST_F(ManyRoomsTest, OutputsAndListingAreThoseOfARunOnOneCore) {
  GenerateRequest request;
  for (int index = 0; index < kRooms; ++index) {
    // Kinds 3 and 6 are the bad rooms, and one of them would stop the whole run. The rooms that
    // merely bring a warning stay in, so the order of messages is compared as well.
    if (index % 8 != 3 && index % 8 != 6) {
      request.RoomFiles.push_back(SetRoom(index));
    }
  }
  request.Verbose = true;
  std::vector<RunResult> runs;
  // One thread gives the reference, and 0 lets the run use every core. Each has a game folder of
  // its own, as the second run would otherwise meet the first one's files.
  for (const std::size_t threads : {std::size_t{1}, std::size_t{0}}) {
    const std::string game = folder_ / ("game" + std::to_string(threads));
    ASSERT_TRUE(platform::CreateFolder(game));
    request.GameFolder = game;
    request.Threads = threads;
    runs.push_back(Generate(request));
    ASSERT_EQ(runs.back().status, kExitSuccess) << runs.back().errors;
  }
  // The listing names each game folder; the same text once the names agree.
  const auto inGame = [&](std::string text, std::size_t threads) {
    const std::string game = folder_ / ("game" + std::to_string(threads));
    // The search goes on from the place just replaced. "GAME" does not contain the folder's path,
    // so the loop moves forward and ends.
    for (std::size_t at = text.find(game); at != std::string::npos; at = text.find(game, at)) {
      text.replace(at, game.size(), "GAME");
    }
    return text;
  };
  // The index and the thread count run opposite ways: runs[0] is the run on one thread and wrote
  // to game1, runs[1] wrote to game0.
  EXPECT_EQ(inGame(runs[1].out, 0), inGame(runs[0].out, 1));
  EXPECT_EQ(inGame(runs[1].errors, 0), inGame(runs[0].errors, 1));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_ / "game1")) {
    if (entry.is_regular_file()) {
      const std::string relative =
          std::filesystem::relative(entry.path(), folder_ / "game1").string();
      EXPECT_EQ(ReadFileBytes(folder_ / ("game0/" + relative)),
                ReadFileBytes(entry.path().string()))
          << relative;
    }
  }
  // The loop above starts from the files of game1 and would not notice an extra one in game0. The
  // counts of top-level entries cover that for the game folder itself.
  EXPECT_EQ(Entries(folder_ / "game0").size(), Entries(folder_ / "game1").size());
}

TEST_F(ManyRoomsTest, ProblemsOfSeveralBadRoomsAreToldInTheRoomsOrder) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  for (int index = 0; index < kRooms; ++index) {
    request.RoomFiles.push_back(SetRoom(index));
  }
  // The last room takes the first one's logic number.
  const std::string twin = Room("twin.toml", "LogicNumber = 1\n");
  // The twin is added last, at position 48, so RoomFiles[index] is still room number index in the
  // loop below. Its logic number 1 is also that of room 0.
  request.RoomFiles.push_back(twin);
  request.GameFolder = game;

  // The warnings as the rooms are read (the bare game folder's first), then the rooms' problems,
  // then the outputs'.
  std::string warnings = "quillet-gen: warning: " + game +
                         ": is not an AGI game folder (holds no AGI game: neither LOGDIR (version "
                         "2) nor an <id>DIR beside its <id>VOL.0 (version 3)), so the rooms were "
                         "not checked against a game\n";
  std::string problems;
  for (int index = 0; index < kRooms; ++index) {
    const std::string room = request.RoomFiles[static_cast<std::size_t>(index)];
    // Warnings and problems are collected apart because the run tells all warnings first: the one
    // for room 9 comes before the problem of room 3, although room 3 is earlier in the list.
    if (index % 8 == 1) {
      warnings += Warning(room);
    } else if (index % 8 == 3) {
      problems += "quillet-gen: " + room + ":2: HorizenY: unknown key; did you mean HorizonY?\n";
    } else if (index % 8 == 6) {
      problems += "quillet-gen: " + room +
                  ": LogicNumber: is missing; every room file names its logic (0 to 255, where 0 "
                  "is the game's main logic)\n";
    }
  }
  const std::string inGame = game + platform::kPathSeparator;
  // The clash is told once for each file the two rooms share, the compiled one before the source,
  // and it is the later room that gets the message.
  const std::string outputs =
      "quillet-gen: " + twin + ": " + inGame + "logic.001 would also be written for " +
      request.RoomFiles[0] + " (the same logic number twice?)\n" + "quillet-gen: " + twin + ": " +
      inGame + "src" + platform::kPathSeparator + "logic1.txt would also be written for " +
      request.RoomFiles[0] + " (the same logic number twice?)\n";
  // Both runs can use the same game folder, since a refused run leaves it empty, as the last check
  // of the loop confirms.
  for (const std::size_t threads : {std::size_t{0}, std::size_t{1}}) {
    request.Threads = threads;
    const RunResult run = Generate(request);
    EXPECT_EQ(run.status, kExitBadInput);
    EXPECT_EQ(run.errors, warnings + problems + outputs) << threads << " threads";
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(Entries(game), ::testing::IsEmpty());
  }
}

// The outputs are looked at side by side; what they are found to be is told in the rooms' order,
// as one thread tells it.
TEST_F(ManyRoomsTest, ProblemsWithManyOutputsAreToldInTheRoomsOrder) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  for (int index = 0; index < kRooms; ++index) {
    if (index % 8 != 3 && index % 8 != 6) {
      request.RoomFiles.push_back(SetRoom(index));
    }
  }
  request.GameFolder = game;
  // This first run succeeds and fills the folder. The same request without Force then finds all of
  // its outputs in the way: two for each of the 36 good rooms.
  ASSERT_EQ(Generate(request).status, kExitSuccess);
  std::vector<std::string> told;
  for (const std::size_t threads : {std::size_t{1}, std::size_t{0}}) {
    request.Threads = threads;
    const RunResult run = Generate(request);
    EXPECT_EQ(run.status, kExitBadInput);
    told.push_back(run.errors);
  }
  EXPECT_EQ(told[1], told[0]);
  const std::string inGame = game + platform::kPathSeparator;
  // The fragment fixes the pattern at the start of the list: both files of logic 1, then the first
  // of logic 2. Equality with the other run extends that order to the rest.
  EXPECT_NE(told[0].find("quillet-gen: " + inGame +
                         "logic.001: already exists (use --force to replace it)\nquillet-gen: " +
                         inGame + "src" + platform::kPathSeparator +
                         "logic1.txt: already exists (use --force to replace it)\nquillet-gen: " +
                         inGame + "logic.002: already exists"),
            std::string::npos)
      << told[0];
}

// A check of hundreds of rooms, most of them told of more than once, tells what one thread tells,
// line for line.
TEST_F(ManyRoomsTest, TheChecksOfHundredsOfRoomsAreToldAsOneThreadTellsThem) {
  GenerateRequest request;
  for (int index = 0; index < 600; ++index) {
    request.RoomFiles.push_back(
        Room("many" + std::to_string(index) + ".toml",
             "LogicNumber = " + std::to_string(index % 200 + 1) +
                 "\nHorizonY = " + std::to_string(index % 30) +
                 "\n[EdgeControls.left]\nGotoRoom = " + std::to_string((index + 3) % 200 + 1) +
                 "\n[AnyOtherRoom]\nPosX = 10\nPosY = " + std::to_string(index % 25) + "\n"));
  }
  request.CheckOnly = true;
  std::vector<std::string> told;
  for (const std::size_t threads : {std::size_t{1}, std::size_t{0}}) {
    request.Threads = threads;
    const RunResult run = Generate(request);
    EXPECT_EQ(run.status, kExitSuccess);
    told.push_back(run.errors);
  }
  // More than 1000 lines for 600 rooms means that many rooms are told of more than once. Without
  // this check, two nearly empty texts would also pass as equal.
  EXPECT_GT(std::count(told[0].begin(), told[0].end(), '\n'), 1000);
  EXPECT_EQ(told[1], told[0]);
}

TEST_F(GenerateRoomsTest, CheckWritesNothing) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.GameFolder = folder_.Path();
  // The game folder exists and the room is good, so without CheckOnly this request would write
  // both files.
  request.CheckOnly = true;
  EXPECT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_FALSE(platform::PathExists(folder_ / "logic.005"));
  EXPECT_FALSE(platform::PathExists(folder_ / "src"));
}

}  // namespace
}  // namespace quillet::cli
