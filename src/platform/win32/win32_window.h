#pragma once

#include "platform/windows/windows_api.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/ui.h"
#include "platform/window.h"

namespace quillet::platform::win32 {

// A dialog or property page made by the dialog manager from its template, and the
// platform::Window its behaviour works on. Controls are the dialog's child windows, found by
// their numbers; the template says what kind each is.
//
// The dialog manager and the controls keep the classic rules themselves: BN_CLICKED comes only
// from the user (BM_SETCHECK reports nothing), LBN_SELCHANGE and CBN_SELCHANGE only from the
// user's choice (LB_SETCURSEL and CB_SETCURSEL report nothing), and a disabled control sends
// nothing. Only an edit's text set by code needs help: the system reports it for single-line
// edits alone, so SetText hushes the edit's own notifications and sends EN_UPDATE and EN_CHANGE
// itself, for every edit and even when the text stays the same.
class Win32Window : public Window {
 public:
  // An empty template (no controls) is a property sheet's own window.
  Win32Window(const DialogTemplate& dialog, DialogBehaviour* behaviour);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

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
  HWND Handle() const { return handle_; }
  void SetOwner(Window* owner) { owner_ = owner; }
  void SetTopLevel(Window* topLevel) { topLevel_ = topLevel; }
  // What End does: EndDialog for a modal dialog; a page has none and cannot end itself.
  void SetEnder(std::function<void(int)> ender) { ender_ = std::move(ender); }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // The dialog manager made the window (WM_INITDIALOG): the controls get their fonts and input
  // filters.
  void Attach(HWND handle);
  // Runs the behaviour's OnInit; true when the dialog manager is to give the first control the
  // focus (OnInit gave it none).
  bool Initialise();
  // A WM_COMMAND: the notification it stands for goes to the behaviour. True when it was one.
  bool HandleCommand(WPARAM wParam, LPARAM lParam);
  // A WM_SYSCOMMAND: true when it is an entry the behaviour added, which it then handled.
  bool HandleSystemCommand(WPARAM wParam);
  // A right click (or the menu key) and F1 open the system menu, entries of ours included, where
  // the click was or, from the keyboard, at the window's top left corner; the entry chosen is
  // sent as the system command it is. False for a window with no entries of ours.
  bool ShowSystemMenu(std::optional<POINT> at);
  // Sends a notification to the behaviour.
  void Notify(int control, Notification notification);

  // An entry at the end of the system menu, with its shortcut (Ctrl, maybe Shift, and a letter)
  // shown beside the text and, while the window is open, chosen by those keys; and a separator.
  // The first change of the menu greys what the window's frame does not allow: Size without a
  // sizing border, Maximize without its box.
  void AppendSystemMenuEntry(int command, std::string_view text, std::optional<Shortcut> shortcut);
  void AppendSystemMenuSeparator();
  // The command of the entry whose shortcut these keys are, if any: a Ctrl+letter key press.
  std::optional<int> SystemCommandFor(WPARAM key, bool control, bool shift) const;

  // The dialog procedure of a modal dialog whose WM_INITDIALOG parameter is its Win32Window.
  static INT_PTR CALLBACK DialogProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  // The window a dialog procedure stored for the dialog (none before WM_INITDIALOG).
  static Win32Window* FromHandle(HWND handle);
  // The open window of this handle whose system menu has shortcuts, if any.
  static Win32Window* WithShortcuts(HWND handle);

 private:
  struct Found {
    const ControlTemplate* Template = nullptr;
    HWND Handle = nullptr;
    explicit operator bool() const { return Template != nullptr && Handle != nullptr; }
  };
  // Messages the controls send while code changes them are code's, not the user's.
  class CodeChange {
   public:
    explicit CodeChange(Win32Window& window) : window_(window) { ++window_.codeChanges_; }
    ~CodeChange() { --window_.codeChanges_; }
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;

   private:
    Win32Window& window_;
  };

  Found Find(int control) const;
  Found FindOfKind(int control, std::initializer_list<ControlKind> kinds) const;
  bool CanTakeFocus(const Found& control) const;
  bool IsList(const Found& control) const { return control.Template->Kind == ControlKind::ListBox; }
  void SelectLine(const Found& list, int index);
  void SetEditText(const Found& edit, std::wstring text);
  void UncheckGroupOf(int control);
  HMENU PreparedSystemMenu();
  void AddToolTips();
  HFONT MakeFixedPitchFont(int pointSize);

  const DialogTemplate& template_;
  DialogBehaviour* behaviour_;
  HWND handle_ = nullptr;
  Window* owner_ = nullptr;
  Window* topLevel_ = nullptr;
  std::function<void(int)> ender_;
  std::vector<HFONT> fonts_;
  struct MenuEntry {
    int Command;
    std::optional<Shortcut> Keys;
  };
  std::vector<MenuEntry> systemMenu_;
  bool systemMenuPrepared_ = false;
  int codeChanges_ = 0;
  bool focusGivenByCode_ = false;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace quillet::platform::win32
