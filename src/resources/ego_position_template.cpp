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
};

}  // namespace quillet::resources::tables
