#pragma once

#include <QKeySequence>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/qt/framed_window.h"
#include "platform/qt/icons.h"
#include "platform/qt/template_builder.h"
#include "platform/ui.h"
#include "platform/window.h"

class QPoint;

namespace quillet::platform::qt {

// A running dialog or property page: the controls its template builds into a container widget
// (the QDialog itself, or a page of a sheet), as the platform::Window its behaviour works on.
//
// Qt signals become notifications only where the user acted: clicked (never toggled) for
// buttons, textEdited for edits, activated for drop-down lists, and the list box's selection and
// double-click signals outside changes made by code. Code's own changes to an edit's text send
// EditUpdated and EditChanged explicitly, so they notify whether or not the text changed.
class QtWindow : public Window {
 public:
  // Builds the controls into container, which takes the template's font. An empty template (no
  // controls, no font) makes the window of a property sheet itself.
  QtWindow(QWidget& container, const DialogTemplate& dialog, DialogBehaviour* behaviour,
           const IconSource& icons);
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  // --- Window
  std::string Text(int control, std::size_t maxChars) const override;
  void SetText(int control, std::string_view text) override;
  void LimitText(int control, std::size_t maxChars) override;
  bool Checked(int control) const override;
  void SetChecked(int control, bool checked) override;
  void Enable(int control, bool enabled) override;
  bool IsEnabled(int control) const override;
  void Focus(int control) override;
  int Focused() const override;
  void SelectAllText(int control) override;
  int ListInsert(int control, int index, std::string_view text) override;
  void ListDelete(int control, int index) override;
  void ListReset(int control) override;
  int ListCount(int control) const override;
  std::string ListText(int control, int index) const override;
  int ListSelection(int control) const override;
  void ListSelect(int control, int index) override;
  void SetFixedPitchFont(int control, int pointSize) override;
  void SetCaption(std::string_view caption) override;
  Rect Frame() const override;
  void Move(int x, int y) override;
  Window* Owner() const override { return owner_; }
  Window& TopLevel() override { return topLevel_ != nullptr ? *topLevel_ : *this; }
  void End(int result) override;

  // --- For the backend.
  void SetOwner(Window* owner) { owner_ = owner; }
  void SetTopLevel(Window* topLevel) { topLevel_ = topLevel; }
  // What End does: a dialog's done(); a page has none and cannot end itself.
  void SetEnder(std::function<void(int)> ender) { ender_ = std::move(ender); }
  // Runs the behaviour's OnInit, then gives the default focus unless OnInit gave it.
  void Initialise();
  // Gives the focus to the first control Tab reaches (a radio group's checked button).
  void FocusDefaultControl();
  // The control the behaviour last gave the focus to since ForgetCodeFocus, or null.
  QWidget* CodeFocus() const { return codeFocus_; }
  void ForgetCodeFocus() { codeFocus_ = nullptr; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  // The template's size in pixels, in the template's font.
  QSize PixelSize() const { return pixelSize_; }
  QWidget& Container() const { return container_; }
  QWidget* ControlWidget(int control) const;
  // Sends a notification to the behaviour (also how the dialog reports Esc and the close box).
  void Notify(int control, Notification notification);

  // The system menu's entries, shown in the context menu and on F1; an entry's shortcut works
  // anywhere in the window.
  void AppendSystemMenuEntry(int command, std::string_view text, std::optional<Shortcut> shortcut);
  void AppendSystemMenuSeparator();
  bool HasSystemMenu() const { return !systemMenu_.empty(); }
  void ShowSystemMenu(const QPoint& where);
  // The behaviour hears the system command, as when the user chose its entry.
  void RunSystemCommand(int command);

 private:
  using Control = BuiltControl;
  struct MenuEntry {
    int Command;
    QString Text;  // empty for a separator
    QKeySequence Keys;
  };
  // Widget signals that arrive while code changes a control are the code's, not the user's.
  class CodeChange {
   public:
    explicit CodeChange(QtWindow& window) : window_(window) { ++window_.codeChanges_; }
    ~CodeChange() { --window_.codeChanges_; }
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;

   private:
    QtWindow& window_;
  };

  void Connect(const Control& control);
  const Control* Find(int control) const;
  const Control* FindOfKind(int control, std::initializer_list<ControlKind> kinds) const;
  bool CanTakeFocus(const Control& control) const;
  static bool IsPathEdit(const Control& control);
  const Control& CheckedOfGroup(const Control& control) const;
  void SelectLine(const Control& list, int index);
  void NotifyEdit(int control);
  void NotifyUser(int control, Notification notification);

  QWidget& container_;
  DialogBehaviour* behaviour_;
  const IconSource& icons_;
  std::vector<Control> controls_;
  std::vector<MenuEntry> systemMenu_;
  QSize pixelSize_;
  Window* owner_ = nullptr;
  Window* topLevel_ = nullptr;
  std::function<void(int)> ender_;
  int codeChanges_ = 0;
  bool focusGivenByCode_ = false;
  QWidget* codeFocus_ = nullptr;
  FramedWindow* framed_ = nullptr;  // for a top-level window; owned by the container
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace quillet::platform::qt
