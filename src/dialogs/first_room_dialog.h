#pragma once

#include "model/logic_description.h"
#include "platform/ui.h"

namespace quillet {

// The First Room Controls dialog (110) on the record, by the working-copy protocol. Returns
// kDialogOk or kDialogCancel.
int EditFirstRoomControls(platform::Ui& ui, platform::Window& owner, FirstRoomControls& record);

}  // namespace quillet
