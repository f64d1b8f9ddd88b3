// The program entry: the Qt backend of the platform layer, the saved settings over QSettings, and
// the main window, which the program lives exactly as long as. Besides Qt's own arguments it
// takes a room file to open, and --help and --version, which print and end before any display is
// needed.
#include <QApplication>
#include <QFile>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "app/main_window.h"
#include "generate/app_state.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/settings_registry.h"
#include "resources/dialog_templates.h"
#include "resources/icon_file.h"

namespace {

// Exit statuses besides the window's own 2 after Exit, Esc or the close box.
constexpr int kExitWrongCommandLine = 1;
constexpr int kExitNoDisplay = 3;

constexpr char kUsage[] =
    "Usage: quillet [ROOM.room.toml]\n"
    "Opens Quillet's window, which writes a room's starting AGI logic: src/logicN.txt and\n"
    "logic.NNN in the game folder. Given a room file, the window starts with that room filled in.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's own options are taken too (for example -platform offscreen). The window needs a\n"
    "desktop session; without one, quillet-gen writes the same files from room files\n"
    "(quillet-gen --help).\n"
    "Exit status: 2 when the window was closed, 1 for a wrong command line, 3 when no display\n"
    "could be opened.\n";

constexpr char kNoDisplayText[] =
    "quillet: no display to open the window on. Quillet is a window program and needs a\n"
    "desktop session: start it from your desktop or a terminal on it, or over 'ssh -X'.\n"
    "Without a desktop, quillet-gen writes the same files from room files (quillet-gen --help).\n";

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Qt ends the process when it cannot reach the display, with advice that does not fit (reinstall
// the application). Until the application is made, its fatal message gets ours instead and the
// documented status; its warnings, which name the display it tried, still go out first.
void NoDisplayHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return;
  }
  std::fputs(kNoDisplayText, stderr);
  std::_Exit(kExitNoDisplay);
}

// --help and --version print and end the program; another option of ours is a wrong command line.
// Qt's options begin with a single dash and pass on; "--" ends the options.
std::optional<int> AnswerOwnOptions(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") {
      break;
    }
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::puts("quillet " QUILLET_VERSION);
      return 0;
    }
    if (argument.starts_with("--")) {
      std::fprintf(stderr, "quillet: %s: unknown option\n\n%s", argv[i], kUsage);
      return kExitWrongCommandLine;
    }
  }
  return std::nullopt;
}

// Whether Qt was told which platform to use, in which case it is left to Qt to find it.
bool PlatformChosen(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return true;
    }
  }
  return Set("QT_QPA_PLATFORM");
}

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
  if (const std::optional<int> answered = AnswerOwnOptions(argc, argv)) {
    return *answered;
  }
  if (!PlatformChosen(argc, argv) && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    std::fputs(kNoDisplayText, stderr);
    return kExitNoDisplay;
  }
  const QtMessageHandler qtHandler = qInstallMessageHandler(NoDisplayHandler);
  QApplication application(argc, argv);
  qInstallMessageHandler(qtHandler);
  // Desktops find the window's name and icon through its desktop entry, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLET_DESKTOP_FILE_NAME));

  quillet::platform::qt::QtUi ui(ProgramIcons);
  quillet::platform::QtSettingsRegistry registry;
  quillet::platform::qt::QtClipboard clipboard;
  // The one room description, options and define name table of the run.
  static quillet::AppState state;

  quillet::MainWindow mainWindow(ui, registry, clipboard, state);
  // The README is installed at the same place relative to the program wherever the prefix is; the
  // build puts a copy there too, so that a program run from the build finds one as well.
  mainWindow.SetReadMe({QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() +
                            "/" QUILLET_README_FROM_PROGRAM,
                        "man quillet"});
  // What is left after Qt took its own arguments: a room file to open, as the desktop entry
  // passes it. The path keeps the file system's own bytes.
  int room = 1;
  if (room < argc && std::string_view(argv[room]) == "--") {
    ++room;
  }
  if (room < argc) {
    mainWindow.OpenAtStart(argv[room]);
  }
  // The main window's result is the exit code: 2 after Exit, Esc or the close box.
  return ui.RunModal(quillet::resources::DialogTemplateById(quillet::resources::kMainDialog),
                     mainWindow, nullptr);
}
