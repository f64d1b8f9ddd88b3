#include "platform/win32/win32_ui.h"

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/dialog_template_image.h"
#include "platform/win32/file_chooser.h"
#include "platform/win32/property_sheet.h"
#include "platform/win32/win32_window.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

UINT ButtonsOf(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MB_OK;
    case MessageButtons::OkCancel:
      return MB_OKCANCEL;
    case MessageButtons::YesNo:
      return MB_YESNO;
    case MessageButtons::YesNoCancel:
      return MB_YESNOCANCEL;
  }
  return MB_OK;
}

UINT IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return 0;
    case MessageIcon::Information:
      return MB_ICONINFORMATION;
    case MessageIcon::Question:
      return MB_ICONQUESTION;
    case MessageIcon::Warning:
      return MB_ICONWARNING;
    case MessageIcon::Error:
      return MB_ICONERROR;
  }
  return 0;
}

MessageAnswer AnswerOf(int pressed, MessageButtons buttons) {
  switch (pressed) {
    case IDOK:
      return kAnswerOk;
    case IDYES:
      return kAnswerYes;
    case IDNO:
      return kAnswerNo;
    case IDCANCEL:
      return kAnswerCancel;
    default:
      // The box could not be shown: what closing it would have meant.
      return buttons == MessageButtons::YesNo ? kAnswerNo
             : buttons == MessageButtons::Ok  ? kAnswerOk
                                              : kAnswerCancel;
  }
}

bool IsDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

// A dialog's modal loop takes no accelerator table: its key presses come here first, and one that
// is a system-menu shortcut of the dialog it is meant for chooses that entry instead.
LRESULT CALLBACK WatchShortcuts(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN) {
    const HWND dialog = GetAncestor(message->hwnd, GA_ROOT);
    if (Win32Window* window = Win32Window::WithShortcuts(dialog)) {
      if (const std::optional<int> command =
              window->SystemCommandFor(message->wParam, IsDown(VK_CONTROL), IsDown(VK_SHIFT))) {
        SendMessageW(dialog, WM_SYSCOMMAND, static_cast<WPARAM>(*command), 0);
        return TRUE;
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

Win32Ui::Win32Ui(HINSTANCE instance) : instance_(instance) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  // The folder browser is a shell object: it needs COM in a single-threaded apartment.
  comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
  shortcutWatch_ = SetWindowsHookExW(WH_MSGFILTER, &WatchShortcuts, nullptr, GetCurrentThreadId());
}

Win32Ui::~Win32Ui() {
  if (shortcutWatch_ != nullptr) {
    UnhookWindowsHookEx(shortcutWatch_);
  }
  if (comReady_) {
    CoUninitialize();
  }
}

HWND Win32Ui::HandleOf(Window* window) {
  if (window == nullptr) {
    return nullptr;
  }
  auto* topLevel = dynamic_cast<Win32Window*>(&window->TopLevel());
  return topLevel == nullptr ? nullptr : topLevel->Handle();
}

MessageAnswer Win32Ui::ShowMessage(Window* owner, std::string_view text, std::string_view caption,
                                   MessageButtons buttons, MessageIcon icon) {
  const HWND ownerHandle = HandleOf(owner);
  // A box without an owner still keeps the program's windows from taking input meanwhile, so that
  // no command can start while a report of the last one is open.
  const UINT modality = ownerHandle == nullptr ? MB_TASKMODAL : MB_APPLMODAL;
  const int pressed = MessageBoxW(ownerHandle, WideFromWindows1252(text).c_str(),
                                  WideFromWindows1252(caption).c_str(),
                                  ButtonsOf(buttons) | IconOf(icon) | modality);
  return AnswerOf(pressed, buttons);
}

int Win32Ui::RunModal(const DialogTemplate& dialog, DialogBehaviour& behaviour, Window* owner) {
  Win32Window window(dialog, &behaviour);
  window.SetOwner(owner == nullptr ? nullptr : &owner->TopLevel());
  window.SetEnder([&window](int result) { EndDialog(window.Handle(), result); });
  const DialogTemplateImage image(dialog);
  const INT_PTR result =
      DialogBoxIndirectParamW(instance_, image.Get(), HandleOf(owner), &Win32Window::DialogProc,
                              reinterpret_cast<LPARAM>(&window));
  // -1 when the dialog could not be made: the dialog manager's failure result.
  return window.Ended() ? window.Result() : static_cast<int>(result);
}

int Win32Ui::RunPropertySheet(std::string_view caption, std::span<const PropertyPage> pages,
                              Window* owner) {
  return win32::RunPropertySheet(instance_, caption, pages, owner);
}

std::optional<std::string> Win32Ui::Accepted(Window* owner, ChosenPath chosen) {
  if (chosen.Unnameable) {
    ShowMessage(owner, kPathRefusedText, kPathRefusedCaption, MessageButtons::Ok,
                MessageIcon::None);
    return std::nullopt;
  }
  return std::move(chosen.Path);
}

// The shell's browser shows the folder tree from the desktop down, so no start folder is set.
std::optional<std::string> Win32Ui::BrowseForFolder(Window* owner, std::string_view title,
                                                    std::string_view /*startFolder*/) {
  return Accepted(owner, ChooseFolder(HandleOf(owner), title));
}

std::optional<std::string> Win32Ui::ChooseFile(Window* owner, FileChoice choice,
                                               std::string_view title, const FileKind& kind,
                                               std::string_view startPath) {
  return Accepted(owner, ChooseFileName(HandleOf(owner), choice, title, kind, startPath));
}

Size Win32Ui::ScreenSize() const {
  HDC display = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  if (display == nullptr) {
    return {0, 0};
  }
  const Size size{GetDeviceCaps(display, HORZRES), GetDeviceCaps(display, VERTRES)};
  DeleteDC(display);
  return size;
}

void Win32Ui::AppendSystemMenuEntry(Window& window, int command, std::string_view text,
                                    std::optional<Shortcut> shortcut) {
  if (auto* win32Window = dynamic_cast<Win32Window*>(&window)) {
    win32Window->AppendSystemMenuEntry(command, text, shortcut);
  }
}

void Win32Ui::AppendSystemMenuSeparator(Window& window) {
  if (auto* win32Window = dynamic_cast<Win32Window*>(&window)) {
    win32Window->AppendSystemMenuSeparator();
  }
}

// The shell's "open" verb: Notepad, or whatever the user chose, for a README.txt. A system with
// no program registered for the file's kind still has Notepad, which shows any text.
bool Win32Ui::OpenInViewer(const std::string& path) {
  const std::wstring file = WideFromWindows1252(path);
  const auto opened = [](const wchar_t* what, const wchar_t* argument) {
    // Values up to 32 are the shell's error codes.
    return reinterpret_cast<INT_PTR>(
               ShellExecuteW(nullptr, L"open", what, argument, nullptr, SW_SHOWNORMAL)) > 32;
  };
  return opened(file.c_str(), nullptr) || opened(L"notepad.exe", (L"\"" + file + L"\"").c_str());
}

void Win32Ui::SetClassIcon(Window& window, int icon) {
  const HWND handle = HandleOf(&window);
  if (handle == nullptr) {
    return;
  }
  const auto load = [&](int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(icon), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_SHARED));
  };
  const HICON big = load(SM_CXICON, SM_CYICON);
  const HICON small = load(SM_CXSMICON, SM_CYSMICON);
  if (big == nullptr) {
    return;
  }
  // The class's icon, as the caption and task bar take it, and the window's own for systems that
  // ask the window first.
  SetClassLongPtrW(handle, GCLP_HICON, reinterpret_cast<LONG_PTR>(big));
  SendMessageW(handle, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  if (small != nullptr) {
    SetClassLongPtrW(handle, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(small));
    SendMessageW(handle, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  }
}

}  // namespace quillet::platform::win32
