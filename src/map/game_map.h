#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "checks/game_facts.h"
#include "checks/room_graph.h"

namespace quillet::map {

// A room of the map as its room file (or the window) describes it.
struct MapRoomSource {
  const RoomDescription* Room;
  std::string FileName;  // as the user named it; empty for the window's room
};

enum class MapRoomKind {
  RoomFile,   // a room given
  GameLogic,  // a logic of the game that no room given describes
  Missing,    // a room an exit leads to that is neither given nor in the game
};

struct Cell {
  int X = 0;  // east is larger
  int Y = 0;  // south is larger
  friend bool operator==(const Cell&, const Cell&) = default;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

struct MapRoom {
  int Number = 0;
  MapRoomKind Kind = MapRoomKind::RoomFile;
  std::string FileName;
  std::string Title;
  bool FirstRoom = false;
  bool Unreached = false;  // a room given that no exit leads to (and not the first room)
  Cell At;
};

struct MapExit {
  checks::GraphExit Exit;
  // The room it leads to does not lie in the edge's direction of this one: the edges contradict
  // a grid (or the exit is a new.room, which has no direction).
  bool OffGrid = false;
};

// Rooms placed by their edges as the player walks (the room to the right lies east, the horizon
// north), each group of rooms that exits join apart from the others, and the exits between them.
struct GameMap {
  std::vector<MapRoom> Rooms;  // in the order placed
  std::vector<MapExit> Exits;
  // Where the edges contradict a grid, in words ("room 5's right edge leads to room 6, which
  // lies elsewhere: ..."), and what was left out.
  std::vector<std::string> Notes;
  bool HasGame = false;
};

// Builds the map of the rooms given and, when a game is given, its other logics.
GameMap BuildGameMap(std::span<const MapRoomSource> rooms, const checks::GameFacts* game);

}  // namespace quillet::map
