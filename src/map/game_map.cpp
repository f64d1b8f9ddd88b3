#include "map/game_map.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>

namespace quillet::map {

namespace {

// Where each edge's room lies as the player walks: the right edge's room east, the horizon's
// north.
constexpr EdgeArray<Cell> kEdgeSteps = {
    Cell{-1, 0},  // left
    Cell{1, 0},   // right
    Cell{0, 1},   // bottom
    Cell{0, -1},  // horizon
};

Cell Step(Cell from, Cell step, int sign = 1) {
  return {from.X + sign * step.X, from.Y + sign * step.Y};
}

struct Neighbour {
  std::size_t Room;
  std::optional<Cell> Offset;  // none for a new.room, which has no direction
};

// The free cell nearest to want: want itself, the four next to it (east, south, west, north),
// then ring by ring, in a fixed order so that a map comes out the same every time.
Cell NearestFree(Cell want, const std::set<Cell>& taken) {
  if (taken.count(want) == 0) {
    return want;
  }
  for (const Cell step : {Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}}) {
    const Cell next = Step(want, step);
    if (taken.count(next) == 0) {
      return next;
    }
  }
  for (int ring = 1;; ++ring) {
    for (int dy = -ring; dy <= ring; ++dy) {
      for (int dx = -ring; dx <= ring; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != ring) {
          continue;
        }
        const Cell cell{want.X + dx, want.Y + dy};
        if (taken.count(cell) == 0) {
          return cell;
        }
      }
    }
  }
}

std::string RoomName(int number) {
  return "room " + std::to_string(number);
}

class Layout {
 public:
  Layout(GameMap& map, const std::vector<std::vector<Neighbour>>& neighbours)
      : map_(map), neighbours_(neighbours), placed_(map.Rooms.size(), false) {}

  // Each group of rooms the exits join is laid out on its own grid, from its first room in the
  // order given, then put to the right of the groups before it.
  void PlaceAll(const std::vector<std::size_t>& roots) {
    int nextLeft = 0;
    for (const std::size_t root : roots) {
      if (placed_[root]) {
        continue;
      }
      const std::vector<std::size_t> group = PlaceGroup(root);
      int minX = 0;
      int maxX = 0;
      int minY = 0;
      for (const std::size_t room : group) {
        minX = std::min(minX, map_.Rooms[room].At.X);
        maxX = std::max(maxX, map_.Rooms[room].At.X);
        minY = std::min(minY, map_.Rooms[room].At.Y);
      }
      for (const std::size_t room : group) {
        map_.Rooms[room].At.X += nextLeft - minX;
        map_.Rooms[room].At.Y -= minY;
      }
      nextLeft += maxX - minX + 1;
    }
  }

 private:
  std::vector<std::size_t> PlaceGroup(std::size_t root) {
    std::set<Cell> taken;
    std::vector<std::size_t> group;
    std::deque<std::size_t> queue;
    const auto place = [&](std::size_t room, Cell at) {
      map_.Rooms[room].At = at;
      taken.insert(at);
      placed_[room] = true;
      group.push_back(room);
      queue.push_back(room);
    };
    place(root, {0, 0});
    while (!queue.empty()) {
      const std::size_t from = queue.front();
      queue.pop_front();
      for (const Neighbour& next : neighbours_[from]) {
        if (placed_[next.Room]) {
          continue;
        }
        const Cell at = map_.Rooms[from].At;
        place(next.Room, NearestFree(next.Offset ? Step(at, *next.Offset) : at, taken));
      }
    }
    return group;
  }

  GameMap& map_;
  const std::vector<std::vector<Neighbour>>& neighbours_;
  std::vector<bool> placed_;
};

}  // namespace

GameMap BuildGameMap(std::span<const MapRoomSource> rooms, const checks::GameFacts* game) {
  std::vector<const RoomDescription*> descriptions;
  for (const MapRoomSource& source : rooms) {
    descriptions.push_back(source.Room);
  }
  const checks::GameFacts* usable = game != nullptr && game->IsGame ? game : nullptr;
  const checks::RoomGraph graph = checks::BuildRoomGraph(descriptions, usable);

  GameMap map;
  map.HasGame = graph.HasGame;
  std::map<int, std::size_t> index;
  const auto add = [&](MapRoom room) {
    index.emplace(room.Number, map.Rooms.size());
    map.Rooms.push_back(std::move(room));
  };
  // Rooms given first, in their order, so that the map starts where the user does.
  std::vector<int> order;
  for (const MapRoomSource& source : rooms) {
    order.push_back(source.Room->Logic.LogicNumber);
  }
  for (const auto& [number, room] : graph.Rooms) {
    order.push_back(number);
  }
  for (const int number : order) {
    const checks::GraphRoom* room = graph.Find(number);
    if (room == nullptr || index.count(number) != 0) {
      continue;
    }
    MapRoom drawn;
    drawn.Number = number;
    if (room->Given) {
      const MapRoomSource& source = rooms[*room->Given];
      drawn.FileName = source.FileName;
      drawn.Title = source.Room->Logic.LogicTitle.str();
      drawn.FirstRoom = room->FirstRoom;
      drawn.Unreached = !room->Reached && !room->FirstRoom && rooms.size() > 1;
    } else {
      drawn.Kind = MapRoomKind::GameLogic;
    }
    add(std::move(drawn));
  }
  for (const checks::GraphExit& exit : graph.Exits) {
    if (exit.Dangling && index.count(exit.To) == 0) {
      MapRoom missing;
      missing.Number = exit.To;
      missing.Kind = MapRoomKind::Missing;
      add(std::move(missing));
    }
    map.Exits.push_back({exit, false});
  }

  std::vector<std::vector<Neighbour>> neighbours(map.Rooms.size());
  for (const MapExit& drawn : map.Exits) {
    const checks::GraphExit& exit = drawn.Exit;
    const std::size_t from = index.at(exit.From);
    const std::size_t to = index.at(exit.To);
    if (from == to) {
      continue;
    }
    std::optional<Cell> step;
    if (exit.Kind == checks::ExitKind::Edge) {
      step = kEdgeSteps[exit.Side];
    }
    neighbours[from].push_back({to, step});
    neighbours[to].push_back({from, step ? std::optional<Cell>(Step({0, 0}, *step, -1)) : step});
  }
  // First rooms start the map, then the rooms given, then the game's.
  std::vector<std::size_t> roots(map.Rooms.size());
  for (std::size_t i = 0; i < roots.size(); ++i) {
    roots[i] = i;
  }
  std::stable_partition(roots.begin(), roots.end(),
                        [&](std::size_t room) { return map.Rooms[room].FirstRoom; });
  Layout(map, neighbours).PlaceAll(roots);

  for (MapExit& drawn : map.Exits) {
    const checks::GraphExit& exit = drawn.Exit;
    if (exit.From == exit.To) {
      continue;
    }
    const Cell from = map.Rooms[index.at(exit.From)].At;
    const Cell to = map.Rooms[index.at(exit.To)].At;
    if (exit.Kind != checks::ExitKind::Edge) {
      drawn.OffGrid = std::abs(from.X - to.X) + std::abs(from.Y - to.Y) != 1;
      continue;
    }
    drawn.OffGrid = Step(from, kEdgeSteps[exit.Side]) != to;
    if (drawn.OffGrid) {
      map.Notes.push_back(RoomName(exit.From) + "'s " + std::string(checks::EdgeName(exit.Side)) +
                          " edge leads to " + RoomName(exit.To) +
                          ", which the other edges place elsewhere: the edges contradict a grid");
    }
  }
  return map;
}

}  // namespace quillet::map
