// The Quotes page: the two policies as radio groups, and values no button stands for.
#include <gtest/gtest.h>

#include "options_sheet_fixture.h"

namespace quillet::optionsheet_test {
namespace {

using namespace resources;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

using QuotesPageTest = OptionsSheetTest;

// The page opens with the focus on the first group's checked button, whichever it is; with none
// checked, on the group's first button.
TEST_F(QuotesPageTest, ThePageOpensFocusedOnTheCheckedButtonOfItsFirstGroup) {
  struct Case {
    std::int32_t Stored;
    int Focused;
  };
  for (const Case& c :
       {Case{kQuoteAsk, kIdUnescapedQuotePrompt}, Case{kQuoteSecondAction, kIdUnescapedQuoteRemove},
        Case{7, kIdUnescapedQuoteEscape}}) {
    SCOPED_TRACE(c.Stored);
    options_.UnescapedQuoteResponse = c.Stored;
    RunSheet([&c](ScriptedSheet& sheet) {
      ASSERT_TRUE(sheet.ChooseTab(kQuotesTab));
      EXPECT_EQ(sheet.ActivePage().Focused(), c.Focused);
      sheet.PressCancel();
    });
  }
}

TEST_F(QuotesPageTest, AStoredResponseOutsideItsGroupShowsNoButtonAndIsKept) {
  options_.UnescapedQuoteResponse = 7;
  options_.EscapedQuoteReponse = kQuoteSecondAction;
  RunSheet([](ScriptedSheet& sheet) {
    ASSERT_TRUE(sheet.ChooseTab(kQuotesTab));
    ScriptedDialog& page = sheet.ActivePage();
    EXPECT_FALSE(page.Checked(kIdUnescapedQuoteEscape));
    EXPECT_FALSE(page.Checked(kIdUnescapedQuoteRemove));
    EXPECT_FALSE(page.Checked(kIdUnescapedQuotePrompt));
    EXPECT_FALSE(page.Checked(kIdEscapedQuoteRemoveBackslash));
    EXPECT_TRUE(page.Checked(kIdEscapedQuoteLeaveBackslash));
    EXPECT_FALSE(page.Checked(kIdEscapedQuotePrompt));
    EXPECT_TRUE(sheet.ChooseTab(kCommentsTab));
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_.UnescapedQuoteResponse, 7);
  EXPECT_EQ(options_.EscapedQuoteReponse, kQuoteSecondAction);

  // A button the user picks is stored.
  RunSheet([](ScriptedSheet& sheet) {
    ASSERT_TRUE(sheet.ChooseTab(kQuotesTab));
    sheet.ActivePage().Click(kIdUnescapedQuotePrompt);
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_.UnescapedQuoteResponse, kQuoteAsk);
  EXPECT_EQ(options_.EscapedQuoteReponse, kQuoteSecondAction);
}

}  // namespace
}  // namespace quillet::optionsheet_test
