#pragma once

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/message_box.h"

namespace quillet::testing {

// One message box as the user saw it.
struct ShownMessage {
  const platform::Window* Owner;
  std::string Text;
  std::string Caption;
  platform::MessageButtons Buttons;
  platform::MessageIcon Icon;
};

// A box's text and caption, the two things most tests compare.
struct BoxText {
  std::string Text;
  std::string Caption;
  friend bool operator==(const BoxText&, const BoxText&) = default;
};
void PrintTo(const BoxText& box, std::ostream* out);

// Message boxes for core tests: records every box and answers from a queue the test filled. A
// box with no answer queued is answered OK when it only has an OK button, and otherwise fails
// the test, so a question nobody expected never passes unnoticed.
class RecordingMessageBoxes : public platform::MessageBoxes {
 public:
  platform::MessageAnswer ShowMessage(platform::Window* owner, std::string_view text,
                                      std::string_view caption, platform::MessageButtons buttons,
                                      platform::MessageIcon icon) override;

  void Answer(platform::MessageAnswer answer) { answers_.push_back(answer); }
  const std::vector<ShownMessage>& Shown() const { return shown_; }
  std::vector<BoxText> ShownTexts() const;
  bool AllAnswersUsed() const { return answers_.empty(); }

 private:
  std::vector<ShownMessage> shown_;
  std::deque<platform::MessageAnswer> answers_;
};

// A clipboard in memory; it can be told to fail the way the system clipboard can.
class MemoryClipboard : public platform::Clipboard {
 public:
  enum class Fault { None, CannotOpen, CannotAllocate };

  void PutText(std::string_view text) override;

  std::string Text;
  int PutCount = 0;
  Fault NextFault = Fault::None;
};

}  // namespace quillet::testing
