// The Source Code page: its lists, the indentation number, and the question that keeps source
// generation from having nowhere to go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/source_code_page.h"
#include "options_sheet_fixture.h"

namespace quillet::optionsheet_test {
namespace {

using namespace resources;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

// Holds the steps shared by the tests about the missing destination. The stored options come from
// the base fixture's options_, which a test sets before RunSheet and reads after it.
class SourceCodePageTest : public OptionsSheetTest {
 protected:
  // Source is wanted, and the user unticks its only destination, the file.
  static ScriptedDialog& LeaveNoDestination(ScriptedSheet& sheet) {
    // Relies on the page opening with the file ticked and the clipboard unticked. A click toggles
    // the box, so a test that changes those options first would get a different state.
    EXPECT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    ScriptedDialog& page = sheet.ActivePage();
    page.Click(kIdWriteToFile);
    return page;
  }

  // The count covers the whole test so far, not just the last step. ASSERT is needed here because
  // back() on an empty list is undefined; it leaves this helper but not the calling test.
  void ExpectQuestionAsked(std::size_t count) {
    ASSERT_EQ(ui_.Messages().size(), count);
    const testing::ScriptedMessage& question = ui_.Messages().back();
    EXPECT_EQ(question.Caption, "Question");
    EXPECT_EQ(question.OwnerId, kSourceCodePage);
    EXPECT_EQ(question.Buttons, platform::MessageButtons::YesNo);
  }
};

TEST_F(SourceCodePageTest, OpensWithTheStoredValues) {
  options_.IndenterCount = 40;  // more than a level can hold: shown as it is held
  options_.WriteToClipboard = 1;
  options_.UseDefineNames = 0;
  RunSheet([](ScriptedSheet& sheet) {
    ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    ScriptedDialog& page = sheet.ActivePage();
    EXPECT_EQ(page.ListItems(kIdTabsOrSpaces), (std::vector<std::string>{"Spaces", "Tabs"}));
    EXPECT_EQ(page.ListItems(kIdCurlyBraceStyle),
              (std::vector<std::string>{"next line", "same line"}));
    EXPECT_EQ(page.ListSelection(kIdTabsOrSpaces), kIndentWithSpaces);
    EXPECT_EQ(page.ListSelection(kIdCurlyBraceStyle), kBraceOnNextLine);
    EXPECT_EQ(page.Text(kIdIndenterCount), "40");
    EXPECT_FALSE(page.Checked(kIdUseDefineNames));
    EXPECT_TRUE(page.Checked(kIdWriteToFile));
    EXPECT_TRUE(page.Checked(kIdWriteToClipboard));
    EXPECT_TRUE(page.Checked(kIdGenerateSource));
    sheet.PressCancel();
  });
}

// Each case opens a new sheet on the value the case before it stored, so the typed text has to
// replace what the field shows: "007" after a stored 12 gives 7. An empty field counts as 0.
TEST_F(SourceCodePageTest, TheIndentationNumberIsTheFieldsLeadingDigits) {
  const struct {
    const char* Typed;
    std::int32_t Stored;
  } kCases[] = {
      {"", 0}, {"12", 12}, {"007", 7}, {"40", 40}, {"123456789", 12345678},  // first 8 only
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Typed);
    RunSheet([&](ScriptedSheet& sheet) {
      ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
      sheet.ActivePage().Type(kIdIndenterCount, c.Typed);
      EXPECT_TRUE(sheet.PressOk());
    });
    EXPECT_EQ(options_.IndenterCount, c.Stored);
  }
  // What only code can put into the field: a hand-edited negative count shows as it is held.
  EXPECT_EQ(IndenterCountFromText("-3"), 0);
  // Eight nines still fit a 32-bit integer, so eight digits cannot overflow the stored count. The
  // "-3" above gives 0 because it has no digit at its start.
  EXPECT_EQ(IndenterCountFromText("99999999"), 99999999);
}

// -1 means that no entry is selected. Such a list leaves its option alone on OK, so 5 survives,
// while the -2 is replaced because the user picks an entry.
TEST_F(SourceCodePageTest, StoredChoicesOutsideTheListsSelectNothingAndAreKept) {
  options_.TabsOrSpaces = 5;
  options_.CurlyBraceStyle = -2;
  RunSheet([](ScriptedSheet& sheet) {
    ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    EXPECT_EQ(sheet.ActivePage().ListSelection(kIdTabsOrSpaces), -1);
    EXPECT_EQ(sheet.ActivePage().ListSelection(kIdCurlyBraceStyle), -1);
    sheet.ActivePage().Choose(kIdCurlyBraceStyle, "same line");
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_.TabsOrSpaces, 5);
  EXPECT_EQ(options_.CurlyBraceStyle, kBraceOnSameLine);
}

TEST_F(SourceCodePageTest, NoDestinationOnATabChangeAsksAndNoKeepsThePage) {
  const int result = RunSheet([&](ScriptedSheet& sheet) {
    ScriptedDialog& page = LeaveNoDestination(sheet);
    // The answer has to be queued before the action that raises the question.
    ui_.ExpectMessage(kNoSourceDestinationQuestion, platform::kAnswerNo);
    EXPECT_FALSE(sheet.ChooseTab(kQuotesTab));
    ExpectQuestionAsked(1);
    EXPECT_EQ(sheet.ActiveIndex(), kSourceCodeTab);
    EXPECT_EQ(page.Focused(), kIdWriteToFile);
    EXPECT_TRUE(page.Checked(kIdGenerateSource));
    // The refused change must not even create the Quotes page.
    EXPECT_EQ(sheet.Page(kQuotesTab), nullptr);

    // The page still has no destination, so leaving it asks again. Yes unticks source generation
    // and lets the change go through.
    ui_.ExpectMessage(kNoSourceDestinationQuestion, platform::kAnswerYes);
    EXPECT_TRUE(sheet.ChooseTab(kQuotesTab));
    ExpectQuestionAsked(2);
    EXPECT_EQ(sheet.ActiveIndex(), kQuotesTab);
    EXPECT_FALSE(page.Checked(kIdGenerateSource));
    // No further answer is queued: source is no longer wanted, so OK has nothing to ask.
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(result, kDialogOk);
  EXPECT_EQ(options_.GenerateSource, 0);
  EXPECT_EQ(options_.WriteToFile, 0);
}

// The same question guards OK. No leaves the sheet running with the focus on the file box, and Yes
// stores the options with source generation off and both destinations still off.
TEST_F(SourceCodePageTest, NoDestinationOnOkAsksAndNoKeepsTheSheetOpen) {
  const int result = RunSheet([&](ScriptedSheet& sheet) {
    ScriptedDialog& page = LeaveNoDestination(sheet);
    ui_.ExpectMessage(kNoSourceDestinationQuestion, platform::kAnswerNo);
    EXPECT_FALSE(sheet.PressOk());
    ExpectQuestionAsked(1);
    EXPECT_FALSE(sheet.Ended());
    EXPECT_EQ(page.Focused(), kIdWriteToFile);

    ui_.ExpectMessage(kNoSourceDestinationQuestion, platform::kAnswerYes);
    EXPECT_TRUE(sheet.PressOk());
    ExpectQuestionAsked(2);
  });
  EXPECT_EQ(result, kDialogOk);
  EXPECT_EQ(options_.GenerateSource, 0);
  EXPECT_EQ(options_.WriteToFile, 0);
  EXPECT_EQ(options_.WriteToClipboard, 0);
}

TEST_F(SourceCodePageTest, NoQuestionWhileSourceHasADestinationOrIsNotWanted) {
  RunSheet([](ScriptedSheet& sheet) {
    ScriptedDialog& page = LeaveNoDestination(sheet);
    page.Click(kIdWriteToClipboard);
    EXPECT_TRUE(sheet.ChooseTab(kCompiledCodeTab));
    EXPECT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    // From here until the next click, source is wanted and has no destination. That raises no
    // question, because the check is made on leaving the page or pressing OK, not on each click.
    page.Click(kIdWriteToClipboard);
    page.Click(kIdGenerateSource);
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(options_.GenerateSource, 0);
  EXPECT_EQ(options_.WriteToFile, 0);
}

}  // namespace
}  // namespace quillet::optionsheet_test
