/*
 * Checks that messages are numbered from 1 in each compile, counting only those with text, so
 * nothing carries over from an earlier run. Each test compiles one room, changes its messages and
 * compiles it again, then compares the numbers reported with the bytes written.
 */
#include <gtest/gtest.h>

#include "compiled/logic_resource.h"
#include "plain_room.h"
#include "test_bytes.h"

namespace quillet::testing {
namespace {

TEST(MessageNumbering, SecondRunNumbersOnlyWhatItPrints) {
  RoomDescription room = PlainRoom();
  room.EntryLook.EntryMessage = "E";
  room.EntryLook.LookMessage = "L";
  const CompiledLogic first = BuildCompiledLogic(room, GeneratorOptions{});
  EXPECT_EQ(first.Messages.Of(RoomMessage::Entry), 1);
  EXPECT_EQ(first.Messages.Of(RoomMessage::Look), 2);
  EXPECT_EQ(ToHex(first.Bytes),
            "26 00 FF 07 05 FF 09 00 18 00 19 00 1B 00 1A 65 01 FF 07 02 FD 07 04 01 09 00 FF 0A "
            "00 FF 0E 01 14 00 FF 02 00 65 02 00 02 0A 00 06 00 08 00 04 76 25 73");

  room.EntryLook.EntryMessage = "";
  // Without the entry message the code shrinks from 0x26 = 38 to 0x24 = 36 bytes: the print 65 01
  // is gone, and the size of the block around it falls from 09 to 07. The look print changes from
  // 65 02 to 65 01.
  const CompiledLogic second = BuildCompiledLogic(room, GeneratorOptions{});

  EXPECT_EQ(second.Messages.Of(RoomMessage::Entry), kNone);
  EXPECT_EQ(second.Messages.Of(RoomMessage::Look), 1);
  // N = 1, end offset 6, the look text at distance 4, encrypted from key byte 0 again.
  EXPECT_EQ(ToHex(second.Bytes),
            "24 00 FF 07 05 FF 07 00 18 00 19 00 1B 00 1A FF 07 02 FD 07 04 01 09 00 FF 0A 00 FF "
            "0E 01 14 00 FF 02 00 65 01 00 01 06 00 04 00 0D 76");
}

TEST(MessageNumbering, EachRunNumbersAfresh) {
  RoomDescription room = PlainRoom();
  for (const Edge edge : kEdges) {
    room.Edges.EdgeMessage[edge] = "x";
  }
  room.EntryLook.LookMessage = "look";
  const CompiledLogic every = BuildCompiledLogic(room, GeneratorOptions{});
  for (const Edge edge : kEdges) {
    EXPECT_EQ(every.Messages.Of(kEdgeMessages[edge]), static_cast<int>(edge) + 1);
  }
  EXPECT_EQ(every.Messages.Of(RoomMessage::Look), 5);

  for (const Edge edge : kEdges) {
    room.Edges.EdgeMessage[edge] = "";
  }
  room.EntryLook.LookMessage = "";
  room.EntryLook.EntryMessage = "in";
  const CompiledLogic logic = BuildCompiledLogic(room, GeneratorOptions{});

  for (const Edge edge : kEdges) {
    EXPECT_EQ(logic.Messages.Of(kEdgeMessages[edge]), kNone);
  }
  EXPECT_EQ(logic.Messages.Of(RoomMessage::Look), kNone);
  EXPECT_EQ(logic.Messages.Of(RoomMessage::Entry), 1);
  // The low size byte is enough for code this short. The size field itself takes two bytes, so the
  // message count stands at 2 + codeLength.
  const std::size_t codeLength = logic.Bytes[0];
  EXPECT_EQ(logic.Bytes[2 + codeLength], 1) << "one message in the file";
}

}  // namespace
}  // namespace quillet::testing
