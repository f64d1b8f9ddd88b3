#include "resources/program_icon.h"

namespace quillet::resources {
namespace {

// A red quill writing the last, blue line on a parchment sheet with rolled ends.
constexpr std::string_view kLargeRows[] = {
    "................................", "...............................4",
    ".............................4F.", "...........................4CF4.",
    ".........................4CCF4..", ".......................4CCCFC4..",
    "..666666666666666666664C4CFCC4..", ".6EEEEEEEEEEEEEEEEEE4CCCCFCC4...",
    "6EE66666666666666664CCCCFCC4....", "6E6EEEEEEEEEEEEEEE4CC4CFCC4.....",
    ".66FFFFFFFFFFFFFF4CCCCFCC4......", "..6F88888888888884CCCFCC4.......",
    "..6FFFFFFFFFFFFF4C4CFC476.......", "..6F8888888888884CCF48F76.......",
    "..6FFFFFFFFFFFFF4CF4FFF76.......", "..6F8888888888884F4888F76.......",
    "..6FFFFFFFFFFFFF78FFFFF76.......", "..6F888888888887888888F76.......",
    "..6FFFFFFFFFFF78FFFFFFF76.......", "..6F888888888788888888F76.......",
    "..6FFFFFFFFF08FFFFFFFFF76.......", "..6F888888808888888888F76.......",
    "..6FFFFFFF08FFFFFFFFFFF76.......", "..6F1111101FFFFFFFFFFFF76.......",
    "..6FFFFFFFFFFFFFFFFFFFF76.......", "..6FFFFFFFFFFFFFFFFFFFF76.......",
    ".66FFFFFFFFFFFFFFFFFFFF766......", "6E6EEEEEEEEEEEEEEEEEEEE6E6......",
    "6EE66666666666666666666EE6......", ".6EEEEEEEEEEEEEEEEEEEEEE6.......",
    "..666666666666666666666.........", "................................",
};

// The same picture redrawn for 16x16: fewer text lines, a shorter feather.
constexpr std::string_view kSmallRows[] = {
    "................", "...............4", ".............4F.", ".66666666664CF4.",
    "6EEEEEEEEE4CF4..", ".6FFFFFFF4CF46..", ".6F8888884F476..", ".6FFFFFFF78F76..",
    ".6F88888788F76..", ".6FFFFF08FFF76..", ".6F1110FFFFF76..", ".6FFFFFFFFFF76..",
    ".6FFFFFFFFFF76..", "6EEEEEEEEEEEE6..", ".666666666666...", "................",
};

constexpr IconImage kImages[] = {
    {32, 32, kLargeRows},
    {16, 16, kSmallRows},
};

}  // namespace

std::span<const IconImage> ProgramIconImages() {
  return kImages;
}

}  // namespace quillet::resources
