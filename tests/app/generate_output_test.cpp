// What Generate writes: the worked example's files byte for byte, the clipboard-only case, and
// the generators' failures, which the main window reports and survives.
#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::GoldenBytes;
using testing::MemoryClipboard;
using testing::ReadFileBytes;
using testing::ScriptedDialog;

TEST_F(MainWindowTest, TheForestPathRoomGivesTheWorkedExamplesFiles) {
  const std::string game = MakeGameFolder();
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);

  window.PressEnter();

  EXPECT_EQ(ui_.Messages().size(), 0u);
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(clipboard_.PutCount, 0);
  EXPECT_FALSE(window.Ended());
}

TEST_F(MainWindowTest, SourceOnlyToTheClipboardNeedsNoGamePath) {
  state_.Options.GenerateCompiledCode = 0;
  state_.Options.WriteToFile = 0;
  state_.Options.WriteToClipboard = 1;
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenFirstRun();
  TypeForestPath(window);

  window.Click(kIdGenerate);

  EXPECT_EQ(ui_.Messages().size(), 1u);  // the first-run notice; no path message
  EXPECT_TRUE(ui_.FolderBrowses().empty());
  EXPECT_EQ(clipboard_.Text, GoldenBytes("forest-path/logic5.txt"));
}

TEST_F(MainWindowTest, AClipboardThatCannotBeOpenedIsToldAndTheWindowStaysOpen) {
  state_.Options.GenerateCompiledCode = 0;
  state_.Options.WriteToFile = 0;
  state_.Options.WriteToClipboard = 1;
  ScriptedDialog& window = OpenFirstRun();
  clipboard_.NextFault = MemoryClipboard::Fault::CannotOpen;
  ui_.ExpectMessage("could not open clipboard");

  window.Click(kIdGenerate);

  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_EQ(LastMessage().OwnerId, kMainDialog);
  EXPECT_EQ(LastMessage().Buttons, platform::MessageButtons::Ok);
  EXPECT_FALSE(window.Ended());

  window.Click(kIdGenerate);  // and works again
  EXPECT_EQ(clipboard_.PutCount, 1);
}

TEST_F(MainWindowTest, AClipboardOutOfMemoryComesAfterBothFilesAreWritten) {
  state_.Options.WriteToClipboard = 1;
  const std::string game = MakeGameFolder();
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  clipboard_.NextFault = MemoryClipboard::Fault::CannotAllocate;
  ui_.ExpectMessage("memory allocation failed");

  window.Click(kIdGenerate);

  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_EQ(LastMessage().OwnerId, kMainDialog);
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_FALSE(window.Ended());
}

TEST_F(MainWindowTest, ACompiledFileThatCannotBeWrittenStillLetsTheSourceBeWritten) {
  const std::string game = MakeGameFolder();
  std::filesystem::create_directory(game + "logic.005");  // something that is not a file
  ScriptedDialog& window = OpenWithGamePath(game);
  window.Type(kIdLogicNumber, "5");
  ui_.ExpectMessage(
      "A compiled file with the specified logic number already exists in the specified game "
      "path. Do you want to overwrite?\n\nIf you say no, you must change the logic number or game "
      "path to generate a compiled file.",
      platform::kAnswerYes);
  ui_.ExpectMessage("couldn't open file for compiled logic");

  window.Click(kIdGenerate);

  EXPECT_EQ(LastMessage().Owner, nullptr);  // the generator's own box
  EXPECT_TRUE(platform::FileExists(game + "src/logic5.txt"));
}

}  // namespace
}  // namespace quillet
