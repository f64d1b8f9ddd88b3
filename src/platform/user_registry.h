#pragma once

#include <memory>

#include "platform/registry.h"

namespace quillet::platform {

// The current user's settings store on the system the program runs on. The backend a program
// links provides it: the Windows registry on Windows, QSettings' files elsewhere.
std::unique_ptr<Registry> OpenUserRegistry();

}  // namespace quillet::platform
