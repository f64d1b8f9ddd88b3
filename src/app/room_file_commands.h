#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "generate/app_state.h"
#include "platform/ui.h"

namespace quillet {

// The system menu's room file entries, under the About entry and a separator. System command
// numbers other than the About entry's are multiples of 16 (Windows keeps the low four bits).
inline constexpr int kOpenRoomCommand = 0x10;
inline constexpr int kSaveRoomCommand = 0x20;
inline constexpr int kSaveRoomAsCommand = 0x30;
inline constexpr std::string_view kOpenRoomEntry = "&Open Room...";
inline constexpr std::string_view kSaveRoomEntry = "&Save Room";
// V, since A is the About entry's mnemonic.
inline constexpr std::string_view kSaveRoomAsEntry = "Sa&ve Room As...";
inline constexpr platform::Shortcut kOpenRoomKeys{'O'};
inline constexpr platform::Shortcut kSaveRoomKeys{'S'};
inline constexpr platform::Shortcut kSaveRoomAsKeys{'S', true};
inline constexpr std::string_view kOpenRoomTitle = "Open Room";
inline constexpr std::string_view kSaveRoomAsTitle = "Save Room As";
inline constexpr platform::FileKind kRoomFileKind{"Room files", "*.toml", "toml"};
// The ending of the names the desktop entry registers as room files; Save Room As proposes it.
inline constexpr std::string_view kRoomFileSuffix = ".room.toml";
// A file with a great many problems lists only the first ones; quillet-gen --check lists all.
inline constexpr std::size_t kMaxListedProblems = 20;

// The main window's room files: Open Room (Ctrl+O), Save Room (Ctrl+S) and Save Room As
// (Ctrl+Shift+S), the question before a changed room is left, and the caption that names the
// room's file. A room file is read exactly as quillet-gen reads it, with the same checks and
// messages, so that one file gives the same bytes from both programs.
//
// While a room file is open, the options and define names in the window are that room's: a
// room's own [Options] and [DefineNames] apply over the ones in force when the first room file
// was opened or saved (the saved settings), a saved room keeps where its own differ from those,
// and the exit saves those, not a room's own, as the settings. Without a room file the window is
// exactly as it always was.
class RoomFileCommands {
 public:
  RoomFileCommands(platform::Ui& ui, AppState& state) : ui_(ui), state_(state) {}

  // Adds the separator and the three entries, with their shortcuts, to the system menu.
  void AddMenuEntries(platform::Window& mainWindow);
  // True when the command was one of the three.
  bool OnSystemCommand(platform::Window& mainWindow, int command);

  // Opens the room file at path (as the Open Room command does after its file chooser): a file
  // that cannot be read or has problems gets one box listing them, and the window keeps what it
  // had. True when the room was opened.
  bool Open(platform::Window& mainWindow, const std::string& path);

  // Before the exit steps: when the room file's room has changed since it was opened or saved,
  // asks whether to save it. True when the exit may go on (No, or Yes and saved); false for
  // Cancel and for a save that did not happen.
  bool ConfirmLeavingRoom(platform::Window& mainWindow);

  // What the exit saves as settings: the options and define names in force without a room file.
  const GeneratorOptions& SettingsOptions() const;
  const DefineNameTable& SettingsNames() const;

  // The room file the window holds, if any.
  const std::optional<std::string>& Path() const { return path_; }

 private:
  void OnOpen(platform::Window& mainWindow);
  bool OnSave(platform::Window& mainWindow);
  bool OnSaveAs(platform::Window& mainWindow);
  bool SaveTo(platform::Window& mainWindow, const std::string& path);
  bool CheckSavable(platform::Window& mainWindow, const RoomDescription& room);
  std::string HeldRoomText(const platform::Window& mainWindow) const;
  void RememberSettingsInForce();
  void Opened(platform::Window& mainWindow, const std::string& path);
  std::string StartPath(const platform::Window& mainWindow, platform::FileChoice choice) const;

  platform::Ui& ui_;
  AppState& state_;
  std::optional<std::string> path_;
  // The room file text of the room as it was last opened or saved: the window holds unsaved
  // changes exactly when saving now would write something else.
  std::string savedText_;
  // The options and define names in force without a room file, kept from the moment the window
  // first held one.
  std::optional<GeneratorOptions> settingsOptions_;
  std::optional<DefineNameTable> settingsNames_;
};

}  // namespace quillet
