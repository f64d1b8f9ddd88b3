#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"

// Play Room: which room ego comes from when ScummVM starts the game in the room.
namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

constexpr ControlTemplate kPlayRoomControls[] = {
    {kUnaddressedControl, Label, "Coming from &room:", 7, 10, 62, 8},
    {kIdPlayFromRoom, Edit, "", 75, 7, 25, 14, kDigitsOnly},
    {kUnaddressedControl, EtchedLine, "", 7, 28, 151, 1},
    {kIdOk, DefaultButton, "OK", 53, 34, 50, 14},
    {kIdCancel, Button, "Cancel", 108, 34, 50, 14},
};

constexpr ControlHelp kPlayRoomHelp[] = {
    {kIdPlayFromRoom,
     "The room ego comes from (0-255): the room's logic sees it in prev_room_no, so ego enters "
     "where that room's position rule puts it."},
    {kIdOk, "Start ScummVM on a scratch copy of the game, in this room."},
    {kIdCancel, kCancelHelp},
};

}  // namespace

constinit const DialogTemplate kPlayRoomDialogTemplate{
    .Id = kPlayRoomDialog,
    .Caption = "Play Room",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 165,
    .Height = 55,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kPlayRoomControls,
    .Help = kPlayRoomHelp,
};

}  // namespace quillet::resources::tables
