#pragma once

#include "platform/windows/windows_api.h"

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/win32/dialog_template_image.h"
#include "platform/win32/win32_window.h"

// Real dialogs of the Win32 backend, made by the dialog manager from the templates, for tests
// that act on them as a user would (messages to the controls) and watch what the behaviour hears.
namespace quillet::testing {

struct Heard {
  int Control;
  platform::Notification What;
  friend bool operator==(const Heard&, const Heard&) = default;
};

// A behaviour that records every notification and runs what a test gives it.
class RecordingBehaviour : public platform::DialogBehaviour {
 public:
  std::function<void(platform::Window&)> Init;
  std::function<void(platform::Window&, int, platform::Notification)> Command;
  std::function<void(platform::Window&, int)> SystemCommand;
  std::vector<Heard> Notifications;
  std::vector<int> SystemCommands;

  void OnInit(platform::Window& window) override {
    if (Init) {
      Init(window);
    }
  }
  void OnCommand(platform::Window& window, int control,
                 platform::Notification notification) override {
    Notifications.push_back({control, notification});
    if (Command) {
      Command(window, control, notification);
    }
  }
  void OnSystemCommand(platform::Window& window, int command) override {
    SystemCommands.push_back(command);
    if (SystemCommand) {
      SystemCommand(window, command);
    }
  }
};

// A dialog made without a modal loop (CreateDialogIndirectParam), so a test can act on it and
// look at it; a property page gets a window of its own to be a child of. Destroyed at the end.
class OpenDialog {
 public:
  OpenDialog(const platform::DialogTemplate& dialog, platform::DialogBehaviour& behaviour);
  ~OpenDialog();
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

  platform::win32::Win32Window& Window() { return window_; }
  HWND Handle() const { return window_.Handle(); }
  HWND Control(int id) const { return GetDlgItem(window_.Handle(), id); }
  // The dialog's child windows in the order the dialog manager made them.
  std::vector<HWND> Children() const;

 private:
  platform::win32::Win32Window window_;
  platform::win32::DialogTemplateImage image_;
  HWND host_ = nullptr;
};

std::wstring WindowTextOf(HWND window);
std::wstring ClassNameOf(HWND window);

// Presses a key in the dialog as the keyboard would (through the dialog manager): Alt+letter for
// a mnemonic, Tab, Return, Esc.
void PressMnemonic(HWND dialog, wchar_t letter);

}  // namespace quillet::testing
