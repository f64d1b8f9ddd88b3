#pragma once

#include <string_view>

namespace quillet::platform {

class Window;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Error };

// What the user pressed; the numbers are those the dialog behaviour compares against.
enum MessageAnswer : int {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 6,
  kAnswerNo = 7,
};

// Modal message boxes. The owner is the window the box belongs to, or nullptr for none (the
// generators' output errors and the settings' save errors have no owner).
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual MessageAnswer ShowMessage(Window* owner, std::string_view text, std::string_view caption,
                                    MessageButtons buttons = MessageButtons::Ok,
                                    MessageIcon icon = MessageIcon::None) = 0;
};

}  // namespace quillet::platform
