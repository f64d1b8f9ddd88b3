// Where the map puts rooms, which of the game's logics it draws, and texts that the map's files
// must carry safely.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "check_game.h"
#include "map/map_files.h"
#include "map/map_text.h"
#include "roomfile/room_file.h"

namespace quillet::map {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A room with the given exits (left, right, bottom, horizon; -1 for none).
RoomDescription Room(int number, std::array<int, kEdgeCount> exits = {-1, -1, -1, -1}) {
  RoomDescription room = roomfile::FreshWindowRoom();
  room.Logic.LogicNumber = number;
  for (const Edge edge : kEdges) {
    room.Edges.GotoRoom[edge] = exits[static_cast<std::size_t>(edge)];
  }
  return room;
}

GameMap MapOf(const std::vector<RoomDescription>& rooms, const checks::GameFacts* game = nullptr) {
  std::vector<MapRoomSource> sources;
  for (const RoomDescription& room : rooms) {
    sources.push_back({&room, "room" + std::to_string(room.Logic.LogicNumber) + ".room.toml"});
  }
  return BuildGameMap(sources, game);
}

std::map<int, Cell> Places(const GameMap& map) {
  std::map<int, Cell> places;
  for (const MapRoom& room : map.Rooms) {
    places[room.Number] = room.At;
  }
  return places;
}

TEST(GameMap, RoomsLieWhereTheirEdgesLeadAndGroupsSideBySide) {
  // 1 -right-> 2 -bottom-> 3 -left-> 4, and 4 back up to 1 by its horizon; 8 and 9 alone, 9
  // west of 8 by 8's left edge.
  const GameMap map =
      MapOf({Room(1, {-1, 2, -1, -1}), Room(2, {-1, -1, 3, -1}), Room(3, {4, -1, -1, -1}),
             Room(4, {-1, -1, -1, 1}), Room(8, {9, -1, -1, -1}), Room(9)});
  EXPECT_EQ(Places(map),
            (std::map<int, Cell>{
                {1, {0, 0}}, {2, {1, 0}}, {3, {1, 1}}, {4, {0, 1}}, {8, {3, 0}}, {9, {2, 0}}}));
  EXPECT_THAT(map.Notes, IsEmpty());
  for (const MapExit& exit : map.Exits) {
    EXPECT_FALSE(exit.OffGrid) << exit.Exit.From << " to " << exit.Exit.To;
  }
}

TEST(GameMap, EdgesThatContradictAGridAreDrawnAnywayAndSaid) {
  // 1's right leads to 2, but 2's left leads to 3: 3 cannot lie where 1 does.
  const GameMap map = MapOf({Room(1, {-1, 2, -1, -1}), Room(2, {3, -1, -1, -1}), Room(3)});
  ASSERT_EQ(map.Rooms.size(), 3u);
  EXPECT_NE(Places(map).at(3), Places(map).at(1));
  EXPECT_THAT(map.Notes, ElementsAre("room 2's left edge leads to room 3, which the other edges "
                                     "place elsewhere: the edges contradict a grid"));
  const std::string svg = MapSvg(map);
  EXPECT_THAT(svg, HasSubstr("class=\"exit one-way off-grid\" data-from=\"2\" data-to=\"3\""));
  EXPECT_THAT(svg, HasSubstr("edges contradict a grid</text>"));
}

TEST(GameMap, TheGamesOtherRoomsComeFromTheirNewRoomCommands) {
  testing::TempFolder folder;
  testing::CheckGameContents contents;
  // Logic 0 sends ego to room 5 (the main logic is no room); logic 4 leads right to 5 and down
  // to 6; 6 leads to 4; 20 is a logic no room enters and that enters none.
  contents.Logics = {{0, {5}}, {4, {-1, 5, 6}}, {5, {}}, {6, {-1, -1, -1, 4}}, {20, {}}};
  const checks::GameFacts game = testing::BuildCheckGame(folder, "game", contents);
  ASSERT_TRUE(game.IsGame);
  const GameMap map = MapOf({Room(5, {4, -1, -1, -1})}, &game);
  std::vector<std::pair<int, MapRoomKind>> drawn;
  for (const MapRoom& room : map.Rooms) {
    drawn.emplace_back(room.Number, room.Kind);
  }
  EXPECT_THAT(drawn,
              ElementsAre(std::pair(5, MapRoomKind::RoomFile), std::pair(4, MapRoomKind::GameLogic),
                          std::pair(6, MapRoomKind::GameLogic)));
  // Room 5's left is 4, whose new.room back to 5 makes the way two-way; 4 and 6 join by theirs.
  for (const MapExit& exit : map.Exits) {
    EXPECT_FALSE(exit.Exit.OneWay) << exit.Exit.From << " to " << exit.Exit.To;
    EXPECT_FALSE(exit.Exit.Dangling);
  }
  EXPECT_EQ(Places(map).at(4), (Cell{0, 0}));
  EXPECT_EQ(Places(map).at(5), (Cell{1, 0}));
}

TEST(GameMap, TextsReachTheFilesAsWellFormedUtf8) {
  RoomDescription room = Room(3);
  room.Logic.LogicTitle = std::string("Caf\xE9 <&> \"x\"");
  const std::vector<MapRoomSource> sources = {{&room, std::string("rooms/b\xF6se.room.toml")}};
  const GameMap map = BuildGameMap(sources, nullptr);
  EXPECT_THAT(MapSvg(map), HasSubstr("Caf\xC3\xA9 &lt;&amp;&gt; &quot;x&quot;</text>"));
  EXPECT_THAT(MapSvg(map), HasSubstr("<title>rooms/b\xC3\xB6se.room.toml</title>"));
  EXPECT_THAT(MapJson(map), HasSubstr("\"title\": \"Caf\xC3\xA9 <&> \\\"x\\\"\""));
  EXPECT_THAT(MapDot(map), HasSubstr("label=\"room 3\\nCaf\xC3\xA9 <&> \\\"x\\\"\""));
  // A name that is UTF-8 already stays as it is; a control character becomes '?'.
  EXPECT_EQ(Utf8FromFileName("b\xC3\xB6se\x01"), "b\xC3\xB6se?");
  EXPECT_EQ(Utf8FromFileName("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0?");  // a surrogate is no UTF-8
}

TEST(GameMap, TheFileNameChoosesTheFormat) {
  const std::pair<std::string_view, MapFormat> cases[] = {
      {"map.svg", MapFormat::Svg},   {"map.dot", MapFormat::Dot}, {"MAP.GV", MapFormat::Dot},
      {"map.json", MapFormat::Json}, {"map", MapFormat::Svg},     {"json", MapFormat::Svg},
  };
  for (const auto& [name, format] : cases) {
    EXPECT_EQ(FormatOfFileName(name), format) << name;
  }
}

}  // namespace
}  // namespace quillet::map
