// The flags and rooms a logic's code uses, read from logics the assembler writes.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "agi_assembler.h"
#include "game/logic_code_scan.h"

namespace quillet::game {
namespace {

using testing::agi::AnyOf;
using testing::agi::Bytes;
using testing::agi::Code;
using testing::agi::Is;
using testing::agi::LogicResource;
using testing::agi::Not;
using testing::agi::Said;

std::vector<std::size_t> FlagsOf(const LogicCodeUse& use) {
  std::vector<std::size_t> flags;
  for (std::size_t flag = 0; flag < kAgiFlagCount; ++flag) {
    if (use.Flags.test(flag)) {
      flags.push_back(flag);
    }
  }
  return flags;
}

LogicCodeScan Scan(const Bytes& resource) {
  return ScanLogicCode(resource);
}

// Every way a command or test names a flag, inside blocks, else parts, "not" and "or" groups.
TEST(LogicCodeScan, FindsEveryFlagNamedByNumber) {
  Code code;
  code.Do("set", {30})
      .If(Is("isset", {31}) && Not(Is("isset", {32})), Code().Do("reset", {33}))
      .IfElse(AnyOf({Is("equaln", {0, 7}), Is("isset", {34})}), Code().Do("toggle", {35}),
              Code().Do("sound", {2, 36}))
      .Do("end.of.loop", {1, 37})
      .Do("reverse.loop", {1, 38})
      .Do("move.obj", {1, 80, 100, 1, 39})
      .Do("move.obj.v", {1, 40, 41, 42, 40})
      .Do("follow.ego", {1, 2, 41})
      .Do("return");
  const LogicCodeScan scan = Scan(LogicResource(code));
  ASSERT_TRUE(scan.Complete()) << scan.Problem;
  EXPECT_EQ(FlagsOf(scan.Use),
            (std::vector<std::size_t>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41}));
  EXPECT_FALSE(scan.Use.FlagThroughVariable);
  EXPECT_FALSE(scan.Use.MayUse(42)) << "move.obj.v's variables are no flags";
}

// Argument bytes and said's word groups that look like commands or markers are read as what they
// are, and so are the messages after the code.
TEST(LogicCodeScan, ReadsArgumentsWordListsAndMessagesAsData) {
  Code code;
  code.Do("assignn", {0x0C, 0xFF})  // a variable and a value with a set's and a block's bytes
      .If(Said({0x0C0C, 0xFFFE, 0x0F0F}), Code().Do("set", {50}))
      .Do("print", {1})
      .Do("return");
  const LogicCodeScan scan = Scan(LogicResource(code, {"\x0C\x0F\xFF"}));
  ASSERT_TRUE(scan.Complete()) << scan.Problem;
  EXPECT_EQ(FlagsOf(scan.Use), (std::vector<std::size_t>{50}));
  EXPECT_FALSE(scan.Use.FlagThroughVariable);
}

// A flag whose number a variable holds may be any flag.
TEST(LogicCodeScan, FlagsThroughAVariableMayBeAnyFlag) {
  const std::vector<std::pair<std::string, Code>> cases = {
      {"set.v", Code().Do("set.v", {20})},
      {"reset.v", Code().Do("reset.v", {20})},
      {"toggle.v", Code().Do("toggle.v", {20})},
      {"isset.v", Code().If(Is("isset.v", {20}), Code().Do("return"))},
  };
  for (const auto& [name, code] : cases) {
    const LogicCodeScan scan = Scan(LogicResource(Code(code).Do("return")));
    ASSERT_TRUE(scan.Complete()) << name << ": " << scan.Problem;
    EXPECT_TRUE(scan.Use.FlagThroughVariable) << name;
    EXPECT_TRUE(scan.Use.MayUse(20) && scan.Use.MayUse(255)) << name;
    EXPECT_TRUE(scan.Use.Flags.none()) << name;
  }
}

TEST(LogicCodeScan, ListsTheRoomsNewRoomGoesTo) {
  Code code;
  code.If(Is("equaln", {2, 4}), Code().Do("new.room", {6}))
      .If(Is("equaln", {2, 2}), Code().Do("new.room", {4}))
      .Do("new.room", {6})
      .Do("return");
  LogicCodeScan scan = Scan(LogicResource(code));
  ASSERT_TRUE(scan.Complete()) << scan.Problem;
  EXPECT_EQ(scan.Use.NewRoomTargets, (std::vector<std::uint8_t>{4, 6}));
  EXPECT_FALSE(scan.Use.NewRoomThroughVariable);

  scan = Scan(LogicResource(Code().Do("new.room.v", {30}).Do("return")));
  EXPECT_TRUE(scan.Use.NewRoomTargets.empty());
  EXPECT_TRUE(scan.Use.NewRoomThroughVariable);
}

// Code that cannot be read to its end says where and why, and keeps what came before.
TEST(LogicCodeScan, ReportsCodeItCannotRead) {
  const Bytes withSet = LogicResource(Code().Do("set", {60}));
  struct Case {
    std::string name;
    Bytes resource;
    std::string problem;
  };
  auto append = [](Bytes bytes, std::initializer_list<std::uint8_t> more, int codeGrowth) {
    bytes.insert(bytes.begin() + 2 + (bytes[0] | bytes[1] << 8), more);
    const int length = (bytes[0] | bytes[1] << 8) + codeGrowth;
    bytes[0] = static_cast<std::uint8_t>(length & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(length >> 8);
    return bytes;
  };
  const std::vector<Case> cases = {
      {"unknown command", append(withSet, {0xB7}, 1), "unknown command 0xB7 at offset 4"},
      {"unknown test", append(withSet, {0xFF, 0x14, 0xFF, 0, 0}, 5),
       "unknown test 0x14 at offset 5"},
      {"cut-off command", append(withSet, {0x25, 0, 1}, 3),
       "position is cut off by the end of the code at offset 4"},
      {"cut-off condition", append(withSet, {0xFF, 0x07, 1}, 3),
       "a condition is cut off by the end of the code at offset 7"},
      {"cut-off said", append(withSet, {0xFF, 0x0E, 2, 1, 0}, 5),
       "said is cut off by the end of the code at offset 5"},
      {"cut-off block size", append(withSet, {0xFF, 0x07, 1, 0xFF, 0}, 5),
       "block size is cut off by the end of the code at offset 4"},
      {"code length past the end", Bytes{9, 0, 0x0C, 1},
       "the code length 9 runs past the logic's 4 bytes"},
      {"no code length", Bytes{1}, "the logic is shorter than its code length"},
  };
  for (const Case& test : cases) {
    const LogicCodeScan scan = Scan(test.resource);
    EXPECT_EQ(scan.Problem, test.problem) << test.name;
  }
  EXPECT_TRUE(Scan(append(withSet, {0xB7}, 1)).Use.Flags.test(60));
}

}  // namespace
}  // namespace quillet::game
