#include "generate/main_window_browse.h"

#include <optional>
#include <string>

#include "generate/main_window_boxes.h"
#include "model/limits.h"
#include "platform/files.h"
#include "resources/dialog_templates.h"

namespace quillet {

void BrowseForGameFolder(platform::Ui& ui, platform::Window& mainWindow) {
  // The chooser starts in the game folder the window holds (the last one, after start-up).
  std::optional<std::string> chosen =
      ui.BrowseForFolder(&mainWindow, kBrowseForGameFolderTitle,
                         mainWindow.Text(resources::kIdGamePath, kMaxPathChars));
  if (!chosen) {
    return;
  }
  std::string path = std::move(*chosen);
  if (!path.empty() && path.back() != platform::kPathSeparator) {
    path += platform::kPathSeparator;
  }
  // A path that does not fit would be cut and name another folder; an empty one names none.
  if (path.empty() || path.size() > kMaxPathChars) {
    ShowMainWindowMessage(ui, mainWindow, kGamePathErrorText, kGamePathErrorCaption);
    return;
  }
  mainWindow.SetText(resources::kIdGamePath, path);
}

}  // namespace quillet
