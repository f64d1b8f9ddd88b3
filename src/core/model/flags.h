#pragma once

#include <cstdint>

namespace quillet {

// The flag fields of the description and of the options hold 0 or 1. Both generators read them
// through this one test, so that a value that got past the checks means the same to each.
constexpr bool IsOn(std::int32_t flag) {
  return flag == 1;
}

}  // namespace quillet
