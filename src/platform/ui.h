#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace quillet::platform {

// The kind of file a file chooser offers: what the files are called, the name pattern it lists
// them by, and the extension that a name typed without one gets when saving.
struct FileKind {
  std::string_view Description;  // "Room files"
  std::string_view Pattern;      // "*.toml"
  std::string_view Extension;    // "toml"
};

// What a file chooser is for: an existing file to open, or a name to save under.
enum class FileChoice { Open, Save };

// A keyboard shortcut for a system-menu entry: Ctrl and a letter, with Shift or without, or a
// function key alone (FunctionKey 1-12, Letter then unused).
struct Shortcut {
  char Letter;  // 'A' to 'Z'
  bool Shift = false;
  int FunctionKey = 0;

  static constexpr Shortcut Function(int number) { return Shortcut{0, false, number}; }
  bool IsFunctionKey() const { return FunctionKey != 0; }
  // How a menu shows it: "Ctrl+O", "Ctrl+Shift+S", "F5".
  std::string Text() const {
    std::string text = IsFunctionKey() ? "F" : Shift ? "Ctrl+Shift+" : "Ctrl+";
    if (IsFunctionKey()) {
      text.append(std::to_string(FunctionKey));
    } else {
      text.push_back(Letter);
    }
    return text;
  }
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// One page of a property sheet: its template (whose caption is the tab's title) and behaviour.
struct PropertyPage {
  const DialogTemplate* Template;
  PropertyPageBehaviour* Behaviour;
};

// The user interface as the program's behaviour uses it: modal dialogs built from templates,
// message boxes (ShowMessage, from MessageBoxes), the property sheet, the folder browser, the file
// chooser and the screen. Every call is modal and returns when the user is done; the owner, where
// there is one, is the window the new one belongs to and is centred over by its behaviour.
class Ui : public MessageBoxes {
 public:
  // Builds the dialog, calls behaviour.OnInit, shows it and routes its notifications to the
  // behaviour until the behaviour calls End; returns End's result. An owner that is a property
  // page gives the dialog the page's sheet as its owner.
  virtual int RunModal(const DialogTemplate& dialog, DialogBehaviour& behaviour, Window* owner) = 0;

  // Shows a sheet with the caption (as given, nothing added), one tab per page in order, and OK
  // and Cancel. The first page is created and shown at once. Choosing another tab asks the shown
  // page's OnKillActive first; OK asks it too and then calls OnOk on every created page. Returns
  // kOkCommand after OK, kCancelCommand after Cancel, Esc or the close box.
  virtual int RunPropertySheet(std::string_view caption, std::span<const PropertyPage> pages,
                               Window* owner) = 0;

  // Lets the user choose a file-system folder; none when the user cancels. The path is the file
  // system's own bytes, without a trailing separator unless it is the root; it may be longer than
  // any limit of the caller's. The chooser opens in startFolder when that is a folder, else in the
  // user's home folder, never in the current folder (which may be anyone's, the program's own
  // sources included); a chooser that shows the whole folder tree from its root may ignore it.
  virtual std::optional<std::string> BrowseForFolder(Window* owner, std::string_view title,
                                                     std::string_view startFolder) = 0;

  // Lets the user choose a file of this kind: an existing one to open, or a name to save under
  // (the chooser itself asks before an existing file is replaced, and adds the kind's extension to
  // a name typed without one). It starts in the folder of startPath, proposing its file name when
  // saving; an empty startPath leaves the start to the chooser. None when the user cancels. The
  // path is the file system's own bytes.
  virtual std::optional<std::string> ChooseFile(Window* owner, FileChoice choice,
                                                std::string_view title, const FileKind& kind,
                                                std::string_view startPath) = 0;

  // The primary display's size in pixels, for centring on the screen.
  virtual Size ScreenSize() const = 0;

  // Adds an entry to the end of the window's system menu. Choosing it calls the behaviour's
  // OnSystemCommand with the command. With a shortcut, pressing those keys anywhere in the window
  // chooses it too, and the menu shows them beside the text. (Where the window manager keeps its
  // own menu, the entries appear in the window's context menu and on F1.) Command numbers are
  // multiples of 16 from 16 on, as the system menu needs, apart from the About entry's 1.
  virtual void AppendSystemMenuEntry(Window& window, int command, std::string_view text,
                                     std::optional<Shortcut> shortcut) = 0;
  // Adds a separator line to the end of the window's system menu.
  virtual void AppendSystemMenuSeparator(Window& window) = 0;

  // Shows the file in the program the system opens files of its kind with (a text viewer for
  // a README); returns at once. False when no such program could be started.
  virtual bool OpenInViewer(const std::string& path) = 0;

  // Makes the icon with this resource number the icon of the window and of the program.
  virtual void SetClassIcon(Window& window, int icon) = 0;
};

}  // namespace quillet::platform
