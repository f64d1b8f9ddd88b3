#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/processors.h"

namespace quillet::platform {

std::size_t UsableProcessorCount() {
#ifdef CPU_COUNT
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    return static_cast<std::size_t>(std::max(CPU_COUNT(&allowed), 1));
  }
#endif
  // No affinity to read (another POSIX system, or more processors than the set holds).
  return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

void ReserveOpenFilesForThreads(std::size_t files) {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == 0) {
    return;
  }
  const rlim_t highest = std::min<rlim_t>(files, limit.rlim_cur) - 1;
  // A copy of a descriptor at the highest number grows the table to hold it, and closing the copy
  // leaves the table as large.
  const int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, static_cast<int>(highest));
  if (copy >= 0) {
    ::close(copy);
  }
}

}  // namespace quillet::platform
