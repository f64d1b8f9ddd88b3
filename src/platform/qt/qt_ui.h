#pragma once

#include "platform/qt/icons.h"
#include "platform/ui.h"

class QWidget;

namespace quillet::platform::qt {

// The platform's user interface over Qt 6 Widgets. Needs a QApplication; pins the dialog fonts
// when made. Windows it creates belong to the owner given (a page's owner is its sheet), and
// icons come from the source given here.
class QtUi : public Ui {
 public:
  explicit QtUi(IconSource icons = {});

  MessageAnswer ShowMessage(Window* owner, std::string_view text, std::string_view caption,
                            MessageButtons buttons, MessageIcon icon) override;
  int RunModal(const DialogTemplate& dialog, DialogBehaviour& behaviour, Window* owner) override;
  int RunPropertySheet(std::string_view caption, std::span<const PropertyPage> pages,
                       Window* owner) override;
  std::optional<std::string> BrowseForFolder(Window* owner, std::string_view title,
                                             std::string_view startFolder) override;
  std::optional<std::string> ChooseFile(Window* owner, FileChoice choice, std::string_view title,
                                        const FileKind& kind, std::string_view startPath) override;
  Size ScreenSize() const override;
  void AppendSystemMenuEntry(Window& window, int command, std::string_view text,
                             std::optional<Shortcut> shortcut) override;
  void AppendSystemMenuSeparator(Window& window) override;
  bool OpenInViewer(const std::string& path) override;
  void SetClassIcon(Window& window, int icon) override;

  const IconSource& Icons() const { return icons_; }

  // The widget a window of this backend is drawn in (its top-level window), or null for none or a
  // window of another backend.
  static QWidget* WidgetOf(Window* window);

 private:
  IconSource icons_;
};

}  // namespace quillet::platform::qt
