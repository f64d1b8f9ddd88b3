#pragma once

#include <cstddef>

namespace quillet::platform {

// How many processors this process may run on: the ones its affinity allows (a run started with
// taskset, or in a container limited to some cores), at least 1. std::thread's
// hardware_concurrency counts every processor of the machine instead, so a run kept to one core
// would start a thread for each of them there.
std::size_t UsableProcessorCount();

// Makes room in this process's table of open files for `files` of them at once, as far as the
// process's limit allows. The table grows by doubling as files are opened; once the process has
// threads, every growth waits until each processor has passed a quiescent point (tens of
// milliseconds on a busy machine, for every thread that opens a file meanwhile). A process that
// will run threads and hold many files open grows it once, before its first thread starts.
void ReserveOpenFilesForThreads(std::size_t files);

}  // namespace quillet::platform
