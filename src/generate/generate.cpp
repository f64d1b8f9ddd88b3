#include "generate/generate.h"

#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "generate/compiled_logic_output.h"
#include "generate/generate_game_folder.h"
#include "generate/generate_reading.h"
#include "generate/main_window_boxes.h"
#include "generate/source_output.h"
#include "model/exceptions.h"
#include "model/flags.h"

namespace quillet {

namespace {

constexpr std::string_view kGeneratorFailureCaption = "error";

// Runs one generator; its memory and clipboard failures are told over the main window, which
// stays open, and do not stop the other output. False when it failed.
template <class RunGenerator>
bool RunReportingFailures(platform::Ui& ui, platform::Window& mainWindow, RunGenerator run) {
  try {
    run();
    return true;
  } catch (const CMallocFailedException& failure) {
    ShowMainWindowMessage(ui, mainWindow, failure.what(), kGeneratorFailureCaption);
  } catch (const COpenClipboardFailedException& failure) {
    ShowMainWindowMessage(ui, mainWindow, failure.what(), kGeneratorFailureCaption);
  } catch (const std::bad_alloc&) {
    ShowMainWindowMessage(ui, mainWindow, CMallocFailedException().what(),
                          kGeneratorFailureCaption);
  }
  return false;
}

}  // namespace

GenerateOutcome Generate(platform::Ui& ui, platform::Clipboard& clipboard, AppState& state,
                         platform::Window& mainWindow) {
  GenerateOutcome outcome;
  if (!ReadMainWindowIntoDescription(ui, mainWindow, state.Room, state.Options)) {
    return outcome;
  }
  const GeneratorOptions& options = state.Options;
  if (!IsOn(options.GenerateCompiledCode) && !IsOn(options.GenerateSource)) {
    outcome.completed = true;
    return outcome;
  }
  if (!IsOn(options.GenerateCompiledCode) && !IsOn(options.WriteToFile)) {
    // The source can go only to the clipboard: no file, so the game folder plays no part.
    outcome.completed = RunReportingFailures(ui, mainWindow, [&] {
      GenerateLogicSource(state.Room, options, state.Names, std::string(), ui, clipboard);
    });
    return outcome;
  }
  // Held from the checks of what is in the game folder to the last flush of the files.
  platform::FolderLock lock;
  const std::optional<std::string> gameFolder = PrepareGameFolder(
      ui, mainWindow, options, state.Room.Logic.LogicNumber, lock, state.FolderLockWait);
  if (!gameFolder) {
    return outcome;
  }
  outcome.gameFolder = gameFolder;
  // Each output is its own all-or-nothing write: a file that cannot be written keeps what it
  // held and is told in its own box, and the other output still runs.
  bool completed = true;
  if (IsOn(options.GenerateCompiledCode)) {
    completed =
        RunReportingFailures(
            ui, mainWindow,
            [&] { completed = WriteCompiledLogic(state.Room, options, *gameFolder, ui); }) &&
        completed;
  }
  if (IsOn(options.GenerateSource)) {
    completed = RunReportingFailures(ui, mainWindow,
                                     [&] {
                                       GenerateLogicSource(state.Room, options, state.Names,
                                                           *gameFolder, ui, clipboard);
                                     }) &&
                completed;
  }
  outcome.completed = completed;
  return outcome;
}

}  // namespace quillet
