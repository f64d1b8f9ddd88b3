#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ui.h"

namespace quillet {

// The value of a number typed into a field: its leading decimal digits (none gives 0). Digits
// beyond what a 32-bit number holds saturate instead of wrapping, so an over-long text can only
// be refused by the range check that follows, never slip through it.
std::int32_t LeadingDigitsValue(std::string_view text);

// Reads at most maxChars characters of a numeric field: none when it is empty, else its
// leading-digits value.
std::optional<std::int32_t> ReadNumberField(const platform::Window& dialog, int control,
                                            std::size_t maxChars);

// Tells the user what is wrong with a field (a box owned by the dialog, OK button only) and puts
// the keyboard focus in that field; the dialog stays open.
void RefuseField(platform::Ui& ui, platform::Window& dialog, int control, std::string_view text,
                 std::string_view caption = "Error");
// The same for a number out of its range, with the field's text selected as the focus returns,
// so that the correction the user types replaces the wrong value instead of being refused by a
// full field.
void RefuseNumber(platform::Ui& ui, platform::Window& dialog, int control, std::string_view text,
                  std::string_view caption = "Error");

}  // namespace quillet
