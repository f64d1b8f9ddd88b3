// What the folder locks of every system share: moving a lock, taking several in one order, and
// the words for a folder that stayed busy.
#include "platform/folder_lock.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/folder_lock_wait.h"
#include "platform/system_file_calls.h"

namespace quillet::platform {

FolderLock::FolderLock(FolderLock&& other) noexcept
    : handle_(std::exchange(other.handle_, kNotHeld)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = std::exchange(other.handle_, kNotHeld);
  }
  return *this;
}

FileResult FolderBusy(const std::string& folder, std::chrono::milliseconds waited) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(waited).count();
  return FileResult::Refusal(folder,
                             "is being written by another Quillet run, which did not "
                             "finish within " +
                                 std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"));
}

FileResult LockFolders(const std::vector<std::string>& folders, std::chrono::milliseconds maxWait,
                       std::vector<FolderLock>& locks,
                       const std::function<void(const std::string& folder)>& onWait) {
  locks.clear();
  // By final path: one folder named twice is locked once (a second lock of it would wait for
  // the first), and every run takes the same folders in the same order.
  std::map<std::filesystem::path, std::string> byFinalPath;
  for (const std::string& folder : folders) {
    std::optional<std::filesystem::path> final = NativeFileSetSystem().FinalFolderPath(folder);
    if (!final) {
      return FileResult::SystemError(folder, ENOENT);
    }
    byFinalPath.emplace(std::move(*final), folder);
  }
  for (const auto& [final, folder] : byFinalPath) {
    FolderLock lock;
    const std::string& named = folder;
    FileResult locked = LockFolder(folder, maxWait, lock, [&] {
      if (onWait) {
        onWait(named);
      }
    });
    if (!locked) {
      locks.clear();
      return locked;
    }
    locks.push_back(std::move(lock));
  }
  return FileResult::Success();
}

}  // namespace quillet::platform
