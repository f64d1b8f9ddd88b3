/*
 * Reads the main window's number fields and brings dependent controls in line with the checkboxes
 * and edge flags that govern them. The window itself holds the state, so a Follow function has to
 * run again after the value it follows changes.
 */
#include "generate/main_window_fields.h"

#include "dialogs/number_field.h"
#include "model/flags.h"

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

void FollowUseRoomNoForPic(platform::Window& window) {
  const bool useRoomNo = window.Checked(resources::kIdUseRoomNoForPic);
  window.Enable(resources::kIdPicNumber, !useRoomNo);
  // Unchecking only enables the field again: the logic number copied earlier stays in it.
  if (useRoomNo) {
    window.SetText(resources::kIdPicNumber,
                   window.Text(resources::kIdLogicNumber, kNumberFieldChars));
  }
}

void FollowFirstRoom(platform::Window& window) {
  window.Enable(resources::kIdFirstRoomControls, window.Checked(resources::kIdFirstRoom));
}

void FollowEmptyCodeEdges(platform::Window& window, const EdgeControls& edges) {
  for (const Edge edge : kEdges) {
    const int field = kGotoRoomFields[edge];
    if (IsOn(edges.IncludeEmptyCode[edge])) {
      // The emptied field makes ReadGotoRooms store kNone for this edge.
      window.SetText(field, "");
      window.Enable(field, false);
    } else {
      window.Enable(field, true);
    }
  }
}

}  // namespace quillet
