#pragma once

#include <memory>
#include <string>

#include "platform/registry.h"

namespace quillet::platform {

// The current user's settings store on the system the program runs on. The backend a program
// links provides it: the Windows registry on Windows, QSettings' files elsewhere.
std::unique_ptr<Registry> OpenUserRegistry();

// Where that store keeps the settings as a file, to tell a first run (nothing there) from saved
// settings that are there but cannot be read; empty where the store is no file (the registry).
std::string UserSettingsFilePath();

}  // namespace quillet::platform
