#include "platform/parallel_indices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/processors.h"

namespace quillet::platform {
namespace {

TEST(ParallelIndicesTest, EveryIndexIsDoneOnceWhateverTheCountAndLimit) {
  for (const std::size_t count : {0U, 1U, 2U, 7U, 1000U}) {
    for (const std::size_t limit : {0U, 1U, 3U}) {
      std::vector<std::atomic<int>> calls(count);
      ForEachIndexInParallel(count, limit, 1, [&](std::size_t index) { ++calls[index]; });
      for (std::size_t index = 0; index < count; ++index) {
        EXPECT_EQ(calls[index].load(), 1) << "index " << index << " of " << count;
      }
    }
  }
}

TEST(ParallelIndicesTest, ThreadsAreBoundedByTheJobsTheLimitAndTheCores) {
  const std::size_t cores = platform::UsableProcessorCount();
  // count | limit | jobs a thread at the least | threads
  const struct {
    std::size_t Count, Limit, JobsPerThread, Threads;
  } cases[] = {
      {0, 0, 1, 1},
      {1, 0, 1, 1},
      {1000, 1, 1, 1},
      {1000, 0, 1, cores},
      {2, 0, 1, std::min<std::size_t>(cores, 2)},
      {16, 0, 16, 1},
      {17, 0, 16, std::min<std::size_t>(cores, 2)},
      {1000, 3, 16, std::min<std::size_t>(cores, 3)},
      {5, 0, 0, std::min<std::size_t>(cores, 5)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParallelThreadCount(c.Count, c.Limit, c.JobsPerThread), c.Threads)
        << c.Count << " jobs, limit " << c.Limit << ", " << c.JobsPerThread << " a thread";
  }

  // With a limit of one, everything runs on the calling thread and no other is started.
  std::set<std::thread::id> seen;
  std::mutex guard;
  ForEachIndexInParallel(50, 1, 1, [&](std::size_t) {
    const std::scoped_lock lock(guard);
    seen.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
}

// The threads are kept between calls: a call from inside a call, and calls from two threads at
// once, each do every index, and none waits for itself.
TEST(ParallelIndicesTest, CallsInsideCallsAndSideBySideAllFinish) {
  constexpr std::size_t kOuter = 64;
  constexpr std::size_t kInner = 200;
  std::vector<std::atomic<int>> calls(kOuter * kInner);
  const auto spread = [&] {
    ForEachIndexInParallel(kOuter, 0, 1, [&](std::size_t outer) {
      ForEachIndexInParallel(kInner, 0, 1,
                             [&](std::size_t inner) { ++calls[outer * kInner + inner]; });
    });
  };
  std::thread other(spread);
  spread();
  other.join();
  for (std::size_t index = 0; index < calls.size(); ++index) {
    ASSERT_EQ(calls[index].load(), 2) << "index " << index;
  }
}

}  // namespace
}  // namespace quillet::platform
