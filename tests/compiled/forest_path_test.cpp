#include <gtest/gtest.h>

#include "compiled/logic_resource.h"
#include "recording_platform.h"
#include "temp_folder.h"
#include "test_bytes.h"

namespace quillet::testing {
namespace {

// The forest path room of tests/golden/compiled/forest-path/room.toml, field by field.
RoomDescription ForestPath() {
  RoomDescription room;
  room.Logic.LogicNumber = 5;
  room.Logic.LogicTitle = "Forest path";
  room.Logic.UseRoomNoForPic = 0;
  room.Logic.PicNumber = 7;
  room.Logic.HorizonY = 40;
  room.Logic.DrawEgoInitially = 1;
  room.Logic.FirstRoom = 0;
  room.EntryLook.EntryMessage = "You are on a forest path.";
  room.EntryLook.LookMessage = "Tall trees line the path.";
  room.EntryLook.LookWordGroup = 20;
  room.Edges.GotoRoom[kLeftEdge] = 4;
  room.Edges.GotoRoom[kRightEdge] = 6;
  room.EgoPositions.Add({4, 10, 120});
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 80, 100});
  return room;
}

// logic.005 is what an independent AGI logic compiler makes of the same room's source text.
TEST(ForestPath, CompiledLogicMatchesTheCompiledSource) {
  RoomDescription room = ForestPath();
  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});

  ASSERT_FALSE(logic.Refused());
  EXPECT_EQ(ToHex(logic.Bytes), ToHex(FromString(GoldenBytes("compiled/forest-path/logic.005"))));
  EXPECT_EQ(room.EntryLook.EntryMessageNumber, 1);
  EXPECT_EQ(room.EntryLook.LookMessageNumber, 2);
}

TEST(ForestPath, WrittenAsLogic005InTheGameFolder) {
  TempFolder folder;
  RoomDescription room = ForestPath();
  RecordingMessageBoxes boxes;
  ASSERT_TRUE(WriteCompiledLogic(room, GeneratorOptions{}, folder.Path() + "/", boxes));

  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(ReadFileBytes(folder / "logic.005"), GoldenBytes("compiled/forest-path/logic.005"));
}

}  // namespace
}  // namespace quillet::testing
