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
// stays open, and do not stop the other output.
template <class RunGenerator>
void RunReportingFailures(platform::Ui& ui, platform::Window& mainWindow, RunGenerator run) {
  try {
    run();
  } catch (const CMallocFailedException& failure) {
    ShowMainWindowMessage(ui, mainWindow, failure.what(), kGeneratorFailureCaption);
  } catch (const COpenClipboardFailedException& failure) {
    ShowMainWindowMessage(ui, mainWindow, failure.what(), kGeneratorFailureCaption);
  } catch (const std::bad_alloc&) {
    ShowMainWindowMessage(ui, mainWindow, CMallocFailedException().what(),
                          kGeneratorFailureCaption);
  }
}

}  // namespace

void Generate(platform::Ui& ui, platform::Clipboard& clipboard, AppState& state,
              platform::Window& mainWindow) {
  if (!ReadMainWindowIntoDescription(ui, mainWindow, state.Room, state.Options)) {
    return;
  }
  const GeneratorOptions& options = state.Options;
  if (!IsOn(options.GenerateCompiledCode) && !IsOn(options.GenerateSource)) {
    return;
  }
  if (!IsOn(options.GenerateCompiledCode) && !IsOn(options.WriteToFile)) {
    // The source can go only to the clipboard: no file, so the game folder plays no part.
    RunReportingFailures(ui, mainWindow, [&] {
      GenerateLogicSource(state.Room, options, state.Names, std::string(), ui, clipboard);
    });
    return;
  }
  const std::optional<std::string> gameFolder =
      PrepareGameFolder(ui, mainWindow, options, state.Room.Logic.LogicNumber);
  if (!gameFolder) {
    return;
  }
  // Each output is its own all-or-nothing write: a file that cannot be written keeps what it
  // held and is told in its own box, and the other output still runs.
  if (IsOn(options.GenerateCompiledCode)) {
    RunReportingFailures(ui, mainWindow,
                         [&] { WriteCompiledLogic(state.Room, options, *gameFolder, ui); });
  }
  if (IsOn(options.GenerateSource)) {
    RunReportingFailures(ui, mainWindow, [&] {
      GenerateLogicSource(state.Room, options, state.Names, *gameFolder, ui, clipboard);
    });
  }
}

}  // namespace quillet
