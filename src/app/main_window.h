#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/check_commands.h"
#include "app/ego_positioning.h"
#include "app/game_commands.h"
#include "app/play_room_command.h"
#include "app/read_me_command.h"
#include "app/room_file_commands.h"
#include "generate/app_state.h"
#include "platform/clipboard.h"
#include "platform/dialog_behaviour.h"
#include "platform/registry.h"
#include "platform/ui.h"

namespace quillet {

inline constexpr std::string_view kAboutMenuEntry = "&About the Quillet";
inline constexpr std::string_view kSettingsNoticeCaption = "Settings";
inline constexpr std::string_view kSettingsNoticeText =
    "Some Quillet settings could not be loaded.\n\nThis is normal if this is the first time you've "
    "run the Quillet on this computer.\n\nIf it is not, some of your settings may be lost.";

// The main window (dialog 101): the program lives as long as it is open. Start-up loads the saved
// settings into the state and sets the controls up; its commands edit the room description through
// the room detail dialogs, the ego positioning commands and the options sheet, and Generate writes
// the room's logic; Exit (also Esc and the close box) saves the settings and ends the window with
// 2, after asking about a room file's unsaved changes. It owns every dialog and message box it
// opens. It holds nothing of its own between commands: everything lives in the state, the settings
// store and the window's controls.
class MainWindow : public platform::DialogBehaviour {
 public:
  MainWindow(platform::Ui& ui, platform::Registry& registry, platform::Clipboard& clipboard,
             AppState& state);

  void OnInit(platform::Window& window) override;
  void OnCommand(platform::Window& window, int control,
                 platform::Notification notification) override;
  // The system menu's "&About the Quillet" opens the About box; its room file entries (also
  // Ctrl+O, Ctrl+S, Ctrl+Shift+S) open and save the room; "Generate into Game" (Ctrl+G) runs
  // Generate and adds the logic to the game; "Play Room" (F5) plays the room in ScummVM.
  void OnSystemCommand(platform::Window& window, int command) override;

  // The rooms being played beside the window.
  const PlayRoomCommand& PlayRoom() const { return playRoom_; }

  // A room file to open once the start-up is done (the program's argument).
  void OpenAtStart(std::string path) { startRoom_ = std::move(path); }
  // Where the system menu's Read Me finds the README (the program entry knows where it lies).
  // The check entries' commands (where the last map went).
  const CheckCommands& Checks() const { return checks_; }
  void SetReadMe(ReadMeLocation location) { readMe_.SetLocation(std::move(location)); }

 private:
  // Start-up.
  bool LoadSettings(platform::Window& window);
  void SetUpControls(platform::Window& window);

  // The command table's handlers.
  void OnGenerate(platform::Window& window);
  void OnExit(platform::Window& window);
  void OnLogicNumberUpdated(platform::Window& window);
  void OnUseRoomNoForPic(platform::Window& window);
  void OnFirstRoom(platform::Window& window);
  void OnEntryAndLooking(platform::Window& window);
  void OnFirstRoomControls(platform::Window& window);
  void OnAdvanced(platform::Window& window);
  void OnOptions(platform::Window& window);
  void OnBrowse(platform::Window& window);
  void OnAddEgoPosition(platform::Window& window);
  void OnEditEgoPosition(platform::Window& window);
  void OnDeleteEgoPosition(platform::Window& window);
  void OnDeleteAllEgoPositions(platform::Window& window);
  void OnEgoListSelectionChanged(platform::Window& window);
  void OnEgoListDoubleClicked(platform::Window& window);

  void DispatchCommand(platform::Window& window, int control, platform::Notification notification);
  template <class Command>
  void ReportingFailures(platform::Window& window, Command command);

  platform::Ui& ui_;
  platform::Registry& registry_;
  platform::Clipboard& clipboard_;
  AppState& state_;
  EgoPositionCommands egoPositions_;
  RoomFileCommands roomFiles_;
  CheckCommands checks_;
  ReadMeCommand readMe_;
  GameCommands gameCommands_;
  PlayRoomCommand playRoom_;
  std::optional<std::string> startRoom_;
};

}  // namespace quillet
