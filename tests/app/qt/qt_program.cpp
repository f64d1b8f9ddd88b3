/*
 * Drives real Qt widgets the way a user would, with synthesized mouse and key events, and holds
 * the set-up shared by tests that run the whole main window. The helpers that take a control
 * number look it up, refuse it when hidden or disabled, and only then send events. The fixture
 * points the settings at a temporary folder before the program's objects exist. Running the main
 * window blocks until it ends, so a test queues the user's steps beforehand and reads saved
 * settings afterwards.
 */
#include "qt_program.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cctype>

#include "modal_answerer.h"
#include "platform/qt/settings_location.h"
#include "resources/dialog_templates.h"
#include "resources/icon_file.h"

namespace quillet::testing {

const platform::qt::IconSource& ProgramIcons() {
  static const platform::qt::IconSource icons = [](int icon) {
    return icon == resources::kProgramIcon ? std::string_view(resources::ProgramIconFile())
                                           : std::string_view();
  };
  return icons;
}

// Each run of other characters becomes one dash, and a trailing run adds none: Id 12 with the
// caption "Save Room As..." gives "dialog-12-save-room-as...", since dots are kept.
std::string PictureName(const platform::DialogTemplate& dialog) {
  std::string name = "dialog-" + std::to_string(dialog.Id);
  bool gap = true;
  for (const char c : dialog.Caption) {
    // The cast matters for bytes past ASCII: a negative char passed to isalnum is undefined
    // behaviour.
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.') {
      if (gap) {
        name += '-';
      }
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// A missing control is recorded as a failure but null still comes back, so callers must test the
// pointer before using it.
template <class Widget>
Widget* Found(QWidget& window, int control) {
  Widget* widget = ControlOf<Widget>(window, control);
  EXPECT_NE(widget, nullptr) << "\"" << window.windowTitle().toStdString() << "\" has no control "
                             << control << " of that kind";
  return widget;
}

// A user can only act on a control that is shown and enabled.
bool Usable(const QWidget& widget, int control) {
  EXPECT_TRUE(widget.isVisible()) << "control " << control << " is hidden";
  EXPECT_TRUE(widget.isEnabled()) << "control " << control << " is disabled";
  return widget.isVisible() && widget.isEnabled();
}

}  // namespace

void ChooseFolderIn(QWidget& window, const std::string& folder) {
  auto* chooser = qobject_cast<QFileDialog*>(&window);
  ASSERT_NE(chooser, nullptr);
  chooser->setDirectory(QFile::decodeName(folder.c_str()));
  // QFileDialog's accept is protected, so it is invoked by name through the meta-object.
  QMetaObject::invokeMethod(chooser, "accept");
}

void TypeInto(QWidget& window, int control, std::string_view text) {
  auto* edit = Found<QLineEdit>(window, control);
  if (edit == nullptr || !Usable(*edit, control)) {
    return;
  }
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // Typing no characters would leave the selected old text in place, so an empty text needs
  // Delete.
  if (text.empty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, Latin1(text));
  }
  // Catches an edit that refused or cut characters, for example through a validator or a length
  // limit.
  EXPECT_EQ(edit->text(), Latin1(text)) << "typed into control " << control;
}

void ClickControl(QWidget& window, int control) {
  auto* button = Found<QAbstractButton>(window, control);
  if (button == nullptr || !Usable(*button, control)) {
    return;
  }
  // A check box or radio button is clicked on its mark, a push button in its middle.
  const bool hasMark =
      qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr;
  // The middle of a wide check box can lie past its label, where a click does nothing; at height
  // 20 the click lands at (6, 10).
  const QPoint where = hasMark ? QPoint(6, button->height() / 2) : button->rect().center();
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, where);
}

void ChooseInDropDown(QWidget& window, int control, std::string_view item) {
  auto* list = Found<QComboBox>(window, control);
  if (list == nullptr || !Usable(*list, control)) {
    return;
  }
  const int index = list->findText(Latin1(item), Qt::MatchExactly);
  ASSERT_GE(index, 0) << "control " << control << " offers no \"" << item << "\"";
  QTest::keyClick(list, Qt::Key_Home);
  // The press limit ends the loop if Down stops moving the selection; if Down skips past the item,
  // the check below fails.
  for (int presses = 0; list->currentIndex() < index && presses < list->count(); ++presses) {
    QTest::keyClick(list, Qt::Key_Down);
  }
  EXPECT_EQ(list->currentText(), Latin1(item)) << "chosen in control " << control;
}

void ChooseTab(QWidget& sheet, std::string_view caption) {
  auto* tabs = sheet.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr) << "\"" << sheet.windowTitle().toStdString() << "\" has no tabs";
  QTabBar* bar = tabs->tabBar();
  for (int i = 0; i < bar->count(); ++i) {
    // The whole tab text must match, including any "&" that marks a shortcut letter.
    if (bar->tabText(i) == Latin1(caption)) {
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
      EXPECT_EQ(tabs->currentIndex(), i) << "the tab \"" << caption << "\" did not open";
      return;
    }
  }
  ADD_FAILURE() << "no tab \"" << caption << "\"";
}

void PressSheetOk(QWidget& sheet) {
  auto* buttons = sheet.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
}

// A filter on the application object sees events for its widgets, so boxes need not be known in
// advance.
ShownMessageBoxes::ShownMessageBoxes() {
  qApp->installEventFilter(this);
}

ShownMessageBoxes::~ShownMessageBoxes() {
  qApp->removeEventFilter(this);
}

bool ShownMessageBoxes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      captions_.push_back(box->windowTitle().toStdString());
    }
  }
  // Returning true would swallow the event before the widget received it.
  return false;
}

// Runs as a member initializer, after folder_ and before registry_; the fixture's constructor body
// would be too late.
QtProgramTest::SettingsRedirect::SettingsRedirect(const std::string& folder) {
  platform::UseSettingsStoreFolder(QFile::decodeName(folder.c_str()));
}

QtProgramTest::QtProgramTest() {
  state_.Names.SetListFilePath(folder_ / "___deflist.dat");
}

int QtProgramTest::RunMainWindow() {
  return ui_.RunModal(resources::DialogTemplateById(resources::kMainDialog), mainWindow_, nullptr);
}

// A value that was never saved reads as an empty string, the same as one saved empty.
QString QtProgramTest::SavedValue(const QString& name) const {
  const QSettings saved(QFile::decodeName(SettingsFile().c_str()), QSettings::IniFormat);
  return saved.value("Version2.0/" + name).toString();
}

}  // namespace quillet::testing
