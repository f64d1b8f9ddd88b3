#pragma once

#include <string_view>

#include "platform/ui.h"

namespace quillet {

inline constexpr std::string_view kBrowseForGameFolderTitle = "Choose your game's folder:";
inline constexpr std::string_view kGamePathErrorCaption = "error";
inline constexpr std::string_view kGamePathErrorText = "an error occurred setting the game path;\n";

// Browse (button 1086; also Generate when the Game Path field is empty): the folder browser over
// the main window. The chosen folder goes into the read-only Game Path field 1085, ending with the
// separator. Cancel changes nothing; a folder whose path would not fit a path of kMaxPathChars
// characters is refused with the "error" box and the field keeps what it had.
void BrowseForGameFolder(platform::Ui& ui, platform::Window& mainWindow);

}  // namespace quillet
