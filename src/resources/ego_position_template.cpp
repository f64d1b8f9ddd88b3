#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"

namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

constexpr ControlTemplate kEgoPositionControls[] = {
    {kUnaddressedControl, Label, "&Coming from room:", 7, 10, 59, 8},
    {kIdComingFromRoom, Edit, "", 75, 7, 25, 14, kDigitsOnly},
    {kIdIgnorePreviousRoom, CheckBox, "I&gnore ego's previous room", 7, 28, 101, 10},
    {kUnaddressedControl, Label, "Position ego at &x:", 121, 10, 55, 8},
    {kIdEgoPosX, Edit, "", 189, 7, 25, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "Position ego at &y:", 121, 29, 55, 8},
    {kIdEgoPosY, Edit, "", 189, 26, 25, 14, kDigitsOnly},
    {kUnaddressedControl, EtchedLine, "", 7, 44, 219, 1},
    {kIdOk, DefaultButton, "OK", 121, 50, 50, 14},
    {kIdCancel, Button, "Cancel", 176, 50, 50, 14},
};

constexpr ControlHelp kEgoPositionHelp[] = {
    {kIdComingFromRoom,
     "The room ego comes from (0-255), as the variable prev_room_no holds it on arrival."},
    {kIdIgnorePreviousRoom,
     "Use this position whenever ego arrives from a room that has no rule of its own."},
    {kIdEgoPosX, "Where ego is placed across the screen (x, 0-255; AGI's screen is 160 wide)."},
    {kIdEgoPosY,
     "Where ego is placed down the screen (y, 0-255; AGI's screen is 168 high): the line of its "
     "feet."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

}  // namespace

// The caption is replaced by "Add ..." or "Edit ..." when the dialog opens.
constinit const DialogTemplate kEgoPositionDialogTemplate{
    .Id = kEgoPositionDialog,
    .Caption = "Ego Position Control",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 233,
    .Height = 71,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kEgoPositionControls,
    .Help = kEgoPositionHelp,
};

}  // namespace quillet::resources::tables
