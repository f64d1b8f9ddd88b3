// The main window's commands besides Generate: the controls that follow each other, Browse, and
// the dialogs it opens.
#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;

TEST_F(MainWindowTest, PicNumberMirrorsTheLogicNumberWhileRoomNoIsUsed) {
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdLogicNumber, "12");
  EXPECT_EQ(window.Text(kIdPicNumber), "12");

  window.Click(kIdUseRoomNoForPic);  // off: the field opens with the mirrored text in it
  EXPECT_TRUE(window.IsEnabled(kIdPicNumber));
  EXPECT_EQ(window.Text(kIdPicNumber), "12");
  window.Type(kIdLogicNumber, "34");
  EXPECT_EQ(window.Text(kIdPicNumber), "12");
  window.Type(kIdPicNumber, "7");

  window.Click(kIdUseRoomNoForPic);  // on again: the logic number comes back at once
  EXPECT_FALSE(window.IsEnabled(kIdPicNumber));
  EXPECT_EQ(window.Text(kIdPicNumber), "34");
}

TEST_F(MainWindowTest, FirstRoomControlsFollowTheFirstRoomBox) {
  ScriptedDialog& window = OpenFirstRun();
  window.Click(kIdFirstRoom);
  EXPECT_TRUE(window.IsEnabled(kIdFirstRoomControls));
  window.Click(kIdFirstRoom);
  EXPECT_FALSE(window.IsEnabled(kIdFirstRoomControls));
}

TEST_F(MainWindowTest, BrowsePutsTheChosenFolderWithItsSeparatorIntoTheGamePath) {
  ScriptedDialog& window = OpenFirstRun();
  ui_.AnswerFolderBrowser(folder_ / "kq");
  const std::string root = testing::Separator();  // the root already ends with the separator
  ui_.AnswerFolderBrowser(root);
  ui_.AnswerFolderBrowser(std::nullopt);

  window.Click(kIdBrowse);
  ASSERT_EQ(ui_.FolderBrowses().size(), 1u);
  EXPECT_EQ(ui_.FolderBrowses()[0].Title, "Choose your game's folder:");
  EXPECT_EQ(ui_.FolderBrowses()[0].OwnerId, kMainDialog);
  EXPECT_EQ(ui_.FolderBrowses()[0].StartFolder, "");  // none yet: the chooser's home folder
  EXPECT_EQ(window.Text(kIdGamePath), folder_ / "kq/");

  window.Click(kIdBrowse);
  EXPECT_EQ(ui_.FolderBrowses()[1].StartFolder, folder_ / "kq/");  // the last game folder
  EXPECT_EQ(window.Text(kIdGamePath), root);

  window.Click(kIdBrowse);  // Cancel changes nothing
  EXPECT_EQ(window.Text(kIdGamePath), root);
  EXPECT_EQ(ui_.Messages().size(), 1u);  // the first-run notice only
}

TEST_F(MainWindowTest, BrowseRefusesAFolderWhosePathWouldNotFit) {
  ScriptedDialog& window = OpenFirstRun();
  const std::string fits(259, 'f');     // 260 with the separator
  const std::string tooLong(260, 'f');  // 261 with the separator
  ui_.AnswerFolderBrowser(fits);
  ui_.AnswerFolderBrowser(tooLong);
  ui_.ExpectMessage("an error occurred setting the game path;\n");

  window.Click(kIdBrowse);
  EXPECT_EQ(window.Text(kIdGamePath), fits + testing::Separator());
  window.Click(kIdBrowse);

  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_EQ(LastMessage().OwnerId, kMainDialog);
  EXPECT_EQ(LastMessage().Buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(window.Text(kIdGamePath), fits + testing::Separator());  // kept what it had
}

}  // namespace
}  // namespace quillet
