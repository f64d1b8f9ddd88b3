#pragma once

#include <cstddef>
#include <functional>

namespace quillet::cli {

// How many threads ForEachIndexInParallel uses for `count` jobs: one a core (at most `limit`,
// unless it is 0), never more than there are jobs, and one (the calling thread alone, no thread
// started) on a single core.
std::size_t ParallelThreadCount(std::size_t count, std::size_t limit);

// Calls work(0) ... work(count - 1), spread over ParallelThreadCount(count, limit) threads, the
// calling thread among them, and returns when every call has returned. The calls' order is not
// fixed: each must touch only what belongs to its index, and must not throw (an exception ends the
// program). Callers that report in order keep each index's results and go through them afterwards.
void ForEachIndexInParallel(std::size_t count, std::size_t limit,
                            const std::function<void(std::size_t)>& work);

}  // namespace quillet::cli
