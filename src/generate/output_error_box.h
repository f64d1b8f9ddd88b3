#pragma once

#include <string_view>

#include "platform/message_box.h"

namespace quillet {

// An output step that fails tells it in a box with no owner window, caption "error" and OK only;
// the caller goes on with the other output.
inline constexpr std::string_view kOutputErrorCaption = "error";

inline void ShowOutputError(platform::MessageBoxes& boxes, std::string_view text) {
  boxes.ShowMessage(nullptr, text, kOutputErrorCaption, platform::MessageButtons::Ok,
                    platform::MessageIcon::None);
}

}  // namespace quillet
