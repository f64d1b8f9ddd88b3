#include "dialogs/play_room_dialog.h"

#include <string>

#include "dialogs/number_field.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;
using resources::kIdPlayFromRoom;

// A room number is an AGI byte value: three digits.
constexpr std::size_t kRoomChars = 3;
constexpr int kHighestRoom = 255;

class PlayRoomDialog : public platform::DialogBehaviour {
 public:
  PlayRoomDialog(platform::Ui& ui, int fromRoom) : ui_(ui), fromRoom_(fromRoom) {}

  void OnInit(Window& window) override {
    CentreWindowOnOwner(window);
    window.LimitText(kIdPlayFromRoom, kRoomChars);
    window.SetText(kIdPlayFromRoom, std::to_string(fromRoom_));
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<PlayRoomDialog> kRoutes[] = {
        {platform::kOkCommand, &PlayRoomDialog::OnOk, Notification::Clicked},
        {platform::kCancelCommand, &PlayRoomDialog::OnCancel, Notification::Clicked},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

  int FromRoom() const { return fromRoom_; }

 private:
  void OnOk(Window& window) {
    const std::optional<std::int32_t> typed = ReadNumberField(window, kIdPlayFromRoom, kRoomChars);
    if (!typed || *typed < 0 || *typed > kHighestRoom) {
      RefuseNumber(ui_, window, kIdPlayFromRoom, kPlayFromRoomRangeMessage);
      return;
    }
    fromRoom_ = *typed;
    window.End(kDialogOk);
  }

  void OnCancel(Window& window) { window.End(kDialogCancel); }

  platform::Ui& ui_;
  int fromRoom_;
};

}  // namespace

std::optional<int> AskPlayFromRoom(platform::Ui& ui, Window& owner, int fromRoom) {
  PlayRoomDialog dialog(ui, fromRoom);
  if (ui.RunModal(resources::DialogTemplateById(resources::kPlayRoomDialog), dialog, &owner) !=
      kDialogOk) {
    return std::nullopt;
  }
  return dialog.FromRoom();
}

}  // namespace quillet
