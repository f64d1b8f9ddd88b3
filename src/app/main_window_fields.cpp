#include "app/main_window_fields.h"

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

std::int32_t ReadNumberField(const platform::Window& window, int field) {
  return LeadingDigitsValue(window.Text(field, kNumberFieldChars));
}

void ReadGotoRooms(const platform::Window& window, EdgeControls& edges) {
  for (const Edge edge : kEdges) {
    const std::string text = window.Text(kGotoRoomFields[edge], kNumberFieldChars);
    edges.GotoRoom[edge] = text.empty() ? kNone : LeadingDigitsValue(text);
  }
}

}  // namespace quillet
