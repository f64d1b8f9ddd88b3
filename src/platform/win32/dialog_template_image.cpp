#include "platform/win32/dialog_template_image.h"

#include <charconv>
#include <string>

#include "platform/control_rules.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

// The atoms of the predefined control classes, as a template names them.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;
constexpr WORD kComboBoxClass = 0x0085;

// What precedes an ordinal in a template's name or title field.
constexpr WORD kOrdinalMarker = 0xFFFF;
constexpr WORD kExtendedTemplateVersion = 1;
constexpr WORD kExtendedTemplateSignature = 0xFFFF;

int IconNumber(std::string_view digits) {
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

DWORD StaticAlignment(std::uint32_t style) {
  return (style & kCentre) != 0 ? SS_CENTER : (style & kRight) != 0 ? SS_RIGHT : SS_LEFT;
}

DWORD EditStyle(std::uint32_t style) {
  DWORD result = ES_LEFT;
  if ((style & kDigitsOnly) != 0) {
    result |= ES_NUMBER;
  }
  if ((style & kReadOnly) != 0) {
    result |= ES_READONLY;
  }
  if ((style & kAutoHScroll) != 0) {
    result |= ES_AUTOHSCROLL;
  }
  if ((style & kMultiline) != 0) {
    result |= ES_MULTILINE | ES_AUTOVSCROLL;
  }
  if ((style & kVScroll) != 0) {
    result |= WS_VSCROLL;
  }
  return result;
}

DWORD ListBoxStyle(std::uint32_t style) {
  DWORD result = 0;
  if ((style & kNotify) != 0) {
    result |= LBS_NOTIFY;
  }
  if ((style & kSorted) != 0) {
    result |= LBS_SORT;
  }
  if ((style & kVScroll) != 0) {
    result |= WS_VSCROLL;
  }
  return result;
}

}  // namespace

ControlWindowStyle WindowStyleOf(const ControlTemplate& control) {
  DWORD common = WS_CHILD;
  if ((control.Style & kHidden) == 0) {
    common |= WS_VISIBLE;
  }
  if ((control.Style & kDisabled) != 0) {
    common |= WS_DISABLED;
  }
  if ((control.Style & kGroup) != 0) {
    common |= WS_GROUP;
  }
  if (CanHaveFocus(control.Kind) && (control.Style & kNoTabStop) == 0) {
    common |= WS_TABSTOP;
  }
  // A sunken control shows a value in a thin sunken edge; edits and lists otherwise have the
  // usual deeper one.
  const bool sunken = (control.Style & kSunken) != 0;
  const DWORD fieldEdge = sunken ? WS_EX_STATICEDGE : WS_EX_CLIENTEDGE;
  const DWORD staticEdge = sunken ? WS_EX_STATICEDGE : 0;
  switch (control.Kind) {
    case ControlKind::Label:
      return {kStaticClass, common | StaticAlignment(control.Style), staticEdge};
    case ControlKind::Edit:
      return {kEditClass, common | EditStyle(control.Style), fieldEdge};
    case ControlKind::CheckBox:
      return {kButtonClass, common | BS_AUTOCHECKBOX, 0};
    case ControlKind::RadioButton:
      return {kButtonClass, common | BS_AUTORADIOBUTTON, 0};
    case ControlKind::Button:
      return {kButtonClass, common | BS_PUSHBUTTON, 0};
    case ControlKind::DefaultButton:
      return {kButtonClass, common | BS_DEFPUSHBUTTON, 0};
    case ControlKind::GroupBox:
      return {kButtonClass, common | BS_GROUPBOX, 0};
    case ControlKind::EtchedLine:
      return {kStaticClass, common | SS_ETCHEDHORZ, 0};
    case ControlKind::EtchedFrame:
      return {kStaticClass, common | SS_ETCHEDFRAME, 0};
    case ControlKind::DropDownList:
      return {
          kComboBoxClass,
          common | CBS_DROPDOWNLIST | WS_VSCROLL | ((control.Style & kSorted) != 0 ? CBS_SORT : 0),
          0};
    case ControlKind::ListBox:
      return {kListBoxClass, common | ListBoxStyle(control.Style), fieldEdge};
    case ControlKind::Icon:
      return {kStaticClass, common | SS_ICON, 0};
  }
  return {kStaticClass, common, 0};
}

DWORD WindowStyleOf(const DialogTemplate& dialog) {
  if ((dialog.Style & kPropertyPage) != 0) {
    // The sheet makes a page a child control of its own and shows it; the caption is the tab's.
    return DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION;
  }
  DWORD style = DS_SETFONT | WS_POPUP | WS_CAPTION | WS_VISIBLE;
  if ((dialog.Style & kMinimizeBox) != 0) {
    // The main window: a frame without sizing border that shows its icon in the caption, which a
    // modal frame would not.
    style |= WS_MINIMIZEBOX;
  } else {
    style |= DS_MODALFRAME;
  }
  if ((dialog.Style & kSystemMenu) != 0) {
    style |= WS_SYSMENU;
  }
  return style;
}

DWORD ExtendedWindowStyleOf(const DialogTemplate& dialog) {
  // The main window is the program's window on the task bar.
  return (dialog.Style & kMinimizeBox) != 0 ? WS_EX_APPWINDOW : 0;
}

DialogTemplateImage::DialogTemplateImage(const DialogTemplate& dialog) {
  Word(kExtendedTemplateVersion);
  Word(kExtendedTemplateSignature);
  DoubleWord(0);  // help context
  DoubleWord(ExtendedWindowStyleOf(dialog));
  DoubleWord(WindowStyleOf(dialog));
  Word(static_cast<WORD>(dialog.Controls.size()));
  Word(0);  // x and y: the behaviour places the window
  Word(0);
  Word(static_cast<WORD>(dialog.Width));
  Word(static_cast<WORD>(dialog.Height));
  Word(0);  // no menu
  Word(0);  // the dialog class
  Text(WideFromWindows1252(dialog.Caption));
  // DS_SETFONT: the point size, weight, italic and character set, then the face name.
  Word(static_cast<WORD>(dialog.FontPointSize));
  Word(FW_NORMAL);
  Word(MAKEWORD(FALSE, DEFAULT_CHARSET));
  Text(WideFromWindows1252(dialog.FontName));

  for (const ControlTemplate& control : dialog.Controls) {
    AlignToDoubleWord();
    const ControlWindowStyle style = WindowStyleOf(control);
    DoubleWord(0);  // help context
    DoubleWord(style.ExStyle);
    DoubleWord(style.Style);
    Word(static_cast<WORD>(control.X));
    Word(static_cast<WORD>(control.Y));
    Word(static_cast<WORD>(control.Width));
    const int height = control.Kind == ControlKind::DropDownList
                           ? control.Height + kDropDownListLines * kListLineDialogUnits
                           : control.Height;
    Word(static_cast<WORD>(height));
    DoubleWord(static_cast<DWORD>(control.Id));  // kUnaddressedControl is the usual -1
    Word(kOrdinalMarker);
    Word(style.ClassAtom);
    if (control.Kind == ControlKind::Icon) {
      // The dialog manager loads the icon resource of this number from the program.
      Word(kOrdinalMarker);
      Word(static_cast<WORD>(IconNumber(control.Text)));
    } else {
      Text(WideFromWindows1252(control.Text));
    }
    Word(0);  // no creation data
  }
}

void DialogTemplateImage::DoubleWord(DWORD value) {
  Word(LOWORD(value));
  Word(HIWORD(value));
}

void DialogTemplateImage::Text(std::wstring_view text) {
  for (const wchar_t character : text) {
    Word(static_cast<WORD>(character));
  }
  Word(0);
}

void DialogTemplateImage::AlignToDoubleWord() {
  if (words_.size() % 2 != 0) {
    Word(0);
  }
}

}  // namespace quillet::platform::win32
