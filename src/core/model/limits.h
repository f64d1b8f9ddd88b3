#pragma once

#include <cstddef>

namespace quillet {

// Texts typed into the room description (messages, the title) hold at most this many characters.
inline constexpr std::size_t kMaxTextChars = 255;
// A define name holds at most this many characters.
inline constexpr std::size_t kMaxDefineNameChars = 100;
// Paths (the game folder, the define name list file) hold at most this many characters.
inline constexpr std::size_t kMaxPathChars = 260;

// "None" for every number of the room description that may be absent (a goto room, a start
// position, a message number).
inline constexpr int kNone = -1;

}  // namespace quillet
