#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dialog_template.h"

// The few rules of classic controls that every backend keeps the same way, in one place.
namespace quillet::platform {

// Controls that can take the keyboard focus (and are tab stops unless kNoTabStop).
constexpr bool CanHaveFocus(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::DropDownList:
    case ControlKind::ListBox:
      return true;
    default:
      return false;
  }
}

constexpr bool IsPushButton(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::DefaultButton;
}

// The group of the control at index, given the group of the control before it: every control
// marked kGroup (but the first) starts a new one. Radio buttons of one group exclude each other.
constexpr int GroupOf(std::size_t index, std::uint32_t style, int previousGroup) {
  return index > 0 && (style & kGroup) != 0 ? previousGroup + 1 : previousGroup;
}

// A list's selection (-1: none) after a line is inserted before index: it follows its line.
constexpr int SelectionAfterInsert(int selection, int index) {
  return selection >= index ? selection + 1 : selection;
}

// A list's selection after the line at index is deleted: lost with its own line.
constexpr int SelectionAfterDelete(int selection, int index) {
  return selection == index ? -1 : selection > index ? selection - 1 : selection;
}

// value * numerator / denominator rounded to the nearest integer, halves away from zero: how the
// classic dialog manager turns dialog units into pixels (numerator: the font's average character
// width or height; denominator: 4 across, 8 down) and points into pixels (96 / 72).
constexpr int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace quillet::platform
