// The main window with the real dialogs it opens: what the user sets there reaches the window's
// controls and Generate.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "main_window_fixture.h"
#include "scripted_sheet.h"

namespace quillet {
namespace {

using namespace resources;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::ScriptedDialog;
using testing::ScriptedSheet;

constexpr int kSourceCodeTab = 1;
constexpr int kCompiledCodeTab = 2;

// What the user enters in the Ego Position Control dialog: a previous room (none: "I&gnore ego's
// previous room") and ego's position.
struct EgoRule {
  std::optional<std::string_view> FromRoom;
  std::string_view X;
  std::string_view Y;
};

class MainWindowDialogsTest : public MainWindowTest {
 protected:
  void AddEgoRule(ScriptedDialog& window, const EgoRule& rule) {
    ui_.OnDialog(kEgoPositionDialog, [rule](ScriptedDialog& dialog) {
      if (rule.FromRoom) {
        dialog.Type(kIdComingFromRoom, *rule.FromRoom);
      } else {
        dialog.Click(kIdIgnorePreviousRoom);
      }
      dialog.Type(kIdEgoPosX, rule.X);
      dialog.Type(kIdEgoPosY, rule.Y);
      dialog.PressEnter();
    });
    window.Click(kIdAddEgoPosition);
  }
  void EnterEntryAndLook(ScriptedDialog& window, std::string_view entry, std::string_view look) {
    ui_.OnDialog(kEntryLookDialog, [&window, entry, look](ScriptedDialog& dialog) {
      EXPECT_EQ(dialog.Owner(), &window);
      dialog.Type(kIdEntryMessage, entry);
      dialog.Type(kIdLookMessage, look);
      dialog.PressEnter();
    });
    window.Click(kIdEntryAndLooking);
  }
  // Opens the Advanced dialog and sets the edge's "In&clude empty code" box as asked, then OK.
  void SetIncludeEmptyCode(ScriptedDialog& window, Edge edge, bool include) {
    ui_.OnDialog(kEdgeCodeAdvancedDialog, [edge, include](ScriptedDialog& dialog) {
      const int box = EdgeArray<int>{kIdIncludeEmptyCodeLeft, kIdIncludeEmptyCodeRight,
                                     kIdIncludeEmptyCodeBottom, kIdIncludeEmptyCodeHorizon}[edge];
      if (dialog.Checked(box) != include) {
        EXPECT_TRUE(dialog.Click(box));
      }
      dialog.PressEnter();
    });
    window.Click(kIdAdvanced);
  }
};

TEST_F(MainWindowDialogsTest, AdvancedWithEmptyCodeForTheRightEdgeEmptiesAndLocksItsField) {
  ScriptedDialog& window = OpenFirstRun();
  SetIncludeEmptyCode(window, kRightEdge, true);
  EXPECT_EQ(window.Text(kIdRightEdgeRoom), "");
  EXPECT_FALSE(window.IsEnabled(kIdRightEdgeRoom));
  EXPECT_TRUE(window.IsEnabled(kIdLeftEdgeRoom));
  EXPECT_EQ(state_.Room.Edges.IncludeEmptyCode[kRightEdge], 1);

  SetIncludeEmptyCode(window, kRightEdge, false);  // cleared later: open again, still empty
  EXPECT_TRUE(window.IsEnabled(kIdRightEdgeRoom));
  EXPECT_EQ(window.Text(kIdRightEdgeRoom), "");
  EXPECT_EQ(state_.Room.Edges.IncludeEmptyCode[kRightEdge], 0);
}

TEST_F(MainWindowDialogsTest, AdvancedSeesTheGotoRoomsAsTheyStandAndCancelChangesNoField) {
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdLeftEdgeRoom, "4");
  window.Type(kIdHorizonEdgeRoom, "300");  // read as it stands: only Generate checks it
  ui_.OnDialog(kEdgeCodeAdvancedDialog, [](ScriptedDialog& dialog) {
    // An edge with a goto room has code anyway: its empty-code box is not offered.
    EXPECT_FALSE(dialog.IsEnabled(kIdIncludeEmptyCodeLeft));
    EXPECT_TRUE(dialog.IsEnabled(kIdIncludeEmptyCodeRight));
    EXPECT_FALSE(dialog.IsEnabled(kIdIncludeEmptyCodeHorizon));
    dialog.Click(kIdIncludeEmptyCodeRight);
    dialog.PressEscape();
  });

  window.Click(kIdAdvanced);

  EXPECT_EQ(state_.Room.Edges.GotoRoom, (EdgeArray<std::int32_t>{4, kNone, kNone, 300}));
  EXPECT_EQ(state_.Room.Edges.IncludeEmptyCode[kRightEdge], 0);
  EXPECT_TRUE(window.IsEnabled(kIdRightEdgeRoom));
  EXPECT_EQ(window.Text(kIdLeftEdgeRoom), "4");
}

TEST_F(MainWindowDialogsTest, ThreeAddsGiveThreeLinesWithTheAnyOtherRoomRuleLast) {
  ScriptedDialog& window = OpenFirstRun();
  AddEgoRule(window, {"4", "10", "120"});
  AddEgoRule(window, {std::nullopt, "80", "100"});
  AddEgoRule(window, {"7", "1", "2"});

  EXPECT_EQ(window.ListItems(kIdEgoPositionList),
            (std::vector<std::string>{"Coming from room 4, position ego at (10, 120)",
                                      "Coming from room 7, position ego at (1, 2)",
                                      "Coming from any other room, position ego at (80, 100)"}));
  EXPECT_EQ(state_.Room.EgoPositions.GetCount(), 2);
  EXPECT_TRUE(window.IsEnabled(kIdDeleteAllEgoPositions));

  window.Choose(kIdEgoPositionList, 1);  // the list's notifications reach the commands too
  EXPECT_TRUE(window.IsEnabled(kIdEditEgoPosition));
  EXPECT_TRUE(window.IsEnabled(kIdDeleteEgoPosition));
}

TEST_F(MainWindowDialogsTest, TheForestPathEnteredThroughTheDialogsGivesItsGoldenFiles) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  EnterEntryAndLook(window, "You are on a forest path.", "Tall trees line the path.");
  AddEgoRule(window, {"4", "10", "120"});
  AddEgoRule(window, {std::nullopt, "80", "100"});

  window.Click(kIdGenerate);

  EXPECT_EQ(ui_.Messages().size(), 0u);
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
}

TEST_F(MainWindowDialogsTest, AFirstRoomWithStartPositionSetThroughItsDialogGivesItsBareSource) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenWithGamePath(game);
  GeneratorOptions& options = state_.Options;
  options.GenerateHeader = options.GenerateBasicComments = options.GenerateVerboseComments = 0;
  options.GenerateTODOComments = options.GenerateWarningComments = 0;
  options.UseDefineNames = 0;
  options.CurlyBraceStyle = kBraceOnSameLine;
  options.GenerateCompiledCode = 0;

  window.Click(kIdFirstRoom);
  ui_.OnDialog(kFirstRoomDialog, [&](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Owner(), &window);
    dialog.Type(kIdStartX, "80");
    dialog.Type(kIdStartY, "120");
    dialog.PressEnter();
  });
  window.Click(kIdFirstRoomControls);
  window.Click(kIdGenerate);

  EXPECT_EQ(ui_.Messages().size(), 0u);
  EXPECT_EQ(ReadFileBytes(game + "src/logic0.txt"),
            GoldenBytes("source/first_room_start_position_bare.txt"));
}

TEST_F(MainWindowDialogsTest, CancellingTheEntryDialogKeepsTheMessages) {
  state_.Room.EntryLook.EntryMessage = "Kept.";
  ScriptedDialog& window = OpenFirstRun();
  ui_.OnDialog(kEntryLookDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdEntryMessage, "Changed.");
    dialog.PressEscape();
  });
  window.Click(kIdEntryAndLooking);
  EXPECT_EQ(state_.Room.EntryLook.EntryMessage, "Kept.");
}

TEST_F(MainWindowDialogsTest, OptionsChosenInTheSheetDecideWhatGenerateWrites) {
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

TEST_F(MainWindowDialogsTest, CancellingTheSheetLeavesTheOptions) {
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
