// The Windows program entry: the Win32 backend of the platform layer, the saved settings in the
// registry, and the main window, which the program lives exactly as long as. The command line is
// ignored.
#include "platform/windows/windows_api.h"

#include <memory>

#include "app/main_window.h"
#include "generate/app_state.h"
#include "platform/user_registry.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_ui.h"
#include "resources/dialog_templates.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
  // Every dialog and icon is loaded from this module.
  quillet::platform::win32::Win32Ui ui(instance);
  const std::unique_ptr<quillet::platform::Registry> registry =
      quillet::platform::OpenUserRegistry();
  quillet::platform::win32::Win32Clipboard clipboard;
  // The one room description, options and define name table of the run.
  static quillet::AppState state;

  quillet::MainWindow mainWindow(ui, *registry, clipboard, state);
  // The main window's result is the exit code: 2 after Exit, Esc or the close box, and the
  // dialog manager's -1 when the window could not be made.
  return ui.RunModal(quillet::resources::DialogTemplateById(quillet::resources::kMainDialog),
                     mainWindow, nullptr);
}
