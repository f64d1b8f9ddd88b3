#pragma once

#include <string_view>

#include "app/running_room_plays.h"
#include "generate/app_state.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace quillet {

// The system menu's "Play Room" entry (also F5), in a group of its own under a separator.
inline constexpr int kPlayRoomCommand = 0xA0;
inline constexpr std::string_view kPlayRoomEntry = "Play Room";
inline constexpr platform::Shortcut kPlayRoomKeys = platform::Shortcut::Function(5);
inline constexpr std::string_view kPlayRoomCaption = "Play Room";

// Play Room: the room as the window holds it now, played in ScummVM. The window's fields are read
// and checked as Generate reads them (with its messages and focus), the Play Room dialog asks
// which room ego comes from, the Game Path is read as Generate reads it, the room is compiled, and
// ScummVM (the saved ScummVmProgram setting, else the system's usual places) starts on a scratch
// copy of the game with the room in it. Nothing is written to the game folder. ScummVM runs beside
// the window; its copy goes when it ends, or when the window does.
class PlayRoomCommand {
 public:
  PlayRoomCommand(platform::Ui& ui, platform::Registry& registry, AppState& state)
      : ui_(ui), registry_(registry), state_(state) {}

  void AddMenuEntry(platform::Window& mainWindow);
  // True when the command was Play Room.
  bool OnSystemCommand(platform::Window& mainWindow, int command);

  const RunningRoomPlays& Running() const { return running_; }

 private:
  void Play(platform::Window& mainWindow);

  platform::Ui& ui_;
  platform::Registry& registry_;
  AppState& state_;
  RunningRoomPlays running_;
};

}  // namespace quillet
