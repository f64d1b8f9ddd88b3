#pragma once

#include <map>
#include <string>

namespace quillet::testing {

// The bytes of a WORDS.TOK that lists these words (lower case a to z, spaces) with their groups,
// written from the format: an offset per first letter, then each letter's words in order, each
// as the count of letters it shares with the one before and the rest XOR 0x7F, the last letter
// with bit 7 set, then its group high byte first, and a 0 after a letter's last word.
std::string WordsTokBytes(const std::map<std::string, int>& words);

}  // namespace quillet::testing
