#pragma once

#include "platform/ui.h"

namespace quillet {

// The About box (dialog 119), modal over the main window and centred over it; OK, Enter, Esc and
// the close box end it.
void ShowAboutBox(platform::Ui& ui, platform::Window& mainWindow);

}  // namespace quillet
