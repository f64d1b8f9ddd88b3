// What Generate writes: the forest path room's files byte for byte, the clipboard-only case, and
// the generators' failures, which the main window reports and survives.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <thread>

#include "file_size_limit.h"
#include "main_window_fixture.h"
#include "platform/folder_lock.h"
#include "sourcegen/logic_source.h"

namespace quillet {
namespace {

using namespace resources;
using testing::GoldenBytes;
using testing::MemoryClipboard;
using testing::ReadFileBytes;
using testing::ScriptedDialog;
using testing::WriteFileBytes;

TEST_F(MainWindowTest, TheForestPathRoomGivesItsGoldenFiles) {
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

// Each output is written on its own: the one that cannot be written keeps what it held and
// shows its own box, and the other is still written.
TEST_F(MainWindowTest, ACompiledFileThatCannotBeWrittenStillLetsTheSourceBeWritten) {
  state_.Options.WriteToClipboard = 1;
  const std::string game = MakeGameFolder();
  std::filesystem::create_directory(game + "logic.005");  // something that is not a file
  WriteFileBytes(game + "src/logic5.txt", "old source");
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
  ui_.ExpectMessage("couldn't open file for compiled logic");

  window.Click(kIdGenerate);

  EXPECT_EQ(LastMessage().Owner, nullptr);
  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_EQ(LastMessage().Buttons, platform::MessageButtons::Ok);
  EXPECT_TRUE(std::filesystem::is_directory(game + "logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(clipboard_.Text, GoldenBytes("forest-path/logic5.txt"));
  EXPECT_FALSE(window.Ended());
}

TEST_F(MainWindowTest, ASourceFileThatCannotBeWrittenStillLetsTheCompiledFileAndClipboardBe) {
  state_.Options.WriteToClipboard = 1;
  const std::string game = MakeGameFolder();
  WriteFileBytes(game + "logic.005", "old compiled");
  std::filesystem::create_directory(game + "src/logic5.txt");  // something that is not a file
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
  ui_.ExpectMessage("could not open file for logic source");

  window.Click(kIdGenerate);

  EXPECT_EQ(LastMessage().Owner, nullptr);
  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_TRUE(std::filesystem::is_directory(game + "src/logic5.txt"));
  EXPECT_EQ(clipboard_.Text, GoldenBytes("forest-path/logic5.txt"));
  EXPECT_FALSE(window.Ended());
}

// A write that fails part way (here: a file size limit) leaves the old file whole.
TEST_F(MainWindowTest, ASourceFileThatFailsPartWayKeepsItsOldBytes) {
  if (!testing::kHasFileSizeLimit) {
    GTEST_SKIP() << "this system has no file size limit to make a write fail with";
  }
  const std::string game = MakeGameFolder();
  WriteFileBytes(game + "src/logic5.txt", "old source");
  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage("could not open file for logic source");
  {
    // The compiled file (142 bytes) fits under the limit, the source (about 2 KB) does not.
    testing::FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Active());
    window.Click(kIdGenerate);
  }
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), "old source");
}

TEST_F(MainWindowTest, AFileTheUserMadeReadOnlyCannotBeOpenedAndStaysAsItWas) {
  const std::string game = MakeGameFolder();
  WriteFileBytes(game + "logic.005", "old compiled");
  WriteFileBytes(game + "src/logic5.txt", "old source");
  // The write permission taken away (on Windows the read-only attribute): it binds root too, as
  // the attribute binds administrators, so the case holds where the tests run as root.
  const auto writable = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                        std::filesystem::perms::others_write;
  std::filesystem::permissions(game + "logic.005", writable, std::filesystem::perm_options::remove);
  ScriptedDialog& window = OpenWithGamePath(game);
  window.Type(kIdLogicNumber, "5");
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
  ui_.ExpectMessage("couldn't open file for compiled logic");

  window.Click(kIdGenerate);

  std::filesystem::permissions(game + "logic.005", writable, std::filesystem::perm_options::add);
  EXPECT_EQ(LastMessage().Owner, nullptr);
  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), "old compiled");
  EXPECT_NE(ReadFileBytes(game + "src/logic5.txt"), "old source");  // the other output still runs
}

TEST_F(MainWindowTest, ASourceFileLinkedOutOfTheGameFolderIsRefused) {
  const std::string game = MakeGameFolder();
  WriteFileBytes(folder_ / "victim.txt", "the user's own");
  std::error_code linkError;
  std::filesystem::create_symlink("../../victim.txt", game + "src/logic5.txt", linkError);
  if (linkError) {
    GTEST_SKIP() << "no symbolic links here: " << linkError.message();
  }
  ScriptedDialog& window = OpenWithGamePath(game);
  window.Type(kIdLogicNumber, "5");
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage("could not open file for logic source");

  window.Click(kIdGenerate);

  EXPECT_EQ(ReadFileBytes(folder_ / "victim.txt"), "the user's own");
  EXPECT_TRUE(std::filesystem::is_symlink(game + "src/logic5.txt"));
  EXPECT_TRUE(platform::FileExists(game + "logic.005"));

  // A link that stays within the game folder is written through.
  WriteFileBytes(game + "src/kept.txt", "old source");
  std::filesystem::remove(game + "src/logic5.txt");
  std::filesystem::create_symlink("kept.txt", game + "src/logic5.txt");
  ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
  ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
  window.Click(kIdGenerate);
  EXPECT_NE(ReadFileBytes(game + "src/kept.txt"), "old source");
  EXPECT_TRUE(std::filesystem::is_symlink(game + "src/logic5.txt"));
}

TEST_F(MainWindowTest, AGameFolderAnotherRunWritesIsWaitedForThenToldAndNothingIsWritten) {
  const std::string game = MakeGameFolder();
  state_.FolderLockWait = std::chrono::milliseconds(1000);
  ScriptedDialog& window = OpenWithGamePath(game);
  window.Type(kIdLogicNumber, "5");
  // The other run holds the folder on a thread of its own, as another process would.
  std::promise<void> locked;
  std::promise<void> finish;
  std::thread other([&] {
    platform::FolderLock lock;
    EXPECT_TRUE(platform::LockFolder(game, std::chrono::milliseconds(0), lock));
    locked.set_value();
    finish.get_future().wait();
  });
  locked.get_future().wait();
  ui_.ExpectMessage("No file was written: the old files are as they were.\n" + game +
                    ": is being written by another Quillet run, which did not finish within 1 "
                    "second");

  window.Click(kIdGenerate);
  finish.set_value();
  other.join();

  EXPECT_EQ(LastMessage().Owner, nullptr);
  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_FALSE(platform::PathExists(game + "logic.005"));
  window.Click(kIdGenerate);  // its turn now
  EXPECT_TRUE(platform::FileExists(game + "logic.005"));
}

TEST_F(MainWindowTest, ARoomWhoseSourceWouldPassTheLimitIsRefusedAndGoesNowhere) {
  state_.Options.GenerateCompiledCode = 0;
  state_.Options.WriteToClipboard = 1;
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenWithGamePath(game);
  window.Type(kIdLogicNumber, "5");
  for (std::int32_t i = 0; i < 10000; ++i) {
    state_.Room.EgoPositions.Add({i % 256, 1, 2});
  }
  ui_.ExpectMessage(std::string(kLogicSourceTooLargeText));

  window.Click(kIdGenerate);

  EXPECT_EQ(LastMessage().Owner, nullptr);
  EXPECT_EQ(LastMessage().Caption, "error");
  EXPECT_FALSE(platform::PathExists(game + "src/logic5.txt"));
  EXPECT_EQ(clipboard_.PutCount, 0);
}

}  // namespace
}  // namespace quillet
