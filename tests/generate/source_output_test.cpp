#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "failing_writes.h"
#include "generate/source_output.h"
#include "model/exceptions.h"
#include "recording_platform.h"
#include "sample_rooms.h"
#include "sourcegen/logic_source.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using samples::ForestPathRoom;
using testing::MemoryClipboard;
using testing::ReadFileBytes;
using testing::RecordingMessageBoxes;
using testing::TempFolder;
using testing::WriteFileBytes;

class SourceOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(folder_ / "game");
    std::filesystem::create_directory(folder_ / "game/src");
  }

  std::string GameFolder() const { return folder_ / "game/"; }
  std::string SourcePath() const { return folder_ / "game/src/logic5.txt"; }

  void Generate(const GeneratorOptions& options, const std::string& gameFolder) {
    GenerateLogicSource(room_, options, names_, gameFolder, boxes_, clipboard_);
  }

  void ExpectOneErrorBox() const {
    ASSERT_EQ(boxes_.Shown().size(), 1u);
    const testing::ShownMessage& box = boxes_.Shown()[0];
    EXPECT_EQ(box.Owner, nullptr);
    EXPECT_EQ(box.Caption, "error");
    EXPECT_EQ(box.Text, "could not open file for logic source");
    EXPECT_EQ(box.Buttons, platform::MessageButtons::Ok);
  }

  TempFolder folder_;
  RoomDescription room_ = ForestPathRoom();
  DefineNameTable names_;
  RecordingMessageBoxes boxes_;
  MemoryClipboard clipboard_;
  const std::string expected_ = BuildLogicSource(room_, GeneratorOptions{}, names_);
};

TEST(LogicSourcePathTest, SourceFolderOfTheGame) {
  using testing::SystemPath;
  EXPECT_EQ(LogicSourcePath(SystemPath("/games/quest/"), 5),
            SystemPath("/games/quest/src/logic5.txt"));
  EXPECT_EQ(LogicSourcePath(SystemPath("/games/quest"), 0),
            SystemPath("/games/quest/src/logic0.txt"));
  EXPECT_EQ(LogicSourcePath(SystemPath("/games/quest/"), 255),
            SystemPath("/games/quest/src/logic255.txt"));
}

TEST_F(SourceOutputTest, FileOnlyWritesTheTextAndLeavesTheClipboard) {
  Generate(GeneratorOptions{}, GameFolder());
  EXPECT_EQ(ReadFileBytes(SourcePath()), expected_);
  EXPECT_EQ(clipboard_.PutCount, 0);
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(SourceOutputTest, ClipboardOnlyTouchesNoFile) {
  GeneratorOptions options;
  options.WriteToFile = 0;
  options.WriteToClipboard = 1;
  Generate(options, "");
  EXPECT_EQ(clipboard_.Text, expected_);
  EXPECT_EQ(clipboard_.PutCount, 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "game/src"));
  EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(SourceOutputTest, BothGetTheSameBytes) {
  GeneratorOptions options;
  options.WriteToClipboard = 1;
  Generate(options, GameFolder());
  EXPECT_EQ(ReadFileBytes(SourcePath()), expected_);
  EXPECT_EQ(clipboard_.Text, expected_);
}

TEST_F(SourceOutputTest, ExistingFileIsReplacedWhole) {
  WriteFileBytes(SourcePath(), std::string(10000, 'x'));
  Generate(GeneratorOptions{}, GameFolder());
  EXPECT_EQ(ReadFileBytes(SourcePath()), expected_);
}

// A game folder below a regular file cannot hold a src folder, even for root.
TEST_F(SourceOutputTest, UnwritableSourceFolderShowsOneBoxAndStillFillsTheClipboard) {
  WriteFileBytes(folder_ / "afile", "not a folder");
  GeneratorOptions options;
  options.WriteToClipboard = 1;
  Generate(options, folder_ / "afile/");
  ExpectOneErrorBox();
  EXPECT_EQ(clipboard_.Text, expected_);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "afile/src"));
}

TEST_F(SourceOutputTest, MissingSourceFolderShowsTheBox) {
  Generate(GeneratorOptions{}, folder_ / "nowhere/");
  ExpectOneErrorBox();
  EXPECT_EQ(clipboard_.PutCount, 0);
}

// The write stops part way (the file size limit is below the text's size): the old file stays as
// it was and no half-written file is left beside it.
TEST_F(SourceOutputTest, FailedWriteKeepsTheOldFile) {
  const std::string old = "the author's own logic\r\n";
  WriteFileBytes(SourcePath(), old);
  {
    testing::FailingWrites failing(SourcePath(), 512);
    ASSERT_TRUE(failing.Active());
    Generate(GeneratorOptions{}, GameFolder());
  }

  ExpectOneErrorBox();
  EXPECT_EQ(ReadFileBytes(SourcePath()), old);
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(folder_ / "game/src")) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(SourceOutputTest, ClipboardFailuresReachTheCallerAfterTheFile) {
  GeneratorOptions options;
  options.WriteToClipboard = 1;
  clipboard_.NextFault = MemoryClipboard::Fault::CannotOpen;
  EXPECT_THROW(Generate(options, GameFolder()), COpenClipboardFailedException);
  EXPECT_EQ(ReadFileBytes(SourcePath()), expected_);

  std::filesystem::remove(SourcePath());
  clipboard_.NextFault = MemoryClipboard::Fault::CannotAllocate;
  try {
    Generate(options, GameFolder());
    ADD_FAILURE() << "no exception";
  } catch (const CMallocFailedException& failure) {
    EXPECT_STREQ(failure.what(), "memory allocation failed");
  }
  EXPECT_EQ(ReadFileBytes(SourcePath()), expected_);
  EXPECT_EQ(clipboard_.PutCount, 0);
}

TEST(CopyTextToClipboardTest, EmptyTextIsIgnored) {
  MemoryClipboard clipboard;
  clipboard.Text = "kept";
  CopyTextToClipboard("", clipboard);
  EXPECT_EQ(clipboard.PutCount, 0);
  EXPECT_EQ(clipboard.Text, "kept");
  CopyTextToClipboard("a\r\n", clipboard);
  EXPECT_EQ(clipboard.Text, "a\r\n");
}

}  // namespace
}  // namespace quillet
