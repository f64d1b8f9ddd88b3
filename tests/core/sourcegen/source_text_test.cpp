/*
 * Checks SourceText, the writer that collects generated source, one kind of output at a time:
 * indentation, condition lines with their brace, one-line comments and header comments. Each
 * parameterised test builds a SourceText from GeneratorOptions, makes its append calls and
 * compares the whole of Text() with the expected string. Option values outside the known range are
 * part of the tables, because the writer has to fall back to a default or a limit for them. The
 * final test lets the text outgrow its initial reserve.
 */
#include "sourcegen/source_text.h"

#include <gtest/gtest.h>

#include <string>

#include "source_test_util.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::Crlf;
using testing::GoldenBytes;

// Sets just the three layout options and leaves the others at their defaults. Values are passed on
// unchecked, so that tests can hand over counts and styles that are out of range.
GeneratorOptions Layout(std::int32_t tabsOrSpaces, std::int32_t indenterCount,
                        std::int32_t curlyBraceStyle = kBraceOnNextLine) {
  GeneratorOptions options;
  options.TabsOrSpaces = tabsOrSpaces;
  options.IndenterCount = indenterCount;
  options.CurlyBraceStyle = curlyBraceStyle;
  return options;
}

struct IndentCase {
  std::int32_t TabsOrSpaces;
  std::int32_t IndenterCount;
  std::string Unit;

  friend void PrintTo(const IndentCase& c, std::ostream* os) {
    *os << "tabs " << c.TabsOrSpaces << ", count " << c.IndenterCount;
  }
};

class IndentUnitTest : public ::testing::TestWithParam<IndentCase> {};

TEST_P(IndentUnitTest, UnitIsRepeatedOncePerLevel) {
  const IndentCase& c = GetParam();
  SourceText out(Layout(c.TabsOrSpaces, c.IndenterCount));
  EXPECT_EQ(out.IndentUnit(), c.Unit);
  // Level 0 and negative levels add nothing, which the empty text below confirms before the real
  // indentation is appended.
  out.AppendIndent(0);
  out.AppendIndent(-2);
  EXPECT_EQ(out.Text(), "");
  out.AppendIndent(3);
  // The unit is compared as a whole, so a count of 2 gives six spaces at level 3 and a count of 0
  // still gives nothing.
  EXPECT_EQ(out.Text(), c.Unit + c.Unit + c.Unit);
}

// 31 and 32 give the same unit, which fixes the exact point where the limit sets in. The count of
// 2000000000 would need a huge string if it were not limited before the unit is built.
INSTANTIATE_TEST_SUITE_P(Counts, IndentUnitTest,
                         ::testing::Values(IndentCase{0, 2, "  "}, IndentCase{1, 4, "\t\t\t\t"},
                                           IndentCase{0, 0, ""}, IndentCase{1, -5, ""},
                                           // any TabsOrSpaces other than 1 means spaces
                                           IndentCase{7, 3, "   "}, IndentCase{-1, 1, " "},
                                           // the unit holds at most kMaxIndenterCount characters
                                           IndentCase{0, 31, std::string(31, ' ')},
                                           IndentCase{0, 32, std::string(31, ' ')},
                                           IndentCase{1, 2000000000, std::string(31, '\t')}));

struct BraceCase {
  std::int32_t CurlyBraceStyle;
  std::int32_t IndenterCount;
  int Level;
  std::string Expected;

  friend void PrintTo(const BraceCase& c, std::ostream* os) {
    *os << "brace " << c.CurlyBraceStyle << ", count " << c.IndenterCount << ", level " << c.Level;
  }
};

class OpenBraceTest : public ::testing::TestWithParam<BraceCase> {};

TEST_P(OpenBraceTest, ElseLineWithItsBrace) {
  const BraceCase& c = GetParam();
  SourceText out(Layout(kIndentWithSpaces, c.IndenterCount, c.CurlyBraceStyle));
  // One call writes the condition line and its opening brace, on the same line or on the next at
  // the same indentation, depending on the style.
  out.AppendCondition(c.Level, "else");
  EXPECT_EQ(out.Text(), Crlf(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, OpenBraceTest,
    ::testing::Values(BraceCase{kBraceOnNextLine, 2, 1, "  else\n  {\n"},
                      BraceCase{kBraceOnSameLine, 2, 1, "  else {\n"},
                      BraceCase{kBraceOnNextLine, 2, 0, "else\n{\n"},
                      BraceCase{kBraceOnNextLine, 0, 3, "else\n{\n"},
                      BraceCase{kBraceOnSameLine, 0, 3, "else {\n"},
                      // an unknown style is taken as the default, never a missing brace
                      BraceCase{2, 2, 1, "  else\n  {\n"}, BraceCase{-1, 2, 0, "else\n{\n"}));

// Text is the bare comment and Expected the full line with indentation, marker and line end,
// written with LF.
struct CommentCase {
  std::int32_t Style;
  int Level;
  std::string Text;
  std::string Expected;

  friend void PrintTo(const CommentCase& c, std::ostream* os) {
    *os << "style " << c.Style << ", level " << c.Level;
  }
};

class OneLineCommentTest : public ::testing::TestWithParam<CommentCase> {};

TEST_P(OneLineCommentTest, IndentedMarkedAndEnded) {
  const CommentCase& c = GetParam();
  // IndenterCount keeps its default here, which is why the expected lines have two spaces for each
  // level: two at level 1 and four at level 2.
  GeneratorOptions options;
  options.OneLineCommentStyle = c.Style;
  SourceText out(options);
  out.AppendOneLineComment(c.Text, c.Level);
  EXPECT_EQ(out.Text(), Crlf(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, OneLineCommentTest,
    ::testing::Values(CommentCase{kOneLineSlashes, 0, "note", "// note\n"},
                      CommentCase{kOneLineBracket, 1, "note", "  [ note\n"},
                      CommentCase{kOneLineSlashStar, 2, "note", "    /* note */\n"},
                      CommentCase{kOneLineSlashes, 0, "", "// \n"},
                      CommentCase{kOneLineSlashStar, 0, "", "/*  */\n"},
                      // written unchanged: quotes, backslashes, 8-bit characters
                      CommentCase{kOneLineSlashes, 0, "say \\\"hi\\\" \xE9",
                                  "// say \\\"hi\\\" \xE9\n"},
                      CommentCase{3, 1, "note", "  // note\n"},
                      CommentCase{-7, 0, "note", "// note\n"}));

// OneLineCommentText and AppendOneLineComment must agree on the markers and on the fallback for an
// unknown style, shown here by 99.
TEST(OneLineCommentTextTest, MatchesTheCommentLineWithoutIndentOrLineEnd) {
  EXPECT_EQ(OneLineCommentText(kOneLineSlashes, "x"), "// x");
  EXPECT_EQ(OneLineCommentText(kOneLineBracket, "x"), "[ x");
  EXPECT_EQ(OneLineCommentText(kOneLineSlashStar, "x"), "/* x */");
  EXPECT_EQ(OneLineCommentText(99, "x"), "// x");
}

struct HeaderCase {
  std::int32_t HeaderStyle;
  std::int32_t OneLineStyle;
  std::string Expected;

  friend void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << "header " << c.HeaderStyle << ", one-line " << c.OneLineStyle;
  }
};

class HeaderCommentTest : public ::testing::TestWithParam<HeaderCase> {};

// Styles 0 to 5 give five lines and style 6 a single line. Only style 6 takes its marker from
// OneLineCommentStyle.
TEST_P(HeaderCommentTest, FiveLinesOrOneAtTheLeftMargin) {
  const HeaderCase& c = GetParam();
  GeneratorOptions options;
  options.HeaderCommentStyle = c.HeaderStyle;
  options.OneLineCommentStyle = c.OneLineStyle;
  options.IndenterCount = 4;  // headers are never indented
  SourceText out(options);
  out.AppendHeaderComment("Logic 5: Forest path");
  EXPECT_EQ(out.Text(), Crlf(c.Expected));
}

// The three rules are 53 characters wide by different sums: 53 slashes, 3 + 50 for the stars, and
// 2 + 49 + 2 for the box.
const std::string kSlashes(53, '/');
const std::string kStars = "// " + std::string(50, '*');
const std::string kBoxed = "/*" + std::string(49, ' ') + "*/";

// In style 5 the text line is padded to the width of the rules: 3 for the opening, 20 for the
// text, 28 spaces and 2 for the closing make 53. The last case pairs an unknown header style with
// bracket comments and still expects slashes, so the fallback does not look at the one-line style.
INSTANTIATE_TEST_SUITE_P(
    Styles, HeaderCommentTest,
    ::testing::Values(
        HeaderCase{0, 0, kSlashes + "\n//\n// Logic 5: Forest path\n//\n" + kSlashes + "\n"},
        HeaderCase{1, 0, "/*\n\nLogic 5: Forest path\n\n*/\n"},
        HeaderCase{2, 0, kStars + "\n//\n// Logic 5: Forest path\n//\n" + kStars + "\n"},
        HeaderCase{3, 0, "//\n//\n// Logic 5: Forest path\n//\n//\n"},
        HeaderCase{4, 0, "[\n[\n[ Logic 5: Forest path\n[\n[\n"},
        HeaderCase{5, 0,
                   kBoxed + "\n" + kBoxed + "\n/* Logic 5: Forest path" + std::string(28, ' ') +
                       "*/\n" + kBoxed + "\n" + kBoxed + "\n"},
        HeaderCase{6, 0, "// Logic 5: Forest path\n"}, HeaderCase{6, 1, "[ Logic 5: Forest path\n"},
        HeaderCase{6, 2, "/* Logic 5: Forest path */\n"},
        // an unknown header style is taken as the default
        HeaderCase{7, 0, kSlashes + "\n//\n// Logic 5: Forest path\n//\n" + kSlashes + "\n"},
        HeaderCase{-1, 1, kSlashes + "\n//\n// Logic 5: Forest path\n//\n" + kSlashes + "\n"}));

// Ties the constants of the writer to strings counted out here, so a rule that is a character too
// long or too short is noticed.
TEST(HeaderCommentTest, RulesAreFiftyThreeCharacters) {
  EXPECT_EQ(kSlashRule, kSlashes);
  EXPECT_EQ(kStarRule, kStars);
  EXPECT_EQ(kBoxedRule, kBoxed);
}

TEST(HeaderCommentTest, GoldenHeaders) {
  GeneratorOptions options;
  options.HeaderCommentStyle = kHeaderEachLineSlashStar;
  SourceText boxed(options);
  boxed.AppendHeaderComment("Logic 0: main logic for the game");
  EXPECT_EQ(boxed.Text(), GoldenBytes("source/header_style5.txt"));

  options.HeaderCommentStyle = kHeaderBoundedBySlashStar;
  SourceText bounded(options);
  bounded.AppendHeaderComment("Logic 0: main logic for the game");
  EXPECT_EQ(bounded.Text(), GoldenBytes("source/header_style1.txt"));
}

// The boxed text line closes under the rules while the text leaves room for one space.
TEST(HeaderCommentTest, BoxedTextLineAroundTheRuleWidth) {
  // The line is 3 + length + padding + 2 characters long. A text of 46 gets two spaces and one of
  // 47 gets one, both ending at 53. At 48 the single space is still kept, so the line runs to 54
  // and the closing mark moves out past the rules.
  GeneratorOptions options;
  options.HeaderCommentStyle = kHeaderEachLineSlashStar;
  const struct {
    std::size_t Length;
    std::string Tail;
  } cases[] = {
      {0, std::string(48, ' ') + "*/"}, {46, "  */"}, {47, " */"}, {48, " */"}, {60, " */"}};
  for (const auto& c : cases) {
    SourceText out(options);
    const std::string text(c.Length, 'x');
    out.AppendHeaderComment(text);
    const std::string line = "/* " + text + c.Tail + "\r\n";
    const std::string expected =
        kBoxed + "\r\n" + kBoxed + "\r\n" + line + kBoxed + "\r\n" + kBoxed + "\r\n";
    EXPECT_EQ(out.Text(), expected) << "text of " << c.Length << " characters";
    // Checks the table above rather than the writer: without CR LF the line is 53 long up to a
    // text of 47, and 6 more than the text beyond that.
    EXPECT_EQ(line.size() - 2, c.Length <= 47 ? 53u : c.Length + 6);
  }
}

TEST(SourceTextTest, GrowsPastTheInitialReserve) {
  GeneratorOptions options = Layout(kIndentWithTabs, 31);
  SourceText out(options);
  std::size_t expected = 0;
  for (int level = 0; expected <= 2 * kSourceTextInitialReserve; ++level) {
    out.AppendLine(level, "x");
    // A line at this level has 31 tabs per level, then x, CR and LF: 3 characters at level 0, 34
    // at level 1, 65 at level 2. The loop runs until this sum is past twice the reserve, so its
    // length follows the constant.
    expected += static_cast<std::size_t>(level) * 31 + 3;
  }
  EXPECT_EQ(out.Text().size(), expected);
  EXPECT_EQ(out.Text().substr(out.Text().size() - 3), "x\r\n");
}

}  // namespace
}  // namespace quillet
