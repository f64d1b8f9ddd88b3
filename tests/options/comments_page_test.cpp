// The Comments page: its check boxes and style lists, and the sample that follows the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options_sheet_fixture.h"

namespace quillet::optionsheet_test {
namespace {

using namespace resources;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

constexpr char kDefaultSample[] =
    "/////////////////////////////////////////////////////\r\n"
    "//\r\n"
    "// Logic 0: main logic for the game\r\n"
    "//\r\n"
    "/////////////////////////////////////////////////////\r\n"
    "\r\n"
    "// this is a one-line comment";

using CommentsPageTest = OptionsSheetTest;

TEST_F(CommentsPageTest, OpensWithTheStoredChoicesAndTheSampleInAFixedPitchFont) {
  options_.GenerateBasicComments = 0;
  options_.GenerateWarningComments = 0;
  RunSheet([](ScriptedSheet& sheet) {
    ScriptedDialog& page = sheet.ActivePage();
    EXPECT_TRUE(page.Checked(kIdGenerateHeader));
    EXPECT_FALSE(page.Checked(kIdGenerateBasicComments));
    EXPECT_TRUE(page.Checked(kIdGenerateVerboseComments));
    EXPECT_TRUE(page.Checked(kIdGenerateTODOComments));
    EXPECT_FALSE(page.Checked(kIdGenerateWarningComments));
    EXPECT_EQ(page.ListItems(kIdHeaderCommentStyle),
              (std::vector<std::string>{"Bounded by //////////", "Bounded by /* */",
                                        "Bounded by // *******", "Start each line with //",
                                        "Start each line with [", "Enclose each line with /* */",
                                        "One line"}));
    EXPECT_EQ(page.ListItems(kIdOneLineCommentStyle),
              (std::vector<std::string>{"//", "[", "/* */"}));
    EXPECT_EQ(page.ListSelection(kIdHeaderCommentStyle), 0);
    EXPECT_EQ(page.ListSelection(kIdOneLineCommentStyle), 0);
    EXPECT_EQ(page.FixedPitchPoints(kIdCommentSample), 9);
    EXPECT_EQ(page.Text(kIdCommentSample), kDefaultSample);
    sheet.PressCancel();
  });
}

TEST_F(CommentsPageTest, EveryNewStyleShowsInTheSampleAtOnceAndCancelForgetsThem) {
  RunSheet([](ScriptedSheet& sheet) {
    ScriptedDialog& page = sheet.ActivePage();
    page.Choose(kIdHeaderCommentStyle, "One line");
    EXPECT_EQ(page.Text(kIdCommentSample),
              "// Logic 0: main logic for the game\r\n\r\n// this is a one-line comment");
    // With a one-line header, the one-line style changes both lines.
    page.Choose(kIdOneLineCommentStyle, "/* */");
    EXPECT_EQ(page.Text(kIdCommentSample),
              "/* Logic 0: main logic for the game */\r\n\r\n/* this is a one-line comment */");
    page.Choose(kIdHeaderCommentStyle, "Bounded by /* */");
    EXPECT_EQ(page.Text(kIdCommentSample),
              "/*\r\n\r\nLogic 0: main logic for the game\r\n\r\n*/\r\n\r\n"
              "/* this is a one-line comment */");
    sheet.PressCancel();
  });
  EXPECT_EQ(options_, GeneratorOptions{});

  // The next opening starts from the stored styles again.
  RunSheet([](ScriptedSheet& sheet) {
    EXPECT_EQ(sheet.ActivePage().Text(kIdCommentSample), kDefaultSample);
    sheet.PressCancel();
  });
}

TEST_F(CommentsPageTest, ChoicesAreStoredOnOkEvenFromAnotherPage) {
  RunSheet([](ScriptedSheet& sheet) {
    sheet.ActivePage().Choose(kIdHeaderCommentStyle, "Start each line with [");
    sheet.ActivePage().Click(kIdGenerateVerboseComments);
    ASSERT_TRUE(sheet.ChooseTab(kQuotesTab));
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_.HeaderCommentStyle, kHeaderEachLineBracket);
  EXPECT_EQ(options_.GenerateVerboseComments, 0);
}

TEST_F(CommentsPageTest, StoredStylesOutsideTheListsSelectNothingAndAreKept) {
  options_.HeaderCommentStyle = 9;
  options_.OneLineCommentStyle = -1;
  RunSheet([](ScriptedSheet& sheet) {
    ScriptedDialog& page = sheet.ActivePage();
    EXPECT_EQ(page.ListSelection(kIdHeaderCommentStyle), -1);
    EXPECT_EQ(page.ListSelection(kIdOneLineCommentStyle), -1);
    EXPECT_EQ(page.Text(kIdCommentSample), "\r\n");  // neither list adds anything
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_.HeaderCommentStyle, 9);
  EXPECT_EQ(options_.OneLineCommentStyle, -1);

  // An item the user picks is stored; the other list keeps its value.
  RunSheet([](ScriptedSheet& sheet) {
    sheet.ActivePage().Choose(kIdHeaderCommentStyle, "Start each line with //");
    EXPECT_EQ(sheet.ActivePage().Text(kIdCommentSample),
              "//\r\n//\r\n// Logic 0: main logic for the game\r\n//\r\n//\r\n\r\n");
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_.HeaderCommentStyle, kHeaderEachLineSlashes);
  EXPECT_EQ(options_.OneLineCommentStyle, -1);
}

}  // namespace
}  // namespace quillet::optionsheet_test
