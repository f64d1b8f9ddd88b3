#pragma once

#include "platform/windows/windows_api.h"

#include "platform/clipboard.h"

namespace quillet::platform::win32 {

// The system clipboard. The text goes on it as CF_TEXT, exactly the bytes the generator wrote,
// in movable global memory, and as CF_UNICODETEXT read from them as Windows-1252, so that a
// program that asks for Unicode gets the same letters on a system whose code page is another.
// The clipboard is opened for a hidden window of its own: SetClipboardData needs an owner.
class Win32Clipboard : public Clipboard {
 public:
  Win32Clipboard();
  ~Win32Clipboard() override;
  Win32Clipboard(const Win32Clipboard&) = delete;
  Win32Clipboard& operator=(const Win32Clipboard&) = delete;

  void PutText(std::string_view text) override;

 private:
  HWND owner_;
};

}  // namespace quillet::platform::win32
