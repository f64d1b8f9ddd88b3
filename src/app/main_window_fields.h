#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/logic_description.h"
#include "platform/window.h"
#include "resources/dialog_templates.h"

namespace quillet {

// The main window's number fields hold at most three digits.
inline constexpr std::size_t kNumberFieldChars = 3;

// The goto-room field of each edge, in edge order (left, right, bottom, horizon).
inline constexpr std::array<int, kEdgeCount> kGotoRoomFields = {
    resources::kIdLeftEdgeRoom, resources::kIdRightEdgeRoom, resources::kIdBottomEdgeRoom,
    resources::kIdHorizonEdgeRoom};

// The number that the text's leading decimal digits spell; 0 when it starts with anything else
// (an empty text included). Saturates instead of overflowing, though a field of three digits
// never comes near.
std::int32_t LeadingDigitsValue(std::string_view text);

// The number in a main-window number field: its first three characters by the leading-digits rule.
std::int32_t ReadNumberField(const platform::Window& window, int field);

// Reads the four goto-room fields into the record, unchecked: an empty field is kNone, any other
// is read by the leading-digits rule.
void ReadGotoRooms(const platform::Window& window, EdgeControls& edges);

}  // namespace quillet
