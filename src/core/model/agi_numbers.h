#pragma once

#include <array>
#include <cstdint>

#include "model/logic_description.h"

namespace quillet {

// The AGI interpreter's reserved numbers that the generators use. The source text calls them by
// their define names (the define name table keeps them by these numbers); the bytecode carries
// the numbers themselves.

// Variables.
inline constexpr std::int32_t kVarRoomNo = 0;         // room_no
inline constexpr std::int32_t kVarPrevRoomNo = 1;     // prev_room_no
inline constexpr std::int32_t kVarEgoEdgeCode = 2;    // ego_edge_code
inline constexpr std::int32_t kVarEgoDir = 6;         // ego_dir
inline constexpr std::int32_t kVarUnknownWordNo = 9;  // unknown_word_no
// The temporary that holds the picture number when the room's number is not the picture's.
inline constexpr std::int32_t kVarPicture = 255;

// Flags.
inline constexpr std::int32_t kFlagInputReceived = 2;  // input_recieved
inline constexpr std::int32_t kFlagInputParsed = 4;    // input_parsed
inline constexpr std::int32_t kFlagNewRoom = 5;        // new_room

// Objects and values.
inline constexpr std::int32_t kObjectEgo = 0;   // ego
inline constexpr std::int32_t kDirStopped = 0;  // stopped
// The horizon the interpreter sets by itself, and the main window's start value: a room with this
// horizon needs no set.horizon.
inline constexpr std::int32_t kAgiDefaultHorizon = 36;

// The value ego_edge_code takes at each edge, indexed like the description's edges.
inline constexpr EdgeArray<std::int32_t> kEdgeCodes = [] {
  EdgeArray<std::int32_t> codes{};
  codes[kLeftEdge] = 4;     // left_edge
  codes[kRightEdge] = 2;    // right_edge
  codes[kBottomEdge] = 3;   // bottom_edge
  codes[kHorizonEdge] = 1;  // horizon_edge
  return codes;
}();

}  // namespace quillet
