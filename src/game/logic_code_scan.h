#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillet::game {

// AGI has 256 flags, numbered 0-255.
inline constexpr std::size_t kAgiFlagCount = 256;

// What one logic's code uses, as far as its bytecode tells without running it.
struct LogicCodeUse {
  // The flags the code names by number: set, reset, toggle, isset, and the commands that raise a
  // flag when they are done (sound, end.of.loop, reverse.loop, move.obj, move.obj.v, follow.ego).
  std::bitset<kAgiFlagCount> Flags;
  // The code sets, resets, toggles or tests a flag whose number a variable holds (set.v,
  // reset.v, toggle.v, isset.v). Which flag that is depends on the game's run, so any flag may be
  // the one: MayUse answers yes for every flag.
  bool FlagThroughVariable = false;
  // The rooms new.room names, ascending, each once.
  std::vector<std::uint8_t> NewRoomTargets;
  // The code goes to a room whose number a variable holds (new.room.v).
  bool NewRoomThroughVariable = false;

  bool MayUse(std::size_t flag) const { return FlagThroughVariable || Flags.test(flag); }
};

struct LogicCodeScan {
  LogicCodeUse Use;
  // Empty when every byte of the code was read. Otherwise why the code could not be read to its
  // end (an unknown command or test, an operation cut off by the end of the code, a code length
  // beyond the resource), with the offset in the resource; Use then holds what came before.
  std::string Problem;

  bool Complete() const { return Problem.empty(); }
};

// Reads the code of a logic resource as logic.NNN holds it (code length, low byte first, then the
// code, then the messages, which are not read) from its first byte to its last, the way a
// decompiler does: AGI code is structured, blocks are laid out in order and every command stands
// where the walk reaches it, so nothing is skipped. Conditions, "not", "or" groups, else jumps and
// said's word lists are read as the interpreter reads them. Works on AGI version 2 and 3 logic
// (version 3's compressed ones once expanded): the command set is the same.
LogicCodeScan ScanLogicCode(std::span<const std::uint8_t> logicResource);

}  // namespace quillet::game
