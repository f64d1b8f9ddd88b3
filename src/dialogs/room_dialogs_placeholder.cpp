// Stand-ins until the room detail dialogs are written: they change nothing and report Cancel.
#include "dialogs/edge_code_dialog.h"
#include "dialogs/entry_look_dialog.h"
#include "dialogs/first_room_dialog.h"
#include "model/working_copy.h"

namespace quillet {

int EditEntryLookControls(platform::Ui&, platform::Window&, EntryLookControls&, GeneratorOptions&) {
  return kDialogCancel;
}

int EditFirstRoomControls(platform::Ui&, platform::Window&, FirstRoomControls&) {
  return kDialogCancel;
}

int EditEdgeControls(platform::Ui&, platform::Window&, EdgeControls&, GeneratorOptions&) {
  return kDialogCancel;
}

}  // namespace quillet
