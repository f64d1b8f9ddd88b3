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
