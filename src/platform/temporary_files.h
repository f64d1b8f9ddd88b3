#pragma once

#include <string>
#include <string_view>

namespace quillet::platform {

// The temporary files that stand beside a destination while it is written. Their names are short
// and do not grow with the destination's name, so that any name the file system takes still
// works, and say which process made them: ".quillet-<process id>-<random>.tmp".
inline constexpr std::string_view kTemporaryPrefix = ".quillet-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

// The id of this process, as temporary names carry it.
long CurrentProcessId();

// A fresh name for a temporary file of this process (the name only, no folder).
std::string NewTemporaryName();

// The process id in a name of that form; 0 when the name is not one.
long TemporaryOwner(std::string_view name);

// Removes the temporary files in the folder whose process has ended (a run that was killed
// before it could clean up). A file whose process still runs, or that some process holds locked
// (one in another process namespace), stays. Errors are ignored: the folder is only tidied.
void RemoveStaleTemporaries(const std::string& folder);

}  // namespace quillet::platform
