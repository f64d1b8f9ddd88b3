#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace quillet::platform {

// How long a run waits for another Quillet run that writes the same folder: far longer than any
// run takes to write its files, short enough that a stuck one is told rather than waited on.
inline constexpr std::chrono::milliseconds kFolderLockWait{30'000};

// Writers of one folder take turns. Every Quillet run that writes files into a folder (quillet-gen,
// the window's Generate, the game layer's additions) holds the folder's lock from its first check
// of what is there to the last flush, so that two runs never mix their files or undo each other's.
// The lock belongs to this process and lives as long as this object: it ends when the object goes
// or the process ends in any way (killed included), and it leaves nothing on the disk.
//
// POSIX: flock on a descriptor of the folder itself, which makes no file and which the system
// drops with the process. Windows: a named mutex whose name comes from the folder's final path
// (links resolved, letter case folded), abandoned by the system when its process ends; it is
// seen by the runs of one session, which is where a user's runs are. Either way a lock is
// released on the thread that took it.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Held() const { return handle_ != kNotHeld; }
  void Release();

 private:
  friend FileResult LockFolder(const std::string& folder, std::chrono::milliseconds maxWait,
                               FolderLock& lock, const std::function<void()>& onWait);
  static constexpr std::intptr_t kNotHeld = -1;
  std::intptr_t handle_ = kNotHeld;
};

// Takes the folder's lock, waiting up to maxWait while another run holds it; onWait, when given,
// is called once as the wait begins (to tell the user what the run waits for). Fails, naming the
// folder, when it cannot be opened or when the other run held it all that time.
FileResult LockFolder(const std::string& folder, std::chrono::milliseconds maxWait,
                      FolderLock& lock, const std::function<void()>& onWait = {});

// The locks of several folders, each taken once however often and however spelled it is named,
// in one order for every run (so that two runs never each hold what the other waits for).
// onWait is told the folder waited for. On failure no lock is held.
FileResult LockFolders(const std::vector<std::string>& folders, std::chrono::milliseconds maxWait,
                       std::vector<FolderLock>& locks,
                       const std::function<void(const std::string& folder)>& onWait = {});

}  // namespace quillet::platform
