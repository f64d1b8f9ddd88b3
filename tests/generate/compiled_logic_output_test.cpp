#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compiled/logic_resource.h"
#include "failing_writes.h"
#include "generate/compiled_logic_output.h"
#include "plain_room.h"
#include "platform/files.h"
#include "recording_platform.h"
#include "sample_rooms.h"
#include "temp_folder.h"

namespace quillet::testing {
namespace {

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ImageOf(RoomDescription room) {
  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});
  return std::string(logic.Bytes.begin(), logic.Bytes.end());
}

void ExpectOneErrorBox(const RecordingMessageBoxes& boxes, std::string_view text) {
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const ShownMessage& box = boxes.Shown()[0];
  EXPECT_EQ(box.Owner, nullptr);
  EXPECT_EQ(box.Caption, "error");
  EXPECT_EQ(box.Text, text);
  EXPECT_EQ(box.Buttons, platform::MessageButtons::Ok);
}

// A room whose chain is one item too long for an else jump.
RoomDescription OversizedRoom() {
  RoomDescription room = PlainRoom();
  for (int i = 0; i < 2342; ++i) {
    room.EgoPositions.Add({i % 256, 1, 1});
  }
  return room;
}

TEST(CompiledLogicFile, NameIsLogicAndThreeDigits) {
  EXPECT_EQ(CompiledLogicFileName("/games/demo/", 0), "/games/demo/logic.000");
  EXPECT_EQ(CompiledLogicFileName("/games/demo/", 7), "/games/demo/logic.007");
  EXPECT_EQ(CompiledLogicFileName("/games/demo/", 255), "/games/demo/logic.255");
}

TEST(CompiledLogicFile, WritesTheImageUnderItsLogicNumber) {
  TempFolder folder;
  RecordingMessageBoxes boxes;
  for (const std::int32_t number : {0, 255}) {
    RoomDescription room = PlainRoom();
    room.Logic.LogicNumber = number;
    EXPECT_TRUE(WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes));
  }
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"logic.000", "logic.255"}));
  EXPECT_EQ(ReadFileBytes(folder / "logic.255"), ImageOf(PlainRoom()));
}

TEST(CompiledLogicFile, FolderThatCannotBeWrittenGivesOneBoxAndNoFile) {
  TempFolder folder;
  WriteFileBytes(folder / "afile", "not a folder");
  RecordingMessageBoxes boxes;
  RoomDescription room = PlainRoom();

  EXPECT_FALSE(WriteCompiledLogic(room, GeneratorOptions{}, folder / "afile/", boxes));

  ExpectOneErrorBox(boxes, "couldn't open file for compiled logic");
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"afile"}));
}

TEST(CompiledLogicFile, ExistingFileIsReplacedWhole) {
  TempFolder folder;
  WriteFileBytes(folder / "logic.001", std::string(1000, 'x'));
  RecordingMessageBoxes boxes;
  RoomDescription room = PlainRoom();

  EXPECT_TRUE(WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes));

  EXPECT_EQ(ReadFileBytes(folder / "logic.001"), ImageOf(PlainRoom()));
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"logic.001"}));
}

TEST(CompiledLogicFile, FailingWriteLeavesTheOldFileAsItWas) {
  TempFolder folder;
  const std::string old(1000, 'x');
  WriteFileBytes(folder / "logic.001", old);
  RecordingMessageBoxes boxes;
  RoomDescription room = PlainRoom();
  bool written = true;
  {
    FailingWrites failing(folder / "logic.001", 8);  // the plain room's file is 19 bytes
    ASSERT_TRUE(failing.Active());
    written = WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes);
  }

  EXPECT_FALSE(written);
  ExpectOneErrorBox(boxes, "couldn't open file for compiled logic");
  EXPECT_EQ(ReadFileBytes(folder / "logic.001"), old);
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"logic.001"}));
}

TEST(CompiledLogicFile, OversizedRoomIsRefusedAndNothingIsWritten) {
  TempFolder folder;
  WriteFileBytes(folder / "logic.001", "old");
  RecordingMessageBoxes boxes;
  RoomDescription room = OversizedRoom();

  EXPECT_FALSE(WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes));
  room.Logic.LogicNumber = 2;
  EXPECT_FALSE(WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes));

  ASSERT_EQ(boxes.Shown().size(), 2u);
  for (const ShownMessage& box : boxes.Shown()) {
    EXPECT_EQ(box.Owner, nullptr);
    EXPECT_EQ(box.Caption, "error");
    EXPECT_EQ(box.Text, kCompiledLogicTooLargeText);
    EXPECT_EQ(box.Buttons, platform::MessageButtons::Ok);
  }
  EXPECT_EQ(ReadFileBytes(folder / "logic.001"), "old");
  EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"logic.001"}));
}

TEST(CompiledLogicFile, TheForestPathIsWrittenAsLogic005) {
  TempFolder folder;
  RoomDescription room = samples::ForestPathRoom();
  RecordingMessageBoxes boxes;
  ASSERT_TRUE(WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes));

  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(ReadFileBytes(folder / "logic.005"), GoldenBytes("forest-path/logic.005"));
}

}  // namespace
}  // namespace quillet::testing
