#include "app/game_commands.h"

#include <optional>
#include <string>

#include "compiled/logic_resource.h"
#include "game/add_to_game.h"
#include "generate/generate.h"
#include "generate/generate_game_folder.h"
#include "generate/main_window_boxes.h"
#include "platform/folder_lock.h"

namespace quillet {

void GameCommands::AddMenuEntries(platform::Window& mainWindow) {
  ui_.AppendSystemMenuSeparator(mainWindow);
  ui_.AppendSystemMenuEntry(mainWindow, kGenerateIntoGameCommand, kGenerateIntoGameEntry,
                            kGenerateIntoGameKeys);
}

bool GameCommands::OnSystemCommand(platform::Window& mainWindow, int command) {
  if (command != kGenerateIntoGameCommand) {
    return false;
  }
  GenerateIntoGame(mainWindow);
  return true;
}

void GameCommands::GenerateIntoGame(platform::Window& mainWindow) {
  const GenerateOutcome generated = Generate(ui_, clipboard_, state_, mainWindow);
  if (!generated.completed) {
    return;  // Generate has said why
  }
  const GeneratorOptions& options = state_.Options;
  std::optional<std::string> gameFolder = generated.gameFolder;
  if (!gameFolder) {
    // The options asked Generate for no file: the game folder is read as Generate reads it, with
    // nothing to write there but the game's own files.
    GeneratorOptions noFiles = options;
    noFiles.GenerateCompiledCode = 0;
    noFiles.GenerateSource = 0;
    // The add below takes the folder's lock itself: this one ends with the check.
    platform::FolderLock checkLock;
    gameFolder = PrepareGameFolder(ui_, mainWindow, noFiles, state_.Room.Logic.LogicNumber,
                                   checkLock, state_.FolderLockWait);
    if (!gameFolder) {
      return;
    }
  }
  const CompiledLogic compiled = BuildCompiledLogic(state_.Room, options);
  if (compiled.Refused()) {
    ShowMainWindowMessage(ui_, mainWindow, compiled.Refusal, kGenerateIntoGameCaption);
    return;
  }
  const game::LogicToAdd logic{state_.Room.Logic.LogicNumber,
                               std::string(compiled.Bytes.begin(), compiled.Bytes.end())};
  game::AddReport report;
  if (game::MaybeProblem problem = game::AddLogicToGame(*gameFolder, logic, report)) {
    ShowMainWindowMessage(ui_, mainWindow, problem->Describe(), kGenerateIntoGameCaption);
    return;
  }
  std::string text;
  for (const game::AddedLogic& added : report.added) {
    if (!text.empty()) {
      text += '\n';
    }
    text += added.Describe();
  }
  ShowMainWindowMessage(ui_, mainWindow, text, kGenerateIntoGameCaption);
}

}  // namespace quillet
