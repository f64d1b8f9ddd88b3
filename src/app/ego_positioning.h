#pragma once

#include "model/ego_position_list.h"
#include "platform/ui.h"

namespace quillet {

// The main window's ego positioning: the list box 1010 showing the list, and the buttons Add
// (1021), Edit (1022), Delete (1023) and Delete All (1024), which keep list and list box in step
// and open the Ego Position Control dialog (102). The main window routes those controls here.
class EgoPositionCommands {
 public:
  EgoPositionCommands(platform::Ui& ui, EgoPositionList& list) : ui_(ui), list_(list) {}

  void OnAdd(platform::Window& mainWindow);
  void OnEdit(platform::Window& mainWindow);
  void OnDelete(platform::Window& mainWindow);
  void OnDeleteAll(platform::Window& mainWindow);
  // Selection changes and double clicks of the list box.
  void OnListNotification(platform::Window& mainWindow, platform::Notification notification);

 private:
  platform::Ui& ui_;
  EgoPositionList& list_;
};

}  // namespace quillet
