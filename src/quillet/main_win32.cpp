// The Windows program entry: the Win32 backend of the platform layer, the saved settings in the
// registry, and the main window, which the program lives exactly as long as. The command line,
// read with the system's own parser, names a room file to open, as the file type's open command
// and a drop on the program's icon pass it; --help and --version answer in a box.
#include "platform/windows/windows_api.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "generate/app_state.h"
#include "platform/process_start.h"
#include "platform/user_registry.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_ui.h"
#include "platform/windows/windows_text.h"
#include "resources/dialog_templates.h"

namespace {

constexpr std::string_view kProgramCaption = "Quillet";
constexpr std::string_view kUsage =
    "Usage: quillet [ROOM.room.toml]\n\n"
    "Opens Quillet's window, which writes a room's starting AGI logic: src\\logicN.txt and "
    "logic.NNN in the game folder. Given a room file, the window starts with that room filled "
    "in.\n\n"
    "quillet-gen.exe writes the same files from room files on the command line "
    "(quillet-gen --help).";

// README.txt beside quillet.exe, as the zip and the installer lay them out.
std::string ReadMeBesideProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return {};
    }
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  path.resize(path.find_last_of(L"\\/") + 1);
  path += L"README.txt";
  return quillet::platform::win32::Windows1252FromWide(path).value_or(std::string());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
  // Every dialog and icon is loaded from this module.
  quillet::platform::win32::Win32Ui ui(instance);
  const quillet::platform::ProgramArguments arguments =
      quillet::platform::ReadProgramArguments(0, nullptr);
  if (arguments.Values.size() > 1) {
    const std::string_view first = arguments.Values[1];
    if (first == "--help" || first == "/?") {
      ui.ShowMessage(nullptr, kUsage, kProgramCaption, quillet::platform::MessageButtons::Ok,
                     quillet::platform::MessageIcon::None);
      return 0;
    }
    if (first == "--version") {
      ui.ShowMessage(nullptr, "quillet " QUILLET_VERSION, kProgramCaption,
                     quillet::platform::MessageButtons::Ok, quillet::platform::MessageIcon::None);
      return 0;
    }
  }
  const std::unique_ptr<quillet::platform::Registry> registry =
      quillet::platform::OpenUserRegistry();
  quillet::platform::win32::Win32Clipboard clipboard;
  // The one room description, options and define name table of the run.
  static quillet::AppState state;

  quillet::MainWindow mainWindow(ui, *registry, clipboard, state);
  mainWindow.SetReadMe({ReadMeBesideProgram(), ""});
  if (!arguments.Problem.empty()) {
    // The room cannot be named in the core's bytes: the window opens empty after saying so.
    ui.ShowMessage(nullptr, "quillet: " + arguments.Problem, kProgramCaption,
                   quillet::platform::MessageButtons::Ok, quillet::platform::MessageIcon::None);
  } else if (arguments.Values.size() > 1) {
    mainWindow.OpenAtStart(arguments.Values[1]);
  }
  // The main window's result is the exit code: 2 after Exit, Esc or the close box, and the
  // dialog manager's -1 when the window could not be made.
  return ui.RunModal(quillet::resources::DialogTemplateById(quillet::resources::kMainDialog),
                     mainWindow, nullptr);
}
