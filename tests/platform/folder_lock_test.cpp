// Writers of one folder take turns, on the real system of whichever build runs it (under Wine for
// the Windows one). Each writer here is a thread of its own, as a second run would be.
#include "platform/folder_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "temp_folder.h"

namespace quillet::platform {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

// Tries the folder's lock on a thread of its own, as another run would, and lets it go at once.
struct OtherRun {
  FileResult Result = FileResult::Success();
  int Waits = 0;
};
OtherRun TryFromAnotherRun(const std::string& folder, std::chrono::milliseconds maxWait) {
  return std::async(std::launch::async,
                    [&] {
                      OtherRun run;
                      FolderLock lock;
                      run.Result = LockFolder(folder, maxWait, lock, [&] { ++run.Waits; });
                      return run;
                    })
      .get();
}

TEST(FolderLock, ASecondRunWaitsItsTimeAndIsToldWhoHoldsTheFolder) {
  TempFolder folder;
  FolderLock held;
  ASSERT_TRUE(LockFolder(folder.Path(), 0ms, held));
  EXPECT_TRUE(held.Held());

  const OtherRun refused = TryFromAnotherRun(folder.Path(), 1000ms);
  EXPECT_EQ(refused.Result.Describe(),
            folder.Path() +
                ": is being written by another Quillet run, which did not finish within 1 second");
  EXPECT_EQ(refused.Waits, 1);

  held.Release();
  const OtherRun after = TryFromAnotherRun(folder.Path(), 0ms);
  EXPECT_TRUE(after.Result) << after.Result.Describe();
  EXPECT_EQ(after.Waits, 0);
  // Nothing was made in the folder, nothing can be left there.
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(folder.Path())));
}

TEST(FolderLock, AWaitingRunGetsItsTurnWhenTheOtherLetsGo) {
  TempFolder folder;
  FolderLock held;
  ASSERT_TRUE(LockFolder(folder.Path(), 0ms, held));
  std::atomic<bool> waiting{false};
  auto waiter = std::async(std::launch::async, [&] {
    FolderLock lock;
    return LockFolder(folder.Path(), 20s, lock, [&] { waiting = true; });
  });
  while (!waiting) {
    std::this_thread::sleep_for(1ms);
  }
  held.Release();
  const FileResult turn = waiter.get();
  EXPECT_TRUE(turn) << turn.Describe();
}

TEST(FolderLock, OneFolderNamedTwiceIsLockedOnceAndAMissingOneFails) {
  TempFolder folder;
  std::filesystem::create_directory(std::filesystem::path(folder / "src"));
  std::vector<FolderLock> locks;
  ASSERT_TRUE(LockFolders({folder / "src", folder.Path(), folder / "src/../src"}, 0ms, locks));
  EXPECT_EQ(locks.size(), 2u);
  EXPECT_FALSE(TryFromAnotherRun(folder / "src", 0ms).Result);
  locks.clear();
  EXPECT_TRUE(TryFromAnotherRun(folder / "src", 0ms).Result);

  FolderLock lock;
  EXPECT_EQ(LockFolder(folder / "absent", 0ms, lock).Reason(), "No such file or directory");
  EXPECT_FALSE(lock.Held());
  EXPECT_EQ(LockFolders({folder.Path(), folder / "absent"}, 0ms, locks).Path(), folder / "absent");
  EXPECT_TRUE(locks.empty());
}

}  // namespace
}  // namespace quillet::platform
