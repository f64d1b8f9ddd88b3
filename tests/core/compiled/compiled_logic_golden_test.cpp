#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "compiled/logic_resource.h"
#include "plain_room.h"
#include "test_bytes.h"

namespace quillet::testing {
namespace {

// One whole file: the code length and code area exactly as the examples of the format give
// them, then the message section. Texts in the message section are written as the plain bytes
// XORed with the key "Avis Durgan" from key byte 0 on, running on across the texts.
struct GoldenCase {
  const char* Name;
  std::function<void(RoomDescription&, GeneratorOptions&)> Describe;
  const char* Code;      // code length and code area
  const char* Messages;  // count, end offset, offset slots, encrypted texts
};

constexpr const char* kPlainCode = "0E 00 FF 07 05 FF 07 00 18 00 19 00 1B 00 1A 00";
constexpr const char* kNoMessages = "00 02 00";

// The plain room's new-room block with "print(1)" at its end, for the message examples.
constexpr const char* kEntryPrintCode = "10 00 FF 07 05 FF 09 00 18 00 19 00 1B 00 1A 65 01 00";

const GoldenCase kCases[] = {
    {"PictureFromRoomNoAndDefaultHorizon", [](RoomDescription&, GeneratorOptions&) {}, kPlainCode,
     kNoMessages},
    {"PictureNumberAndTwoRoomsAndAnyOtherRoom",
     [](RoomDescription& room, GeneratorOptions&) {
       room.Logic.UseRoomNoForPic = 0;
       room.Logic.PicNumber = 5;
       room.Logic.DrawEgoInitially = 1;
       room.EgoPositions.Add({2, 10, 20});
       room.EgoPositions.Add({3, 30, 40});
       room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 50, 60});
     },
     "33 00 FF 07 05 FF 2C 00 03 FF 05 18 FF 19 FF 1B FF FF 01 01 02 FF 07 00 25 00 0A 14 FE 12 "
     "00 FF 01 01 03 FF 07 00 25 00 1E 28 FE 04 00 25 00 32 3C 23 00 1A 00",
     kNoMessages},
    {"OnlyAnyOtherRoomStandsInTheNewRoomBlock",
     [](RoomDescription& room, GeneratorOptions&) {
       room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 50, 60});
     },
     "12 00 FF 07 05 FF 0B 00 18 00 19 00 1B 00 25 00 32 3C 1A 00", kNoMessages},
    {"HorizonAndFirstRoomWithStartStatusLineAndInput",
     [](RoomDescription& room, GeneratorOptions&) {
       room.Logic.HorizonY = 40;
       room.Logic.FirstRoom = 1;
       room.FirstRoomSetup.StartX = 80;
       room.FirstRoomSetup.StartY = 120;
       room.FirstRoomSetup.StatusLineOn = 1;
       room.FirstRoomSetup.AcceptInput = 1;
     },
     "22 00 FF 07 05 FF 1B 00 18 00 19 00 1B 00 3F 28 FF FC 01 01 00 01 01 01 FC FF 06 00 25 00 "
     "50 78 70 78 1A 00",
     kNoMessages},
    {"EmptyFirstRoomAndInputBlocksWhenAllowed",
     [](RoomDescription& room, GeneratorOptions& options) {
       room.Logic.FirstRoom = 1;
       room.FirstRoomSetup.StatusLineOn = 0;
       room.FirstRoomSetup.AcceptInput = 0;
       options.AllowEmptyCodeBlocks = 1;
     },
     "26 00 FF 07 05 FF 13 00 18 00 19 00 1B 00 FF FC 01 01 00 01 01 01 FC FF 00 00 1A FF 07 02 "
     "FD 07 04 01 09 00 FF 00 00 00",
     kNoMessages},
    {"EmptyFirstRoomBlockLeftOutWhenNotAllowed",
     [](RoomDescription& room, GeneratorOptions&) {
       room.Logic.FirstRoom = 1;
       room.FirstRoomSetup.StatusLineOn = 0;
       room.FirstRoomSetup.AcceptInput = 0;
     },
     kPlainCode, kNoMessages},
    {"EdgeToRoomEmptyHorizonEdgeAndLook",
     [](RoomDescription& room, GeneratorOptions& options) {
       room.Edges.GotoRoom[kLeftEdge] = 3;
       room.Edges.IncludeEmptyCode[kHorizonEdge] = 1;
       room.EntryLook.LookMessage = "Hi";
       room.EntryLook.LookWordGroup = 20;
       options.AllowEmptyCodeBlocks = 1;
     },
     "34 00 FF 07 05 FF 07 00 18 00 19 00 1B 00 1A "
     "FF 01 02 04 FF 02 00 12 03 "
     "FF 01 02 01 FF 00 00 "
     "FF 07 02 FD 07 04 01 09 00 FF 0A 00 FF 0E 01 14 00 FF 02 00 65 01 "
     "00",
     "01 07 00 04 00 09 1F 69"},  // 'H'^'A' 'i'^'v' 0^'i'
    {"PrintsNumberedEntryRightHorizonLook",
     [](RoomDescription& room, GeneratorOptions&) {
       room.EntryLook.EntryMessage = "E";
       room.Edges.EdgeMessage[kRightEdge] = "R";
       room.Edges.EdgeMessage[kHorizonEdge] = "H";
       room.Edges.GotoRoom[kHorizonEdge] = 7;
       room.EntryLook.LookMessage = "L";
     },
     "3D 00 FF 07 05 FF 09 00 18 00 19 00 1B 00 1A 65 01 "
     "FF 01 02 02 FF 05 00 65 02 03 06 00 "
     "FF 01 02 01 FF 04 00 65 03 12 07 "
     "FF 07 02 FD 07 04 01 09 00 FF 0A 00 FF 0E 01 14 00 FF 02 00 65 04 "
     "00",
     // slots 10, 12, 14, 16; end 18; "E" "R" "H" "L" with key bytes 0-7
     "04 12 00 0A 00 0C 00 0E 00 10 00 04 76 3B 73 68 44 39 72"},
    {"LookWordGroupIsTwoBytesLowFirst",
     [](RoomDescription& room, GeneratorOptions&) {
       room.EntryLook.LookMessage = "L";
       room.EntryLook.LookWordGroup = 300;
     },
     "24 00 FF 07 05 FF 07 00 18 00 19 00 1B 00 1A "
     "FF 07 02 FD 07 04 01 09 00 FF 0A 00 FF 0E 01 2C 01 FF 02 00 65 01 00",
     "01 06 00 04 00 0D 76"},
    {"EmptyEdgeWithoutAllowEmptyCodeBlocksGetsNoBlock",
     [](RoomDescription& room, GeneratorOptions&) { room.Edges.IncludeEmptyCode[kLeftEdge] = 1; },
     kPlainCode, kNoMessages},
    {"TwoCharacterEntryMessage",
     [](RoomDescription& room, GeneratorOptions&) { room.EntryLook.EntryMessage = "ab"; },
     kEntryPrintCode, "01 07 00 04 00 20 14 69"},  // 'a'^'A' 'b'^'v' 0^'i'
    {"EntryAndLookKeyRunsOn",
     [](RoomDescription& room, GeneratorOptions&) {
       room.EntryLook.EntryMessage = "a";
       room.EntryLook.LookMessage = "b";
     },
     "26 00 FF 07 05 FF 09 00 18 00 19 00 1B 00 1A 65 01 "
     "FF 07 02 FD 07 04 01 09 00 FF 0A 00 FF 0E 01 14 00 FF 02 00 65 02 00",
     "02 0A 00 06 00 08 00 20 76 0B 73"},  // 'a'^'A' 0^'v' | 'b'^'i' 0^'s'
    {"TwentyCharactersWrapRoundTheKey",
     [](RoomDescription& room, GeneratorOptions&) {
       room.EntryLook.EntryMessage = "abcdefghijklmnopqrst";
     },
     kEntryPrintCode,
     // "abcdefghijk" with key bytes 0-10, then "lmnopqrst" and the terminator with 0-9
     "01 19 00 04 00 20 14 0A 17 45 22 12 1A 0E 0B 05 2D 1B 07 1C 50 35 07 01 13 61"},
    {"EscapedQuoteLosesItsBackslashOtherBackslashesStay",
     [](RoomDescription& room, GeneratorOptions&) {
       room.EntryLook.EntryMessage = "a\\\"b\\c";  // a\"b\c
     },
     kEntryPrintCode, "01 0A 00 04 00 20 54 0B 2F 43 44"},  // a"b\c and the terminator
};

void PrintTo(const GoldenCase& golden, std::ostream* out) {
  *out << golden.Name;
}

class CompiledLogicGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CompiledLogicGolden, WholeFileBytes) {
  const GoldenCase& golden = GetParam();
  RoomDescription room = PlainRoom();
  GeneratorOptions options;
  golden.Describe(room, options);

  const CompiledLogic logic = BuildCompiledLogic(room, options);

  ASSERT_FALSE(logic.Refused()) << logic.Refusal;
  const Bytes expected = Concat(Hex(golden.Code), Hex(golden.Messages));
  EXPECT_EQ(ToHex(logic.Bytes), ToHex(expected));
}

INSTANTIATE_TEST_SUITE_P(Examples, CompiledLogicGolden, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace quillet::testing
