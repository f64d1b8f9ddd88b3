/*
 * Checks how a parallel loop shares out its indices. Every index must be handled exactly once for
 * job counts from none to a thousand, and the number of threads must stay within the job count,
 * the limit and the core count, where a limit of 0 sets no bound.
 */
#include "cli/parallel_indices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace quillet::cli {
namespace {

TEST(ParallelIndicesTest, EveryIndexIsDoneOnceWhateverTheCountAndLimit) {
  for (const std::size_t count : {0U, 1U, 2U, 7U, 1000U}) {
    for (const std::size_t limit : {0U, 1U, 3U}) {
      std::vector<std::atomic<int>> calls(count);
      ForEachIndexInParallel(count, limit, [&](std::size_t index) { ++calls[index]; });
      for (std::size_t index = 0; index < count; ++index) {
        EXPECT_EQ(calls[index].load(), 1) << "index " << index << " of " << count;
      }
    }
  }
}

TEST(ParallelIndicesTest, ThreadsAreBoundedByTheJobsTheLimitAndTheCores) {
  // The standard lets hardware_concurrency return 0 when the number is unknown, so the expected
  // value has the same floor of one thread.
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
  EXPECT_EQ(ParallelThreadCount(0, 0), 1U);
  EXPECT_EQ(ParallelThreadCount(1, 0), 1U);
  EXPECT_EQ(ParallelThreadCount(1000, 1), 1U);
  EXPECT_EQ(ParallelThreadCount(1000, 0), cores);
  EXPECT_EQ(ParallelThreadCount(2, 0), std::min<std::size_t>(cores, 2));

  // With a limit of one, everything runs on the calling thread and no other is started.
  std::set<std::thread::id> seen;
  std::mutex guard;
  ForEachIndexInParallel(50, 1, [&](std::size_t) {
    const std::scoped_lock lock(guard);
    seen.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(seen, std::set<std::thread::id>{std::this_thread::get_id()});
}

}  // namespace
}  // namespace quillet::cli
