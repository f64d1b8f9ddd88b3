#pragma once

#include "platform/dialog_behaviour.h"

namespace quillet::testing {

// Stands in for a dialog's owner (the main window, say) that does nothing itself.
class IdleWindow : public platform::DialogBehaviour {
 public:
  void OnCommand(platform::Window&, int, platform::Notification) override {}
};

}  // namespace quillet::testing
