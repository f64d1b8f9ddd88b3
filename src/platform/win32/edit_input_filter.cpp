#include "platform/win32/edit_input_filter.h"

#include <commctrl.h>

#include <string_view>

#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

constexpr UINT_PTR kFilterId = 1;

bool IsLineBreak(wchar_t character) {
  return character == L'\r' || character == L'\n';
}

bool Accepts(wchar_t character, bool digitsOnly) {
  if (digitsOnly) {
    return character >= L'0' && character <= L'9';
  }
  return HasWindows1252Byte(character);
}

// A single-line edit pastes the text up to its first line break; a multi-line one all of it.
bool AcceptsPaste(std::wstring_view text, bool digitsOnly, bool multiline) {
  for (const wchar_t character : text) {
    if (IsLineBreak(character)) {
      if (!multiline) {
        return true;
      }
      continue;
    }
    if (!Accepts(character, digitsOnly)) {
      return false;
    }
  }
  return true;
}

bool ClipboardTextAccepted(HWND edit, bool digitsOnly) {
  if (!OpenClipboard(edit)) {
    return true;  // nothing to paste then; the edit finds that out itself
  }
  bool accepted = true;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
      const bool multiline = (GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE) != 0;
      accepted = AcceptsPaste(text, digitsOnly, multiline);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return accepted;
}

LRESULT CALLBACK FilterProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                            DWORD_PTR digitsOnlyFlag) {
  const bool digitsOnly = digitsOnlyFlag != 0;
  switch (message) {
    case WM_CHAR: {
      const auto character = static_cast<wchar_t>(wParam);
      // Control characters are the edit's own keys (Backspace, Ctrl+C...), not text.
      if (character >= L' ' && !Accepts(character, digitsOnly)) {
        MessageBeep(MB_OK);
        return 0;
      }
      break;
    }
    case WM_PASTE:
      if (!ClipboardTextAccepted(edit, digitsOnly)) {
        MessageBeep(MB_OK);
        return 0;
      }
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, &FilterProc, kFilterId);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void FilterEditInput(HWND edit, bool digitsOnly) {
  SetWindowSubclass(edit, &FilterProc, kFilterId, digitsOnly ? 1 : 0);
}

}  // namespace quillet::platform::win32
