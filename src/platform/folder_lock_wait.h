#pragma once

#include <chrono>
#include <string>

#include "platform/files.h"

namespace quillet::platform {

// The failure of a lock that another run held for all of `waited`.
FileResult FolderBusy(const std::string& folder, std::chrono::milliseconds waited);

}  // namespace quillet::platform
