#pragma once

#include <string_view>

#include "generate/app_state.h"
#include "platform/clipboard.h"
#include "platform/ui.h"

namespace quillet {

// The system menu's "Generate into Game" entry, under its own separator (Ctrl+G).
inline constexpr int kGenerateIntoGameCommand =
    0x400;  // a multiple of 16, as system commands must be
inline constexpr std::string_view kGenerateIntoGameEntry = "&Generate into Game";
inline constexpr platform::Shortcut kGenerateIntoGameKeys{'G'};
inline constexpr std::string_view kGenerateIntoGameCaption = "Generate into Game";

// Generate into Game: Generate's own steps, questions and boxes, exactly as the Generate button
// runs them, and when they all went through, the room's compiled logic added to the AGI game in
// the game folder (game/add_to_game.h: the whole game checked first, the logic appended to a
// volume, the directory replaced whole with LOGDIR.bak beside it). A box says what was done in
// quillet-gen's words ("logic 5 added to VOL.0 (145 bytes)"), or why nothing was.
class GameCommands {
 public:
  GameCommands(platform::Ui& ui, platform::Clipboard& clipboard, AppState& state)
      : ui_(ui), clipboard_(clipboard), state_(state) {}

  // Adds the separator and the entry, with its shortcut, to the system menu.
  void AddMenuEntries(platform::Window& mainWindow);
  // True when the command was this one's.
  bool OnSystemCommand(platform::Window& mainWindow, int command);

  void GenerateIntoGame(platform::Window& mainWindow);

 private:
  platform::Ui& ui_;
  platform::Clipboard& clipboard_;
  AppState& state_;
};

}  // namespace quillet
