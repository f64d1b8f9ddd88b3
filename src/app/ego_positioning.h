#pragma once

#include <string>

#include "dialogs/ego_position_dialog.h"
#include "model/ego_position_list.h"
#include "platform/ui.h"

namespace quillet {

// The main window's ego positioning: the list box 1010 showing the list, and the buttons Add
// (1021), Edit (1022), Delete (1023) and Delete All (1024), which keep list and list box in step
// and open the Ego Position Control dialog (102). The main window routes those controls here.
//
// The list box holds one line per rule: the room rules first, in list order, then the
// any-other-room rule, when there is one, at line GetCount.
class EgoPositionCommands {
 public:
  EgoPositionCommands(platform::Ui& ui, EgoPositionList& list) : ui_(ui), list_(list) {}

  void OnAdd(platform::Window& mainWindow);
  void OnEdit(platform::Window& mainWindow);
  void OnDelete(platform::Window& mainWindow);
  void OnDeleteAll(platform::Window& mainWindow);
  // Selection changes and double clicks of the list box.
  void OnListNotification(platform::Window& mainWindow, platform::Notification notification);

  // Enables or disables Edit, Delete or Delete All. A focused button first hands the keyboard
  // focus to Generate, so that disabling it never leaves the window without a focus.
  static void SetListButtonEnabled(platform::Window& mainWindow, int button, bool enable);

  // The list box line of a room rule and of the any-other-room rule.
  static std::string RoomRuleLine(const EgoPositionItem& item);
  static std::string AnyOtherRoomLine(const EgoPositionItem& item);

 private:
  bool IsAnyOtherRoomLine(int line) const;
  void EditAnyOtherRoomRule(platform::Window& mainWindow, int line);
  void EditRoomRule(platform::Window& mainWindow, int line);
  bool MakeWayForNewAnyOtherRoomRule(platform::Window& mainWindow);
  bool ConfirmDelete(platform::Window& mainWindow, const std::string& text);
  void ReplaceLine(platform::Window& mainWindow, int line, const std::string& text);
  void SetEditAndDeleteButtons(platform::Window& mainWindow, bool enable);
  void DisableListButtons(platform::Window& mainWindow);

  platform::Ui& ui_;
  EgoPositionList& list_;
  EgoPositionDialog dialog_;
};

}  // namespace quillet
