#pragma once

// The harness as a test uses it: hand it the bytes of a compiled room logic, get back what a real
// interpreter did with them, and compare that with what the room must do.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "agi_assembler.h"
#include "agi_trace.h"
#include "game_builder.h"
#include "scummvm_runner.h"

namespace quillet::testing::agi {

// Every scenario's game quits by itself after its cycles in the room, in a few seconds; this only
// bounds a hang. A loaded machine (two cores running every suite at once, a cold disk) slows
// ScummVM's start several times over, so it is far from any normal run and still below the test's
// own ctest timeout.
inline constexpr std::chrono::milliseconds kInterpreterHangDeadline{std::chrono::seconds(90)};

struct RoomRunOptions {
  std::uint16_t lookWordGroup = 20;
  // Typed on the room's input cycle (see game_builder.h); empty: nothing is typed.
  std::string typedInput;
  EgoWalk walk = EgoWalk::kStay;
  int cyclesInRoom = 150;
  // The interpreter is killed when it is still running after this long.
  std::chrono::milliseconds timeout = kInterpreterHangDeadline;
  // When not 0, the interpreter is ended as soon as the room's logic has run this many times: for
  // a broken room whose game may never reach its quit. 0: it runs until the game quits.
  int stopAfterRoomRuns = 0;
  // The game's version (2 or 3) and how many entries its logic directory has (game_builder.h).
  int version = 2;
  int logicEntries = 256;
};

// The scenario of a room run with these options.
Scenario ScenarioFor(int roomNumber, int previousRoom, const RoomRunOptions& options);

struct RoomTrace {
  int roomNumber = 0;
  int previousRoom = 0;
  ScummVmRun run;
  ScriptTrace script;

  // The room logic's steps on the cycle it was entered: its first run.
  std::vector<std::string> EntrySteps() const;
  // Its steps on every later cycle, all runs together, in order.
  std::vector<std::string> LaterSteps() const;
};

// Builds a game around logicBytes as logic roomNumber, enters it from previousRoom (0: the game
// starts there) and runs it in ScummVM. Fails the test when ScummVM is absent: check that first.
RoomTrace RunRoomInScummVM(const Bytes& logicBytes, int roomNumber, int previousRoom,
                           const RoomRunOptions& options = {});

// Runs a game already written (by WriteGame with ScenarioFor the same room and options, and then
// changed by the test) in ScummVM.
RoomTrace RunGameInScummVM(const std::string& gameFolder, int roomNumber, int previousRoom,
                           const RoomRunOptions& options = {});

struct RoomExpectation {
  // Exactly the room logic's steps on the cycle it is entered.
  std::vector<std::string> entrySteps;
  // Exactly its steps on all later cycles together.
  std::vector<std::string> laterSteps;
};

// Holds when the interpreter started the game, ended by itself with exit status 0, complained
// about nothing, came into the room from the previous room, and the room's steps are exactly the
// expected ones. Its message says what differs and shows the interpreter's command line and the
// end of its trace.
::testing::AssertionResult RoomRanAsExpected(const RoomTrace& trace,
                                             const RoomExpectation& expected);

}  // namespace quillet::testing::agi
