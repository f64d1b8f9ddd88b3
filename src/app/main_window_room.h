#pragma once

#include "generate/app_state.h"
#include "platform/window.h"

namespace quillet {

// The room the main window holds, read as Generate reads it but unchecked and without its
// questions: the number fields by the leading-digits rule (the Pic number only while "Use
// room_no for pic" is unchecked; otherwise the description's own stays), the check boxes, the
// title as it stands and the goto rooms, with the detail records and the ego positions from the
// state.
RoomDescription HeldRoom(const platform::Window& mainWindow, const AppState& state);

// Puts a room into the main window and the state exactly as typing it in would: every field,
// the check boxes with the controls that follow them, the ego position list and its buttons, and
// the three detail records.
void ShowRoom(platform::Window& mainWindow, AppState& state, const RoomDescription& room);

}  // namespace quillet
