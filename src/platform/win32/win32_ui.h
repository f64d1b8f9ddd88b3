#pragma once

#include "platform/windows/windows_api.h"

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
  // SHBrowseForFolder, only file-system folders, no root and no callback; a chosen item with no
  // file-system path gives an empty path. Here and in ChooseFile a path whose letters are not all
  // in Windows-1252, the bytes the core keeps paths in, is refused with a box that says so, and
  // none is returned: the core could not name that folder or file again.
  std::optional<std::string> BrowseForFolder(Window* owner, std::string_view title,
                                             std::string_view startFolder) override;
  // GetOpenFileName or GetSaveFileName; the current folder stays as it was.
  std::optional<std::string> ChooseFile(Window* owner, FileChoice choice, std::string_view title,
                                        const FileKind& kind, std::string_view startPath) override;
  Size ScreenSize() const override;
  void AppendSystemMenuEntry(Window& window, int command, std::string_view text,
                             std::optional<Shortcut> shortcut) override;
  void AppendSystemMenuSeparator(Window& window) override;
  bool OpenInViewer(const std::string& path) override;
  void SetClassIcon(Window& window, int icon) override;

  // The window handle of a window of this backend's top-level window, or null for none.
  static HWND HandleOf(Window* window);

 private:
  std::optional<std::string> Accepted(Window* owner, struct ChosenPath chosen);

  HINSTANCE instance_;
  bool comReady_ = false;
  // Watches the keys of the dialogs' modal loops for the system menus' shortcuts.
  HHOOK shortcutWatch_ = nullptr;
};

// The caption and text of the box that refuses a folder the core cannot name.
inline constexpr std::string_view kPathRefusedCaption = "error";
inline constexpr std::string_view kPathRefusedText =
    "The chosen folder or file cannot be used: its path has letters that the Quillet cannot "
    "keep (only those of the Western European character set).\n\nChoose another one, or "
    "rename it.";

}  // namespace quillet::platform::win32
