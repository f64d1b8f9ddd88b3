#pragma once

#include <string>
#include <string_view>

#include "map/game_map.h"

namespace quillet::map {

enum class MapFormat { Svg, Dot, Json };

// The format a map file's name asks for: ".dot" or ".gv" DOT, ".json" JSON, anything else SVG.
MapFormat FormatOfFileName(std::string_view name);

// The map as a picture: rooms as boxes on their grid, exits as arrows labelled by edge, and a
// legend of what stands out (one-way and dangling exits, unreached rooms, the game's rooms
// without room files, exits that contradict the grid) with the notes below it.
std::string MapSvg(const GameMap& map);
// The same rooms and exits for Graphviz, each room pinned to its place (neato -n2 keeps them).
std::string MapDot(const GameMap& map);
// The same as data: rooms with their places and marks, exits with theirs, the notes.
std::string MapJson(const GameMap& map);

std::string MapText(const GameMap& map, MapFormat format);

}  // namespace quillet::map
