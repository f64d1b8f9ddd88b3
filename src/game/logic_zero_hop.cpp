/*
 * Builds the bytecode of a one-shot jump to a room, puts it in front of a logic 0 resource, and
 * picks the flag that makes it fire once. The flag has to be chosen first, from the scans of the
 * game's logics, because its number is written into the hop's bytes. A refusal comes back as text
 * in Problem with Bytes or Flag left empty, so a caller looks at that before using the result.
 */
#include "game/logic_zero_hop.h"

#include <array>

namespace quillet::game {

namespace {

constexpr std::uint8_t kIf = 0xFF;
constexpr std::uint8_t kNot = 0xFD;
constexpr std::uint8_t kEqualN = 0x01;
constexpr std::uint8_t kIsSet = 0x07;
constexpr std::uint8_t kSet = 0x0C;
constexpr std::uint8_t kAssignN = 0x03;
constexpr std::uint8_t kNewRoom = 0x12;
constexpr std::uint8_t kRoomNo = 0;  // v0, the current room
constexpr std::size_t kCodeLengthBytes = 2;

// The three commands of the hop's body: set(flag), assignn(room_no, from), new.room(room).
constexpr std::size_t kBodyBytes = 7;

// kNot turns round just the test after it, and both tests between the two 0xFF bytes must hold.
// The size 7, 0 is low byte first: a false condition skips the seven body bytes and lands on logic
// 0's old first command.
std::array<std::uint8_t, kLogicZeroHopBytes> HopBytes(const LogicZeroHop& hop) {
  return {kIf,     kNot,         kEqualN,  kRoomNo, 0,  // room_no != 0
          kNot,    kIsSet,       hop.Flag,              // !isset(flag)
          kIf,     kBodyBytes,   0,        kSet,    hop.Flag, kAssignN,
          kRoomNo, hop.FromRoom, kNewRoom, hop.Room};
}

}  // namespace

HoppedLogic AddLogicZeroHop(std::span<const std::uint8_t> logicZero, const LogicZeroHop& hop) {
  HoppedLogic hopped;
  if (logicZero.size() < kCodeLengthBytes) {
    hopped.Problem = "logic 0 is shorter than its code length";
    return hopped;
  }
  const std::size_t codeLength =
      static_cast<std::size_t>(logicZero[0]) | static_cast<std::size_t>(logicZero[1]) << 8;
  // The size is at least 2 here, so the subtraction cannot wrap.
  if (codeLength > logicZero.size() - kCodeLengthBytes) {
    hopped.Problem = "logic 0's code length runs past its end";
    return hopped;
  }
  if (logicZero.size() + kLogicZeroHopBytes > kMaxLogicResourceBytes) {
    hopped.Problem = "logic 0 is too large to take the hop to the room: it has " +
                     std::to_string(logicZero.size()) + " bytes, and with the hop's " +
                     std::to_string(kLogicZeroHopBytes) + " more it would pass the " +
                     std::to_string(kMaxLogicResourceBytes) + " bytes a logic can have";
    return hopped;
  }
  const std::size_t newLength = codeLength + kLogicZeroHopBytes;
  hopped.Bytes.reserve(logicZero.size() + kLogicZeroHopBytes);
  // The size check above keeps newLength within 16 bits. A code length of 300 becomes 318, or
  // 0x013E, stored as 0x3E, 0x01.
  hopped.Bytes.push_back(static_cast<std::uint8_t>(newLength & 0xFF));
  hopped.Bytes.push_back(static_cast<std::uint8_t>(newLength >> 8));
  const auto code = HopBytes(hop);
  hopped.Bytes.insert(hopped.Bytes.end(), code.begin(), code.end());
  // Starts after the old length bytes, which the two pushed above replace.
  hopped.Bytes.insert(hopped.Bytes.end(), logicZero.begin() + kCodeLengthBytes, logicZero.end());
  return hopped;
}

HopFlagChoice ChooseHopFlag(const std::map<int, LogicCodeScan>& scans) {
  HopFlagChoice choice;
  // The map is in ascending order, so the lowest logic number that rules out a choice is the one
  // named.
  for (const auto& [logic, scan] : scans) {
    if (!scan.Complete()) {
      choice.Problem = "logic " + std::to_string(logic) + " could not be read (" + scan.Problem +
                       "), so no flag is known to be free for the hop to the room";
      return choice;
    }
    if (scan.Use.FlagThroughVariable) {
      choice.Problem = "logic " + std::to_string(logic) +
                       " sets or tests flags through a variable (set.v, reset.v, toggle.v or "
                       "isset.v), so any flag may be in use and none is free for the hop to the "
                       "room";
      return choice;
    }
  }
  // The comparison comes before the decrement, so the body sees 255 down to 17.
  for (std::size_t flag = kAgiFlagCount; flag-- > kFirstGameFlag;) {
    bool used = false;
    for (const auto& entry : scans) {
      used = used || entry.second.Use.MayUse(flag);
    }
    if (!used) {
      choice.Flag = static_cast<std::uint8_t>(flag);
      return choice;
    }
  }
  choice.Problem = "every flag from " + std::to_string(kFirstGameFlag) + " to " +
                   std::to_string(kAgiFlagCount - 1) +
                   " is used by the game's logics, so none is free for the hop to the room";
  return choice;
}

}  // namespace quillet::game
