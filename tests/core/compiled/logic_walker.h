#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "test_bytes.h"

namespace quillet::testing {

// The interpreter state a walk starts from.
struct WalkState {
  std::array<std::uint8_t, 256> Vars{};
  std::array<bool, 256> Flags{};
  std::vector<std::uint16_t> SaidGroups;  // the word groups the player's input matched, in order
};

// One command the walk executed.
struct ExecutedCommand {
  std::uint8_t Opcode;
  Bytes Args;
  friend bool operator==(const ExecutedCommand&, const ExecutedCommand&) = default;
};

// Runs the code area of a whole compiled logic file once, the way an AGI interpreter runs a
// logic for one cycle: condition blocks skip their body (an unsigned size) when their tests fail,
// an else jump (a signed distance, as interpreters read it) skips the else part, and the walk
// ends at the return. It knows only the commands and tests this generator writes, and fails the
// test on anything it cannot follow (an unknown byte, a jump out of the code).
std::vector<ExecutedCommand> WalkLogic(const Bytes& file, const WalkState& state);

}  // namespace quillet::testing
