#pragma once

#include <cstddef>
#include <functional>

namespace quillet::platform {

// How many threads ForEachIndexInParallel uses for `count` jobs: one a core this process may run
// on (at most `limit`, unless it is 0), but no more than leave each thread `jobsPerThread` jobs
// (a thread's start and its first memory cost about as much as that many jobs), and one (the
// calling thread alone, no thread started) on a single core or for a few jobs.
std::size_t ParallelThreadCount(std::size_t count, std::size_t limit, std::size_t jobsPerThread);

// Calls work(0) ... work(count - 1), spread over ParallelThreadCount(...) threads, the
// calling thread among them, and returns when every call has returned. The threads are started
// the first time and kept for the process; a call made from inside work, or while another thread's
// call runs, is done on its calling thread alone. The calls' order is not
// fixed: each must touch only what belongs to its index, and must not throw (an exception ends the
// program). Callers that report in order keep each index's results and go through them afterwards.
void ForEachIndexInParallel(std::size_t count, std::size_t limit, std::size_t jobsPerThread,
                            const std::function<void(std::size_t)>& work);

}  // namespace quillet::platform
