// Temporary files on POSIX systems: the process id, and tidying up after runs that were killed.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/temporary_files.h"

namespace quillet::platform {

namespace {

bool ProcessIsGone(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

long CurrentProcessId() {
  // Read once: every temporary name of a run carries it, and the program never forks a child
  // that would write files under its parent's number.
  static const long id = static_cast<long>(::getpid());
  return id;
}

void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    return;
  }
  const long self = CurrentProcessId();
  while (const dirent* entry = ::readdir(dir)) {
    const long owner = TemporaryOwner(entry->d_name);
    if (owner == 0 || owner == self || !ProcessIsGone(owner)) {
      continue;
    }
    // A writer holds a lock on its temporary file while it is open: a process in another pid
    // namespace may share the number of one that ended here.
    const int fd =
        ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      continue;
    }
    struct stat info {};
    const bool removable =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (removable) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace quillet::platform
