// The sheet as a whole: its pages, where it opens, and the working copy that only OK hands back.
#include <gtest/gtest.h>

#include "options_sheet_fixture.h"

namespace quillet::optionsheet_test {
namespace {

using namespace resources;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

TEST_F(OptionsSheetTest, OpensCentredOverItsOwnerOnceWithFourPagesInOrder) {
  const int result = RunSheet([&](ScriptedSheet& sheet) {
    EXPECT_EQ(sheet.Caption(), "Quillet Options");
    ASSERT_EQ(sheet.PageCount(), 4);
    EXPECT_EQ(sheet.ActiveIndex(), kCommentsTab);
    EXPECT_EQ(sheet.SheetWindow().Owner(), &owner_);
    const platform::Rect frame = sheet.SheetWindow().Frame();
    EXPECT_EQ(frame.X, kOwnerFrame.X + kOwnerFrame.Width / 2 - frame.Width / 2);
    EXPECT_EQ(frame.Y, kOwnerFrame.Y + kOwnerFrame.Height / 2 - frame.Height / 2);

    // The user drags the sheet away; showing the Comments page again does not pull it back.
    sheet.SheetWindow().SetFrame({5, 7, frame.Width, frame.Height});
    const char* const titles[] = {"Comments", "Source Code", "Compiled Code", "Quotes"};
    const int templates[] = {kCommentsPage, kSourceCodePage, kCompiledCodePage, kQuotesPage};
    for (int tab = kQuotesTab; tab >= kCommentsTab; --tab) {
      ASSERT_TRUE(sheet.ChooseTab(tab));
      EXPECT_EQ(sheet.ActivePage().Caption(), titles[tab]);
      EXPECT_EQ(sheet.ActivePage().Id(), templates[tab]);
    }
    EXPECT_EQ(sheet.SheetWindow().Frame(), (platform::Rect{5, 7, frame.Width, frame.Height}));
    sheet.PressCancel();
  });
  EXPECT_EQ(result, kDialogCancel);
}

TEST_F(OptionsSheetTest, OkAtOnceChangesNothing) {
  options_ = UnusualOptions();
  const int result = RunSheet([](ScriptedSheet& sheet) {
    EXPECT_TRUE(sheet.PressOk());
    EXPECT_EQ(sheet.Page(kSourceCodeTab), nullptr);  // pages never shown were never created
  });
  EXPECT_EQ(result, kDialogOk);
  EXPECT_EQ(options_, UnusualOptions());
}

TEST_F(OptionsSheetTest, VisitingEveryPageAndOkChangesNothing) {
  options_ = UnusualOptions();
  RunSheet([](ScriptedSheet& sheet) {
    for (int tab = kCommentsTab; tab <= kQuotesTab; ++tab) {
      ASSERT_TRUE(sheet.ChooseTab(tab));
    }
    EXPECT_TRUE(sheet.PressOk());
  });
  EXPECT_EQ(options_, UnusualOptions());
}

TEST_F(OptionsSheetTest, CancelAfterChangingTheSourceCodePageLeavesTheOptions) {
  const int result = RunSheet([](ScriptedSheet& sheet) {
    ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    ScriptedDialog& page = sheet.ActivePage();
    page.Choose(kIdTabsOrSpaces, "Tabs");
    page.Type(kIdIndenterCount, "5");
    page.Choose(kIdCurlyBraceStyle, "same line");
    page.Click(kIdUseDefineNames);
    page.Click(kIdWriteToClipboard);
    ASSERT_TRUE(sheet.ChooseTab(kCompiledCodeTab));  // the working copy has them now
    sheet.PressCancel();
  });
  EXPECT_EQ(result, kDialogCancel);
  EXPECT_EQ(options_, GeneratorOptions{});
}

TEST_F(OptionsSheetTest, OkHandsBackWhatEveryPageStored) {
  RunSheet([](ScriptedSheet& sheet) {
    ScriptedDialog& comments = sheet.ActivePage();
    comments.Click(kIdGenerateHeader);
    comments.Click(kIdGenerateTODOComments);
    comments.Choose(kIdHeaderCommentStyle, "Start each line with //");
    comments.Choose(kIdOneLineCommentStyle, "[");

    ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    ScriptedDialog& source = sheet.ActivePage();
    source.Choose(kIdTabsOrSpaces, "Tabs");
    source.Type(kIdIndenterCount, "4");
    source.Choose(kIdCurlyBraceStyle, "same line");
    source.Click(kIdUseDefineNames);
    source.Click(kIdWriteToClipboard);

    ASSERT_TRUE(sheet.ChooseTab(kCompiledCodeTab));
    sheet.ActivePage().Click(kIdGenerateCompiledCode);
    sheet.ActivePage().Click(kIdAllowEmptyCodeBlocks);

    ASSERT_TRUE(sheet.ChooseTab(kQuotesTab));
    sheet.ActivePage().Click(kIdUnescapedQuoteRemove);
    sheet.ActivePage().Click(kIdEscapedQuoteRemoveBackslash);
    EXPECT_TRUE(sheet.PressOk());
  });

  GeneratorOptions expected;
  expected.GenerateHeader = 0;
  expected.GenerateTODOComments = 0;
  expected.HeaderCommentStyle = kHeaderEachLineSlashes;
  expected.OneLineCommentStyle = kOneLineBracket;
  expected.TabsOrSpaces = kIndentWithTabs;
  expected.IndenterCount = 4;
  expected.CurlyBraceStyle = kBraceOnSameLine;
  expected.UseDefineNames = 0;
  expected.WriteToClipboard = 1;
  expected.GenerateCompiledCode = 0;
  expected.AllowEmptyCodeBlocks = 1;
  expected.UnescapedQuoteResponse = kQuoteSecondAction;
  expected.EscapedQuoteReponse = kQuoteFirstAction;
  EXPECT_EQ(options_, expected);
}

TEST_F(OptionsSheetTest, ARenameInTheDefineNameEditorStaysWhenTheSheetIsCancelled) {
  names_.SetListFilePath("deflist");
  ui_.OnDialog(kDefineNameEditorDialog, [&](ScriptedDialog& editor) {
    EXPECT_EQ(editor.Owner(), &ui_.Opened(kSourceCodePage).TopLevel());
    editor.DoubleClick(kIdDefineNameList, 3);
    editor.PressEnter();
  });
  ui_.OnDialog(kEditDefineNameDialog, [](ScriptedDialog& rename) {
    rename.Type(kIdNewDefineName, "points");
    rename.PressEnter();
  });
  const int result = RunSheet([](ScriptedSheet& sheet) {
    ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    sheet.ActivePage().Click(kIdOpenDefineNameEditor);
    sheet.PressCancel();
  });
  EXPECT_EQ(result, kDialogCancel);
  EXPECT_EQ(names_.VariableName(3), "points");
  EXPECT_EQ(names_.ListFilePath(), "deflist");
  EXPECT_EQ(options_, GeneratorOptions{});
}

}  // namespace
}  // namespace quillet::optionsheet_test
