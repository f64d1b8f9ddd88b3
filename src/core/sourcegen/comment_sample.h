#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillet {

inline constexpr std::string_view kSampleHeaderText = "Logic 0: main logic for the game";
inline constexpr std::string_view kSampleOneLineText = "this is a one-line comment";

// What a header and a one-line comment look like in the two styles chosen: the header block, an
// empty line, and the one-line comment with no line end after it. A style outside its list (a
// combo box with no selection) contributes nothing; a "One line" header then has no comment style
// to be written in, so it is left out too.
std::string BuildCommentSample(std::int32_t headerCommentStyle, std::int32_t oneLineCommentStyle);

}  // namespace quillet
