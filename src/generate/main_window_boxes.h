#pragma once

#include <string_view>

#include "platform/message_box.h"
#include "platform/window.h"

namespace quillet {

// The main window's message boxes: owned by it, no icon.

// An OK box; the caption is "Error" unless the message has its own.
inline void ShowMainWindowMessage(platform::MessageBoxes& boxes, platform::Window& mainWindow,
                                  std::string_view text, std::string_view caption = "Error") {
  boxes.ShowMessage(&mainWindow, text, caption, platform::MessageButtons::Ok,
                    platform::MessageIcon::None);
}

// A Yes/No question; true for Yes.
inline bool AskMainWindowQuestion(platform::MessageBoxes& boxes, platform::Window& mainWindow,
                                  std::string_view text, std::string_view caption) {
  return boxes.ShowMessage(&mainWindow, text, caption, platform::MessageButtons::YesNo,
                           platform::MessageIcon::None) == platform::kAnswerYes;
}

}  // namespace quillet
