#pragma once

// Builds, from nothing, the smallest AGI game that a real interpreter starts, as version 2 (the
// four directories) or version 3 (one <id>DIR): vol.0 with every resource, words.tok, object, a
// logic 0 that drives one room logic through a fixed scenario, stub logics for every other room,
// empty pictures and a one-cel ego view.

#include <cstdint>
#include <string>

#include "agi_assembler.h"

namespace quillet::testing::agi {

// Where ego walks once it is in the room, to make it touch a screen edge. The values are AGI
// directions, as ego_dir (v6) takes them.
enum class EgoWalk : std::uint8_t { kStay = 0, kUp = 1, kRight = 3, kDown = 5, kLeft = 7 };

// The cycles of the room, counted from 1 (the cycle the room is entered), on which logic 0 acts.
inline constexpr int kInputCycle = 3;
inline constexpr int kWalkCycle = 5;

struct Scenario {
  // The room under test, 1-255; logic 0 is the harness's own.
  int roomNumber = 1;
  // 0: the game starts in the room (prev_room_no is 0 there). Otherwise the game enters that room
  // first and its stub logic does new.room into the room under test, so prev_room_no holds it as
  // it would in a real game.
  int previousRoom = 0;
  // words.tok holds the word "look" in this group.
  std::uint16_t lookWordGroup = 20;
  // Handed to the interpreter's parser on the input cycle, as if the player had typed it; empty:
  // nothing is typed.
  std::string typedInput;
  EgoWalk walk = EgoWalk::kStay;
  // Logic 0 quits the game after this many cycles in the room (at most 254); a room that sends ego
  // elsewhere ends sooner, in the stub of the room it goes to.
  int cyclesInRoom = 150;
  // 2 or 3; a version 3 game's files are named for kGameId.
  int version = 2;
  // How many entries the logic directory has: the rooms below this number all have a logic (the
  // room under test, logic 0 or a stub). A game of few entries leaves later numbers to be added.
  int logicEntries = 256;
};

// The id of a version 3 game of the builder's: QTDIR, QTVOL.0.
inline constexpr const char* kGameId = "QT";

// Writes the game into folder, which must exist: roomLogic (a whole logic resource, as logic.NNN
// holds it) becomes logic scenario.roomNumber. When roomLogic is empty the room is left out of
// the game, for a test to add it.
void WriteGame(const std::string& folder, const Bytes& roomLogic, const Scenario& scenario);

}  // namespace quillet::testing::agi
