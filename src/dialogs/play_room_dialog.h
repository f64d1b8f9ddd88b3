#pragma once

#include <optional>
#include <string_view>

#include "platform/ui.h"

namespace quillet {

inline constexpr std::string_view kPlayFromRoomRangeMessage =
    "The coming from room must be between 0 and 255.";

// The Play Room dialog (140): asks which room ego comes from, starting with fromRoom. The room
// typed, or none when the user cancels. A number out of 0-255 (or none) is refused in the dialog,
// which stays open.
std::optional<int> AskPlayFromRoom(platform::Ui& ui, platform::Window& owner, int fromRoom);

}  // namespace quillet
