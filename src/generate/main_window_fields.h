#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/logic_description.h"
#include "platform/window.h"
#include "resources/dialog_templates.h"

namespace quillet {

// The main window's number fields hold at most three digits.
inline constexpr std::size_t kNumberFieldChars = 3;

// The goto-room field of each edge, in edge order (left, right, bottom, horizon).
inline constexpr EdgeArray<int> kGotoRoomFields = {
    resources::kIdLeftEdgeRoom, resources::kIdRightEdgeRoom, resources::kIdBottomEdgeRoom,
    resources::kIdHorizonEdgeRoom};

// The number in one of the main window's number fields (logic, picture, horizon) by the
// leading-digits rule: an empty field reads as 0.
std::int32_t ReadMainNumberField(const platform::Window& window, int field);

// Reads the four goto-room fields into the record, unchecked: an empty field is kNone, any other
// is read by the leading-digits rule.
void ReadGotoRooms(const platform::Window& window, EdgeControls& edges);

// The controls that follow others, brought in line with them: the Pic number field is enabled
// exactly while "Use room_no for pic" is unchecked and shows the logic number while it is
// checked; "First room controls..." is enabled exactly while "First room" is checked; an edge
// given empty code has its goto-room field emptied and disabled, the others are enabled.
void FollowUseRoomNoForPic(platform::Window& window);
void FollowFirstRoom(platform::Window& window);
void FollowEmptyCodeEdges(platform::Window& window, const EdgeControls& edges);

}  // namespace quillet
