// The system menu's Read Me: it shows the README installed with the program, and says where else
// to read when that is missing or nothing can show it.
#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace quillet {
namespace {

using testing::ScriptedDialog;
using testing::WriteFileBytes;

TEST_F(MainWindowTest, ReadMeStandsUnderTheAboutEntry) {
  ScriptedDialog& window = OpenFirstRun();
  const std::vector<testing::SystemMenuEntry>& menu = window.SystemMenu();
  ASSERT_GE(menu.size(), 3u);
  EXPECT_EQ(menu[1].Command, resources::kAboutSystemCommand);
  EXPECT_EQ(menu[2].Command, kReadMeCommand);
  EXPECT_EQ(menu[2].Text, "Rea&d Me");
  EXPECT_EQ(menu[2].Keys, std::nullopt);
}

TEST_F(MainWindowTest, ReadMeShowsTheInstalledReadme) {
  const std::string readme = folder_ / "README.md";
  WriteFileBytes(readme, "# Quillet\n");
  mainWindow_.SetReadMe({readme, "man quillet"});
  ScriptedDialog& window = OpenFirstRun();

  EXPECT_TRUE(window.ChooseSystemMenuEntry(kReadMeCommand));

  EXPECT_EQ(ui_.ViewedFiles(), std::vector<std::string>{readme});
  EXPECT_EQ(ui_.Messages().size(), 1u);  // the first-run notice only
  EXPECT_FALSE(window.Ended());
}

// A README that is not there, or no program to show it: one box over the window says which
// file and where else to read; the window goes on.
TEST_F(MainWindowTest, ReadMeThatCannotBeShownIsToldWithTheManualPage) {
  const std::string installed = folder_ / "README.md";
  WriteFileBytes(installed, "# Quillet\n");
  const std::string missing = folder_ / "gone/README.md";
  const struct {
    std::string Path;
    bool ViewerMissing;
    std::string Otherwise;
    std::string Text;
  } cases[] = {
      {missing, false, "man quillet",
       "Quillet's Read Me is not where it is installed with the program:\n" + missing +
           "\n\nThe manual page tells how to use Quillet: man quillet"},
      {installed, true, "man quillet",
       "No program could be started to show Quillet's Read Me:\n" + installed +
           "\n\nThe manual page tells how to use Quillet: man quillet"},
      {missing, false, "",  // no manual page on this system
       "Quillet's Read Me is not where it is installed with the program:\n" + missing},
  };
  ScriptedDialog& window = OpenFirstRun();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    mainWindow_.SetReadMe({c.Path, c.Otherwise});
    ui_.SetViewerMissing(c.ViewerMissing);
    ui_.ExpectMessage(c.Text);

    EXPECT_TRUE(window.ChooseSystemMenuEntry(kReadMeCommand));

    EXPECT_EQ(LastMessage().Caption, "Read Me");
    EXPECT_EQ(LastMessage().OwnerId, resources::kMainDialog);
    EXPECT_EQ(LastMessage().Buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(LastMessage().Icon, platform::MessageIcon::None);
  }
  EXPECT_TRUE(ui_.ViewedFiles().empty());
  EXPECT_FALSE(window.Ended());
}

}  // namespace
}  // namespace quillet
