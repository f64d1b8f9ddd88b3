#pragma once

#include "platform/windows/windows_api.h"

namespace quillet::platform::win32 {

// Lets the user put into an edit only what the core can keep: characters that have a byte in
// Windows-1252 and, in a digits-only edit, digits. A typed character outside those is refused
// with a beep (the system's digits-only style does the same for typed letters), and so is a
// paste whose text holds one: the text the user sees is always the text the core gets. Code's
// own texts (WM_SETTEXT) pass unchecked.
void FilterEditInput(HWND edit, bool digitsOnly);

}  // namespace quillet::platform::win32
