// The hop in front of logic 0 and the choice of its flag.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "agi_assembler.h"
#include "game/logic_zero_hop.h"
#include "temp_folder.h"

namespace quillet::game {
namespace {

using testing::agi::Bytes;
using testing::agi::Code;
using testing::agi::LogicResource;

// Turns the golden file's text into the byte vector that the hop works on, so results compare
// directly.
Bytes Golden(const std::string& name) {
  const std::string bytes = testing::GoldenBytes("logic-zero-hop/" + name);
  return Bytes(bytes.begin(), bytes.end());
}

// A small logic 0 with a block, a call and a message: the hop goes in front of its code, the code
// length grows by the hop's 18 bytes, and everything after the old code length is kept.
TEST(LogicZeroHop, GoesInFrontOfTheCodeAndKeepsTheRest) {
  const Bytes plain = Golden("logic-zero.000");
  // The values are the flag, the room to come from and the room to go to, in the order flag 250,
  // room 4, room 5.
  const HoppedLogic hopped = AddLogicZeroHop(plain, {250, 4, 5});
  ASSERT_TRUE(hopped.Problem.empty()) << hopped.Problem;
  EXPECT_EQ(hopped.Bytes, Golden("logic-zero-hop-to-room-5-from-room-4-flag-250.000"));
  // Must stop the test on failure: the std::equal below takes its length from the plain logic
  // alone and would read past the end of a shorter result.
  ASSERT_EQ(hopped.Bytes.size(), plain.size() + kLogicZeroHopBytes);
  // Skips the two length bytes in both, as they are the one part of the old logic that changes.
  EXPECT_TRUE(
      std::equal(plain.begin() + 2, plain.end(), hopped.Bytes.begin() + 2 + kLogicZeroHopBytes));
}

TEST(LogicZeroHop, RefusesALogicThatCannotTakeIt) {
  // Needs a size of at least 2, for the length bytes. They count the code after them, low byte
  // first: size 65517 stores 65515.
  auto logicOfSize = [](std::size_t size) {
    Bytes bytes(size, 0x00);  // code of returns, no messages to speak of
    const std::size_t code = size - 2;
    bytes[0] = static_cast<std::uint8_t>(code & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(code >> 8);
    return bytes;
  };
  // 65535 - 18 = 65517 bytes still fit; one more must be refused with no bytes returned.
  const std::size_t largest = kMaxLogicResourceBytes - kLogicZeroHopBytes;
  EXPECT_TRUE(AddLogicZeroHop(logicOfSize(largest), {250, 4, 5}).Problem.empty());
  const HoppedLogic tooLarge = AddLogicZeroHop(logicOfSize(largest + 1), {250, 4, 5});
  EXPECT_TRUE(tooLarge.Bytes.empty());
  EXPECT_EQ(tooLarge.Problem,
            "logic 0 is too large to take the hop to the room: it has 65518 bytes, and with the "
            "hop's 18 more it would pass the 65535 bytes a logic can have");
  // Here the length promises 5 bytes of code and one follows; the next logic is too short even for
  // its length.
  EXPECT_FALSE(AddLogicZeroHop(Bytes{5, 0, 0}, {250, 4, 5}).Problem.empty());
  EXPECT_FALSE(AddLogicZeroHop(Bytes{0}, {250, 4, 5}).Problem.empty());
}

// Works on a copy, so the caller's code stays without the return. An empty Code gives a logic that
// does nothing but return.
LogicCodeScan ScanOf(const Code& code) {
  return ScanLogicCode(LogicResource(Code(code).Do("return")));
}

// With no logics at all the top flag, 255, is free. Logic 0 then takes 255 and 253 and logic 9
// takes 254, so the choice has to join the uses of all logics to arrive at 252.
TEST(HopFlag, IsTheHighestFlagNoLogicUses) {
  std::map<int, LogicCodeScan> scans;
  EXPECT_EQ(ChooseHopFlag(scans).Flag, 255);
  scans[0] = ScanOf(Code().Do("set", {255}).Do("reset", {253}));
  scans[9] = ScanOf(Code().Do("sound", {1, 254}));
  EXPECT_EQ(ChooseHopFlag(scans).Flag, 252);
}

TEST(HopFlag, NoneWhenNoFlagIsKnownToBeFree) {
  struct Case {
    std::string name;
    std::map<int, LogicCodeScan> scans;
    std::string problem;
  };
  // Uses each flag the choice may pick from, starting at kFirstGameFlag; the lower ones are not
  // candidates, so leaving them unused must not help.
  Code everyFlag;
  for (int flag = kFirstGameFlag; flag < static_cast<int>(kAgiFlagCount); ++flag) {
    everyFlag.Do("set", {static_cast<std::uint8_t>(flag)});
  }
  // One byte of code, an unknown command. It sits at offset 2 because offsets count the length
  // bytes.
  LogicCodeScan unreadable = ScanLogicCode(Bytes{1, 0, 0xB7});
  // In the first and last case logic 0 uses no flag: a single doubtful logic is enough to rule out
  // every flag, and the message has to name that logic.
  const std::vector<Case> cases = {
      {"a flag through a variable",
       {{0, ScanOf(Code())}, {12, ScanOf(Code().Do("set.v", {40}))}},
       "logic 12 sets or tests flags through a variable (set.v, reset.v, toggle.v or isset.v), "
       "so any flag may be in use and none is free for the hop to the room"},
      {"every flag used",
       {{3, ScanOf(everyFlag)}},
       "every flag from 17 to 255 is used by the game's logics, so none is free for the hop to "
       "the room"},
      {"an unreadable logic",
       {{0, ScanOf(Code())}, {7, unreadable}},
       "logic 7 could not be read (unknown command 0xB7 at offset 2), so no flag is known to be "
       "free for the hop to the room"},
  };
  for (const Case& test : cases) {
    const HopFlagChoice choice = ChooseHopFlag(test.scans);
    EXPECT_FALSE(choice.Flag) << test.name;
    EXPECT_EQ(choice.Problem, test.problem) << test.name;
  }
}

}  // namespace
}  // namespace quillet::game
