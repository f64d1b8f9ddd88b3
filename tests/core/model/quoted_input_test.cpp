#include "model/quoted_input.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

TEST(QuotedInput, LongTextsAreCutBetweenCharacters) {
  const std::string fits(kMaxQuotedInputChars, 'a');
  const std::string euro = "\xE2\x82\xAC";  // three bytes in UTF-8
  struct Case {
    std::string Text;
    std::string Quoted;
  };
  const Case cases[] = {
      {"", ""},
      {fits, fits},
      {fits + "b", fits + "..."},
      // The limit falls inside the euro sign: the whole sign goes.
      {std::string(kMaxQuotedInputChars - 1, 'a') + euro,
       std::string(kMaxQuotedInputChars - 1, 'a') + "..."},
      // 8-bit text that is no UTF-8 is cut no more than a sequence's length early.
      {std::string(kMaxQuotedInputChars + 10, '\xB0'),
       std::string(kMaxQuotedInputChars - 3, '\xB0') + "..."},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(QuotedInput(test.Text), test.Quoted) << test.Text.size();
  }
}

}  // namespace
}  // namespace quillet
