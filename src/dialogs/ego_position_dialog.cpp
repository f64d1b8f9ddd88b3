#include "dialogs/ego_position_dialog.h"

#include <string>

#include "dialogs/number_field.h"
#include "model/limits.h"
#include "model/range_messages.h"
#include "model/working_copy.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;
using resources::kIdComingFromRoom;
using resources::kIdEgoPosX;
using resources::kIdEgoPosY;
using resources::kIdIgnorePreviousRoom;

constexpr std::string_view kAddCaption = "Add Ego Position Control";
constexpr std::string_view kEditCaption = "Edit Ego Position Control";
constexpr std::int32_t kHighestEgoPositionValue = kMaxPosition;

bool IsEgoPositionValue(std::int32_t value) {
  return value >= 0 && value <= kHighestEgoPositionValue;
}

bool IsEmpty(const Window& window, int control) {
  return window.Text(control, kMaxEgoPositionDigits).empty();
}

}  // namespace

int EgoPositionDialog::RunEgoPositionDialog(platform::Ui& ui, Window& owner,
                                            EgoPositionDialogMode mode, EgoPositionItem& item) {
  mode_ = mode;
  if (mode == EgoPositionDialogMode::Edit) {
    item_ = item;
  }
  ui_ = &ui;
  const int result =
      ui.RunModal(resources::DialogTemplateById(resources::kEgoPositionDialog), *this, &owner);
  ui_ = nullptr;
  if (result == kDialogOk) {
    item = item_;
  }
  return result;
}

void EgoPositionDialog::OnInit(Window& window) {
  CentreWindowOnOwner(window);
  for (const int field : {kIdComingFromRoom, kIdEgoPosX, kIdEgoPosY}) {
    window.LimitText(field, kMaxEgoPositionDigits);
  }
  if (mode_ == EgoPositionDialogMode::Edit) {
    StartEditing(window);
    return;
  }
  // A new rule starts from the template: empty fields, the check box clear.
  window.SetCaption(kAddCaption);
  window.Enable(platform::kOkCommand, false);
}

// Each SetText below reports a text change, which brings the OK button up to date, so OK ends up
// enabled for the complete rule being edited.
void EgoPositionDialog::StartEditing(Window& window) {
  if (item_.FromRoom < 0) {
    window.Enable(kIdComingFromRoom, false);
    window.SetChecked(kIdIgnorePreviousRoom, true);
  } else {
    window.SetText(kIdComingFromRoom, std::to_string(item_.FromRoom));
    window.Enable(kIdIgnorePreviousRoom, false);
  }
  window.SetText(kIdEgoPosX, std::to_string(item_.PosX));
  window.SetText(kIdEgoPosY, std::to_string(item_.PosY));
  window.SetCaption(kEditCaption);
}

void EgoPositionDialog::OnCommand(Window& window, int control, Notification notification) {
  static constexpr platform::CommandRoute<EgoPositionDialog> kRoutes[] = {
      {kIdComingFromRoom, &EgoPositionDialog::OnRoomChanged, Notification::EditChanged},
      {kIdEgoPosX, &EgoPositionDialog::UpdateOk, Notification::EditChanged},
      {kIdEgoPosY, &EgoPositionDialog::UpdateOk, Notification::EditChanged},
      {kIdIgnorePreviousRoom, &EgoPositionDialog::OnIgnoreClicked, Notification::Clicked},
      {platform::kOkCommand, &EgoPositionDialog::OnOk, Notification::Clicked},
      {platform::kCancelCommand, &EgoPositionDialog::OnCancel, Notification::Clicked},
  };
  platform::RouteCommand(*this, kRoutes, window, control, notification);
}

// OK needs a complete rule: a previous room or the any-other-room tick, and both coordinates.
void EgoPositionDialog::UpdateOk(Window& window) {
  const bool roomGiven =
      window.Checked(kIdIgnorePreviousRoom) || !IsEmpty(window, kIdComingFromRoom);
  window.Enable(platform::kOkCommand,
                roomGiven && !IsEmpty(window, kIdEgoPosX) && !IsEmpty(window, kIdEgoPosY));
}

// A typed room and the any-other-room tick exclude each other: each disables the other.
void EgoPositionDialog::OnRoomChanged(Window& window) {
  window.Enable(kIdIgnorePreviousRoom, IsEmpty(window, kIdComingFromRoom));
  UpdateOk(window);
}

void EgoPositionDialog::OnIgnoreClicked(Window& window) {
  window.Enable(kIdComingFromRoom, !window.Checked(kIdIgnorePreviousRoom));
  UpdateOk(window);
}

void EgoPositionDialog::OnOk(Window& window) {
  if (!ReadFromRoom(window)) {
    return;
  }
  if (!ReadPosition(window, kIdEgoPosX, kEgoPosXRangeMessage, item_.PosX)) {
    return;
  }
  if (!ReadPosition(window, kIdEgoPosY, kEgoPosYRangeMessage, item_.PosY)) {
    return;
  }
  window.End(kDialogOk);
}

void EgoPositionDialog::OnCancel(Window& window) {
  window.End(kDialogCancel);
}

bool EgoPositionDialog::ReadFromRoom(Window& window) {
  const std::string text = window.Text(kIdComingFromRoom, kMaxEgoPositionDigits);
  if (text.empty()) {
    if (window.Checked(kIdIgnorePreviousRoom)) {
      item_.FromRoom = kNone;
    }
    return true;
  }
  const std::int32_t room = LeadingDigitsValue(text);
  if (!IsEgoPositionValue(room)) {
    RefuseNumber(*ui_, window, kIdComingFromRoom, kFromRoomRangeMessage);
    return false;
  }
  item_.FromRoom = room;
  return true;
}

bool EgoPositionDialog::ReadPosition(Window& window, int control, std::string_view rangeMessage,
                                     std::int32_t& position) {
  const std::string text = window.Text(control, kMaxEgoPositionDigits);
  if (text.empty()) {
    return true;
  }
  const std::int32_t value = LeadingDigitsValue(text);
  if (!IsEgoPositionValue(value)) {
    RefuseNumber(*ui_, window, control, rangeMessage);
    return false;
  }
  position = value;
  return true;
}

}  // namespace quillet
