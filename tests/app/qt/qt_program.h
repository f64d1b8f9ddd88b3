#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "generate/app_state.h"
#include "platform/dialog_template.h"
#include "platform/qt/icons.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/settings_registry.h"
#include "temp_folder.h"

class QWidget;

// GoogleTest shows a QString in a failure as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quillet::testing {

// The program's icons, as the program entry hands them to the Qt backend.
const platform::qt::IconSource& ProgramIcons();

// The file name (without .png) of a dialog's picture: its number and caption.
std::string PictureName(const platform::DialogTemplate& dialog);

QString Latin1(std::string_view text);

// --- The user, on a window built from a template, by control number. Each fails the test when
// the control is missing or does not end up as asked.

// Clicks into the edit, selects all of its text and types the new text over it.
void TypeInto(QWidget& window, int control, std::string_view text);
// Clicks the button, check box or radio button with the mouse (a button that opens a modal
// window returns when that window is closed).
void ClickControl(QWidget& window, int control);
// Picks the item of a drop-down list with the keyboard (Home, then Down until it shows).
void ChooseInDropDown(QWidget& window, int control, std::string_view item);
// The user picks the folder in the folder chooser and accepts it.
void ChooseFolderIn(QWidget& chooser, const std::string& folder);

// Clicks the tab of a property sheet with that caption.
void ChooseTab(QWidget& sheet, std::string_view caption);
// Clicks the OK of a property sheet.
void PressSheetOk(QWidget& sheet);

// The captions of every message box shown while it lives, in order.
class ShownMessageBoxes : public QObject {
 public:
  ShownMessageBoxes();
  ~ShownMessageBoxes() override;
  const std::vector<std::string>& Captions() const { return captions_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> captions_;
};

// One run of the program as its entry makes it: the Qt user interface with the program's icons,
// the settings in QSettings' files, the system clipboard and a fresh state, with the settings
// folder and the define name list moved into a temporary folder first.
class QtProgramTest : public ::testing::Test {
 protected:
  QtProgramTest();

  // The main window's caption, by which the user's steps find it.
  static constexpr const char* kMainCaption = "Quillet 2.0";

  // Runs the main window until it ends; its result.
  int RunMainWindow();

  std::string SettingsFolder() const { return folder_ / "config"; }
  std::string SettingsFile() const { return SettingsFolder() + "/HollowfenSoftware/QUILLET.conf"; }
  // A saved value of the program's settings group, read back through QSettings.
  QString SavedValue(const QString& name) const;

 private:
  // Made before anything of the program, so QSettings never sees the user's own folder.
  struct SettingsRedirect {
    explicit SettingsRedirect(const std::string& folder);
  };

 protected:
  TempFolder folder_;

 private:
  SettingsRedirect redirect_{SettingsFolder()};

 protected:
  platform::qt::QtUi ui_{ProgramIcons()};
  platform::QtSettingsRegistry registry_;
  platform::qt::QtClipboard clipboard_;
  AppState state_;
  MainWindow mainWindow_{ui_, registry_, clipboard_, state_};
};

}  // namespace quillet::testing
