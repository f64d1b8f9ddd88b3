#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// The most characters of a key, a value or any other text from an input that a message quotes.
// A longer text is cut and "..." marks the cut, so that a message stays a line or two (and a box
// fits on the screen) however long what it quotes is.
inline constexpr std::size_t kMaxQuotedInputChars = 120;

// text as a message quotes it: whole when it fits, otherwise its first kMaxQuotedInputChars bytes
// (never half a UTF-8 sequence) and "...".
std::string QuotedInput(std::string_view text);

}  // namespace quillet
