// The program entry: the Qt backend of the platform layer, the saved settings over QSettings, and
// the main window, which the program lives exactly as long as. Besides Qt's own arguments it
// takes one: a room file to open.
#include <QApplication>

#include <csignal>
#include <string_view>

#include "app/main_window.h"
#include "generate/app_state.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/settings_registry.h"
#include "resources/dialog_templates.h"
#include "resources/icon_file.h"

namespace {

std::string_view ProgramIcons(int icon) {
  if (icon == quillet::resources::kProgramIcon) {
    return quillet::resources::ProgramIconFile();
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // Past a file size limit a write then fails, and is reported and undone like a full disk,
  // instead of ending the program with the window's work unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  QApplication application(argc, argv);

  quillet::platform::qt::QtUi ui(ProgramIcons);
  quillet::platform::QtSettingsRegistry registry;
  quillet::platform::qt::QtClipboard clipboard;
  // The one room description, options and define name table of the run.
  static quillet::AppState state;

  quillet::MainWindow mainWindow(ui, registry, clipboard, state);
  // What is left after Qt took its own arguments: a room file to open, as the desktop entry
  // passes it. The path keeps the file system's own bytes.
  if (argc > 1) {
    mainWindow.OpenAtStart(argv[1]);
  }
  // The main window's result is the exit code: 2 after Exit, Esc or the close box.
  return ui.RunModal(quillet::resources::DialogTemplateById(quillet::resources::kMainDialog),
                     mainWindow, nullptr);
}
