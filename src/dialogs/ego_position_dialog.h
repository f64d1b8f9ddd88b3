#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/ego_position_list.h"
#include "platform/dialog_behaviour.h"
#include "platform/ui.h"

namespace quillet {

// Whether the Ego Position Control dialog enters a new rule or changes an existing one.
enum class EgoPositionDialogMode : int { Add = 0, Edit = 1 };

// The room number and both coordinates are typed as at most three digits.
inline constexpr std::size_t kMaxEgoPositionDigits = 3;

// The Ego Position Control dialog (102): one rule of the ego position list, either for a previous
// room or, with "I&gnore ego's previous room" ticked, for any other room, and ego's x and y.
// The ego positioning commands keep one instance for the whole run; its mode and the item it
// carries stay between openings.
class EgoPositionDialog : public platform::DialogBehaviour {
 public:
  // Opens the dialog over owner. Edit starts from item's values. Returns kDialogOk, after which
  // item holds the rule entered (FromRoom -1 for any other room), or kDialogCancel, leaving item
  // as it was.
  int RunEgoPositionDialog(platform::Ui& ui, platform::Window& owner, EgoPositionDialogMode mode,
                           EgoPositionItem& item);

  void OnInit(platform::Window& window) override;
  void OnCommand(platform::Window& window, int control,
                 platform::Notification notification) override;

 private:
  void StartEditing(platform::Window& window);
  void UpdateOk(platform::Window& window);
  void OnRoomChanged(platform::Window& window);
  void OnIgnoreClicked(platform::Window& window);
  void OnOk(platform::Window& window);
  void OnCancel(platform::Window& window);
  bool ReadFromRoom(platform::Window& window);
  bool ReadPosition(platform::Window& window, int control, std::string_view rangeMessage,
                    std::int32_t& position);

  EgoPositionDialogMode mode_ = EgoPositionDialogMode::Add;
  EgoPositionItem item_;
  platform::Ui* ui_ = nullptr;  // while the dialog is open
};

}  // namespace quillet
