#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "model/generator_options.h"
#include "platform/window.h"

namespace quillet {

// A check box of an options page and the flag it shows.
struct FlagControl {
  int Control;
  std::int32_t GeneratorOptions::*Field;
};

// Ticks each check box whose flag is on.
void ShowFlags(platform::Window& page, std::span<const FlagControl> flags,
               const GeneratorOptions& options);
// Stores each check box as 0 or 1.
void StoreFlags(const platform::Window& page, std::span<const FlagControl> flags,
                GeneratorOptions& options);

// Fills a drop-down list with the labels of a choice, in value order, and selects the stored
// value's item. A value outside the list (only settings edited by hand hold one) selects nothing.
void ShowChoice(platform::Window& page, int control, std::span<const std::string_view> labels,
                std::int32_t value);
// Stores the selected item's index; with nothing selected the stored value stays as it was, so a
// hand-edited value survives until the user picks an item.
void StoreChoice(const platform::Window& page, int control, std::int32_t& value);

}  // namespace quillet
