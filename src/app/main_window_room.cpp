#include "app/main_window_room.h"

#include <string>

#include "app/ego_positioning.h"
#include "generate/main_window_fields.h"
#include "model/flags.h"
#include "model/limits.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using namespace resources;

std::string NumberText(std::int32_t number) {
  return number == kNone ? std::string() : std::to_string(number);
}

void ShowEgoPositions(platform::Window& mainWindow, const EgoPositionList& list) {
  mainWindow.ListReset(kIdEgoPositionList);
  for (std::int32_t index = 0; index < list.GetCount(); ++index) {
    mainWindow.ListAdd(kIdEgoPositionList, EgoPositionCommands::RoomRuleLine(list.GetAt(index)));
  }
  if (const std::optional<EgoPositionItem> anyOther = list.GetAnyOther()) {
    mainWindow.ListAdd(kIdEgoPositionList, EgoPositionCommands::AnyOtherRoomLine(*anyOther));
  }
  // Nothing is selected in a list just filled; Delete All only while there is a line.
  const bool hasLines = mainWindow.ListCount(kIdEgoPositionList) > 0;
  EgoPositionCommands::SetListButtonEnabled(mainWindow, kIdEditEgoPosition, false);
  EgoPositionCommands::SetListButtonEnabled(mainWindow, kIdDeleteEgoPosition, false);
  EgoPositionCommands::SetListButtonEnabled(mainWindow, kIdDeleteAllEgoPositions, hasLines);
}

}  // namespace

RoomDescription HeldRoom(const platform::Window& mainWindow, const AppState& state) {
  RoomDescription room = state.Room;
  LogicDescription& logic = room.Logic;
  logic.LogicNumber = ReadMainNumberField(mainWindow, kIdLogicNumber);
  logic.UseRoomNoForPic = mainWindow.Checked(kIdUseRoomNoForPic) ? 1 : 0;
  if (!IsOn(logic.UseRoomNoForPic)) {
    logic.PicNumber = ReadMainNumberField(mainWindow, kIdPicNumber);
  }
  logic.HorizonY = ReadMainNumberField(mainWindow, kIdHorizon);
  logic.DrawEgoInitially = mainWindow.Checked(kIdDrawEgoInitially) ? 1 : 0;
  logic.FirstRoom = mainWindow.Checked(kIdFirstRoom) ? 1 : 0;
  logic.LogicTitle = mainWindow.Text(kIdLogicTitle, kMaxTextChars);
  ReadGotoRooms(mainWindow, room.Edges);
  return room;
}

void ShowRoom(platform::Window& mainWindow, AppState& state, const RoomDescription& room) {
  const LogicDescription& logic = room.Logic;
  // The check box first: while it is checked, the logic number's text goes on into the Pic
  // number field as it is set.
  mainWindow.SetChecked(kIdUseRoomNoForPic, IsOn(logic.UseRoomNoForPic));
  FollowUseRoomNoForPic(mainWindow);
  if (!IsOn(logic.UseRoomNoForPic)) {
    mainWindow.SetText(kIdPicNumber, std::to_string(logic.PicNumber));
  }
  mainWindow.SetText(kIdLogicNumber, std::to_string(logic.LogicNumber));
  mainWindow.SetText(kIdHorizon, std::to_string(logic.HorizonY));
  mainWindow.SetChecked(kIdDrawEgoInitially, IsOn(logic.DrawEgoInitially));
  mainWindow.SetChecked(kIdFirstRoom, IsOn(logic.FirstRoom));
  FollowFirstRoom(mainWindow);
  mainWindow.SetText(kIdLogicTitle, logic.LogicTitle.view());
  for (const Edge edge : kEdges) {
    mainWindow.SetText(kGotoRoomFields[edge], NumberText(room.Edges.GotoRoom[edge]));
  }
  FollowEmptyCodeEdges(mainWindow, room.Edges);

  // What the fields do not show stays in the description, as after the dialogs' OK: the detail
  // records, the ego positions, and a picture number the room keeps while room_no is used.
  state.Room = room;
  ShowEgoPositions(mainWindow, state.Room.EgoPositions);
}

}  // namespace quillet
