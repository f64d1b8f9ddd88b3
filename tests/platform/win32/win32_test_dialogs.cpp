#include "win32_test_dialogs.h"

#include <cwctype>

namespace quillet::testing {

namespace {

constexpr LPARAM kAltDown = 1 << 29;

}  // namespace

OpenDialog::OpenDialog(const platform::DialogTemplate& dialog, platform::DialogBehaviour& behaviour)
    : window_(dialog, &behaviour), image_(dialog) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  if ((dialog.Style & platform::kPropertyPage) != 0) {
    host_ = CreateWindowExW(0, L"STATIC", L"page host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                            nullptr, nullptr, instance, nullptr);
  }
  window_.SetEnder([this](int) { DestroyWindow(window_.Handle()); });
  CreateDialogIndirectParamW(instance, image_.Get(), host_,
                             &platform::win32::Win32Window::DialogProc,
                             reinterpret_cast<LPARAM>(&window_));
  if (host_ != nullptr && window_.Handle() != nullptr) {
    // A page is made disabled and hidden; its sheet would enable and show it.
    EnableWindow(window_.Handle(), TRUE);
    ShowWindow(window_.Handle(), SW_SHOW);
  }
}

OpenDialog::~OpenDialog() {
  if (window_.Handle() != nullptr && IsWindow(window_.Handle())) {
    DestroyWindow(window_.Handle());
  }
  if (host_ != nullptr) {
    DestroyWindow(host_);
  }
}

std::vector<HWND> OpenDialog::Children() const {
  std::vector<HWND> children;
  for (HWND child = GetWindow(window_.Handle(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

std::wstring WindowTextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, 1024);
  return text;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  std::wstring lower = name;
  for (wchar_t& c : lower) {
    c = static_cast<wchar_t>(std::towlower(c));
  }
  return lower;
}

void PressMnemonic(HWND dialog, wchar_t letter) {
  HWND focus = GetFocus();
  MSG message{};
  message.hwnd = focus != nullptr && IsChild(dialog, focus) ? focus : dialog;
  message.message = WM_SYSCHAR;
  message.wParam = letter;
  message.lParam = kAltDown;
  IsDialogMessageW(dialog, &message);
}

}  // namespace quillet::testing
