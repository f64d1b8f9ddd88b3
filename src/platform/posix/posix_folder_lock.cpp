// Folder locks on POSIX systems: flock on a descriptor of the folder itself. It makes no file, so
// none can be left behind, and the system drops it when the process ends however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/folder_lock.h"
#include "platform/folder_lock_wait.h"

namespace quillet::platform {

namespace {

// flock cannot wait for a bounded time: it is asked again at growing intervals, short at first
// (a run holds a folder for milliseconds), never so long that a freed lock waits unseen.
constexpr std::chrono::milliseconds kFirstRetry{1};
constexpr std::chrono::milliseconds kLongestRetry{50};

// A file system that keeps no locks (some network ones) cannot make writers take turns; the run
// goes on as it would without the lock.
bool LocksUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL;
}

}  // namespace

void FolderLock::Release() {
  if (handle_ != kNotHeld) {
    ::close(static_cast<int>(handle_));  // closing the descriptor drops the lock
    handle_ = kNotHeld;
  }
}

FileResult LockFolder(const std::string& folder, std::chrono::milliseconds maxWait,
                      FolderLock& lock, const std::function<void()>& onWait) {
  lock.Release();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return FileResult::SystemError(folder, errno);
  }
  const auto deadline = std::chrono::steady_clock::now() + maxWait;
  std::chrono::milliseconds retry = kFirstRetry;
  bool waiting = false;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) {
      continue;
    }
    if (error != EWOULDBLOCK) {
      if (LocksUnsupported(error)) {
        break;
      }
      ::close(fd);
      return FileResult::SystemError(folder, error);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return FolderBusy(folder, maxWait);
    }
    if (!waiting) {
      waiting = true;
      if (onWait) {
        onWait();
      }
    }
    std::this_thread::sleep_for(retry);
    retry = std::min(retry * 2, kLongestRetry);
  }
  lock.handle_ = fd;
  return FileResult::Success();
}

}  // namespace quillet::platform
