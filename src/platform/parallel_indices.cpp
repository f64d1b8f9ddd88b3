#include "platform/parallel_indices.h"

#include <algorithm>
#include <atomic>

#include "platform/processors.h"
#include "platform/thread_crew.h"

namespace quillet::platform {

std::size_t ParallelThreadCount(std::size_t count, std::size_t limit, std::size_t jobsPerThread) {
  std::size_t threads = UsableProcessorCount();
  if (limit != 0) {
    threads = std::min(threads, limit);
  }
  const std::size_t share = std::max<std::size_t>(jobsPerThread, 1);
  return std::max<std::size_t>(std::min(threads, (count + share - 1) / share), 1);
}

void ForEachIndexInParallel(std::size_t count, std::size_t limit, std::size_t jobsPerThread,
                            const std::function<void(std::size_t)>& work) {
  const std::size_t threads = ParallelThreadCount(count, limit, jobsPerThread);
  if (threads == 1) {
    for (std::size_t index = 0; index < count; ++index) {
      work(index);
    }
    return;
  }
  // Each thread takes the next index still to do, so a slow room holds up no other.
  std::atomic<std::size_t> next{0};
  CrewTurn crew(threads);
  crew.RunRound([&](std::size_t) {
    for (std::size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) {
      work(index);
    }
  });
}

}  // namespace quillet::platform
