#pragma once

#include <cstddef>

namespace quillet::platform {

// How many processors this process may run on: the ones its affinity allows (a run started with
// taskset, or in a container limited to some cores), at least 1. std::thread's
// hardware_concurrency counts every processor of the machine instead, so a run kept to one core
// would start a thread for each of them there.
std::size_t UsableProcessorCount();

}  // namespace quillet::platform
