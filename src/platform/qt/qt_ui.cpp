#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/dialog_fonts.h"
#include "platform/qt/latin1.h"
#include "platform/qt/property_sheet_dialog.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/template_dialog.h"

namespace quillet::platform::qt {

namespace {

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// The box's buttons in their order; the first is the default, as in the classic box.
std::vector<QMessageBox::StandardButton> ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {QMessageBox::Ok};
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
      return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
  }
  return {QMessageBox::Ok};
}

MessageAnswer AnswerOf(QMessageBox::StandardButton button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return kAnswerOk;
    case QMessageBox::Yes:
      return kAnswerYes;
    case QMessageBox::No:
      return kAnswerNo;
    case QMessageBox::Cancel:
      return kAnswerCancel;
    default:
      // Closed without a button: what Esc means for these buttons.
      return buttons == MessageButtons::YesNo ? kAnswerNo
             : buttons == MessageButtons::Ok  ? kAnswerOk
                                              : kAnswerCancel;
  }
}

// When a modal window closes, its owner is the active window again, so that the focus the owner's
// behaviour gives next (a field at fault) takes effect at once, with or without a window manager
// to hand the activation back.
void ReactivateOwner(Window* owner) {
  if (QWidget* widget = QtUi::WidgetOf(owner)) {
    widget->activateWindow();
  }
}

// What the user chose in a file chooser: none for Cancel or an empty choice.
std::optional<std::string> RunChooser(QFileDialog& chooser, Window* owner) {
  const int answer = chooser.exec();
  ReactivateOwner(owner);
  if (answer != QDialog::Accepted) {
    return std::nullopt;
  }
  const QStringList chosen = chooser.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) {
    return std::nullopt;
  }
  return PathFromQt(chosen.first());
}

}  // namespace

QtUi::QtUi(IconSource icons) : icons_(std::move(icons)) {
  // A window placed before it is shown needs its native window early (QtWindow::Frame), and Qt
  // would then make every control of its owner a native child window of its own as well: each
  // later dialog would multiply the X windows of the windows below it. The owners stay as they
  // were built, drawn through their top-level window only.
  QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  PinDialogFonts();
  UseDialogFontEverywhere();
}

QWidget* QtUi::WidgetOf(Window* window) {
  auto* qtWindow = dynamic_cast<QtWindow*>(window);
  return qtWindow == nullptr ? nullptr : qtWindow->Container().window();
}

MessageAnswer QtUi::ShowMessage(Window* owner, std::string_view text, std::string_view caption,
                                MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(WidgetOf(owner));
  box.setWindowTitle(ShownText(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ShownText(text));
  box.setIcon(IconOf(icon));
  QPushButton* first = nullptr;
  for (const QMessageBox::StandardButton button : ButtonsOf(buttons)) {
    QPushButton* added = box.addButton(button);
    // Some styles and desktop themes put a picture on each standard button (a green tick on OK);
    // a Windows message box has none, and neither have ours.
    added->setIcon(QIcon());
    if (first == nullptr) {
      first = added;
    }
  }
  box.setDefaultButton(first);
  box.exec();
  ReactivateOwner(owner);
  return AnswerOf(box.standardButton(box.clickedButton()), buttons);
}

int QtUi::RunModal(const DialogTemplate& dialog, DialogBehaviour& behaviour, Window* owner) {
  int result = 0;
  {
    TemplateDialog window(dialog, behaviour, WidgetOf(owner), icons_);
    window.Window().SetOwner(owner == nullptr ? nullptr : &owner->TopLevel());
    result = window.Run();
  }
  ReactivateOwner(owner);
  return result;
}

int QtUi::RunPropertySheet(std::string_view caption, std::span<const PropertyPage> pages,
                           Window* owner) {
  int result = 0;
  {
    PropertySheetDialog sheet(caption, pages, WidgetOf(owner),
                              owner == nullptr ? nullptr : &owner->TopLevel(), icons_);
    result = sheet.Run();
  }
  ReactivateOwner(owner);
  return result;
}

std::optional<std::string> QtUi::BrowseForFolder(Window* owner, std::string_view title,
                                                 std::string_view startFolder) {
  QFileDialog chooser(WidgetOf(owner), ToQt(title));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly, true);
  const QFileInfo start(PathToQt(startFolder));
  chooser.setDirectory(!startFolder.empty() && start.isDir() ? start.absoluteFilePath()
                                                             : QDir::homePath());
  return RunChooser(chooser, owner);
}

std::optional<std::string> QtUi::ChooseFile(Window* owner, FileChoice choice,
                                            std::string_view title, const FileKind& kind,
                                            std::string_view startPath) {
  QFileDialog chooser(WidgetOf(owner), ToQt(title));
  const bool saving = choice == FileChoice::Save;
  chooser.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  chooser.setNameFilters(
      {ToQt(kind.Description) + " (" + ToQt(kind.Pattern) + ")", QStringLiteral("All files (*)")});
  chooser.setDefaultSuffix(ToQt(kind.Extension));
  if (!startPath.empty()) {
    const QFileInfo start(PathToQt(startPath));
    if (start.isDir()) {
      chooser.setDirectory(start.absoluteFilePath());
    } else {
      chooser.setDirectory(start.absolutePath());
      if (saving) {
        chooser.selectFile(start.fileName());
      }
    }
  }
  return RunChooser(chooser, owner);
}

Size QtUi::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return {0, 0};
  }
  const QRect area = screen->geometry();
  return {area.width(), area.height()};
}

void QtUi::AppendSystemMenuEntry(Window& window, int command, std::string_view text,
                                 std::optional<Shortcut> shortcut) {
  if (auto* qtWindow = dynamic_cast<QtWindow*>(&window)) {
    qtWindow->AppendSystemMenuEntry(command, text, shortcut);
  }
}

void QtUi::AppendSystemMenuSeparator(Window& window) {
  if (auto* qtWindow = dynamic_cast<QtWindow*>(&window)) {
    qtWindow->AppendSystemMenuSeparator();
  }
}

// xdg-open asks the desktop which program shows the file (and a desktop portal, where there is
// one). It is started directly rather than through Qt's desktop services, which do nothing on
// the platforms that have no desktop of their own.
bool QtUi::OpenInViewer(const std::string& path) {
  return QProcess::startDetached(QStringLiteral("xdg-open"), {PathToQt(path)});
}

void QtUi::SetClassIcon(Window& window, int icon) {
  const QIcon picture = LoadIcon(icons_, icon);
  if (picture.isNull()) {
    return;
  }
  QApplication::setWindowIcon(picture);
  if (QWidget* widget = WidgetOf(&window)) {
    widget->setWindowIcon(picture);
  }
}

}  // namespace quillet::platform::qt
