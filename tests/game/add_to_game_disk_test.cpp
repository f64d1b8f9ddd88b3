// Adding to a game on a real file system, in a child process each: a disk that fills up, a folder
// the user may not write, and runs killed at each moment of an add.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

#include "child_process.h"
#include "game/add_to_game.h"
#include "game/game.h"
#include "game_fixture.h"
#include "platform/folder_lock.h"
#include "temp_folder.h"

namespace quillet::game {
namespace {

using test::FolderFiles;
using test::SmallGame;
using test::SomeLogic;
using testing::ChildEnd;
using testing::kChildCannotArrange;
using testing::RunInChild;
using testing::TempFolder;

// In the child: the add is refused with a problem that starts with expected, and every file of
// the game is as it was.
int AddIsRefusedLeavingTheGame(const std::string& game, std::size_t logicBytes,
                               const std::string& expected) {
  const auto before = FolderFiles(game);
  AddReport report;
  const MaybeProblem problem = AddLogicToGame(game, {5, SomeLogic(5, logicBytes)}, report);
  if (!problem) {
    std::cerr << "the add succeeded\n";
    return 1;
  }
  if (problem->Describe().find(expected) == std::string::npos) {
    std::cerr << "the problem is \"" << problem->Describe() << "\", not \"" << expected << "\"\n";
    return 1;
  }
  if (FolderFiles(game) != before) {
    std::cerr << "the game's files changed\n";
    return 1;
  }
  return 0;
}

bool WriteText(const char* path, const std::string& text) {
  std::ofstream file(path);
  file << text;
  return static_cast<bool>(file.flush());
}

// In the child: a mount namespace of its own (and a user namespace when it is not root), with a
// small tmpfs at folder.
bool MountSmallDisk(const std::string& folder) {
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (uid != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteText("/proc/self/setgroups", "deny") ||
        !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") == 0;
}

// Fills the disk with files of one page each; returns them.
std::vector<std::string> FillDisk(const std::string& folder) {
  std::vector<std::string> fillers;
  const std::string page(4096, 'f');
  for (int i = 0;; ++i) {
    const std::string path = folder + "/filler" + std::to_string(i);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd < 0) {
      break;
    }
    const ssize_t written = ::write(fd, page.data(), page.size());
    ::close(fd);
    if (written != static_cast<ssize_t>(page.size())) {
      ::unlink(path.c_str());
      break;
    }
    fillers.push_back(path);
  }
  return fillers;
}

TEST(AddToGameOnDisk, AFullDiskLeavesEveryFileAsItWas) {
  struct Case {
    const char* name;
    int pagesFreed;  // after the disk was filled
    std::string expected;
  };
  // The logic takes two pages of VOL.1; the directory and its copy one each.
  for (const Case& c : {Case{"the append fails", 0, "VOL.1: No space left on device"},
                        Case{"the directory fails", 2,
                             "No space left on device; the game is as "
                             "it was"}}) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const std::string disk = folder / "disk";
    std::filesystem::create_directory(disk);
    const ChildEnd end = RunInChild([&] {
      if (!MountSmallDisk(disk)) {
        return kChildCannotArrange;
      }
      const std::string game = disk + "/game";
      std::filesystem::create_directory(game);
      SmallGame(2).Write(game);
      const std::vector<std::string> fillers = FillDisk(disk);
      for (int i = 0; i < c.pagesFreed; ++i) {
        std::filesystem::remove(fillers.at(fillers.size() - 1 - static_cast<std::size_t>(i)));
      }
      return AddIsRefusedLeavingTheGame(game, 8000, c.expected);
    });
    if (end.exitCode == kChildCannotArrange) {
      GTEST_SKIP() << "no small file system can be mounted here";
    }
    EXPECT_EQ(end.exitCode, 0);
  }
}

TEST(AddToGameOnDisk, AFolderTheUserMayNotWriteLeavesEveryFileAsItWas) {
  const TempFolder folder;
  const std::string game = folder / "game";
  std::filesystem::create_directory(game);
  SmallGame(2).Write(game);
  for (const auto& entry : std::filesystem::directory_iterator(game)) {
    ::chmod(entry.path().c_str(), 0444);
  }
  ::chmod(game.c_str(), 0555);
  ::chmod(folder.Path().c_str(), 0755);
  const ChildEnd end = RunInChild([&] {
    // Root may write anything: the add runs as nobody, as a user of the game folder would.
    constexpr uid_t kNobody = 65534;
    if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      return kChildCannotArrange;
    }
    return AddIsRefusedLeavingTheGame(game, 20, "VOL.1: Permission denied; the game is as it was");
  });
  ::chmod(game.c_str(), 0755);
  if (end.exitCode == kChildCannotArrange) {
    GTEST_SKIP() << "cannot run as a user without rights to the folder";
  }
  EXPECT_EQ(end.exitCode, 0);
}

TEST(AddToGameOnDisk, ARunKilledAtAnyMomentLeavesTheOldOrTheNewLogic) {
  struct Case {
    AddStep killedAt;
    bool newLogic;  // what logic 2 is afterwards
  };
  for (const Case& c : {Case{AddStep::kChecked, false}, Case{AddStep::kAppended, false},
                        Case{AddStep::kDirectoryReplaced, true}, Case{AddStep::kReadBack, true}}) {
    SCOPED_TRACE(static_cast<int>(c.killedAt));
    const TempFolder folder;
    SmallGame(2).Write(folder.Path());
    const std::string newLogic = SomeLogic(2, 145);
    const ChildEnd end = RunInChild([&] {
      AddReport report;
      (void)AddLogicToGame(folder.Path(), {2, newLogic}, report, [&](AddStep step) {
        if (step == c.killedAt) {
          ::raise(SIGKILL);
        }
      });
      return 0;
    });
    ASSERT_EQ(end.signal, SIGKILL);
    Game game;
    const MaybeProblem problem = game.Open(folder.Path());
    ASSERT_FALSE(problem.has_value()) << problem->Describe();
    StoredResource stored;
    ASSERT_FALSE(game.ReadResource(ResourceKind::kLogic, 2, stored).has_value());
    EXPECT_EQ(stored.bytes, c.newLogic ? newLogic : "room two");

    // The next run adds as if nothing had happened, and no temporary file is left.
    AddReport report;
    ASSERT_FALSE(AddLogicToGame(folder.Path(), {2, SomeLogic(2, 50, 'b')}, report).has_value());
    ASSERT_FALSE(game.Open(folder.Path()).has_value());
    ASSERT_FALSE(game.ReadResource(ResourceKind::kLogic, 2, stored).has_value());
    EXPECT_EQ(stored.bytes, SomeLogic(2, 50, 'b'));
    for (const auto& [name, bytes] : FolderFiles(folder.Path())) {
      EXPECT_NE(name.rfind(".quillet-", 0), 0u) << name;
    }
  }
}

TEST(AddToGameOnDisk, TwoRunsOnOneGameTakeTurns) {
  const TempFolder folder;
  SmallGame(2).Write(folder.Path());
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  // Another run holds the game folder's lock for a moment, as an add of its own would.
  const pid_t other = ::fork();
  if (other == 0) {
    platform::FolderLock lock;
    const bool locked = platform::LockFolder(folder.Path(), platform::kFolderLockWait, lock).Ok();
    (void)::write(held[1], locked ? "y" : "n", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(held[0], &answer, 1), 1);
  ::close(held[0]);
  ::close(held[1]);
  ASSERT_EQ(answer, 'y');
  std::vector<AddStep> steps;
  AddReport report;
  const MaybeProblem problem = AddLogicToGame(folder.Path(), {5, SomeLogic(5, 20)}, report,
                                              [&](AddStep step) { steps.push_back(step); });
  ::waitpid(other, nullptr, 0);
  ASSERT_FALSE(problem.has_value()) << problem->Describe();
  EXPECT_EQ(steps,
            (std::vector<AddStep>{AddStep::kWaitingForLock, AddStep::kChecked, AddStep::kAppended,
                                  AddStep::kDirectoryReplaced, AddStep::kReadBack}));
}

}  // namespace
}  // namespace quillet::game
