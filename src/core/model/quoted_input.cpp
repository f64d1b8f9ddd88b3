#include "model/quoted_input.h"

namespace quillet {

std::string QuotedInput(std::string_view text) {
  if (text.size() <= kMaxQuotedInputChars) {
    return std::string(text);
  }
  // Back off continuation bytes, so that the cut falls between two UTF-8 sequences; at most as
  // many as one sequence has, since 8-bit text that is no UTF-8 may hold such bytes anywhere.
  constexpr unsigned char kContinuationMask = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  constexpr std::size_t kMaxContinuationBytes = 3;
  std::size_t cut = kMaxQuotedInputChars;
  while (cut > kMaxQuotedInputChars - kMaxContinuationBytes &&
         (static_cast<unsigned char>(text[cut]) & kContinuationMask) == kContinuation) {
    --cut;
  }
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace quillet
