#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "checks/game_facts.h"
#include "model/logic_description.h"

namespace quillet::checks {

// The rooms given together and the game's other logics, joined by their exits: what the checks
// across rooms and the map both read, derived afresh each time from the rooms themselves.

// One room of the graph: a room given (a room file, or the window's room), or a logic of the
// game that no room given describes.
struct GraphRoom {
  int Number = 0;
  std::optional<std::size_t> Given;  // index among the rooms given
  bool InGame = false;               // the game's logic directory lists it
  bool FirstRoom = false;            // the game starts here (a given room's FirstRoom)
  bool Reached = false;              // some exit of another room leads here
};

enum class ExitKind {
  Edge,     // a given room's screen edge
  NewRoom,  // a `new.room` of a game logic that no room given describes
};

struct GraphExit {
  int From = 0;
  int To = 0;
  ExitKind Kind = ExitKind::Edge;
  Edge Side = kLeftEdge;  // for ExitKind::Edge
  bool Dangling = false;  // leads to a room that is neither given nor in the game
  bool OneWay = false;    // the room it leads to is known and has no exit back
};

// What a room given contributes to the graph.
struct GraphInput {
  const RoomDescription* Room;
};

struct RoomGraph {
  std::map<int, GraphRoom> Rooms;  // by room number
  std::vector<GraphExit> Exits;    // the given rooms' in room order and edge order, then the game's
  bool HasGame = false;

  const GraphRoom* Find(int number) const {
    const auto found = Rooms.find(number);
    return found == Rooms.end() ? nullptr : &found->second;
  }
};

// Builds the graph of the rooms given (the first of two with one logic number counts) and, when
// a game is given, its other logics with their `new.room` exits.
RoomGraph BuildRoomGraph(std::span<const RoomDescription* const> rooms, const GameFacts* game);

// The screen edge's name as room files and the map write it: "left", "right", "bottom",
// "horizon".
std::string_view EdgeName(Edge edge);

}  // namespace quillet::checks
