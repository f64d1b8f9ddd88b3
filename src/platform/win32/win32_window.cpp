#include "platform/win32/win32_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/control_rules.h"
#include "platform/win32/edit_input_filter.h"
#include "platform/win32/guarded_call.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

constexpr int kPointsPerInch = 72;
// Tool tips wrap at this width rather than run across the screen.
constexpr int kToolTipWidthPixels = 320;
constexpr wchar_t kFixedPitchFace[] = L"Courier New";

// The open windows whose system menus have shortcuts, for the key watch of their modal loops.
std::vector<Win32Window*>& WindowsWithShortcuts() {
  static std::vector<Win32Window*> windows;
  return windows;
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return text;
}

// A line of a list box or drop-down list, through the kind's own pair of messages.
std::wstring LineText(HWND list, bool listBox, int index) {
  const UINT lengthMessage = listBox ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
  const UINT textMessage = listBox ? LB_GETTEXT : CB_GETLBTEXT;
  const LRESULT length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length <= 0) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, textMessage, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  return text;
}

}  // namespace

Win32Window::Win32Window(const DialogTemplate& dialog, DialogBehaviour* behaviour)
    : template_(dialog), behaviour_(behaviour) {}

Win32Window::~Win32Window() {
  std::erase(WindowsWithShortcuts(), this);
  // The dialog is gone by now (its controls drew in these fonts until then).
  for (HFONT font : fonts_) {
    DeleteObject(font);
  }
}

// --- The dialog procedure.

INT_PTR CALLBACK Win32Window::DialogProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* window = reinterpret_cast<Win32Window*>(lParam);
    SetWindowLongPtrW(handle, DWLP_USER, lParam);
    window->Attach(handle);
    return window->Initialise() ? TRUE : FALSE;
  }
  Win32Window* window = FromHandle(handle);
  if (window == nullptr) {
    return FALSE;
  }
  switch (message) {
    case WM_COMMAND:
      return window->HandleCommand(wParam, lParam) ? TRUE : FALSE;
    case WM_SYSCOMMAND:
      if (window->HandleSystemCommand(wParam)) {
        SetWindowLongPtrW(handle, DWLP_MSGRESULT, 0);
        return TRUE;
      }
      return FALSE;
    case WM_CONTEXTMENU: {
      // -1, -1 when the keyboard asked for the menu.
      const bool fromKeyboard = lParam == static_cast<LPARAM>(-1);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      return window->ShowSystemMenu(fromKeyboard ? std::nullopt : std::optional<POINT>(at)) ? TRUE
                                                                                            : FALSE;
    }
    case WM_HELP:
      if (window->ShowSystemMenu(std::nullopt)) {
        SetWindowLongPtrW(handle, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

Win32Window* Win32Window::FromHandle(HWND handle) {
  return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(handle, DWLP_USER));
}

Win32Window* Win32Window::WithShortcuts(HWND handle) {
  for (Win32Window* window : WindowsWithShortcuts()) {
    if (window->handle_ == handle && handle != nullptr) {
      return window;
    }
  }
  return nullptr;
}

void Win32Window::Attach(HWND handle) {
  handle_ = handle;
  for (const ControlTemplate& control : template_.Controls) {
    if (control.Id == kUnaddressedControl) {
      continue;
    }
    const HWND child = GetDlgItem(handle_, control.Id);
    if (child == nullptr) {
      continue;
    }
    if (control.Kind == ControlKind::Edit) {
      FilterEditInput(child, (control.Style & kDigitsOnly) != 0);
      SendMessageW(child, EM_SETLIMITTEXT, kDefaultEditLimit, 0);
    }
    if ((control.Style & kFixedPitch) != 0) {
      SendMessageW(child, WM_SETFONT,
                   reinterpret_cast<WPARAM>(MakeFixedPitchFont(template_.FontPointSize)), FALSE);
    }
  }
  AddToolTips();
}

// The help text of each control as its tool tip. The tip window belongs to the dialog and goes
// with it.
void Win32Window::AddToolTips() {
  if (template_.Help.empty()) {
    return;
  }
  HWND tips = CreateWindowExW(
      WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(handle_, GWLP_HINSTANCE)), nullptr);
  if (tips == nullptr) {
    return;
  }
  SendMessageW(tips, TTM_SETMAXTIPWIDTH, 0, kToolTipWidthPixels);
  for (const ControlHelp& help : template_.Help) {
    const HWND child = GetDlgItem(handle_, help.Id);
    if (child == nullptr) {
      continue;
    }
    std::wstring text = WideFromWindows1252(help.Text);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = handle_;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    tool.lpszText = text.data();  // the tip keeps its own copy
    SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

bool Win32Window::Initialise() {
  focusGivenByCode_ = false;
  if (behaviour_ != nullptr) {
    GuardedCall([&] { behaviour_->OnInit(*this); });
  }
  return !focusGivenByCode_ && !ended_;
}

bool Win32Window::HandleCommand(WPARAM wParam, LPARAM /*lParam*/) {
  const int control = static_cast<int>(LOWORD(wParam));
  const WORD code = HIWORD(wParam);
  const Found found = Find(control);
  if (!found) {
    // Enter or Esc in a dialog without such a button, or the close box.
    if ((control == kOkCommand || control == kCancelCommand) && code == BN_CLICKED) {
      Notify(control, Notification::Clicked);
      return true;
    }
    return false;
  }
  if (codeChanges_ > 0) {
    return true;
  }
  switch (found.Template->Kind) {
    case ControlKind::Edit:
      if (code == EN_UPDATE) {
        Notify(control, Notification::EditUpdated);
        return true;
      }
      if (code == EN_CHANGE) {
        Notify(control, Notification::EditChanged);
        return true;
      }
      return false;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
      if (code == BN_CLICKED) {
        Notify(control, Notification::Clicked);
        return true;
      }
      return false;
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE) {
        Notify(control, Notification::SelectionChanged);
        return true;
      }
      if (code == LBN_DBLCLK) {
        Notify(control, Notification::DoubleClicked);
        return true;
      }
      return false;
    case ControlKind::DropDownList:
      if (code == CBN_SELCHANGE) {
        Notify(control, Notification::SelectionChanged);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Win32Window::HandleSystemCommand(WPARAM wParam) {
  // The system keeps the low four bits of its own commands; an added entry is told by the low
  // word of the command as a whole.
  const int command = static_cast<int>(LOWORD(wParam));
  if (std::none_of(systemMenu_.begin(), systemMenu_.end(),
                   [command](const MenuEntry& entry) { return entry.Command == command; })) {
    return false;
  }
  if (behaviour_ != nullptr) {
    GuardedCall([&] { behaviour_->OnSystemCommand(*this, static_cast<int>(wParam)); });
  }
  return true;
}

void Win32Window::Notify(int control, Notification notification) {
  if (behaviour_ != nullptr) {
    GuardedCall([&] { behaviour_->OnCommand(*this, control, notification); });
  }
}

bool Win32Window::ShowSystemMenu(std::optional<POINT> at) {
  if (systemMenu_.empty()) {
    return false;
  }
  HMENU menu = PreparedSystemMenu();
  if (menu == nullptr) {
    return false;
  }
  POINT where{0, 0};
  if (at) {
    where = *at;
  } else {
    ClientToScreen(handle_, &where);
  }
  const BOOL chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, where.x,
                                     where.y, 0, handle_, nullptr);
  if (chosen != 0) {
    SendMessageW(handle_, WM_SYSCOMMAND, static_cast<WPARAM>(chosen), 0);
  }
  return true;
}

HMENU Win32Window::PreparedSystemMenu() {
  HMENU menu = GetSystemMenu(handle_, FALSE);
  if (menu == nullptr || systemMenuPrepared_) {
    return menu;
  }
  const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
  if ((style & WS_THICKFRAME) == 0) {
    EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
  }
  if ((style & WS_MAXIMIZEBOX) == 0) {
    EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
  }
  systemMenuPrepared_ = true;
  return menu;
}

void Win32Window::AppendSystemMenuEntry(int command, std::string_view text,
                                        std::optional<Shortcut> shortcut) {
  HMENU menu = PreparedSystemMenu();
  if (menu == nullptr) {
    return;
  }
  std::string shown(text);
  if (shortcut) {
    // A tab puts the keys in the menu's column for them.
    shown.push_back('\t');
    shown.append(shortcut->Text());
  }
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(command), WideFromWindows1252(shown).c_str());
  systemMenu_.push_back({command, shortcut});
  if (shortcut && WithShortcuts(handle_) == nullptr) {
    WindowsWithShortcuts().push_back(this);
  }
}

void Win32Window::AppendSystemMenuSeparator() {
  if (HMENU menu = PreparedSystemMenu()) {
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  }
}

std::optional<int> Win32Window::SystemCommandFor(WPARAM key, bool control, bool shift) const {
  for (const MenuEntry& entry : systemMenu_) {
    if (!entry.Keys) {
      continue;
    }
    const bool matches =
        entry.Keys->IsFunctionKey()
            ? !control && !shift &&
                  key == static_cast<WPARAM>(VK_F1 + (entry.Keys->FunctionKey - 1))
            : control && entry.Keys->Shift == shift &&
                  key == static_cast<WPARAM>(static_cast<unsigned char>(entry.Keys->Letter));
    if (matches) {
      return entry.Command;
    }
  }
  return std::nullopt;
}

// --- Looking controls up.

Win32Window::Found Win32Window::Find(int control) const {
  if (control == kUnaddressedControl || handle_ == nullptr) {
    return {};
  }
  for (const ControlTemplate& candidate : template_.Controls) {
    if (candidate.Id == control) {
      return {&candidate, GetDlgItem(handle_, control)};
    }
  }
  return {};
}

Win32Window::Found Win32Window::FindOfKind(int control,
                                           std::initializer_list<ControlKind> kinds) const {
  const Found found = Find(control);
  if (!found || std::find(kinds.begin(), kinds.end(), found.Template->Kind) == kinds.end()) {
    return {};
  }
  return found;
}

bool Win32Window::CanTakeFocus(const Found& control) const {
  return CanHaveFocus(control.Template->Kind) && IsWindowEnabled(control.Handle) &&
         IsWindowVisible(control.Handle);
}

// --- Window

std::string Win32Window::Text(int control, std::size_t maxChars) const {
  const Found found = Find(control);
  if (!found) {
    return {};
  }
  std::wstring text;
  if (found.Template->Kind == ControlKind::DropDownList) {
    const auto selection = static_cast<int>(SendMessageW(found.Handle, CB_GETCURSEL, 0, 0));
    text = selection < 0 ? std::wstring() : LineText(found.Handle, false, selection);
  } else {
    text = WindowText(found.Handle);
  }
  return Windows1252FromWideLossy(text).substr(0, maxChars);
}

void Win32Window::SetText(int control, std::string_view text) {
  const Found found = Find(control);
  if (!found) {
    return;
  }
  switch (found.Template->Kind) {
    case ControlKind::Edit:
      SetEditText(found, WideFromWindows1252(text));
      return;
    case ControlKind::DropDownList:
    case ControlKind::ListBox:
      return;  // their lines are their text
    default:
      SetWindowTextW(found.Handle, WideFromWindows1252(text).c_str());
      return;
  }
}

void Win32Window::SetEditText(const Found& edit, std::wstring text) {
  // The system's own limit binds only typing; SetText keeps to it as well.
  const auto limit = static_cast<std::size_t>(SendMessageW(edit.Handle, EM_GETLIMITTEXT, 0, 0));
  if (text.size() > limit) {
    text.resize(limit);
  }
  {
    const CodeChange change(*this);
    SetWindowTextW(edit.Handle, text.c_str());
  }
  Notify(edit.Template->Id, Notification::EditUpdated);
  Notify(edit.Template->Id, Notification::EditChanged);
}

void Win32Window::LimitText(int control, std::size_t maxChars) {
  const Found edit = FindOfKind(control, {ControlKind::Edit});
  if (!edit) {
    return;
  }
  const std::size_t limit =
      maxChars == 0 ? kDefaultEditLimit : std::min(maxChars, kDefaultEditLimit);
  SendMessageW(edit.Handle, EM_SETLIMITTEXT, limit, 0);
  std::wstring text = WindowText(edit.Handle);
  if (text.size() > limit) {
    // A text longer than the new limit is cut, silently: the limit is set up, not typed.
    text.resize(limit);
    const CodeChange change(*this);
    SetWindowTextW(edit.Handle, text.c_str());
  }
}

bool Win32Window::Checked(int control) const {
  const Found box = FindOfKind(control, {ControlKind::CheckBox, ControlKind::RadioButton});
  return box && SendMessageW(box.Handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Window::SetChecked(int control, bool checked) {
  const Found box = FindOfKind(control, {ControlKind::CheckBox, ControlKind::RadioButton});
  if (!box) {
    return;
  }
  const CodeChange change(*this);
  if (checked && box.Template->Kind == ControlKind::RadioButton) {
    UncheckGroupOf(control);
  }
  SendMessageW(box.Handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// BM_SETCHECK leaves the other buttons of a group as they are; checking one from code clears
// them, as a click does.
void Win32Window::UncheckGroupOf(int control) {
  int group = 0;
  int wanted = -1;
  std::vector<int> groups;
  for (std::size_t i = 0; i < template_.Controls.size(); ++i) {
    group = GroupOf(i, template_.Controls[i].Style, group);
    groups.push_back(group);
    if (template_.Controls[i].Id == control) {
      wanted = group;
    }
  }
  for (std::size_t i = 0; i < template_.Controls.size(); ++i) {
    const ControlTemplate& other = template_.Controls[i];
    if (groups[i] == wanted && other.Kind == ControlKind::RadioButton && other.Id != control) {
      if (const HWND button = GetDlgItem(handle_, other.Id)) {
        SendMessageW(button, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
}

void Win32Window::Enable(int control, bool enabled) {
  if (const Found found = Find(control)) {
    EnableWindow(found.Handle, enabled ? TRUE : FALSE);
  }
}

bool Win32Window::IsEnabled(int control) const {
  const Found found = Find(control);
  return found && IsWindowEnabled(found.Handle);
}

void Win32Window::Focus(int control) {
  const Found found = Find(control);
  if (!found || !CanTakeFocus(found)) {
    return;
  }
  focusGivenByCode_ = true;
  // Through the dialog manager, which also moves the default button's frame; a page's
  // focus is its sheet's to give.
  SendMessageW(GetAncestor(handle_, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(found.Handle),
               TRUE);
}

int Win32Window::Focused() const {
  HWND focus = GetFocus();
  if (focus == nullptr || handle_ == nullptr || !IsChild(handle_, focus)) {
    return kNoControl;
  }
  // The focus may sit in a part of a control (a drop-down list's box): the control is the
  // dialog's child that holds it.
  while (GetParent(focus) != handle_) {
    focus = GetParent(focus);
  }
  const int id = GetDlgCtrlID(focus);
  return Find(id) ? id : kNoControl;
}

void Win32Window::SelectAllText(int control) {
  if (const Found edit = FindOfKind(control, {ControlKind::Edit})) {
    SendMessageW(edit.Handle, EM_SETSEL, 0, -1);
  }
}

int Win32Window::ListInsert(int control, int index, std::string_view text) {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list) {
    return -1;
  }
  const int count = ListCount(control);
  if (index == kListEnd) {
    index = count;
  }
  if (index < 0 || index > count) {
    return -1;
  }
  const int selection = ListSelection(control);
  const std::wstring line = WideFromWindows1252(text);
  {
    const CodeChange change(*this);
    SendMessageW(list.Handle, IsList(list) ? LB_INSERTSTRING : CB_INSERTSTRING,
                 static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(line.c_str()));
  }
  SelectLine(list, SelectionAfterInsert(selection, index));
  return index;
}

void Win32Window::ListDelete(int control, int index) {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list || index < 0 || index >= ListCount(control)) {
    return;
  }
  const int selection = ListSelection(control);
  {
    const CodeChange change(*this);
    SendMessageW(list.Handle, IsList(list) ? LB_DELETESTRING : CB_DELETESTRING,
                 static_cast<WPARAM>(index), 0);
  }
  SelectLine(list, SelectionAfterDelete(selection, index));
}

void Win32Window::ListReset(int control) {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list) {
    return;
  }
  const CodeChange change(*this);
  SendMessageW(list.Handle, IsList(list) ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
}

int Win32Window::ListCount(int control) const {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list) {
    return 0;
  }
  const LRESULT count = SendMessageW(list.Handle, IsList(list) ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
  return count < 0 ? 0 : static_cast<int>(count);
}

std::string Win32Window::ListText(int control, int index) const {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list || index < 0 || index >= ListCount(control)) {
    return {};
  }
  return Windows1252FromWideLossy(LineText(list.Handle, IsList(list), index));
}

int Win32Window::ListSelection(int control) const {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list) {
    return -1;
  }
  const LRESULT selection =
      SendMessageW(list.Handle, IsList(list) ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
  return selection < 0 ? -1 : static_cast<int>(selection);
}

void Win32Window::ListSelect(int control, int index) {
  const Found list = FindOfKind(control, {ControlKind::ListBox, ControlKind::DropDownList});
  if (!list || index < -1 || index >= ListCount(control)) {
    return;
  }
  SelectLine(list, index);
}

void Win32Window::SelectLine(const Found& list, int index) {
  const CodeChange change(*this);
  // -1 as the message's parameter clears the selection.
  SendMessageW(list.Handle, IsList(list) ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index),
               0);
}

HFONT Win32Window::MakeFixedPitchFont(int pointSize) {
  HDC screen = GetDC(nullptr);
  const int height = -MulDiv(pointSize, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
  ReleaseDC(nullptr, screen);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           FIXED_PITCH | FF_MODERN, kFixedPitchFace);
  if (font != nullptr) {
    fonts_.push_back(font);
  }
  return font;
}

void Win32Window::SetFixedPitchFont(int control, int pointSize) {
  const Found found = Find(control);
  if (!found) {
    return;
  }
  if (HFONT font = MakeFixedPitchFont(pointSize)) {
    SendMessageW(found.Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

void Win32Window::SetCaption(std::string_view caption) {
  if (handle_ != nullptr) {
    SetWindowTextW(handle_, WideFromWindows1252(caption).c_str());
  }
}

Rect Win32Window::Frame() const {
  RECT frame{};
  if (handle_ == nullptr || !GetWindowRect(handle_, &frame)) {
    return {0, 0, 0, 0};
  }
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

void Win32Window::Move(int x, int y) {
  // A page sits inside its sheet; only top-level windows are placed.
  if (handle_ == nullptr || (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_CHILD) != 0) {
    return;
  }
  SetWindowPos(handle_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::End(int result) {
  if (!ender_) {
    return;  // a property page: its sheet ends through OK and Cancel
  }
  ended_ = true;
  result_ = result;
  ender_(result);
}

}  // namespace quillet::platform::win32
