#include "dialogs/number_field.h"

#include <limits>
#include <string>

namespace quillet {

std::int32_t LeadingDigitsValue(std::string_view text) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      break;
    }
    const std::int32_t digit = c - '0';
    if (value > (kMax - digit) / 10) {
      return kMax;
    }
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::int32_t> ReadNumberField(const platform::Window& dialog, int control,
                                            std::size_t maxChars) {
  const std::string text = dialog.Text(control, maxChars);
  if (text.empty()) {
    return std::nullopt;
  }
  return LeadingDigitsValue(text);
}

void RefuseField(platform::Ui& ui, platform::Window& dialog, int control, std::string_view text,
                 std::string_view caption) {
  ui.ShowMessage(&dialog, text, caption, platform::MessageButtons::Ok);
  dialog.Focus(control);
}

void RefuseNumber(platform::Ui& ui, platform::Window& dialog, int control, std::string_view text,
                  std::string_view caption) {
  RefuseField(ui, dialog, control, text, caption);
  dialog.SelectAllText(control);
}

}  // namespace quillet
