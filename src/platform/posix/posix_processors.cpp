#include <sched.h>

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

}  // namespace quillet::platform
