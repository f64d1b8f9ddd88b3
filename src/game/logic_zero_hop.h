#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/logic_code_scan.h"

namespace quillet::game {

// A one-shot hop put in front of a game's logic 0, so that the game, once its own start-up has
// run, goes straight to one room as if ego came from another:
//
//   if (room_no != 0 && !isset(Flag)) { set(Flag); room_no = FromRoom; new.room(Room); }
//
// new.room makes room_no the previous room, so the room's logic sees FromRoom in prev_room_no.
// The hop waits for room_no to leave 0 because logic 0 sets the game up on its first cycle (room
// 0) and only then goes to the first room; the flag keeps it from firing again. AGI's jumps are
// relative, so logic 0's own code runs unchanged behind it.
struct LogicZeroHop {
  std::uint8_t Flag = 0;
  std::uint8_t FromRoom = 0;
  std::uint8_t Room = 0;
};

// The hop's bytes: the block (0xFF, its two tests, 0xFF, its size) and its three commands.
inline constexpr std::size_t kLogicZeroHopBytes = 18;
// A logic resource's size is 16 bits in a volume's resource header.
inline constexpr std::size_t kMaxLogicResourceBytes = 0xFFFF;

// The interpreter keeps flags 0-15 for itself (ego on water, new room, sound on...), and some
// interpreters one more (ScummVM's auto-restart, 16): the hop never takes one of them.
inline constexpr std::size_t kFirstGameFlag = 17;

struct HoppedLogic {
  std::vector<std::uint8_t> Bytes;  // logic 0 with the hop in front; empty when refused
  std::string Problem;              // why not, when refused
};

// logicZero is the resource as logic.000 holds it, uncompressed. The code length grows by the
// hop; the code after it, the messages and their encryption stay byte for byte (message offsets
// count from the message section, which moves as a whole). Refused when the result would not fit
// in kMaxLogicResourceBytes or logicZero has no whole code length.
HoppedLogic AddLogicZeroHop(std::span<const std::uint8_t> logicZero, const LogicZeroHop& hop);

struct HopFlagChoice {
  std::optional<std::uint8_t> Flag;
  std::string Problem;  // why no flag is free, when none is
};

// The flag for the hop: the highest one that no logic of the game may use, read from every
// logic's scan (logic number to scan). A logic that uses flags through a variable may use any
// flag, and a logic whose code could not be read to its end may use anything, so either leaves no
// flag known to be free; the problem then names the logic and why.
HopFlagChoice ChooseHopFlag(const std::map<int, LogicCodeScan>& scans);

}  // namespace quillet::game
