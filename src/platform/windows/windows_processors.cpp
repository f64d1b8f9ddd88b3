#include <algorithm>
#include <bit>
#include <cstdint>
#include <thread>

#include "platform/processors.h"
#include "platform/windows/windows_api.h"

namespace quillet::platform {

std::size_t UsableProcessorCount() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system) && process != 0) {
    return static_cast<std::size_t>(std::popcount(static_cast<std::uintptr_t>(process)));
  }
  return std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
}

void ReserveOpenFilesForThreads(std::size_t /*files*/) {
  // Windows does not grow its handle table in this way: nothing to prepare.
}

}  // namespace quillet::platform
