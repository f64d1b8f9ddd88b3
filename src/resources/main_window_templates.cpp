#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"
#include "resources/program_icon.h"

namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

constexpr ControlTemplate kMainControls[] = {
    {kIdLogicNumberLabel, Label, "Logic &number:", 7, 10, 46, 8},
    {kIdLogicNumber, Edit, "", 59, 7, 28, 14, kDigitsOnly},
    {kIdUseRoomNoForPic, CheckBox, "&Use room_no for pic", 7, 28, 79, 10},
    {kIdPicNumberLabel, Label, "&Pic number:", 7, 46, 38, 8},
    {kIdPicNumber, Edit, "", 59, 44, 28, 14, kDigitsOnly},
    {kIdHorizonLabel, Label, "&Horizon at Y:", 7, 71, 42, 8},
    {kIdHorizon, Edit, "", 59, 68, 28, 14, kDigitsOnly},
    {kIdDrawEgoInitially, CheckBox, "Dra&w ego initially", 117, 7, 69, 10},
    {kIdFirstRoom, CheckBox, "&First room", 117, 23, 46, 10},
    {kIdEntryAndLooking, Button, "Entr&y and looking...", 213, 7, 88, 14},
    {kIdFirstRoomControls, Button, "First roo&m controls...", 213, 24, 88, 14},
    {kUnaddressedControl, Label, "Logi&c title:", 117, 44, 33, 8},
    {kIdLogicTitle, Edit, "", 162, 41, 139, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "Ego Pos&itioning", 7, 100, 50, 8},
    {kUnaddressedControl, EtchedLine, "", 63, 104, 180, 1},
    // Unsorted: the commands place each line where its rule stands in the list.
    {kIdEgoPositionList, ListBox, "", 7, 113, 236, 86, kNotify | kVScroll},
    {kIdAddEgoPosition, Button, "&Add...", 7, 204, 50, 14},
    {kIdEditEgoPosition, Button, "&Edit...", 63, 204, 50, 14},
    {kIdDeleteEgoPosition, Button, "&Delete", 121, 205, 50, 14},
    {kIdDeleteAllEgoPositions, Button, "Dele&te All", 178, 205, 50, 14},
    {kUnaddressedControl, Label, "Edge Controls", 261, 100, 45, 8},
    {kUnaddressedControl, EtchedLine, "", 311, 104, 52, 1},
    {kUnaddressedControl, Label, "If ego touches", 262, 114, 46, 8},
    {kUnaddressedControl, Label, "Goto room", 321, 114, 34, 8},
    {kUnaddressedControl, Label, "&Left edge", 262, 129, 31, 8},
    {kIdLeftEdgeRoom, Edit, "", 324, 126, 28, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "&Right edge", 262, 148, 36, 8},
    {kIdRightEdgeRoom, Edit, "", 324, 145, 28, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "&Bottom edge", 262, 167, 41, 8},
    {kIdBottomEdgeRoom, Edit, "", 324, 164, 28, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "Hori&zon edge", 262, 186, 43, 8},
    {kIdHorizonEdgeRoom, Edit, "", 324, 183, 28, 14, kDigitsOnly},
    {kIdAdvanced, Button, "Ad&vanced...", 286, 204, 50, 14},
    {kIdGenerate, DefaultButton, "&Generate", 313, 7, 50, 14},
    {kIdExit, Button, "E&xit", 313, 24, 50, 14},
    {kIdOptions, Button, "&Options", 313, 41, 50, 14},
    {kUnaddressedControl, Label, "Game Path:", 117, 71, 38, 8},
    {kIdGamePath, Edit, "", 162, 68, 139, 14, kReadOnly | kAutoHScroll | kPathText},
    {kIdBrowse, Button, "Brow&se...", 313, 68, 50, 14},
};

constexpr ControlHelp kMainHelp[] = {
    {kIdLogicNumber,
     "The number of this room's logic resource (0-255): Generate writes logic.NNN and "
     "src/logicN.txt. Logic 0 is the game's main logic, which every cycle runs first."},
    {kIdUseRoomNoForPic,
     "Draw the picture whose number is the room's own number, held in the variable room_no, "
     "instead of a fixed picture number."},
    {kIdPicNumber, "The number of the picture resource (0-255) drawn as the room's background."},
    {kIdHorizon,
     "The horizon line (0-166): ego cannot walk above this y position, and touching it counts "
     "as reaching the horizon edge. AGI's own default is 36."},
    {kIdDrawEgoInitially,
     "Draw ego (object 0, the player's character) as soon as the room starts."},
    {kIdFirstRoom,
     "This is the game's first room: its logic also sets ego's start position, the status line "
     "and player input (First room controls)."},
    {kIdEntryAndLooking,
     "The message printed on entering the room, and the one printed when the player types "
     "\"look\", with the WORDS.TOK word group of \"look\"."},
    {kIdFirstRoomControls,
     "Ego's start position, the status line and player input of the first room."},
    {kIdLogicTitle, "A title for the room, written into the source's header comment."},
    {kIdEgoPositionList,
     "Where ego is placed on arrival, by the room ego comes from (the variable prev_room_no), "
     "with at most one rule for any other room."},
    {kIdAddEgoPosition, "Add a rule placing ego when it arrives from a room."},
    {kIdEditEgoPosition, "Change the selected placement rule."},
    {kIdDeleteEgoPosition, "Remove the selected placement rule."},
    {kIdDeleteAllEgoPositions, "Remove every placement rule."},
    {kIdLeftEdgeRoom,
     "The room that ego goes to on touching the left edge of the screen (0-255); empty for none."},
    {kIdRightEdgeRoom,
     "The room that ego goes to on touching the right edge of the screen (0-255); empty for none."},
    {kIdBottomEdgeRoom,
     "The room that ego goes to on touching the bottom edge of the screen (0-255); empty for "
     "none."},
    {kIdHorizonEdgeRoom,
     "The room that ego goes to on touching the horizon (0-255); empty for none."},
    {kIdAdvanced, "Messages to print at each edge, and edge blocks kept even when empty."},
    {kIdGenerate,
     "Write the room's AGI logic source and compiled logic resource as the options say. "
     "Nothing is shown when all went well."},
    {kIdExit, "Save the options and settings, and close Quillet."},
    {kIdOptions,
     "Comment style, indentation, define names, where the source goes, compiled code and quote "
     "handling."},
    {kIdGamePath,
     "The game's folder, which holds its resources: logic.NNN is written here and the source "
     "into its src folder (with defines.txt for define names)."},
    {kIdBrowse, "Choose the game's folder."},
};

constexpr ControlHelp kAboutHelp[] = {
    {kIdOk, "Close this box."},
};

// The icon control shows a 32x32 picture: 21 x 20 dialog units in the 8-point dialog font.
constexpr char kProgramIconNumber[] = "120";
static_assert(kProgramIcon == 120, "the About box names the program icon by its number");

constexpr ControlTemplate kAboutControls[] = {
    {kIdOk, DefaultButton, "OK", 226, 7, 50, 14},
    {kUnaddressedControl, EtchedFrame, "", 7, 7, 214, 63},
    {kUnaddressedControl, Icon, kProgramIconNumber, 13, 14, 21, 20},
    {kUnaddressedControl, Label, "Quillet", 41, 15, 174, 8},
    {kUnaddressedControl, Label, "Version 2.0", 41, 29, 174, 8},
    {kUnaddressedControl, Label, "Build date: August 31, 2002", 41, 42, 174, 8},
    {kUnaddressedControl, Label, "Copyright (c) 2002 Hollowfen Software", 41, 55, 174, 8},
};

}  // namespace

constinit const DialogTemplate kMainDialogTemplate{
    .Id = kMainDialog,
    .Caption = "Quillet 2.0",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 370,
    .Height = 238,
    .Style = kMinimizeBox | kSystemMenu,
    .Controls = kMainControls,
    .Help = kMainHelp,
};

constinit const DialogTemplate kAboutDialogTemplate{
    .Id = kAboutDialog,
    .Caption = "About the Quillet",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 283,
    .Height = 81,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kAboutControls,
    .Help = kAboutHelp,
};

}  // namespace quillet::resources::tables
