// The main window with the real dialogs it opens: what the user sets there reaches Generate.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "scripted_sheet.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

constexpr int kSourceCodeTab = 1;
constexpr int kCompiledCodeTab = 2;

TEST_F(MainWindowTest, OptionsChosenInTheSheetDecideWhatGenerateWrites) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenWithGamePath(game);
  ui_.OnPropertySheet([&](ScriptedSheet& sheet) {
    EXPECT_EQ(sheet.SheetWindow().Owner(), &window);
    ASSERT_TRUE(sheet.ChooseTab(kSourceCodeTab));
    sheet.ActivePage().Click(kIdWriteToFile);       // off
    sheet.ActivePage().Click(kIdWriteToClipboard);  // on
    ASSERT_TRUE(sheet.ChooseTab(kCompiledCodeTab));
    sheet.ActivePage().Click(kIdGenerateCompiledCode);  // off
    EXPECT_TRUE(sheet.PressOk());
  });
  window.Click(kIdOptions);
  EXPECT_EQ(state_.Options.WriteToFile, 0);
  EXPECT_EQ(state_.Options.WriteToClipboard, 1);
  EXPECT_EQ(state_.Options.GenerateCompiledCode, 0);

  window.Click(kIdGenerate);

  EXPECT_EQ(clipboard_.PutCount, 1);
  EXPECT_TRUE(NothingIn(game + "src"));
  EXPECT_FALSE(platform::PathExists(game + "logic.000"));
}

TEST_F(MainWindowTest, CancellingTheSheetLeavesTheOptions) {
  ScriptedDialog& window = OpenFirstRun();
  ui_.OnPropertySheet([](ScriptedSheet& sheet) {
    sheet.ActivePage().Click(kIdGenerateHeader);
    sheet.PressCancel();
  });
  window.Click(kIdOptions);
  EXPECT_EQ(state_.Options, GeneratorOptions());
}

}  // namespace
}  // namespace quillet
