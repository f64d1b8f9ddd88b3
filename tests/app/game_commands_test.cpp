// Generate into Game: Generate's own steps, then the room's logic in the game, told in a box in
// quillet-gen's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "agi_game_image.h"
#include "app/game_commands.h"
#include "game/game.h"
#include "main_window_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::AgiGameImage;
using testing::AgiKind;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::ScriptedDialog;

class GenerateIntoGameTest : public MainWindowTest {
 protected:
  // A game folder that holds a small AGI game of version 2, with its src folder.
  std::string MakeGame() {
    const std::string game = MakeGameFolder();
    AgiGameImage(2)
        .Add(AgiKind::kLogic, 0, std::string("logic zero"))
        .Add(AgiKind::kPicture, 7, std::string("\xFF", 1))
        .Write(game);
    return game;
  }

  std::string LogicInGame(const std::string& game, int number) {
    game::Game opened;
    if (game::MaybeProblem problem = opened.Open(game)) {
      return problem->Describe();
    }
    game::StoredResource stored;
    if (game::MaybeProblem problem =
            opened.ReadResource(game::ResourceKind::kLogic, number, stored)) {
      return problem->Describe();
    }
    return stored.bytes;
  }
};

TEST_F(GenerateIntoGameTest, TheSystemMenuHasTheEntryWithCtrlG) {
  ScriptedDialog& window = OpenFirstRun();
  const std::vector<testing::SystemMenuEntry>& menu = window.SystemMenu();
  const auto entry = std::find_if(menu.begin(), menu.end(), [](const auto& item) {
    return item.Command == kGenerateIntoGameCommand;
  });
  ASSERT_NE(entry, menu.end());
  EXPECT_EQ(entry->Text, "&Generate into Game");
  EXPECT_EQ(entry->Keys, (platform::Shortcut{'G', false}));
  EXPECT_TRUE((entry - 1)->IsSeparator());
}

TEST_F(GenerateIntoGameTest, WritesWhatGenerateWritesThenAddsTheLogicAndSaysSo) {
  const std::string game = MakeGame();
  const std::string compiled = GoldenBytes("forest-path/logic.005");
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  ui_.ExpectMessage("logic 5 added to VOL.0 (" + std::to_string(compiled.size()) + " bytes)");

  window.PressShortcut(kGenerateIntoGameKeys);

  EXPECT_EQ(LastMessage().Caption, "Generate into Game");
  EXPECT_EQ(LastMessage().OwnerId, kMainDialog);
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), compiled);
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(LogicInGame(game, 5), compiled);

  // Again, through Generate's own question about the files there: the logic replaces itself.
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
  ui_.ExpectMessage("logic 5 added to VOL.0 (" + std::to_string(compiled.size()) +
                    " bytes), in place of the old logic 5");
  EXPECT_TRUE(window.ChooseSystemMenuEntry(kGenerateIntoGameCommand));
  EXPECT_EQ(LogicInGame(game, 5), compiled);
}

TEST_F(GenerateIntoGameTest, WhatGenerateRefusesIsNotAddedAndTheButtonAddsNothing) {
  const std::string game = MakeGame();
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);

  // Generate's own question, answered No: Generate stops, and so does the add.
  testing::WriteFileBytes(game + "logic.005", "old");
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerNo);
  window.PressShortcut(kGenerateIntoGameKeys);
  EXPECT_EQ(LogicInGame(game, 5), "LOGDIR, logic 5: the game has no such resource");

  // The Generate button writes the files and leaves the game alone.
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
  window.Click(kIdGenerate);
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(LogicInGame(game, 5), "LOGDIR, logic 5: the game has no such resource");
  EXPECT_FALSE(std::filesystem::exists(game + "LOGDIR.bak"));
}

TEST_F(GenerateIntoGameTest, AGameThatCannotTakeTheLogicIsToldAndLeftAsItWas) {
  const std::string game = MakeGame();
  std::filesystem::remove(game + "VOL.0");
  const std::string directory = ReadFileBytes(game + "LOGDIR");
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  ui_.ExpectMessage(
      "LOGDIR, logic 0: leads to VOL.0, which is missing; nothing was added to the game");

  window.PressShortcut(kGenerateIntoGameKeys);

  EXPECT_EQ(LastMessage().Caption, "Generate into Game");
  EXPECT_EQ(ReadFileBytes(game + "LOGDIR"), directory);
  EXPECT_FALSE(std::filesystem::exists(game + "VOL.0"));
  EXPECT_FALSE(window.Ended());
}

}  // namespace
}  // namespace quillet
