#include "dialogs/first_room_dialog.h"

#include <string>

#include "dialogs/number_field.h"
#include "model/flags.h"
#include "model/range_messages.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;
using resources::kIdAcceptInput;
using resources::kIdStartX;
using resources::kIdStartY;
using resources::kIdStatusLineOn;

// A position is an AGI byte value, 0 to 255: three digits.
constexpr std::size_t kPositionChars = 3;

// Dialog 110 on its working instance of the record.
class FirstRoomDialog : public platform::DialogBehaviour {
 public:
  explicit FirstRoomDialog(platform::Ui& ui, FirstRoomControls& working)
      : ui_(ui), working_(working) {}

  void OnInit(Window& window) override {
    CentreWindowOnOwner(window);
    ShowPosition(window, kIdStartX, working_.StartX);
    ShowPosition(window, kIdStartY, working_.StartY);
    window.SetChecked(kIdStatusLineOn, IsOn(working_.StatusLineOn));
    window.SetChecked(kIdAcceptInput, IsOn(working_.AcceptInput));
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<FirstRoomDialog> kRoutes[] = {
        {platform::kOkCommand, &FirstRoomDialog::OnOk, Notification::Clicked},
        {platform::kCancelCommand, &FirstRoomDialog::OnCancel, Notification::Clicked},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  // No position shows as an empty field, never as "-1".
  static void ShowPosition(Window& window, int control, std::int32_t position) {
    window.LimitText(control, kPositionChars);
    if (position != kNone) {
      window.SetText(control, std::to_string(position));
    }
  }

  // Reads a position field into the working record; false (the user told, the focus in the
  // field) when it is out of range.
  bool ReadPosition(Window& window, int control, std::string_view rangeMessage,
                    std::int32_t& position) {
    const std::optional<std::int32_t> typed = ReadNumberField(window, control, kPositionChars);
    if (!typed.has_value()) {
      position = kNone;
      return true;
    }
    if (*typed < 0 || *typed > kMaxPosition) {
      RefuseNumber(ui_, window, control, rangeMessage);
      return false;
    }
    position = *typed;
    return true;
  }

  void OnOk(Window& window) {
    if (!ReadPosition(window, kIdStartX, kStartXRangeMessage, working_.StartX)) {
      return;
    }
    if (!ReadPosition(window, kIdStartY, kStartYRangeMessage, working_.StartY)) {
      return;
    }
    // Ego is placed at a start position only with both coordinates.
    if ((working_.StartX == kNone) != (working_.StartY == kNone)) {
      RefuseField(ui_, window, working_.StartX == kNone ? kIdStartX : kIdStartY,
                  kStartBothNeededMessage, "Data needed");
      return;
    }
    working_.StatusLineOn = window.Checked(kIdStatusLineOn) ? 1 : 0;
    working_.AcceptInput = window.Checked(kIdAcceptInput) ? 1 : 0;
    window.End(kDialogOk);
  }

  void OnCancel(Window& window) { window.End(kDialogCancel); }

  platform::Ui& ui_;
  FirstRoomControls& working_;
};

}  // namespace

int EditFirstRoomControls(platform::Ui& ui, Window& owner, FirstRoomControls& record) {
  static FirstRoomControls working;
  return EditThroughWorkingCopy(record, working, [&](FirstRoomControls& copy) {
    FirstRoomDialog dialog(ui, copy);
    return ui.RunModal(resources::DialogTemplateById(resources::kFirstRoomDialog), dialog, &owner);
  });
}

}  // namespace quillet
