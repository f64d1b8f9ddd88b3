#pragma once

#include <array>
#include <string_view>

#include "model/logic_description.h"

namespace quillet {

// What the user is told when a value of the room description is out of its range. The main
// window, the room detail dialogs and quillet-gen all say it in the same words.
inline constexpr std::string_view kLogicNumberRangeMessage =
    "The logic number must be between 0 and 255.";
inline constexpr std::string_view kPicNumberRangeMessage =
    "The picture number must be between 0 and 255.";
inline constexpr std::string_view kHorizonRangeMessage =
    "The horizon value must be between 0 and 166 (inclusive).";
inline constexpr EdgeArray<std::string_view> kGotoRoomRangeMessages = {
    "The left edge goto room must be between 0 and 255.",
    "The right edge goto room must be between 0 and 255.",
    "The bottom edge goto room must be between 0 and 255.",
    "The horizon edge goto room must be between 0 and 255.",
};
inline constexpr std::string_view kLookWordGroupRangeMessage =
    "The WORDS.TOK group for \"look\" must be between 0 and 65535 (inclusive).";
inline constexpr std::string_view kStartXRangeMessage =
    "The x position must be a value between 0 and 255.";
inline constexpr std::string_view kStartYRangeMessage =
    "The y position must be a value between 0 and 255.";
inline constexpr std::string_view kStartBothNeededMessage =
    "Both x and y coordinates must be provided for ego positioning.";
inline constexpr std::string_view kFromRoomRangeMessage =
    "The \"Coming from room\" field must have a value between 0 and 255.";
inline constexpr std::string_view kEgoPosXRangeMessage =
    "The x position must be between 0 and 255.";
inline constexpr std::string_view kEgoPosYRangeMessage =
    "The y position must be between 0 and 255.";
inline constexpr std::string_view kEscapedTooBigMessage = "String with escaped quotes is too big";
// A message ending in an odd number of backslashes would escape the closing quote of its print
// statement, and no AGI compiler accepts the source then.
inline constexpr std::string_view kTrailingBackslashMessage =
    "The message ends with a backslash, which would escape the closing quote of its print "
    "statement. Remove it or double it.";

}  // namespace quillet
