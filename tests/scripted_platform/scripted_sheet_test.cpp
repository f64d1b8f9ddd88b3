// The scripted property sheet creates pages when first shown, lets a page refuse to be left, and
// gives OK to every created page.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_sample_dialog.h"
#include "scripted_ui.h"

namespace quillet::testing {
namespace {

using namespace sample;

class ScriptedSheetTest : public ::testing::Test {
 protected:
  std::vector<std::string> events;
  PageLog first{"first", events};
  PageLog second{"second", events};
  PageLog third{"third", events};
  const platform::PropertyPage pages[3] = {
      {&kSampleTemplate, &first}, {&kButtonsTemplate, &second}, {&kSampleTemplate, &third}};
  ScriptedUi ui;
};

TEST_F(ScriptedSheetTest, PagesAreCreatedWhenFirstShownAndOkGoesToCreatedPagesOnly) {
  ui.OnPropertySheet([&](ScriptedSheet& sheet) {
    EXPECT_EQ(sheet.Caption(), "Quillet Options");
    EXPECT_EQ(sheet.Page(1), nullptr);
    EXPECT_TRUE(sheet.ChooseTab(1));
    EXPECT_TRUE(sheet.ChooseTab(0));
    sheet.ActivePage().Click(kTick);
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(ui.RunPropertySheet("Quillet Options", pages, nullptr), platform::kOkCommand);
  EXPECT_EQ(events,
            (std::vector<std::string>{"first:init", "first:active", "first:leave", "second:init",
                                      "second:active", "second:leave", "first:active",
                                      "first:command 20", "first:leave", "first:ok", "second:ok"}));
  ASSERT_FALSE(ui.Outcomes().empty());
  EXPECT_EQ(ui.Outcomes().back().Caption, "Quillet Options");
  EXPECT_EQ(ui.Outcomes().back().Result, platform::kOkCommand);
}

TEST_F(ScriptedSheetTest, ARefusedLeaveKeepsThePageAndTheSheetOpen) {
  first.Refuse = true;
  ScriptedSheet& sheet = ui.OpenPropertySheet("Quillet Options", pages);
  EXPECT_FALSE(sheet.ChooseTab(2));
  EXPECT_EQ(sheet.ActiveIndex(), 0);
  EXPECT_EQ(sheet.ActivePage().Focused(), kPush);
  EXPECT_FALSE(sheet.PressOk());
  EXPECT_FALSE(sheet.Ended());
  EXPECT_EQ(sheet.Page(2), nullptr);

  first.Refuse = false;
  EXPECT_TRUE(sheet.ChooseTab(2));
  EXPECT_EQ(sheet.ActiveIndex(), 2);
}

TEST_F(ScriptedSheetTest, CancelAsksNoPage) {
  ScriptedSheet& sheet = ui.OpenPropertySheet("Quillet Options", pages);
  sheet.ActivePage().PressEscape();  // Esc on a page is the sheet's Cancel
  EXPECT_TRUE(sheet.Ended());
  EXPECT_EQ(sheet.Result(), platform::kCancelCommand);
  EXPECT_EQ(events, (std::vector<std::string>{"first:init", "first:active"}));
}

TEST_F(ScriptedSheetTest, EnterOnAPageClicksItsFocusedButtonOrPressesOk) {
  ScriptedSheet& sheet = ui.OpenPropertySheet("Quillet Options", pages);
  ScriptedDialog& page = sheet.ActivePage();
  page.Click(kPush);
  EXPECT_TRUE(page.PressEnter());
  EXPECT_FALSE(sheet.Ended());
  page.Type(kName, "x");
  EXPECT_TRUE(page.PressEnter());
  EXPECT_EQ(sheet.Result(), platform::kOkCommand);
  EXPECT_EQ(events.back(), "first:ok");
}

TEST_F(ScriptedSheetTest, PagesBelongToTheSheetAndDialogsTheyOpenToo) {
  ScriptedSheet& sheet = ui.OpenPropertySheet("Quillet Options", pages, nullptr);
  ScriptedDialog& page = sheet.ActivePage();
  EXPECT_EQ(&page.TopLevel(), &sheet.SheetWindow());
  EXPECT_EQ(page.Owner(), &sheet.SheetWindow());

  NotificationLog editor;
  ui.OnDialog(kButtonsTemplate.Id, [&](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Owner(), &sheet.SheetWindow());
    dialog.Click(kOk);
  });
  EXPECT_EQ(ui.RunModal(kButtonsTemplate, editor, &page), kOk);

  // Boxes record the page they were given as owner.
  ui.ExpectMessage("Turn it off?", platform::kAnswerYes);
  ui.ShowMessage(&page, "Turn it off?", "Question", platform::MessageButtons::YesNo,
                 platform::MessageIcon::None);
  EXPECT_EQ(ui.Messages().back().OwnerId, kSampleDialog);
}

TEST_F(ScriptedSheetTest, PagesNotShownTakeNoInputAndCannotEndThemselves) {
  ScriptedSheet& sheet = ui.OpenPropertySheet("Quillet Options", pages);
  ScriptedDialog& page = sheet.ActivePage();
  sheet.ChooseTab(1);
  EXPECT_NONFATAL_FAILURE(page.Click(kTick), "is not the page shown");
  EXPECT_NONFATAL_FAILURE(sheet.ActivePage().End(1), "only its sheet's OK or Cancel ends it");
}

TEST_F(ScriptedSheetTest, ASheetNoScriptAnswersFails) {
  int result = 0;
  EXPECT_NONFATAL_FAILURE(result = ui.RunPropertySheet("Quillet Options", pages, nullptr),
                          "the property sheet \"Quillet Options\" opened, but no script");
  EXPECT_EQ(result, platform::kCancelCommand);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace quillet::testing
