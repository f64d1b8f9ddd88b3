#pragma once

// A scratch copy of a game that starts in one room: the game's files copied to a folder of their
// own, a room's logic added there, and the one-shot hop to it in front of logic 0. The user's game
// folder is only read.

#include <cstdint>
#include <string>

#include "game/add_to_game.h"
#include "game/game_problem.h"

namespace quillet::game {

// The scratch folders' names start with this, under the system's temporary folder.
inline constexpr std::string_view kPlayCopyPrefix = "quillet-play-";

struct PlayCopyRequest {
  std::string gameFolder;
  // The room's compiled logic, as logic.NNN holds it; its number is the room's.
  LogicToAdd room;
  // The room ego comes from, 0-255: the room's logic sees it in prev_room_no.
  int fromRoom = 0;
};

struct PlayCopy {
  // The scratch copy, without a final separator; empty when none was made.
  std::string folder;
  // The flag the hop takes.
  std::uint8_t hopFlag = 0;
};

// Checks the game, reads every logic of it (the room's new one in place of an old one of that
// number) for the flags it uses, chooses the hop's flag, gives logic 0 the hop, and only then
// copies the game's files (every file of its folder, none of its subfolders) into a new scratch
// folder and adds the room and the new logic 0 there through AddLogicsToGame. A problem leaves no
// scratch folder behind; the problem says what kept the room from being played.
MaybeProblem MakePlayCopy(const PlayCopyRequest& request, PlayCopy& copy);

}  // namespace quillet::game
