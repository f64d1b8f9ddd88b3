#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "checks/finding.h"
#include "checks/game_facts.h"
#include "model/define_name_table.h"
#include "model/logic_description.h"
#include "roomfile/room_file.h"

namespace quillet::checks {

// AGI's screen for objects: x 0 to 159, y 0 to 167.
inline constexpr int kScreenWidth = 160;
inline constexpr int kScreenHeight = 168;
// Horizons outside this band are unusual (a sky of a few lines, or hardly any floor); one beyond
// the screen's last line makes an interpreter fail.
inline constexpr int kLowestUsualHorizon = 16;
inline constexpr int kHighestUsualHorizon = 120;
inline constexpr int kHighestWorkingHorizon = 166;

// One room to check, as it will be generated: its description, where its keys stand, and the
// define names in force for it.
struct RoomToCheck {
  std::string FileName;  // empty for the window's room
  RoomDescription Room;
  roomfile::KeyLineIndex Lines;
  // The define name table the room's source text is written with; null when define names are not
  // used.
  const DefineNameTable* Names = nullptr;
  // The names the room file sets itself: warnings about these are told with the room file.
  std::vector<roomfile::DefineNameOverride> OwnNames;
};

// Checks each room against AGI's screen, against the game when one is given (null for none),
// and, unless acrossRooms is false, the rooms against each other: every finding, the game's own
// first, then room by room in the order given and by line within a room. Define names outside the
// room files are told once, without a room file. Many rooms are checked on up to threadLimit
// threads (0: one a core).
std::vector<Finding> CheckRooms(std::span<const RoomToCheck> rooms, const GameFacts* game,
                                bool acrossRooms = true, std::size_t threadLimit = 0);

}  // namespace quillet::checks
