#include "platform/qt/template_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "platform/qt/latin1.h"

namespace quillet::platform::qt {

namespace {

Qt::WindowFlags FlagsOf(const DialogTemplate& dialog) {
  // The program's main window (the one that can be minimised) is an ordinary top-level window:
  // a dialog-type window with no owner is marked transient, and task bars leave it out, so a
  // minimised program could not be found again. No maximize button: its size is fixed.
  const Qt::WindowFlags type = (dialog.Style & kMinimizeBox) != 0 ? Qt::Window : Qt::Dialog;
  Qt::WindowFlags flags =
      type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  if ((dialog.Style & kSystemMenu) != 0) {
    flags |= Qt::WindowSystemMenuHint;
  }
  if ((dialog.Style & kMinimizeBox) != 0) {
    flags |= Qt::WindowMinimizeButtonHint;
  }
  return flags;
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialog, DialogBehaviour& behaviour,
                               QWidget* parent, const IconSource& icons)
    : QDialog(parent, FlagsOf(dialog)), window_(*this, dialog, &behaviour, icons) {
  setWindowTitle(ToQt(dialog.Caption));
  setFixedSize(window_.PixelSize());
  window_.SetEnder([this](int result) { done(result); });
}

int TemplateDialog::Run() {
  window_.Initialise();
  if (!window_.Ended()) {
    exec();
  }
  return window_.Ended() ? window_.Result() : kCancelCommand;
}

void TemplateDialog::reject() {
  // QDialog calls this for Esc and the close box; the behaviour decides what they mean.
  window_.Notify(kCancelCommand, Notification::Clicked);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier &&
      window_.HasSystemMenu()) {
    window_.ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
    return;
  }
  QDialog::keyPressEvent(event);
}

void TemplateDialog::contextMenuEvent(QContextMenuEvent* event) {
  if (!window_.HasSystemMenu()) {
    QDialog::contextMenuEvent(event);
    return;
  }
  window_.ShowSystemMenu(event->globalPos());
}

}  // namespace quillet::platform::qt
