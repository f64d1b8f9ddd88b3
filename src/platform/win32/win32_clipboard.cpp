#include "platform/win32/win32_clipboard.h"

#include <cstring>
#include <string>

#include "model/exceptions.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

// Movable global memory holding the bytes and a terminating zero of their width; null when it
// cannot be had.
HGLOBAL GlobalCopy(const void* data, std::size_t size, std::size_t terminator) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size + terminator);
  if (memory == nullptr) {
    return nullptr;
  }
  void* target = GlobalLock(memory);
  if (target == nullptr) {
    GlobalFree(memory);
    return nullptr;
  }
  std::memcpy(target, data, size);
  std::memset(static_cast<char*>(target) + size, 0, terminator);
  GlobalUnlock(memory);
  return memory;
}

// Hands the memory to the clipboard, which owns it from then on; frees it when refused.
bool Put(UINT format, HGLOBAL memory) {
  if (SetClipboardData(format, memory) == nullptr) {
    GlobalFree(memory);
    return false;
  }
  return true;
}

}  // namespace

Win32Clipboard::Win32Clipboard()
    : owner_(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleW(nullptr), nullptr)) {}

Win32Clipboard::~Win32Clipboard() {
  if (owner_ != nullptr) {
    DestroyWindow(owner_);
  }
}

void Win32Clipboard::PutText(std::string_view text) {
  const std::wstring wide = WideFromWindows1252(text);
  HGLOBAL bytes = GlobalCopy(text.data(), text.size(), sizeof(char));
  HGLOBAL characters =
      bytes == nullptr ? nullptr
                       : GlobalCopy(wide.data(), wide.size() * sizeof(wchar_t), sizeof(wchar_t));
  if (characters == nullptr) {
    if (bytes != nullptr) {
      GlobalFree(bytes);
    }
    throw CMallocFailedException();
  }
  if (!OpenClipboard(owner_)) {
    GlobalFree(bytes);
    GlobalFree(characters);
    throw COpenClipboardFailedException();
  }
  EmptyClipboard();
  const bool putBytes = Put(CF_TEXT, bytes);
  const bool putCharacters = Put(CF_UNICODETEXT, characters);
  CloseClipboard();
  if (!putBytes && !putCharacters) {
    throw COpenClipboardFailedException();
  }
}

}  // namespace quillet::platform::win32
