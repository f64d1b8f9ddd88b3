#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillet::roomfile {

// The known name a mistyped one was most likely meant to be: the one fewest letters away from it
// (a letter added, dropped or changed; letter case does not count), when it is close enough to
// be a slip rather than another word: two letters for names of five or more, one for shorter
// ones. Empty when no name is that close.
std::string NearestName(std::string_view typed, std::span<const std::string> known);

}  // namespace quillet::roomfile
