#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "compiled/code_writer.h"
#include "compiled/logic_resource.h"
#include "logic_walker.h"
#include "plain_room.h"
#include "test_bytes.h"

namespace quillet::testing {
namespace {

constexpr std::uint8_t kPosition = 0x25;
constexpr std::uint8_t kShowPic = 0x1A;

// The positions ego is given when the room's new-room block runs after coming from prevRoom.
std::vector<Bytes> PositionsOnEntry(const Bytes& file, std::uint8_t prevRoom) {
  WalkState state;
  state.Flags[5] = true;  // new_room
  state.Vars[1] = prevRoom;
  std::vector<Bytes> positions;
  const std::vector<ExecutedCommand> executed = WalkLogic(file, state);
  for (const ExecutedCommand& command : executed) {
    if (command.Opcode == kPosition) {
      positions.push_back(command.Args);
    }
  }
  const bool showsPicture = std::any_of(executed.begin(), executed.end(), [](const auto& command) {
    return command.Opcode == kShowPic;
  });
  EXPECT_TRUE(showsPicture) << "the chain rejoins the new-room block";
  return positions;
}

TEST(DeepNesting, ChainOfOneHundredAndFiftyRoomsPlacesEgoForEachRoom) {
  RoomDescription room = PlainRoom();
  constexpr int kItems = 150;
  for (int i = 0; i < kItems; ++i) {
    room.EgoPositions.Add({i, i, 255 - i});
  }
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 7, 8});

  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});
  ASSERT_FALSE(logic.Refused());

  for (int i = 0; i < kItems; ++i) {
    const auto x = static_cast<std::uint8_t>(i);
    const auto y = static_cast<std::uint8_t>(255 - i);
    EXPECT_EQ(PositionsOnEntry(logic.Bytes, x), (std::vector<Bytes>{{0, x, y}})) << "room " << i;
  }
  EXPECT_EQ(PositionsOnEntry(logic.Bytes, 200), (std::vector<Bytes>{{0, 7, 8}}));
}

// With no any-other-room item the first else part holds every later block: 14 bytes for each
// middle item and 11 for the last. Interpreters read else jumps as signed, so 32767 is the most
// a chain may span.
int LongestElseJump(int items) {
  return 14 * (items - 2) + 11;
}

TEST(DeepNesting, LongestChainWhoseElseJumpStaysForwardIsAccepted) {
  constexpr int kItems = 2341;
  ASSERT_EQ(LongestElseJump(kItems), 32757);
  ASSERT_GT(LongestElseJump(kItems + 1), CodeWriter::kMaxElseJump);

  RoomDescription room = PlainRoom();
  for (int i = 0; i < kItems; ++i) {
    room.EgoPositions.Add({i % 256, i % 200, 1});
  }
  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});
  ASSERT_FALSE(logic.Refused());
  // Room 0 matches the first item, whose else jump skips the whole rest of the chain.
  EXPECT_EQ(PositionsOnEntry(logic.Bytes, 0), (std::vector<Bytes>{{0, 0, 1}}));

  room.EgoPositions.Add({9, 9, 9});
  const CompiledLogic tooLong = BuildCompiledLogic(room, GeneratorOptions{});
  EXPECT_TRUE(tooLong.Refused());
  EXPECT_EQ(tooLong.Refusal, kCompiledLogicTooLargeText);
  EXPECT_TRUE(tooLong.Bytes.empty());
}

// A room with everything in it: first room, 99 coming-from items and any other room, every edge
// with a message and a room, entry and look messages.
RoomDescription FullRoom() {
  RoomDescription room = PlainRoom();
  room.Logic.HorizonY = 50;
  room.Logic.DrawEgoInitially = 1;
  room.Logic.FirstRoom = 1;
  room.FirstRoomSetup = {100, 110, 1, 1};
  for (int i = 0; i < 99; ++i) {
    room.EgoPositions.Add({i + 2, i, i + 1});
  }
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 200, 150});
  for (const Edge edge : kEdges) {
    room.Edges.GotoRoom[edge] = 10 + static_cast<int>(edge);
    room.Edges.EdgeMessage[edge] =
        std::string(255, static_cast<char>('a' + static_cast<int>(edge)));
  }
  room.EntryLook.EntryMessage = std::string(255, 'E');
  room.EntryLook.LookMessage = std::string(255, 'L');
  room.EntryLook.LookWordGroup = 1234;
  return room;
}

TEST(DeepNesting, FullRoomRunsEveryPartOnItsCue) {
  RoomDescription room = FullRoom();
  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});
  ASSERT_FALSE(logic.Refused());
  const std::size_t codeLength = logic.Bytes[0] | std::size_t{logic.Bytes[1]} << 8;
  EXPECT_EQ(logic.Bytes[2 + codeLength], 6) << "six messages";

  // The game's start: the first-room block places ego, then the chain does again (from room 0
  // no item matches, so the any-other-room rule does).
  EXPECT_EQ(PositionsOnEntry(logic.Bytes, 0), (std::vector<Bytes>{{0, 100, 110}, {0, 200, 150}}));
  EXPECT_EQ(PositionsOnEntry(logic.Bytes, 100), (std::vector<Bytes>{{0, 98, 99}}));

  for (const Edge edge : kEdges) {
    WalkState state;
    state.Vars[2] = static_cast<std::uint8_t>(EdgeArray<int>{4, 2, 3, 1}[edge]);
    const auto message = static_cast<std::uint8_t>(2 + static_cast<int>(edge));
    const auto goTo = static_cast<std::uint8_t>(10 + static_cast<int>(edge));
    EXPECT_EQ(WalkLogic(logic.Bytes, state),
              (std::vector<ExecutedCommand>{{0x65, {message}}, {0x12, {goTo}}}))
        << "edge " << static_cast<int>(edge);
  }

  WalkState typedLook;
  typedLook.Flags[2] = true;  // input_recieved
  typedLook.SaidGroups = {1234};
  EXPECT_EQ(WalkLogic(logic.Bytes, typedLook), (std::vector<ExecutedCommand>{{0x65, {6}}}));
  typedLook.Flags[4] = true;  // input_parsed: another logic has answered already
  EXPECT_TRUE(WalkLogic(logic.Bytes, typedLook).empty());
}

// A first room with a start position and an any-other-room position: at the game's start the
// compiled chain runs after the first-room block, so the any-other-room rule moves ego from the
// start position. Entries for rooms 0 and 1 (the rooms a game starts from) at the start position
// are found first and keep ego there, as the README advises.
TEST(DeepNesting, FirstRoomKeepsItsStartPositionOnlyWithEntriesForRoomsZeroAndOne) {
  struct Case {
    bool entriesForTheStartRooms;
    std::uint8_t prevRoom;
    std::vector<Bytes> positions;
  };
  const Bytes start = {0, 80, 120};
  const Bytes otherRoom = {0, 30, 140};
  const Bytes fromRoom4 = {0, 10, 100};
  const std::vector<Case> cases = {
      {false, 0, {start, otherRoom}}, {false, 1, {start, otherRoom}}, {false, 4, {fromRoom4}},
      {false, 9, {otherRoom}},        {true, 0, {start, start}},      {true, 1, {start, start}},
      {true, 4, {fromRoom4}},         {true, 9, {otherRoom}},
  };
  for (const Case& c : cases) {
    RoomDescription room = PlainRoom();
    room.Logic.FirstRoom = 1;
    room.FirstRoomSetup = {80, 120, 1, 1};
    if (c.entriesForTheStartRooms) {
      room.EgoPositions.Add({0, 80, 120});
      room.EgoPositions.Add({1, 80, 120});
    }
    room.EgoPositions.Add({4, 10, 100});
    room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 30, 140});
    const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});
    ASSERT_FALSE(logic.Refused());
    EXPECT_EQ(PositionsOnEntry(logic.Bytes, c.prevRoom), c.positions)
        << "coming from room " << int{c.prevRoom}
        << (c.entriesForTheStartRooms ? ", with entries for rooms 0 and 1" : "");
  }
}

}  // namespace
}  // namespace quillet::testing
