#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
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

}  // namespace

QtUi::QtUi(IconSource icons) : icons_(std::move(icons)) {
  PinDialogFonts();
}

QWidget* QtUi::WidgetOf(Window* window) {
  auto* qtWindow = dynamic_cast<QtWindow*>(window);
  return qtWindow == nullptr ? nullptr : qtWindow->Container().window();
}

MessageAnswer QtUi::ShowMessage(Window* owner, std::string_view text, std::string_view caption,
                                MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(WidgetOf(owner));
  box.setWindowTitle(ToQt(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(text));
  box.setIcon(IconOf(icon));
  QPushButton* first = nullptr;
  for (const QMessageBox::StandardButton button : ButtonsOf(buttons)) {
    QPushButton* added = box.addButton(button);
    if (first == nullptr) {
      first = added;
    }
  }
  box.setDefaultButton(first);
  box.exec();
  return AnswerOf(box.standardButton(box.clickedButton()), buttons);
}

int QtUi::RunModal(const DialogTemplate& dialog, DialogBehaviour& behaviour, Window* owner) {
  TemplateDialog window(dialog, behaviour, WidgetOf(owner), icons_);
  window.Window().SetOwner(owner == nullptr ? nullptr : &owner->TopLevel());
  return window.Run();
}

int QtUi::RunPropertySheet(std::string_view caption, std::span<const PropertyPage> pages,
                           Window* owner) {
  PropertySheetDialog sheet(caption, pages, WidgetOf(owner),
                            owner == nullptr ? nullptr : &owner->TopLevel(), icons_);
  return sheet.Run();
}

std::optional<std::string> QtUi::BrowseForFolder(Window* owner, std::string_view title) {
  QFileDialog chooser(WidgetOf(owner), ToQt(title));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly, true);
  if (chooser.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  const QStringList chosen = chooser.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) {
    return std::nullopt;
  }
  return PathFromQt(chosen.first());
}

Size QtUi::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return {0, 0};
  }
  const QRect area = screen->geometry();
  return {area.width(), area.height()};
}

void QtUi::AppendSystemMenuEntry(Window& window, int command, std::string_view text) {
  if (auto* qtWindow = dynamic_cast<QtWindow*>(&window)) {
    qtWindow->AppendSystemMenuEntry(command, text);
  }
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
