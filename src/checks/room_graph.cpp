#include "checks/room_graph.h"

#include <algorithm>
#include <array>
#include <set>

#include "model/flags.h"

namespace quillet::checks {

namespace {

// Logic 0 is the game's main logic.
constexpr int kMainLogic = 0;

constexpr EdgeArray<std::string_view> kEdgeNames = {"left", "right", "bottom", "horizon"};

bool LeadsTo(const RoomGraph& graph, int from, int to) {
  return std::any_of(graph.Exits.begin(), graph.Exits.end(),
                     [&](const GraphExit& exit) { return exit.From == from && exit.To == to; });
}

}  // namespace

std::string_view EdgeName(Edge edge) {
  return kEdgeNames[edge];
}

RoomGraph BuildRoomGraph(std::span<const RoomDescription* const> rooms, const GameFacts* game) {
  RoomGraph graph;
  graph.HasGame = game != nullptr && game->IsGame;
  for (std::size_t index = 0; index < rooms.size(); ++index) {
    const RoomDescription& room = *rooms[index];
    const auto [at, added] = graph.Rooms.try_emplace(room.Logic.LogicNumber);
    if (!added) {
      continue;
    }
    at->second.Number = room.Logic.LogicNumber;
    at->second.Given = index;
    at->second.FirstRoom = IsOn(room.Logic.FirstRoom);
    for (const Edge edge : kEdges) {
      const int to = room.Edges.GotoRoom[edge];
      if (to != kNone) {
        graph.Exits.push_back({room.Logic.LogicNumber, to, ExitKind::Edge, edge});
      }
    }
  }
  std::set<int> enteredByMainLogic;
  if (graph.HasGame) {
    for (const auto& [logic, targets] : game->NewRooms) {
      if (logic == kMainLogic) {
        // The main logic runs in every room and is no room of its own; where it sends ego (the
        // first room, a death room) is reached all the same.
        enteredByMainLogic.insert(targets.begin(), targets.end());
        continue;
      }
      if (targets.empty() || graph.Rooms.count(logic) != 0 || game->Logics.count(logic) == 0) {
        continue;  // a room given says itself where its edges lead
      }
      graph.Rooms[logic] = {logic, std::nullopt, true};
      for (const int to : targets) {
        if (!LeadsTo(graph, logic, to)) {
          graph.Exits.push_back({logic, to, ExitKind::NewRoom});
        }
      }
    }
    for (auto& [number, room] : graph.Rooms) {
      room.InGame = game->Logics.count(number) != 0;
    }
  }
  // A logic of the game that nothing enters and that enters nothing is no room (a logic that
  // rooms call, or one not in use), and the map leaves it out; a target of some exit is added.
  for (const GraphExit& exit : graph.Exits) {
    if (graph.HasGame && graph.Rooms.count(exit.To) == 0 && game->Logics.count(exit.To) != 0) {
      graph.Rooms[exit.To] = {exit.To, std::nullopt, true};
    }
  }
  for (GraphExit& exit : graph.Exits) {
    const GraphRoom* target = graph.Find(exit.To);
    exit.Dangling = target == nullptr;
    exit.OneWay = target != nullptr && exit.To != exit.From && !LeadsTo(graph, exit.To, exit.From);
    if (target != nullptr && exit.To != exit.From) {
      graph.Rooms[exit.To].Reached = true;
    }
  }
  for (const int number : enteredByMainLogic) {
    if (auto found = graph.Rooms.find(number); found != graph.Rooms.end()) {
      found->second.Reached = true;
    }
  }
  return graph;
}

}  // namespace quillet::checks
