#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"

// The define name editor (104) and the small dialog that renames one entry (105).
namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

// The list holds the longest type, 27 variables, with room to spare; it scrolls beyond that.
constexpr ControlTemplate kDefineNameEditorControls[] = {
    {kUnaddressedControl, Label, "&Type:", 7, 9, 20, 8},
    {kIdDefineNameType, DropDownList, "", 31, 7, 100, 14},
    {kUnaddressedControl, Label, "Defined &names:", 7, 28, 52, 8},
    {kIdDefineNameList, ListBox, "", 7, 39, 226, 208, kNotify | kVScroll},
    {kIdOk, DefaultButton, "OK", 239, 7, 50, 14},
    {kIdCancel, Button, "Cancel", 239, 24, 50, 14},
    {kIdEditSelectedDefineName, Button, "&Edit...", 239, 48, 50, 14, kDisabled},
};

// A define name may be 100 characters long: the new-name field scrolls to take them all.
constexpr ControlTemplate kEditDefineNameControls[] = {
    {kUnaddressedControl, Label, "Old name:", 7, 7, 34, 8},
    {kIdOldDefineName, Label, "", 7, 18, 172, 12, kSunken},
    {kUnaddressedControl, Label, "&New name:", 7, 38, 38, 8},
    {kIdNewDefineName, Edit, "", 7, 49, 172, 14, kAutoHScroll},
    {kUnaddressedControl, EtchedLine, "", 7, 76, 172, 1},
    {kIdOk, DefaultButton, "OK", 74, 84, 50, 14},
    {kIdCancel, Button, "Cancel", 129, 84, 50, 14},
};

constexpr ControlHelp kDefineNameEditorHelp[] = {
    {kIdDefineNameType,
     "Which kind of AGI's reserved items to list: variables, flags, the string, constants or "
     "objects."},
    {kIdDefineNameList,
     "The names the source uses for these items; they must match the game's defines.txt. "
     "Double-click to rename."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
    {kIdEditSelectedDefineName, "Rename the selected item."},
};

constexpr ControlHelp kEditDefineNameHelp[] = {
    {kIdOldDefineName, "The name the item has now."},
    {kIdNewDefineName,
     "The new name: letters, digits and _ . only, as the logic compiler reads names; defines.txt "
     "must define it too."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

}  // namespace

constinit const DialogTemplate kDefineNameEditorDialogTemplate{
    .Id = kDefineNameEditorDialog,
    .Caption = "Define Name Editor",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 296,
    .Height = 254,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kDefineNameEditorControls,
    .Help = kDefineNameEditorHelp,
};

constinit const DialogTemplate kEditDefineNameDialogTemplate{
    .Id = kEditDefineNameDialog,
    .Caption = "Edit Define Name",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 186,
    .Height = 105,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kEditDefineNameControls,
    .Help = kEditDefineNameHelp,
};

}  // namespace quillet::resources::tables
