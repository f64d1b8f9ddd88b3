// Check Room and Game Map in the window: the room as the window holds it, checked against the
// game in Game Path and the room files beside its own, in one box; the map of them opened in the
// desktop's viewer.
#include <gmock/gmock.h>

#include <algorithm>

#include "check_game.h"
#include "main_window_fixture.h"

namespace quillet {
namespace {

using ::testing::HasSubstr;
using testing::ScriptedDialog;

class CheckCommandsTest : public MainWindowTest {
 protected:
  // The forest path's game: rooms 4, 5 and 6, picture 7, "look" in group 20.
  std::string ForestGame(int lookGroup = 20) {
    testing::CheckGameContents contents;
    contents.Logics = {{0, {}}, {4, {-1, 5}}, {5, {}}, {6, {5}}};
    contents.Pictures = {7};
    contents.Words = {{"look", lookGroup}};
    testing::BuildCheckGame(folder_, "game", contents);
    std::filesystem::create_directory(GameFolder() + "src");
    return GameFolder();
  }
  ScriptedDialog& OpenForestPath(const std::string& gamePath) {
    DescribeForestPathDetails();
    ScriptedDialog& window = OpenWithGamePath(gamePath);
    TypeForestPath(window);
    return window;
  }
  void TearDown() override {
    if (const auto& map = mainWindowChecks().MapPath()) {
      std::filesystem::remove_all(std::filesystem::path(*map).parent_path());
    }
  }
  const CheckCommands& mainWindowChecks() const { return mainWindow_.Checks(); }
};

TEST_F(CheckCommandsTest, TheEntriesStandBetweenReadMeAndTheRoomFileEntries) {
  ScriptedDialog& window = OpenFirstRun();
  const auto& menu = window.SystemMenu();
  const auto check = std::find_if(menu.begin(), menu.end(), [](const auto& entry) {
    return entry.Command == kCheckRoomCommand;
  });
  ASSERT_NE(check, menu.end());
  EXPECT_TRUE(check[-1].IsSeparator());
  EXPECT_EQ(check[0].Text, "&Check Room");
  EXPECT_EQ(check[1].Command, kGameMapCommand);
  EXPECT_EQ(check[1].Text, "Game &Map");
  EXPECT_TRUE(check[2].IsSeparator());
  EXPECT_EQ(check[3].Command, kOpenRoomCommand);
}

TEST_F(CheckCommandsTest, ARoomThatFitsItsGameHasNoProblems) {
  ScriptedDialog& window = OpenForestPath(ForestGame());
  ui_.ExpectMessage(kNoProblemsText);
  EXPECT_TRUE(window.ChooseSystemMenuEntry(kCheckRoomCommand));
  EXPECT_EQ(LastMessage().Caption, "Check Room");
  EXPECT_TRUE(ui_.ViewedFiles().empty());
}

TEST_F(CheckCommandsTest, EveryProblemStandsInOneBoxByTheWindowsField) {
  ScriptedDialog& window = OpenForestPath(ForestGame(5));
  window.Type(resources::kIdHorizon, "10");
  window.Type(resources::kIdPicNumber, "9");
  window.Type(resources::kIdRightEdgeRoom, "8");
  state_.Names.SetFlagName(3, "12");
  ui_.ExpectMessage(
      "define name Flags 3 \"12\" is all digits, so a compiler reads it as the number 12\n"
      "Horizon at Y: a horizon at y 10 is unusual (most lie between 16 and 120)\n"
      "Right edge: the right edge leads to room 8, which is neither in the game's logic directory "
      "nor among the rooms given\n"
      "Pic number: picture 9 is not in the game's picture directory\n"
      "Entry and looking, look word group: the game's WORDS.TOK has \"look\" in word group 5, "
      "not 20: the source text's said(\"look\") and the compiled logic's test of group 20 react "
      "to different words");
  EXPECT_TRUE(window.ChooseSystemMenuEntry(kCheckRoomCommand));
  // Generate is as it was: it writes the room as the window holds it, with no box of the checks.
  window.Click(resources::kIdGenerate);
  EXPECT_TRUE(platform::FileExists(GameFolder() + "logic.005"));
}

TEST_F(CheckCommandsTest, AGamePathThatIsNoGameIsSaid) {
  ScriptedDialog& window = OpenForestPath(MakeGameFolder("plain"));
  ui_.ExpectMessage(GameFolder("plain") +
                    ": is not an AGI game folder (holds no AGI game: neither LOGDIR (version 2) "
                    "nor an <id>DIR beside its <id>VOL.0 (version 3)), so the rooms were not "
                    "checked against a game");
  EXPECT_TRUE(window.ChooseSystemMenuEntry(kCheckRoomCommand));
}

TEST_F(CheckCommandsTest, TheMapHoldsTheRoomFilesBesideTheOpenOneAndTheGamesRooms) {
  const std::string rooms = folder_ / "rooms";
  std::filesystem::create_directory(rooms);
  testing::WriteFileBytes(rooms + testing::Separator() + "forest.room.toml",
                          "LogicNumber = 5\n[EdgeControls.left]\nGotoRoom = 4\n");
  testing::WriteFileBytes(rooms + testing::Separator() + "meadow.room.toml",
                          "LogicNumber = 3\nLogicTitle = 'Meadow'\n[EdgeControls.right]\n"
                          "GotoRoom = 5\n");
  testing::WriteFileBytes(rooms + testing::Separator() + "notes.txt", "not a room");
  mainWindow_.OpenAtStart(rooms + testing::Separator() + "forest.room.toml");
  ScriptedDialog& window = OpenWithGamePath(ForestGame());
  window.Type(resources::kIdLogicTitle, "Forest path, changed");  // the window's room counts
  ASSERT_TRUE(window.ChooseSystemMenuEntry(kGameMapCommand));
  ASSERT_EQ(ui_.ViewedFiles().size(), 1u);
  const std::string svg = testing::ReadFileBytes(ui_.ViewedFiles()[0]);
  EXPECT_THAT(svg, HasSubstr("Forest path, changed"));
  EXPECT_THAT(svg, HasSubstr("data-room=\"3\""));
  EXPECT_THAT(svg, HasSubstr("class=\"room game-logic\" data-room=\"4\""));
  EXPECT_THAT(svg, HasSubstr("class=\"room game-logic\" data-room=\"6\""));

  // Without a viewer, a box says where the map is; the next map replaces it.
  ui_.SetViewerMissing(true);
  ui_.ExpectMessage("No program could be started to show the map:\n" + ui_.ViewedFiles()[0]);
  ASSERT_TRUE(window.ChooseSystemMenuEntry(kGameMapCommand));
}

}  // namespace
}  // namespace quillet
