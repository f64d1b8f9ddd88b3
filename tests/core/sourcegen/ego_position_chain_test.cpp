/*
 * Tests AppendEgoPositionChain, which writes the code that places ego according to the room the
 * player came from. The entries keep a fixed order: the first-room setup, one test per listed
 * room, then the any-other-room position. Each later entry sits in the else part of the one before
 * it, so the nesting deepens entry by entry. MakeRoom builds the description, Chain renders it,
 * and the text is compared with what is expected.
 */
#include "sourcegen/ego_position_chain.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "source_test_util.h"

namespace quillet {
namespace {

using testing::BareOptions;
using testing::CheckBraceStructure;
using testing::Crlf;

// No level is passed in: the chain indents itself one step, which is why the expected texts begin
// with two spaces.
std::string Chain(const RoomDescription& room, const GeneratorOptions& options,
                  const DefineNameTable& names) {
  SourceText out(options);
  AppendEgoPositionChain(out, room, CommentKindsFrom(options), names);
  return out.Text();
}

// Verbose turns on the comments that say where ego is coming from, on top of otherwise bare
// options.
std::string PlainChain(const RoomDescription& room, bool verbose = false) {
  GeneratorOptions options = BareOptions();
  options.GenerateVerboseComments = verbose ? 1 : 0;
  return Chain(room, options, MakePlainDefineNameTable());
}

// A room whose chain has the first-room entry or not, the given room items, and the
// any-other-room entry or not. (A plain array keeps the cases trivially copyable.)
struct ChainRoom {
  bool FirstRoom;
  std::size_t ItemCount;
  // The array holds two items, so ItemCount must not exceed 2; longer chains hand MakeRoom a span
  // directly.
  EgoPositionItem Items[2];
  bool AnyOther;
};

RoomDescription MakeRoom(bool firstRoom, std::span<const EgoPositionItem> items, bool anyOther) {
  RoomDescription room;
  room.Logic.FirstRoom = firstRoom ? 1 : 0;
  // Position (80, 120) with the status line and input both on. It is set even when firstRoom is
  // false, so the Empty case also shows that a filled setup alone writes no entry.
  room.FirstRoomSetup = {80, 120, 1, 1};
  for (const EgoPositionItem& item : items) {
    room.EgoPositions.Add(item);
  }
  if (anyOther) {
    room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 80, 100});
  }
  return room;
}

RoomDescription MakeRoom(const ChainRoom& chain) {
  // Passing the count keeps unused array slots out; they are zero and would otherwise be added as
  // room 0.
  return MakeRoom(chain.FirstRoom, std::span(chain.Items, chain.ItemCount), chain.AnyOther);
}

struct ChainCase {
  const char* Name;
  ChainRoom Room;
  bool Verbose;
  std::string Expected;

  friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.Name; }
};

class EgoPositionChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(EgoPositionChainTest, Chain) {
  const ChainCase& c = GetParam();
  EXPECT_EQ(PlainChain(MakeRoom(c.Room), c.Verbose), Crlf(c.Expected));
}

// A chain with an else part or a first-room entry ends with an empty line; a lone room test or a
// lone any-other position does not. In TwoRooms the last test has no else, so coming from a third
// room runs no position statement.
INSTANTIATE_TEST_SUITE_P(
    Entries, EgoPositionChainTest,
    ::testing::Values(
        ChainCase{"Empty", {false, 0, {}, false}, true, ""},
        // a single room test has no empty line after it
        ChainCase{"OneRoom",
                  {false, 1, {{4, 10, 120}}, false},
                  false,
                  "  if (v1 == 4)\n  {\n    position(o0, 10, 120);\n  }\n"},
        ChainCase{"FirstRoomAlone",
                  {true, 0, {}, false},
                  false,
                  "  if ((v1 == 0 || v1 == 1))\n  {\n    position(o0, 80, 120);\n"
                  "    status.line.on();\n    accept.input();\n  }\n\n"},
        // standing alone, the any-other-room position needs no test and no braces
        ChainCase{"AnyOtherAlone",
                  {false, 0, {}, true},
                  true,
                  "  // coming from any room, position ego at (80, 100)\n"
                  "  position(o0, 80, 100);\n"},
        ChainCase{"RoomThenAnyOther",
                  {false, 1, {{4, 10, 120}}, true},
                  true,
                  "  if (v1 == 4)\n  {\n    // coming from room 4, position ego at (10, 120)\n"
                  "    position(o0, 10, 120);\n  }\n  else\n  {\n"
                  "    // coming from any other room, position ego at (80, 100)\n"
                  "    position(o0, 80, 100);\n  }\n\n"},
        ChainCase{"FirstRoomThenAnyOther",
                  {true, 0, {}, true},
                  false,
                  "  if ((v1 == 0 || v1 == 1))\n  {\n    position(o0, 80, 120);\n"
                  "    status.line.on();\n    accept.input();\n  }\n  else\n  {\n"
                  "    position(o0, 80, 100);\n  }\n\n"},
        ChainCase{"TwoRooms",
                  {false, 2, {{2, 1, 2}, {3, 3, 4}}, false},
                  false,
                  "  if (v1 == 2)\n  {\n    position(o0, 1, 2);\n  }\n  else\n  {\n"
                  "    if (v1 == 3)\n    {\n      position(o0, 3, 4);\n    }\n  }\n\n"}),
    testing::CaseName());

TEST(EgoPositionChainTest, FourEntriesWithEveryCommentAndDefaultNames) {
  const RoomDescription room = MakeRoom({true, 2, {{2, 10, 120}, {3, 20, 130}}, true});
  // Four entries give three else blocks, whose braces close from the deepest level outwards. The
  // raw string holds plain line breaks, so it goes through Crlf to match the generated text.
  EXPECT_EQ(Chain(room, GeneratorOptions{}, DefineNameTable{}),
            Crlf(R"(  if ((prev_room_no == 0 || prev_room_no == 1))
  {
    // this is the first room in the game

    // set ego's position for the beginning of the game
    position(ego, 80, 120);
    // turn on the status bar
    status.line.on();
    // allow the player to enter input
    accept.input();
    // TODO: add one-time game initialization here

  }
  else
  {
    if (prev_room_no == 2)
    {
      // coming from room 2, position ego at (10, 120)
      position(ego, 10, 120);
    }
    else
    {
      if (prev_room_no == 3)
      {
        // coming from room 3, position ego at (20, 130)
        position(ego, 20, 130);
      }
      else
      {
        // coming from any other room, position ego at (80, 100)
        position(ego, 80, 100);
      }
    }
  }

)"));
}

struct FirstRoomCase {
  const char* Name;
  FirstRoomControls Setup;
  std::string Body;

  friend void PrintTo(const FirstRoomCase& c, std::ostream* os) { *os << c.Name; }
};

class FirstRoomSetupTest : public ::testing::TestWithParam<FirstRoomCase> {};

TEST_P(FirstRoomSetupTest, OnlyTheChosenStatements) {
  const FirstRoomCase& c = GetParam();
  RoomDescription room = MakeRoom({true, 0, {}, false});
  // This replaces the setup MakeRoom filled in, so it has to come after that call.
  room.FirstRoomSetup = c.Setup;
  EXPECT_EQ(PlainChain(room), Crlf("  if ((v1 == 0 || v1 == 1))\n  {\n" + c.Body + "  }\n\n"));
}

// kNone means unset while 0 is a real coordinate, so (0, 0) is written but 80 with kNone is not.
// With nothing chosen, the room test and its braces still appear around an empty body.
INSTANTIATE_TEST_SUITE_P(
    Setups, FirstRoomSetupTest,
    ::testing::Values(
        // a position needs both coordinates
        FirstRoomCase{
            "StartYUnset", {80, kNone, 1, 1}, "    status.line.on();\n    accept.input();\n"},
        FirstRoomCase{"StartXUnset", {kNone, 120, 0, 0}, ""},
        FirstRoomCase{"InputOnly", {kNone, kNone, 0, 1}, "    accept.input();\n"},
        FirstRoomCase{"PositionZero", {0, 0, 0, 0}, "    position(o0, 0, 0);\n"}),
    testing::CaseName());

// Ten room tests: each nested one level deeper, then nine braces close the else blocks.
TEST(EgoPositionChainTest, TenRoomsNestTenLevels) {
  std::vector<EgoPositionItem> items;
  for (std::int32_t from = 1; from <= 10; ++from) {
    items.push_back({from, from, from});
  }
  const std::string text = PlainChain(MakeRoom(false, items, false));
  EXPECT_EQ(CheckBraceStructure(text), "");
  // Room n is tested at 2 * n spaces, so room 10 stands at 20; its braces share that indent and
  // the position goes to 22.
  const std::string tenth = std::string(20, ' ') + "if (v1 == 10)\r\n";
  const std::size_t at = text.find(tenth);
  ASSERT_NE(at, std::string::npos);
  std::string tail = std::string(20, ' ') + "{\r\n" + std::string(22, ' ') +
                     "position(o0, 10, 10);\r\n" + std::string(20, ' ') + "}\r\n";
  // The closing braces step from 18 spaces down to 2. The comparison then takes in the whole rest
  // of the text, so extra output after the chain would fail too.
  for (int level = 9; level >= 1; --level) {
    tail += std::string(static_cast<std::size_t>(level) * 2, ' ') + "}\r\n";
  }
  tail += "\r\n";
  EXPECT_EQ(text.substr(at + tenth.size()), tail);
}

}  // namespace
}  // namespace quillet
