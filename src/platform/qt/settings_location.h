#pragma once

#include <string>

namespace quillet::platform {

// Where the window's saved settings live on this system (QUILLET.conf in the organisation's
// folder, wherever QSettings::setPath or $XDG_CONFIG_HOME puts it), as the file system names it.
// The file need not exist.
std::string SavedSettingsFilePath();

}  // namespace quillet::platform
