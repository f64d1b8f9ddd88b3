// The Quotes page: the two policies as radio groups, and values no button stands for.
#include <gtest/gtest.h>

#include "options_sheet_fixture.h"

namespace quillet::optionsheet_test {
namespace {

using namespace resources;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

using QuotesPageTest = OptionsSheetTest;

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
