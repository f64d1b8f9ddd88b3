#pragma once

#include <QDialog>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/qt/icons.h"
#include "platform/qt/qt_window.h"
#include "platform/ui.h"

class QDialogButtonBox;
class QTabWidget;

namespace quillet::platform::qt {

// A property sheet: a QDialog with one tab per page and OK and Cancel. A page is built the first
// time its tab is shown. Choosing another tab first asks the shown page's OnKillActive, with that
// page still shown; a refusal keeps its tab. OK asks it too and then gives every created page
// OnOk; Cancel, Esc and the close box end the sheet with kCancelCommand and ask no page.
// Ctrl+Tab and Ctrl+Shift+Tab (and Ctrl+PgDown, Ctrl+PgUp) choose the next and the previous tab
// from any control, with the focus then on the new page's first control. When a page refuses to
// be left and puts the focus somewhere, the focus stays there, whatever the tab bar or the button
// pressed would do.
class PropertySheetDialog : public QDialog {
  Q_OBJECT

 public:
  PropertySheetDialog(std::string_view caption, std::span<const PropertyPage> pages,
                      QWidget* parent, Window* owner, const IconSource& icons);
  ~PropertySheetDialog() override;

  // Creates and shows the first page, then runs the modal loop; kOkCommand or kCancelCommand.
  int Run();
  // Creates and shows the first page (what Run does before its loop).
  void Start();

  // The sheet's own window, the pages' Owner and TopLevel.
  QtWindow& SheetWindow() { return sheetWindow_; }
  QTabWidget& Tabs() { return *tabs_; }
  QDialogButtonBox& Buttons() { return *buttons_; }
  // A page's window, or null while it was never shown.
  QtWindow* Page(int index) const;

 public slots:
  void reject() override;

 private:
  struct Slot {
    PropertyPage Page;
    QWidget* Host;
    std::unique_ptr<QtWindow> Window;
  };

  void TabChosen(int index);
  // Ctrl+Tab: the tab delta steps away, as if the user had chosen it.
  void StepTab(int delta);
  // After a refused leave: back to the control the page gave the focus to, if it gave it.
  void KeepFocusThePageGave();
  void OkPressed();
  bool LeaveShownPage();
  void ShowPage(int index);

  QtWindow sheetWindow_;
  const IconSource& icons_;
  QTabWidget* tabs_;
  QDialogButtonBox* buttons_;
  std::vector<Slot> pages_;
  int shown_ = -1;
  bool switching_ = false;
};

}  // namespace quillet::platform::qt
