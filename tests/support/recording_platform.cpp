#include "recording_platform.h"

#include <gtest/gtest.h>

#include "model/exceptions.h"

namespace quillet::testing {

platform::MessageAnswer RecordingMessageBoxes::ShowMessage(platform::Window* owner,
                                                           std::string_view text,
                                                           std::string_view caption,
                                                           platform::MessageButtons buttons,
                                                           platform::MessageIcon icon) {
  shown_.push_back({owner, std::string(text), std::string(caption), buttons, icon});
  if (!answers_.empty()) {
    const platform::MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (buttons != platform::MessageButtons::Ok) {
    ADD_FAILURE() << "unexpected question \"" << text << "\" (caption \"" << caption
                  << "\"): no answer was queued";
    return platform::kAnswerCancel;
  }
  return platform::kAnswerOk;
}

void PrintTo(const BoxText& box, std::ostream* out) {
  *out << '"' << box.Text << "\" / \"" << box.Caption << '"';
}

std::vector<BoxText> RecordingMessageBoxes::ShownTexts() const {
  std::vector<BoxText> texts;
  for (const ShownMessage& message : shown_) {
    texts.push_back({message.Text, message.Caption});
  }
  return texts;
}

void MemoryClipboard::PutText(std::string_view text) {
  const Fault fault = NextFault;
  NextFault = Fault::None;
  if (fault == Fault::CannotOpen) {
    throw COpenClipboardFailedException();
  }
  if (fault == Fault::CannotAllocate) {
    throw CMallocFailedException();
  }
  Text.assign(text);
  ++PutCount;
}

}  // namespace quillet::testing
