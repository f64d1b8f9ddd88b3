// Room logic run in ScummVM, a real AGI interpreter: each case builds a small game around one
// compiled room logic, enters the room from a given room, types "look", walks ego into an edge and
// checks, from the interpreter's script trace, every step the room took.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "compiled/logic_resource.h"
#include "room_run.h"
#include "temp_folder.h"

namespace quillet::testing::agi {
namespace {

using Steps = std::vector<std::string>;

// The forest path room, as an outside compiler wrote it: logic 5, picture 7, horizon 40, from
// room 4 ego at (10, 120), from any other room at (80, 100), an entry message, a look message for
// word group 20, the left edge to room 4 and the right edge to room 6 (the room file and the
// source text beside it in the golden folder say the same in words).
Bytes ForestPathLogic() {
  const std::string bytes = GoldenBytes("forest-path/logic.005");
  return Bytes(bytes.begin(), bytes.end());
}

// The trace of position(ego, x, y).
std::string EgoPlacedAt(int x, int y) {
  return "position(0 " + std::to_string(x) + " " + std::to_string(y) + ")";
}

Steps ForestPathEntry(int x, int y) {
  return {"assignn(255 7 0)",
          "load.pic(255 0 0)",
          "picture 7 loaded",
          "draw.pic(255 0 0)",
          "discard.pic(255 0 0)",
          "set.horizon(40 0 0)",
          EgoPlacedAt(x, y),
          "draw(0 0 0)",
          "show.pic(0 0 0)",
          "print(1 0 0)",
          "message 'You are on a forest path.'"};
}

Steps ForestPathLater(int edgeRoom) {
  return {"print(2 0 0)", "message 'Tall trees line the path.'",
          "new.room(" + std::to_string(edgeRoom) + " 0 0)"};
}

// Our own compiled logic for the kinds of room the forest path does not show.

Bytes Compiled(RoomDescription room) {
  const CompiledLogic compiled = BuildCompiledLogic(room, GeneratorOptions());
  EXPECT_FALSE(compiled.Refused()) << compiled.Refusal;
  return compiled.Bytes;
}

// The forest path room as our generator writes it (the same bytes as the outside witness).
Bytes OurForestPathLogic() {
  RoomDescription room;
  room.Logic = {5, 0, 7, 40, 1, 0, "Forest path"};
  room.EntryLook.EntryMessage = "You are on a forest path.";
  room.EntryLook.LookMessage = "Tall trees line the path.";
  room.Edges.GotoRoom[kLeftEdge] = 4;
  room.Edges.GotoRoom[kRightEdge] = 6;
  room.EgoPositions.Add({4, 10, 120});
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 80, 100});
  return Compiled(std::move(room));
}

// A game's first room: the picture is the room's own number (room_no), ego starts at (80, 120),
// the status line and input are switched on; the right edge leads to room 2.
Bytes FirstRoomLogic() {
  RoomDescription room;
  room.Logic = {1, 1, 0, 40, 1, 1, "Clearing"};
  room.FirstRoomSetup = {80, 120, 1, 1};
  room.EntryLook.EntryMessage = "Welcome to the forest.";
  room.Edges.GotoRoom[kRightEdge] = 2;
  return Compiled(std::move(room));
}

// Room 12 with picture 30 and twenty coming-from rooms, 20 to 39, each with its own position,
// then any other room: a chain of if/else twenty deep. The left edge leads to room 13.
constexpr int kChainRoom = 12;
constexpr int kChainFirstRoom = 20;
constexpr int kChainLength = 20;
constexpr int kChainOtherX = 15;
constexpr int kChainOtherY = 150;
int ChainX(int item) {
  return 10 + 3 * item;
}
int ChainY(int item) {
  return 60 + 4 * item;
}

Bytes LongChainLogic() {
  RoomDescription room;
  room.Logic = {kChainRoom, 0, 30, 36, 1, 0, "Crossroads"};
  for (int item = 0; item < kChainLength; ++item) {
    room.EgoPositions.Add({kChainFirstRoom + item, ChainX(item), ChainY(item)});
  }
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, kChainOtherX, kChainOtherY});
  room.Edges.GotoRoom[kLeftEdge] = 13;
  return Compiled(std::move(room));
}

Steps LongChainEntry(int x, int y) {
  return {"assignn(255 30 0)",    "load.pic(255 0 0)", "picture 30 loaded", "draw.pic(255 0 0)",
          "discard.pic(255 0 0)", EgoPlacedAt(x, y),   "draw(0 0 0)",       "show.pic(0 0 0)"};
}

struct RoomCase {
  std::string name;
  std::function<Bytes()> logic;
  int roomNumber;
  int previousRoom;
  RoomRunOptions options;
  RoomExpectation expected;
};

void PrintTo(const RoomCase& room, std::ostream* out) {
  *out << room.name;
}

RoomRunOptions Walk(EgoWalk walk, std::string typed = "") {
  RoomRunOptions options;
  options.typedInput = std::move(typed);
  options.walk = walk;
  return options;
}

const RoomCase kRoomCases[] = {
    {.name = "ForestPathFromRoom4",
     .logic = ForestPathLogic,
     .roomNumber = 5,
     .previousRoom = 4,
     .options = Walk(EgoWalk::kLeft, "look"),
     .expected = {ForestPathEntry(10, 120), ForestPathLater(4)}},
    {.name = "ForestPathFromAnyOtherRoom",
     .logic = ForestPathLogic,
     .roomNumber = 5,
     .previousRoom = 9,
     .options = Walk(EgoWalk::kRight, "look"),
     .expected = {ForestPathEntry(80, 100), ForestPathLater(6)}},
    {.name = "OurForestPathFromRoom4",
     .logic = OurForestPathLogic,
     .roomNumber = 5,
     .previousRoom = 4,
     .options = Walk(EgoWalk::kLeft, "look"),
     .expected = {ForestPathEntry(10, 120), ForestPathLater(4)}},
    {.name = "FirstRoomStartsTheGame",
     .logic = FirstRoomLogic,
     .roomNumber = 1,
     .previousRoom = 0,
     .options = Walk(EgoWalk::kRight),
     .expected = {{"load.pic(0 0 0)", "picture 1 loaded", "draw.pic(0 0 0)", "discard.pic(0 0 0)",
                   "set.horizon(40 0 0)", EgoPlacedAt(80, 120), "status.line.on(0 0 0)",
                   "accept.input(0 0 0)", "draw(0 0 0)", "show.pic(0 0 0)", "print(1 0 0)",
                   "message 'Welcome to the forest.'"},
                  {"new.room(2 0 0)"}}},
    {.name = "LongChainFromItsLastRoom",
     .logic = LongChainLogic,
     .roomNumber = kChainRoom,
     .previousRoom = kChainFirstRoom + kChainLength - 1,
     .options = Walk(EgoWalk::kLeft),
     .expected = {LongChainEntry(ChainX(kChainLength - 1), ChainY(kChainLength - 1)),
                  {"new.room(13 0 0)"}}},
    {.name = "LongChainFromItsFirstRoom",
     .logic = LongChainLogic,
     .roomNumber = kChainRoom,
     .previousRoom = kChainFirstRoom,
     .options = Walk(EgoWalk::kLeft),
     .expected = {LongChainEntry(ChainX(0), ChainY(0)), {"new.room(13 0 0)"}}},
    {.name = "LongChainFromAnyOtherRoom",
     .logic = LongChainLogic,
     .roomNumber = kChainRoom,
     .previousRoom = 3,
     .options = Walk(EgoWalk::kLeft),
     .expected = {LongChainEntry(kChainOtherX, kChainOtherY), {"new.room(13 0 0)"}}},
};

class InterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (FindScummVm().empty()) {
      GTEST_SKIP() << "scummvm is not installed (Debian package scummvm, which "
                      "scripts/install-deps installs): the room logic was not run in a real "
                      "AGI interpreter";
    }
  }
};

class RoomInInterpreterTest : public InterpreterTest,
                              public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomInInterpreterTest, RunsEveryStepOfTheRoom) {
  const RoomCase& room = GetParam();

  const RoomTrace trace =
      RunRoomInScummVM(room.logic(), room.roomNumber, room.previousRoom, room.options);

  EXPECT_TRUE(RoomRanAsExpected(trace, room.expected));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomInInterpreterTest, ::testing::ValuesIn(kRoomCases),
                         [](const ::testing::TestParamInfo<RoomCase>& param) {
                           return param.param.name;
                         });

// The harness itself must notice a broken resource: ScummVM runs past most of them without a
// word, so these rest on the steps it checks.
struct Corruption {
  std::string name;
  // Which byte of the resource, found from its code length (bytes 0 and 1).
  std::function<std::size_t(const Bytes&)> offset;
  std::uint8_t value;
  // A part of the failure report that names the symptom.
  std::string symptom;
};

void PrintTo(const Corruption& corruption, std::ostream* out) {
  *out << corruption.name;
}

std::size_t MessageSection(const Bytes& logic) {
  return 2 + static_cast<std::size_t>(logic.at(0) | logic.at(1) << 8);
}

const Corruption kCorruptions[] = {
    // The new-room block's size shrunk from 34 to 5: when flag 5 is clear the interpreter jumps
    // into the middle of the block, so the picture commands and the entry message run again.
    {.name = "NewRoomBlockSize",
     .offset = [](const Bytes&) { return std::size_t{6}; },
     .value = 0x05,
     .symptom = "on later cycles it ran"},
    // The low byte of the entry message's offset: the text starts in the middle of another one.
    {.name = "EntryMessageOffset",
     .offset = [](const Bytes& logic) { return MessageSection(logic) + 3; },
     .value = 0x30,
     .symptom = "on entering the room it ran"},
};

// The entry run and two later ones: enough for either symptom to show.
constexpr int kBrokenRoomRuns = 3;

class BrokenRoomTest : public InterpreterTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(BrokenRoomTest, IsReportedAsAFailure) {
  const Corruption& corruption = GetParam();
  Bytes logic = ForestPathLogic();
  const std::size_t at = corruption.offset(logic);
  ASSERT_LT(at, logic.size());
  ASSERT_NE(logic[at], corruption.value);
  logic[at] = corruption.value;
  RoomRunOptions options = Walk(EgoWalk::kLeft, "look");
  // A broken room's game may never reach its quit. It is ended once the room has run a few times,
  // where both symptoms show, rather than at a fixed time that a busy machine may reach before the
  // game has even started.
  options.stopAfterRoomRuns = kBrokenRoomRuns;

  const RoomTrace trace = RunRoomInScummVM(logic, 5, 4, options);
  const ::testing::AssertionResult verdict =
      RoomRanAsExpected(trace, {ForestPathEntry(10, 120), ForestPathLater(4)});

  ASSERT_FALSE(verdict);
  EXPECT_NE(std::string(verdict.message()).find(corruption.symptom), std::string::npos)
      << verdict.message();
}

INSTANTIATE_TEST_SUITE_P(Corruptions, BrokenRoomTest, ::testing::ValuesIn(kCorruptions),
                         [](const ::testing::TestParamInfo<Corruption>& param) {
                           return param.param.name;
                         });

}  // namespace
}  // namespace quillet::testing::agi
