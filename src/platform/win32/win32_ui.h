#pragma once

#include <windows.h>

#include "platform/ui.h"

namespace quillet::platform::win32 {

// The platform's user interface over the Windows API: every dialog from its template through
// DialogBoxIndirectParam, the options sheet through PropertySheet, MessageBox, SHBrowseForFolder
// and the display's device context. Makes ready the common controls and COM (for the folder
// browser) on this thread while it lives. Dialogs and icons come from the module given, the
// program's own.
class Win32Ui : public Ui {
 public:
  explicit Win32Ui(HINSTANCE instance);
  ~Win32Ui() override;
  Win32Ui(const Win32Ui&) = delete;
  Win32Ui& operator=(const Win32Ui&) = delete;

  MessageAnswer ShowMessage(Window* owner, std::string_view text, std::string_view caption,
                            MessageButtons buttons, MessageIcon icon) override;
  int RunModal(const DialogTemplate& dialog, DialogBehaviour& behaviour, Window* owner) override;
  int RunPropertySheet(std::string_view caption, std::span<const PropertyPage> pages,
                       Window* owner) override;
  // SHBrowseForFolder, only file-system folders, no root and no callback. A folder whose name
  // has letters outside Windows-1252, the bytes the core keeps paths in, is refused with a box
  // that says so (and none is returned): its path could not be written back as the same folder.
  // A chosen item with no file-system path gives an empty path.
  std::optional<std::string> BrowseForFolder(Window* owner, std::string_view title) override;
  Size ScreenSize() const override;
  void AppendSystemMenuEntry(Window& window, int command, std::string_view text) override;
  void SetClassIcon(Window& window, int icon) override;

  // The window handle of a window of this backend's top-level window, or null for none.
  static HWND HandleOf(Window* window);

 private:
  HINSTANCE instance_;
  bool comReady_ = false;
};

// The caption and text of the box that refuses a folder the core cannot name.
inline constexpr std::string_view kFolderNameRefusedCaption = "error";
inline constexpr std::string_view kFolderNameRefusedText =
    "The chosen folder cannot be used: its path has letters that the Quillet cannot keep "
    "(only those of the Western European character set can be kept).\n\nChoose another folder, "
    "or rename this one.";

}  // namespace quillet::platform::win32
