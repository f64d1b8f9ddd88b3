#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"

// The three dialogs that fill in a room's details: entry and looking, first room, edge code.
namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

constexpr ControlTemplate kEntryLookControls[] = {
    {kUnaddressedControl, Label, "On room &entry, print:", 7, 7, 64, 8},
    {kIdEntryMessage, Edit, "", 7, 21, 191, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "When player inputs &look command, print:", 7, 41, 129, 8},
    {kIdLookMessage, Edit, "", 7, 55, 191, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "&WORDS.TOK group number for \"look\":", 7, 78, 125, 8},
    {kIdLookWordGroup, Edit, "", 138, 75, 60, 14, kDigitsOnly},
    {kUnaddressedControl, EtchedLine, "", 7, 98, 191, 1},
    {kIdOk, DefaultButton, "OK", 94, 105, 50, 14},
    {kIdCancel, Button, "Cancel", 148, 105, 50, 14},
};

constexpr ControlTemplate kFirstRoomControls[] = {
    {kUnaddressedControl, Label, "Ego position at start of game", 7, 7, 90, 8},
    {kUnaddressedControl, EtchedLine, "", 107, 10, 81, 1},
    {kUnaddressedControl, Label, "&x position:", 7, 26, 32, 8},
    {kIdStartX, Edit, "", 47, 23, 45, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "&y position:", 101, 26, 32, 8},
    {kIdStartY, Edit, "", 143, 23, 45, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "Other options", 7, 44, 43, 8},
    {kUnaddressedControl, EtchedLine, "", 57, 48, 131, 1},
    {kIdStatusLineOn, CheckBox, "Turn on the &status bar", 7, 58, 85, 10},
    {kIdAcceptInput, CheckBox, "&Accept player input", 101, 58, 77, 10},
    {kUnaddressedControl, EtchedLine, "", 7, 75, 181, 1},
    {kIdOk, DefaultButton, "OK", 82, 81, 50, 14},
    {kIdCancel, Button, "Cancel", 138, 81, 50, 14},
};

// Every message field scrolls: a message may hold 255 characters, far more than the field shows.
constexpr ControlTemplate kEdgeCodeAdvancedControls[] = {
    {kUnaddressedControl, Label, "Empty edge code controls", 7, 7, 83, 8},
    {kUnaddressedControl, EtchedLine, "", 96, 11, 167, 1},
    {kIdIncludeEmptyCodeLeft, CheckBox, "I&nclude empty code for left edge", 7, 20, 117, 10},
    {kIdIncludeEmptyCodeRight, CheckBox, "In&clude empty code for right edge", 7, 33, 121, 10},
    {kIdIncludeEmptyCodeBottom, CheckBox, "Include e&mpty code for bottom edge", 132, 20, 129, 10},
    {kIdIncludeEmptyCodeHorizon, CheckBox, "Include em&pty code for horizon edge", 132, 33, 131,
     10},
    {kUnaddressedControl, Label, "Messages", 7, 50, 33, 8},
    {kUnaddressedControl, EtchedLine, "", 49, 53, 214, 1},
    {kUnaddressedControl, Label, "When ego touches &left edge, print:", 7, 65, 110, 8},
    {kIdEdgeMessageLeft, Edit, "", 7, 78, 256, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "When ego touches &right edge, print:", 7, 97, 114, 8},
    {kIdEdgeMessageRight, Edit, "", 7, 110, 256, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "When ego touches &bottom edge, print:", 7, 129, 122, 8},
    {kIdEdgeMessageBottom, Edit, "", 7, 142, 256, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "When ego touches &horizon edge, print:", 7, 161, 124, 8},
    {kIdEdgeMessageHorizon, Edit, "", 7, 174, 256, 14, kAutoHScroll},
    {kUnaddressedControl, EtchedLine, "", 7, 198, 256, 1},
    {kIdOk, DefaultButton, "OK", 157, 204, 50, 14},
    {kIdCancel, Button, "Cancel", 213, 204, 50, 14},
};

constexpr ControlHelp kEntryLookHelp[] = {
    {kIdEntryMessage, "Printed when the player enters the room, once its picture is shown."},
    {kIdLookMessage,
     "Printed when the player types \"look\": a said() test of the word group below."},
    {kIdLookWordGroup,
     "The number of the word group of \"look\" in the game's WORDS.TOK (0-65535); most games use "
     "20."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

constexpr ControlHelp kFirstRoomHelp[] = {
    {kIdStartX,
     "Ego's x position when the game starts (0-255; the screen is 160 wide); empty for none."},
    {kIdStartY,
     "Ego's y position when the game starts (0-255; the screen is 168 high); empty for none."},
    {kIdStatusLineOn, "Show the status line (score and sound) from the start: status.line.on."},
    {kIdAcceptInput, "Let the player type commands from the start: accept.input."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

constexpr ControlHelp kEdgeCodeHelp[] = {
    {kIdIncludeEmptyCodeLeft,
     "Write the left edge's block even when it leads nowhere and prints nothing, to fill in "
     "later."},
    {kIdIncludeEmptyCodeRight,
     "Write the right edge's block even when it leads nowhere and prints nothing, to fill in "
     "later."},
    {kIdIncludeEmptyCodeBottom,
     "Write the bottom edge's block even when it leads nowhere and prints nothing, to fill in "
     "later."},
    {kIdIncludeEmptyCodeHorizon,
     "Write the horizon's block even when it leads nowhere and prints nothing, to fill in later."},
    {kIdEdgeMessageLeft,
     "Printed when ego touches the left edge (the variable ego_edge_code is 4)."},
    {kIdEdgeMessageRight,
     "Printed when ego touches the right edge (the variable ego_edge_code is 2)."},
    {kIdEdgeMessageBottom,
     "Printed when ego touches the bottom edge (the variable ego_edge_code is 3)."},
    {kIdEdgeMessageHorizon,
     "Printed when ego touches the horizon (the variable ego_edge_code is 1)."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

}  // namespace

constinit const DialogTemplate kEntryLookDialogTemplate{
    .Id = kEntryLookDialog,
    .Caption = "Entry and Looking Controls",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 205,
    .Height = 126,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kEntryLookControls,
    .Help = kEntryLookHelp,
};

constinit const DialogTemplate kFirstRoomDialogTemplate{
    .Id = kFirstRoomDialog,
    .Caption = "First Room Controls",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 195,
    .Height = 102,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kFirstRoomControls,
    .Help = kFirstRoomHelp,
};

constinit const DialogTemplate kEdgeCodeAdvancedDialogTemplate{
    .Id = kEdgeCodeAdvancedDialog,
    .Caption = "Edge Code Advanced Controls",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 270,
    .Height = 230,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kEdgeCodeAdvancedControls,
    .Help = kEdgeCodeHelp,
};

}  // namespace quillet::resources::tables
