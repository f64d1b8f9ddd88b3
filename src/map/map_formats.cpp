/*
 * Turns a finished GameMap into DOT or JSON text and chooses the format from a file name. MapText
 * is the common entry and passes SVG requests on to MapSvg. Both writers here walk rooms, then
 * exits, then notes, in the order the map holds them, and rely on the places, marks and OffGrid
 * values already being set. They share ExitLabel, so an exit has the same name in both formats.
 */
#include <algorithm>
#include <vector>

#include "map/map_files.h"
#include "map/map_text.h"

namespace quillet::map {

namespace {

// Graphviz places pinned nodes in points; one grid cell is this many.
constexpr int kDotCellPoints = 144;

// These words are the "kind" values in the JSON, so changing one changes the output format. The
// return after the switch covers a value outside the enumerators.
std::string_view KindName(MapRoomKind kind) {
  switch (kind) {
    case MapRoomKind::RoomFile:
      return "room-file";
    case MapRoomKind::GameLogic:
      return "game-logic";
    case MapRoomKind::Missing:
      return "missing";
  }
  return "";
}

std::string ExitLabel(const checks::GraphExit& exit) {
  return exit.Kind == checks::ExitKind::Edge ? std::string(checks::EdgeName(exit.Side))
                                             : std::string("new.room");
}

// A title is converted from Latin-1, but a file name has its own conversion. Rooms of the other
// kinds would also take the file name branch, though MapDot asks only for given rooms.
std::string RoomText(const MapRoom& room) {
  return room.Kind == MapRoomKind::RoomFile && !room.Title.empty()
             ? Utf8FromLatin1(room.Title)
             : Utf8FromFileName(BaseName(room.FileName));
}

// Lines of a DOT label: each quoted on its own, joined by DOT's line break.
std::string DotLines(const std::vector<std::string>& lines) {
  // DOT's line break has to be added after quoting, or its backslash could be escaped as part of
  // the text. Each line therefore loses its own outer quotes, and one pair goes round the whole:
  // the lines room 5 and Hall become "room 5\nHall".
  std::string joined;
  for (const std::string& line : lines) {
    const std::string quoted = DotQuoted(line);
    if (!joined.empty()) {
      joined.append("\\n");
    }
    joined.append(quoted, 1, quoted.size() - 2);
  }
  return "\"" + joined + "\"";
}

// Only the text is folded to lower case, and only for A to Z, so the ending must be passed in
// lower case: MAP.DOT matches .dot. The size check keeps the start position from falling before
// the text.
bool EndsWith(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) {
    return false;
  }
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char wanted, char given) {
                      return (given >= 'A' && given <= 'Z' ? given - 'A' + 'a' : given) == wanted;
                    });
}

}  // namespace

MapFormat FormatOfFileName(std::string_view name) {
  if (EndsWith(name, ".dot") || EndsWith(name, ".gv")) {
    return MapFormat::Dot;
  }
  return EndsWith(name, ".json") ? MapFormat::Json : MapFormat::Svg;
}

std::string MapDot(const GameMap& map) {
  // Rows are counted up front because flipping y needs the total. The layout's lowest Y is 0, so
  // the count is the largest Y plus one.
  int rows = 1;
  for (const MapRoom& room : map.Rooms) {
    rows = std::max(rows, room.At.Y + 1);
  }
  std::string out =
      "// The rooms pinned where the map places them: draw with neato -n2 (or let dot lay them "
      "out).\ndigraph \"Game map\" {\n  node [shape=box, style=\"rounded,filled\", "
      "fillcolor=\"#fff8e1\", fontname=\"Helvetica\"];\n  edge [fontname=\"Helvetica\", "
      "fontsize=10];\n";
  for (const MapRoom& room : map.Rooms) {
    std::vector<std::string> label = {"room " + std::to_string(room.Number)};
    std::string attributes;
    switch (room.Kind) {
      case MapRoomKind::RoomFile:
        label.push_back(RoomText(room));
        break;
      case MapRoomKind::GameLogic:
        label.emplace_back("game logic, no room file");
        attributes = ", fillcolor=\"#eceff1\", color=\"#90a4ae\"";
        break;
      case MapRoomKind::Missing:
        label.emplace_back(map.HasGame ? "not in the game" : "not among rooms given");
        attributes = ", style=\"rounded,dashed\", color=\"#c62828\"";
        break;
    }
    // The marks replace the attributes instead of adding to them, so no attribute is written
    // twice. BuildGameMap sets them only on given rooms, which have no attributes from the switch,
    // and never sets both on one room.
    if (room.FirstRoom) {
      label.emplace_back("first room");
      attributes = ", penwidth=3, color=\"#2e7d32\", fillcolor=\"#e8f5e9\"";
    }
    if (room.Unreached) {
      label.emplace_back("unreached");
      attributes = ", penwidth=3, color=\"#ef6c00\", fillcolor=\"#fff3e0\"";
    }
    // Graphviz's y grows upwards: the first row is the top one.
    out.append("  r").append(std::to_string(room.Number));
    // With three rows, a room at X 1, Y 0 gets "144,288!" and one at X 1, Y 2 gets "144,0!". The
    // exclamation mark is what pins the node.
    out += " [label=" + DotLines(label) + attributes + ", pos=\"" +
           std::to_string(room.At.X * kDotCellPoints) + "," +
           std::to_string((rows - 1 - room.At.Y) * kDotCellPoints) + "!\"];\n";
  }
  for (const MapExit& drawn : map.Exits) {
    const checks::GraphExit& exit = drawn.Exit;
    std::string attributes = "label=" + DotQuoted(ExitLabel(exit));
    // An exit gets one style, the first that applies: a dangling exit that is also one-way shows
    // as dangling. The kind is tested with OffGrid because BuildGameMap also sets that for a
    // new.room exit between rooms that are not neighbours.
    if (exit.Dangling) {
      attributes += ", color=\"#c62828\", fontcolor=\"#c62828\"";
    } else if (drawn.OffGrid && exit.Kind == checks::ExitKind::Edge) {
      attributes += ", color=\"#8e24aa\", fontcolor=\"#8e24aa\"";
    } else if (exit.OneWay) {
      attributes += ", color=\"#1565c0\", fontcolor=\"#1565c0\", style=dashed";
    } else if (exit.Kind == checks::ExitKind::NewRoom) {
      attributes += ", color=\"#757575\", style=dotted";
    }
    out.append("  r").append(std::to_string(exit.From));
    out += " -> r" + std::to_string(exit.To) + " [" + attributes + "];\n";
  }
  // Notes go out as DOT line comments, so each must be a single line.
  for (const std::string& note : map.Notes) {
    out += "  // " + note + "\n";
  }
  return out + "}\n";
}

std::string MapJson(const GameMap& map) {
  std::string out = "{\n  \"rooms\": [";
  for (std::size_t i = 0; i < map.Rooms.size(); ++i) {
    const MapRoom& room = map.Rooms[i];
    // The comma goes before every entry but the first, since JSON allows none after the last. With
    // no rooms the array is still valid.
    out += std::string(i == 0 ? "" : ",") + "\n    {\"number\": " + std::to_string(room.Number) +
           ", \"kind\": \"" + std::string(KindName(room.Kind)) + "\"";
    // A reader must expect "file" and "title" to be absent for the other kinds.
    if (room.Kind == MapRoomKind::RoomFile) {
      out += ", \"file\": " + JsonQuoted(Utf8FromFileName(room.FileName)) +
             ", \"title\": " + JsonQuoted(Utf8FromLatin1(room.Title));
    }
    // Places are grid cells with y growing downwards, neither scaled nor flipped as in MapDot.
    out += ", \"x\": " + std::to_string(room.At.X) + ", \"y\": " + std::to_string(room.At.Y) +
           ", \"firstRoom\": " + (room.FirstRoom ? "true" : "false") +
           ", \"unreached\": " + (room.Unreached ? "true" : "false") + "}";
  }
  out += "\n  ],\n  \"exits\": [";
  for (std::size_t i = 0; i < map.Exits.size(); ++i) {
    const MapExit& drawn = map.Exits[i];
    const checks::GraphExit& exit = drawn.Exit;
    // A new.room exit is written with offGrid false whatever the map holds, as it has no direction
    // to contradict.
    out += std::string(i == 0 ? "" : ",") + "\n    {\"from\": " + std::to_string(exit.From) +
           ", \"to\": " + std::to_string(exit.To) + ", \"by\": " + JsonQuoted(ExitLabel(exit)) +
           ", \"oneWay\": " + (exit.OneWay ? "true" : "false") +
           ", \"dangling\": " + (exit.Dangling ? "true" : "false") + ", \"offGrid\": " +
           (drawn.OffGrid && exit.Kind == checks::ExitKind::Edge ? "true" : "false") + "}";
  }
  out += "\n  ],\n  \"notes\": [";
  for (std::size_t i = 0; i < map.Notes.size(); ++i) {
    out += std::string(i == 0 ? "" : ",") + "\n    " + JsonQuoted(map.Notes[i]);
  }
  return out + "\n  ]\n}\n";
}

std::string MapText(const GameMap& map, MapFormat format) {
  switch (format) {
    case MapFormat::Dot:
      return MapDot(map);
    case MapFormat::Json:
      return MapJson(map);
    // SVG leaves the switch for the final return, which also serves a value outside the
    // enumerators.
    case MapFormat::Svg:
      break;
  }
  return MapSvg(map);
}

}  // namespace quillet::map
