/*
 * Tests the functions that count, escape and strip double quotes in a text. A quote is escaped
 * when an odd number of backslashes stands directly before it, and unescaped when that number is
 * even or zero. Each table row gives a text with both counts and the outcome of three rewrites;
 * the other tests cover the length limit and a backslash at the end.
 */
#include "model/quote_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quillet {
namespace {

// Q stands for a double quote and B for a backslash, so the cases read like the rule's examples.
std::string Text(std::string_view pattern) {
  std::string text(pattern);
  for (char& c : text) {
    c = c == 'Q' ? '"' : c == 'B' ? '\\' : c;
  }
  return text;
}

// In aBQQ the first quote has a backslash and is escaped, while the second has none directly
// before it. The counts are therefore 1 and 1, escaping adds one backslash, and removal takes only
// the last quote.
struct QuoteCase {
  std::string_view text;
  int unescaped;
  int escaped;
  std::string_view escapedForm;     // EscapeUnescapedQuotes
  std::string_view withoutQuotes;   // RemoveUnescapedQuotes
  std::string_view withoutEscapes;  // RemoveQuoteEscapes
};

void PrintTo(const QuoteCase& c, std::ostream* out) {
  *out << c.text;
}

class QuoteRules : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteRules, CountAndRewriteByTheEscapeRule) {
  const QuoteCase& c = GetParam();
  const std::string text = Text(c.text);
  EXPECT_EQ(CountUnescapedQuotes(text), c.unescaped);
  EXPECT_EQ(CountEscapedQuotes(text), c.escaped);

  std::string escaped = text;
  EXPECT_TRUE(EscapeUnescapedQuotes(escaped));
  EXPECT_EQ(escaped, Text(c.escapedForm));
  EXPECT_EQ(CountUnescapedQuotes(escaped), 0);

  std::string removed = text;
  RemoveUnescapedQuotes(removed);
  EXPECT_EQ(removed, Text(c.withoutQuotes));

  // One backslash goes from before each escaped quote, so aBBBQb becomes aBBQb, whose quote then
  // counts as unescaped.
  std::string unescaped = text;
  RemoveQuoteEscapes(unescaped);
  EXPECT_EQ(unescaped, Text(c.withoutEscapes));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, QuoteRules,
    ::testing::Values(QuoteCase{"aQbQ", 2, 0, "aBQbBQ", "ab", "aQbQ"},
                      QuoteCase{"aBQb", 0, 1, "aBQb", "aBQb", "aQb"},
                      QuoteCase{"aBBQb", 1, 0, "aBBBQb", "aBBb", "aBBQb"},
                      QuoteCase{"aBBBQb", 0, 1, "aBBBQb", "aBBBQb", "aBBQb"},
                      QuoteCase{"aBQQ", 1, 1, "aBQBQ", "aBQ", "aQQ"},
                      // quotes next to each other, at the ends, and a trailing backslash
                      QuoteCase{"QQ", 2, 0, "BQBQ", "", "QQ"},
                      QuoteCase{"BQBQ", 0, 2, "BQBQ", "BQBQ", "QQ"},
                      QuoteCase{"abB", 0, 0, "abB", "abB", "abB"},
                      QuoteCase{"BBBB", 0, 0, "BBBB", "BBBB", "BBBB"},
                      QuoteCase{"", 0, 0, "", "", ""}));

TEST(QuoteRules, EscapingStaysWithin255Characters) {
  // 250 characters with 5 quotes fit escaped; with 6 the result would pass 255 and is refused.
  std::string five = std::string(245, 'a') + "\"\"\"\"\"";
  ASSERT_EQ(five.size(), 250u);
  EXPECT_TRUE(EscapeUnescapedQuotes(five));
  EXPECT_EQ(five.size(), 255u);

  // A refusal has to leave the text as it was, not partly escaped; 244 letters, 6 quotes and 6
  // backslashes would make 256.
  const std::string sixOriginal = std::string(244, 'a') + "\"\"\"\"\"\"";
  std::string six = sixOriginal;
  EXPECT_FALSE(EscapeUnescapedQuotes(six));
  EXPECT_EQ(six, sixOriginal);
}

// The number of backslashes at the end decides: with 1 or 3 one is left unpaired, while 2 pair up.
// In aBQ the last character is the quote, so no backslash trails.
TEST(QuoteRules, LoneTrailingBackslash) {
  EXPECT_TRUE(EndsWithLoneBackslash(Text("abB")));
  EXPECT_TRUE(EndsWithLoneBackslash(Text("BBB")));
  EXPECT_FALSE(EndsWithLoneBackslash(Text("abBB")));
  EXPECT_FALSE(EndsWithLoneBackslash(Text("aBQ")));
  EXPECT_FALSE(EndsWithLoneBackslash(""));
}

}  // namespace
}  // namespace quillet
