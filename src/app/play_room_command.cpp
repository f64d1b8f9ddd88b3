#include "app/play_room_command.h"

#include <string>

#include "compiled/logic_resource.h"
#include "dialogs/play_room_dialog.h"
#include "generate/generate_game_folder.h"
#include "generate/generate_reading.h"
#include "generate/main_window_boxes.h"
#include "options/saved_settings.h"
#include "platform/scummvm_location.h"

namespace quillet {

namespace {

constexpr std::string_view kLogicZeroMessage =
    "Logic 0 is the game's own: it cannot be played as a room.";
constexpr std::string_view kCannotPlayIntro = "The room cannot be played:\n\n";

}  // namespace

void PlayRoomCommand::AddMenuEntry(platform::Window& mainWindow) {
  ui_.AppendSystemMenuSeparator(mainWindow);
  ui_.AppendSystemMenuEntry(mainWindow, kPlayRoomCommand, kPlayRoomEntry, kPlayRoomKeys);
}

bool PlayRoomCommand::OnSystemCommand(platform::Window& mainWindow, int command) {
  if (command != kPlayRoomCommand) {
    return false;
  }
  Play(mainWindow);
  return true;
}

void PlayRoomCommand::Play(platform::Window& mainWindow) {
  RoomDescription& room = state_.Room;
  if (!ReadMainWindowIntoDescription(ui_, mainWindow, room, state_.Options)) {
    return;
  }
  if (room.Logic.LogicNumber == 0) {
    ShowMainWindowMessage(ui_, mainWindow, kLogicZeroMessage, kPlayRoomCaption);
    return;
  }
  const std::optional<int> fromRoom = AskPlayFromRoom(ui_, mainWindow, DefaultFromRoom(room).Room);
  if (!fromRoom) {
    return;
  }
  const std::optional<std::string> gameFolder = ReadGamePath(ui_, mainWindow);
  if (!gameFolder) {
    return;
  }
  const CompiledLogic compiled = BuildCompiledLogic(room, state_.Options);
  if (compiled.Refused()) {
    ShowMainWindowMessage(ui_, mainWindow, compiled.Refusal, kPlayRoomCaption);
    return;
  }
  const std::string saved = ReadScummVmProgram(registry_);
  const platform::ScummVmSearch scummVm = platform::FindScummVm(
      saved.empty() ? std::nullopt : std::optional(saved), "the ScummVmProgram setting",
      "name its program in the ScummVmProgram setting");
  if (!scummVm.Found) {
    ShowMainWindowMessage(ui_, mainWindow, scummVm.Problem, kPlayRoomCaption);
    return;
  }
  RoomPlayRequest request;
  request.ScummVm = *scummVm.Found;
  request.GameFolder = *gameFolder;
  request.Logic.assign(compiled.Bytes.begin(), compiled.Bytes.end());
  request.RoomNumber = room.Logic.LogicNumber;
  request.FromRoom = *fromRoom;
  std::string problem;
  std::unique_ptr<RoomPlay> play = RoomPlay::Start(request, problem);
  if (!play) {
    ShowMainWindowMessage(ui_, mainWindow, std::string(kCannotPlayIntro) + problem,
                          kPlayRoomCaption);
    return;
  }
  running_.Add(std::move(play));
}

}  // namespace quillet
