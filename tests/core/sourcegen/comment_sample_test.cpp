/*
 * Checks BuildCommentSample, which takes a header style and a one-line style and returns a
 * preview: the header block, an empty line, then one comment. Results are compared with golden
 * samples, or with golden header files used as the expected first part. The last group covers
 * style numbers that match no choice.
 */
#include "sourcegen/comment_sample.h"

#include <gtest/gtest.h>

#include <string>

#include "source_test_util.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::Crlf;
using testing::GoldenBytes;

TEST(CommentSampleTest, GoldenSamples) {
  EXPECT_EQ(BuildCommentSample(0, 0), GoldenBytes("source/sample_header0_oneline0.txt"));
  EXPECT_EQ(BuildCommentSample(6, 2), GoldenBytes("source/sample_header6_oneline2.txt"));
  EXPECT_EQ(BuildCommentSample(4, 1), GoldenBytes("source/sample_header4_oneline1.txt"));
}

// Every header style is the header block of the generated source, then the empty line.
TEST(CommentSampleTest, HeaderPartIsTheGeneratedHeader) {
  const std::string boxed = GoldenBytes("source/header_style5.txt");
  // The golden header ends with its own line break, so the single CRLF added here makes the empty
  // line. Nothing follows the comment, not even a line break.
  EXPECT_EQ(BuildCommentSample(5, 0), boxed + "\r\n// this is a one-line comment");
  const std::string bounded = GoldenBytes("source/header_style1.txt");
  EXPECT_EQ(BuildCommentSample(1, 2), bounded + "\r\n/* this is a one-line comment */");
  // Header style 6 takes its comment mark from the second argument, so one-line style 1 puts the
  // bracket on both lines.
  EXPECT_EQ(BuildCommentSample(6, 1),
            "[ Logic 0: main logic for the game\r\n\r\n[ this is a one-line comment");
}

struct NoSelectionCase {
  std::int32_t HeaderStyle;
  std::int32_t OneLineStyle;
  std::string Expected;

  friend void PrintTo(const NoSelectionCase& c, std::ostream* os) {
    *os << "header " << c.HeaderStyle << ", one-line " << c.OneLineStyle;
  }
};

class CommentSampleNoSelectionTest : public ::testing::TestWithParam<NoSelectionCase> {};

TEST_P(CommentSampleNoSelectionTest, MissingPartIsEmpty) {
  const NoSelectionCase& c = GetParam();
  EXPECT_EQ(BuildCommentSample(c.HeaderStyle, c.OneLineStyle), Crlf(c.Expected));
}

// Here -1 and 7 match no header style, and -1 and 3 match no one-line style. Only the unmatched
// part drops out; the line break between the parts stays, so two missing parts still give one.
INSTANTIATE_TEST_SUITE_P(
    Selections, CommentSampleNoSelectionTest,
    ::testing::Values(NoSelectionCase{-1, 0, "\n// this is a one-line comment"},
                      NoSelectionCase{7, 1, "\n[ this is a one-line comment"},
                      NoSelectionCase{3, -1,
                                      "//\n//\n// Logic 0: main logic for the game\n//\n//\n\n"},
                      NoSelectionCase{4, 3, "[\n[\n[ Logic 0: main logic for the game\n[\n[\n\n"},
                      // a "One line" header has no style to be written in
                      NoSelectionCase{6, -1, "\n"}, NoSelectionCase{-1, -1, "\n"}));

}  // namespace
}  // namespace quillet
