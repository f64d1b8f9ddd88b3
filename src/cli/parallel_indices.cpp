#include "cli/parallel_indices.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace quillet::cli {

std::size_t ParallelThreadCount(std::size_t count, std::size_t limit) {
  // hardware_concurrency() may not know (0): then there is one core to count on.
  std::size_t threads = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
  if (limit != 0) {
    threads = std::min(threads, limit);
  }
  return std::max<std::size_t>(std::min(threads, count), 1);
}

void ForEachIndexInParallel(std::size_t count, std::size_t limit,
                            const std::function<void(std::size_t)>& work) {
  const std::size_t threads = ParallelThreadCount(count, limit);
  if (threads == 1) {
    for (std::size_t index = 0; index < count; ++index) {
      work(index);
    }
    return;
  }
  // Each thread takes the next index still to do, so a slow room holds up no other.
  std::atomic<std::size_t> next{0};
  const auto drain = [&]() noexcept {
    for (std::size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
      work(index);
    }
  };
  std::vector<std::jthread> helpers;
  helpers.reserve(threads - 1);
  try {
    for (std::size_t started = 1; started < threads; ++started) {
      helpers.emplace_back(drain);
    }
  } catch (const std::system_error&) {
    // The system gives no more threads: those running and this one do the rest.
  }
  drain();
}

}  // namespace quillet::cli
