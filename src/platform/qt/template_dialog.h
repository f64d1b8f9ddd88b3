#pragma once

#include <QDialog>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/qt/icons.h"
#include "platform/qt/qt_window.h"

namespace quillet::platform::qt {

// A modal dialog built from its template: a fixed-size QDialog whose controls and behaviour live
// in a QtWindow. Nothing here closes the dialog on its own: Esc and the close box reach the
// behaviour as kCancelCommand, Enter as the default (or focused) button's click, and only the
// behaviour's End closes it. The system menu's entries show in the context menu and on F1.
class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  TemplateDialog(const DialogTemplate& dialog, DialogBehaviour& behaviour, QWidget* parent,
                 const IconSource& icons);

  QtWindow& Window() { return window_; }

  // Runs OnInit and, unless it already ended the dialog, the modal loop; returns End's result.
  int Run();

 public slots:
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QtWindow window_;
};

}  // namespace quillet::platform::qt
