#include "app/main_window_fields.h"

#include "dialogs/number_field.h"

namespace quillet {

std::int32_t ReadMainNumberField(const platform::Window& window, int field) {
  return ReadNumberField(window, field, kNumberFieldChars).value_or(0);
}

void ReadGotoRooms(const platform::Window& window, EdgeControls& edges) {
  for (const Edge edge : kEdges) {
    edges.GotoRoom[edge] =
        ReadNumberField(window, kGotoRoomFields[edge], kNumberFieldChars).value_or(kNone);
  }
}

}  // namespace quillet
