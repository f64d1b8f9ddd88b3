#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generate/app_state.h"
#include "platform/ui.h"

namespace quillet {

class RoomFileCommands;

// The system menu's check entries, under the room file entries. System command numbers are
// multiples of 16 (Windows keeps the low four bits).
inline constexpr int kCheckRoomCommand = 0x200;
inline constexpr int kGameMapCommand = 0x210;
inline constexpr std::string_view kCheckRoomEntry = "&Check Room";
inline constexpr std::string_view kGameMapEntry = "Game &Map";
inline constexpr std::string_view kCheckRoomCaption = "Check Room";
inline constexpr std::string_view kGameMapCaption = "Game Map";
inline constexpr std::string_view kNoProblemsText = "No problems found.";
// The box lists this many findings at most; quillet-gen --check lists them all.
inline constexpr std::size_t kMaxListedFindings = 20;
// Game Map reads at most this many room files of the room file's folder: more than AGI's 256
// rooms, and a folder of thousands of files is not the game's.
inline constexpr std::size_t kMaxMapRoomFiles = 512;

// Check Room: the room as the window holds it, checked as quillet-gen checks room files: against
// AGI's screen, against the game folder in Game Path (when there is one), against the other room
// files in the open room file's folder, and its define names; every finding in one box, by the
// window's field, or "No problems found.". Generate is not touched by it.
//
// Game Map: the map of the room files in the open room file's folder (the window's room in place
// of its own file) and of the game folder's logics, written to an SVG file in a folder of this
// run's own under the system's temporary folder and opened in the desktop's viewer for it.
class CheckCommands {
 public:
  CheckCommands(platform::Ui& ui, AppState& state, const RoomFileCommands& roomFiles)
      : ui_(ui), state_(state), roomFiles_(roomFiles) {}

  void AddMenuEntries(platform::Window& mainWindow);
  // True when the command was one of the two.
  bool OnSystemCommand(platform::Window& mainWindow, int command);

  // Where the last map was written, when one was.
  const std::optional<std::string>& MapPath() const { return mapPath_; }

 private:
  void OnCheckRoom(platform::Window& mainWindow);
  void OnGameMap(platform::Window& mainWindow);

  platform::Ui& ui_;
  AppState& state_;
  const RoomFileCommands& roomFiles_;
  std::optional<std::string> mapFolder_;
  std::optional<std::string> mapPath_;
};

// How the box names a room file key: by the window's field or dialog that holds it.
std::string WindowFieldName(std::string_view key);

}  // namespace quillet
