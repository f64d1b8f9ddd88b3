// Generate making the game folder ready: the path set and short enough, the folder and its src
// folder there (or created on request), and existing files replaced only after a Yes to both
// questions, all before anything is written.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "main_window_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using platform::kAnswerNo;
using platform::kAnswerYes;
using testing::ReadFileBytes;
using testing::ScriptedDialog;
using testing::WriteFileBytes;

constexpr std::string_view kCreateFolderQuestion =
    "The specified game folder does not exist.\n\nDo you want to create it now?";
constexpr std::string_view kCreateSrcQuestion =
    "The game folder you have selected has no\nsrc subfolder.\n\nDo you want to create it now?";

class GenerateGameFolderTest : public MainWindowTest {
 protected:
  ScriptedDialog& OpenOnLogic5(const std::string& gamePath) {
    ScriptedDialog& window = OpenWithGamePath(gamePath);
    window.Type(kIdLogicNumber, "5");
    return window;
  }
  void ExpectBox(std::size_t index, std::string_view caption, platform::MessageButtons buttons) {
    ASSERT_LT(index, ui_.Messages().size());
    const testing::ScriptedMessage& box = ui_.Messages()[index];
    EXPECT_EQ(box.Caption, caption) << box.Text;
    EXPECT_EQ(box.OwnerId, kMainDialog) << box.Text;
    EXPECT_EQ(box.Buttons, buttons) << box.Text;
    EXPECT_EQ(box.Icon, platform::MessageIcon::None) << box.Text;
  }
  static bool BothWritten(const std::string& gameFolder) {
    return platform::FileExists(gameFolder + "logic.005") &&
           platform::FileExists(gameFolder + "src/logic5.txt");
  }
};

TEST_F(GenerateGameFolderTest, AnEmptyGamePathOpensTheBrowserAndCancelMeansNotSet) {
  ScriptedDialog& window = OpenFirstRun();
  ui_.AnswerFolderBrowser(std::nullopt);
  ui_.ExpectMessage("The game path must be set in order to\ngenerate files.");

  window.Click(kIdGenerate);

  EXPECT_EQ(ui_.FolderBrowses().size(), 1u);
  ExpectBox(1, "Game Path Not Set", platform::MessageButtons::Ok);
  EXPECT_EQ(window.Focused(), kIdGenerate);  // no field gets the focus
}

TEST_F(GenerateGameFolderTest, AFolderChosenInTheBrowserIsUsedAtOnce) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdLogicNumber, "5");
  ui_.AnswerFolderBrowser(game.substr(0, game.size() - 1));

  window.Click(kIdGenerate);

  EXPECT_EQ(window.Text(kIdGamePath), game);
  EXPECT_TRUE(BothWritten(game));
  EXPECT_EQ(ui_.Messages().size(), 1u);  // no success message
}

TEST_F(GenerateGameFolderTest, A244CharacterPathIsTooLong) {
  const std::string path = GameFolderOfLength(244);
  ScriptedDialog& window = OpenOnLogic5(path);
  ui_.ExpectMessage("The selected game path is too long");
  window.Click(kIdGenerate);
  ExpectBox(0, "Game Path Too Long", platform::MessageButtons::Ok);
  EXPECT_FALSE(platform::PathExists(path));
}

TEST_F(GenerateGameFolderTest, A243CharacterPathPassesAndIsCreatedAndWritten) {
  const std::string path = GameFolderOfLength(243);
  ScriptedDialog& window = OpenOnLogic5(path);
  ui_.ExpectMessage(kCreateFolderQuestion, kAnswerYes);
  ui_.ExpectMessage(kCreateSrcQuestion, kAnswerYes);

  window.Click(kIdGenerate);

  ExpectBox(0, "Create Folder", platform::MessageButtons::YesNo);
  ExpectBox(1, "Create Folder", platform::MessageButtons::YesNo);
  EXPECT_TRUE(BothWritten(path));
}

TEST_F(GenerateGameFolderTest, NoToCreatingTheGameFolderStops) {
  const std::string game = GameFolder();
  ScriptedDialog& window = OpenOnLogic5(game);
  ui_.ExpectMessage(kCreateFolderQuestion, kAnswerNo);
  ui_.ExpectMessage("Could not generate files.\n\nSpecified game folder does not exist.");

  window.Click(kIdGenerate);

  ExpectBox(1, "Error", platform::MessageButtons::Ok);
  EXPECT_FALSE(platform::PathExists(game));
}

TEST_F(GenerateGameFolderTest, AGameFolderThatCannotBeCreatedStops) {
  WriteFileBytes(folder_ / "plain-file", "x");
  const std::string game = folder_ / "plain-file/game/";
  ScriptedDialog& window = OpenOnLogic5(game);
  ui_.ExpectMessage(kCreateFolderQuestion, kAnswerYes);
  ui_.ExpectMessage("Unable to create folder. Cannot generate files.");

  window.Click(kIdGenerate);

  ExpectBox(1, "Error", platform::MessageButtons::Ok);
}

TEST_F(GenerateGameFolderTest, NoToCreatingTheSrcFolderStopsBeforeAnyFile) {
  const std::string game = MakeGameFolder("game", /*withSrc=*/false);
  ScriptedDialog& window = OpenOnLogic5(game);
  ui_.ExpectMessage(kCreateSrcQuestion, kAnswerNo);
  ui_.ExpectMessage("No src folder. Cannot generate files.");

  window.Click(kIdGenerate);

  ExpectBox(1, "Error", platform::MessageButtons::Ok);
  EXPECT_TRUE(NothingIn(game));  // not even logic.005
}

TEST_F(GenerateGameFolderTest, YesToCreatingTheSrcFolderCreatesItAndWrites) {
  const std::string game = MakeGameFolder("game", /*withSrc=*/false);
  ScriptedDialog& window = OpenOnLogic5(game);
  ui_.ExpectMessage(kCreateSrcQuestion, kAnswerYes);
  window.Click(kIdGenerate);
  EXPECT_TRUE(BothWritten(game));
}

TEST_F(GenerateGameFolderTest, WithoutASourceFileTheSrcFolderIsNeitherAskedForNorMade) {
  const std::string game = MakeGameFolder("game", /*withSrc=*/false);
  state_.Options.WriteToFile = 0;
  ScriptedDialog& window = OpenOnLogic5(game);

  window.Click(kIdGenerate);

  EXPECT_EQ(ui_.Messages().size(), 0u);
  EXPECT_TRUE(platform::FileExists(game + "logic.005"));
  EXPECT_FALSE(platform::PathExists(game + "src"));
}

// Both files exist already: the questions come in turn, source first, each a "File Exists" Yes/No
// box over the main window; a No stops before the next question, and nothing is replaced unless
// every answer is Yes.
struct ReplaceCase {
  const char* Name;
  std::vector<platform::MessageAnswer> Answers;  // to the source question, then the compiled one
  bool Replaced;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) {
  *out << c.Name;
}

class GenerateReplaceTest : public GenerateGameFolderTest,
                            public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(GenerateReplaceTest, OnlyYesToEveryQuestionReplacesTheFiles) {
  const ReplaceCase& c = GetParam();
  const std::string game = MakeGameFolder();
  WriteFileBytes(game + "src/logic5.txt", "old source");
  WriteFileBytes(game + "logic.005", "old logic");
  ScriptedDialog& window = OpenOnLogic5(game);
  const std::string_view questions[] = {kReplaceSourceQuestion, kReplaceCompiledQuestion};
  for (std::size_t k = 0; k < c.Answers.size(); ++k) {
    ui_.ExpectMessage(questions[k], c.Answers[k]);
  }

  window.Click(kIdGenerate);

  for (std::size_t k = 0; k < c.Answers.size(); ++k) {
    ExpectBox(k, "File Exists", platform::MessageButtons::YesNo);
  }
  EXPECT_EQ(ui_.Messages().size(), c.Answers.size()) << "no other box";
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt") != "old source", c.Replaced);
  EXPECT_EQ(ReadFileBytes(game + "logic.005") != "old logic", c.Replaced);
}

INSTANTIATE_TEST_SUITE_P(BothFilesExist, GenerateReplaceTest,
                         ::testing::Values(ReplaceCase{"no to the source", {kAnswerNo}, false},
                                           ReplaceCase{"yes to the source, no to the compiled file",
                                                       {kAnswerYes, kAnswerNo},
                                                       false},
                                           ReplaceCase{
                                               "yes to both", {kAnswerYes, kAnswerYes}, true}));

TEST_F(GenerateGameFolderTest, ASavedPathWithoutItsSeparatorStillNamesTheFolder) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenOnLogic5(game.substr(0, game.size() - 1));
  window.Click(kIdGenerate);
  EXPECT_EQ(ui_.Messages().size(), 0u);
  EXPECT_TRUE(BothWritten(game));
}

}  // namespace
}  // namespace quillet
