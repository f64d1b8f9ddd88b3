#include <algorithm>
#include <cmath>
#include <cstdio>

#include "map/map_files.h"
#include "map/map_text.h"

namespace quillet::map {

namespace {

// The picture's measures, in SVG user units (pixels).
constexpr int kCellWidth = 180;
constexpr int kCellHeight = 120;
constexpr int kBoxWidth = 128;
constexpr int kBoxHeight = 58;
constexpr int kMargin = 24;
constexpr int kTitleHeight = 34;
constexpr int kLegendRow = 22;
constexpr int kLegendWidth = 560;
// A note's letters at its size are at most this wide on average.
constexpr int kNoteCharWidth = 7;
// Two exits between the same rooms run this far apart, each on its own right-hand side.
constexpr double kLaneOffset = 6.0;
// An exit that does not lead to its grid neighbour bends this far out of the straight line.
constexpr double kBend = 36.0;
// Longer texts on a box are cut with an ellipsis.
constexpr std::size_t kMaxBoxTextChars = 22;

struct ExitStyle {
  std::string_view Id;  // of its arrowhead
  std::string_view Colour;
  std::string_view Dash;  // empty for a solid line
  std::string_view Meaning;
};

constexpr ExitStyle kTwoWay{"two-way", "#37474f", "", "exit (labelled by the edge it leaves by)"};
constexpr ExitStyle kOneWay{"one-way", "#1565c0", "7 4", "one-way exit: no way back"};
constexpr ExitStyle kDangling{"dangling", "#c62828", "",
                              "dangling exit: to a room that is not there"};
constexpr ExitStyle kOffGrid{"off-grid", "#8e24aa", "", "exit the other edges contradict (bent)"};
constexpr ExitStyle kNewRoom{"new-room", "#757575", "2 3", "new.room in a game logic"};
constexpr std::array<const ExitStyle*, 5> kExitStyles = {&kTwoWay, &kOneWay, &kDangling, &kOffGrid,
                                                         &kNewRoom};

const ExitStyle& StyleOf(const MapExit& exit) {
  if (exit.Exit.Dangling) {
    return kDangling;
  }
  if (exit.OffGrid && exit.Exit.Kind == checks::ExitKind::Edge) {
    return kOffGrid;
  }
  if (exit.Exit.OneWay) {
    return kOneWay;
  }
  return exit.Exit.Kind == checks::ExitKind::NewRoom ? kNewRoom : kTwoWay;
}

struct RoomStyle {
  std::string_view Fill;
  std::string_view Stroke;
  std::string_view Dash;
  double Width;
  std::string_view Meaning;
};

constexpr RoomStyle kRoomFileStyle{"#fff8e1", "#5d4037", "", 1.5, "room with a room file"};
constexpr RoomStyle kGameStyle{"#eceff1", "#90a4ae", "", 1.5, "game logic without a room file"};
constexpr RoomStyle kMissingStyle{"#ffffff", "#c62828", "5 3", 1.5,
                                  "room an exit leads to that is not there"};
constexpr RoomStyle kUnreachedStyle{"#fff3e0", "#ef6c00", "", 3.0,
                                    "room no exit leads to (unreached)"};
constexpr RoomStyle kFirstStyle{"#e8f5e9", "#2e7d32", "", 3.0, "the game's first room"};
constexpr std::array<const RoomStyle*, 5> kRoomStyles = {
    &kRoomFileStyle, &kGameStyle, &kMissingStyle, &kUnreachedStyle, &kFirstStyle};

const RoomStyle& StyleOf(const MapRoom& room) {
  switch (room.Kind) {
    case MapRoomKind::GameLogic:
      return kGameStyle;
    case MapRoomKind::Missing:
      return kMissingStyle;
    case MapRoomKind::RoomFile:
      break;
  }
  if (room.FirstRoom) {
    return kFirstStyle;
  }
  return room.Unreached ? kUnreachedStyle : kRoomFileStyle;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Cut(std::string text) {
  if (text.size() > kMaxBoxTextChars) {
    text.resize(kMaxBoxTextChars - 3);
    text += "...";
  }
  return text;
}

struct Point {
  double X;
  double Y;
};

class SvgWriter {
 public:
  explicit SvgWriter(const GameMap& map) : map_(map) {
    for (const MapRoom& room : map.Rooms) {
      columns_ = std::max(columns_, room.At.X + 1);
      rows_ = std::max(rows_, room.At.Y + 1);
    }
    for (std::size_t i = 0; i < map.Rooms.size(); ++i) {
      index_.emplace(map.Rooms[i].Number, i);
    }
  }

  std::string Write() {
    int width = std::max(kMargin * 2 + columns_ * kCellWidth, kMargin * 2 + kLegendWidth);
    for (const std::string& note : map_.Notes) {
      width = std::max(width, kMargin * 2 + static_cast<int>(note.size()) * kNoteCharWidth);
    }
    const int legendTop = kTitleHeight + kMargin + rows_ * kCellHeight;
    const int legendRows =
        static_cast<int>(kExitStyles.size() + kRoomStyles.size() + map_.Notes.size()) + 2;
    const int height = legendTop + legendRows * kLegendRow + kMargin;
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
            "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
            " " + std::to_string(height) +
            "\" font-family=\"DejaVu Sans, Liberation Sans, Arial, sans-serif\">\n";
    out_ += "<title>Game map</title>\n";
    Markers();
    out_ += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    out_ += "<text x=\"" + std::to_string(kMargin) +
            "\" y=\"24\" font-size=\"16\" "
            "font-weight=\"bold\">Game map: " +
            Count(map_.Rooms.size(), "room") + ", " + Count(map_.Exits.size(), "exit") +
            "</text>\n";
    out_ += "<g id=\"exits\">\n";
    for (const MapExit& exit : map_.Exits) {
      Exit(exit);
    }
    out_ += "</g>\n<g id=\"rooms\">\n";
    for (const MapRoom& room : map_.Rooms) {
      Room(room);
    }
    out_ += "</g>\n";
    Legend(legendTop);
    out_ += "</svg>\n";
    return std::move(out_);
  }

 private:
  static std::string Count(std::size_t count, const std::string& what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
  }

  void Markers() {
    out_ += "<defs>\n";
    for (const ExitStyle* style : kExitStyles) {
      out_ += "<marker id=\"arrow-" + std::string(style->Id) +
              "\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\" "
              "markerHeight=\"7\" orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\" "
              "fill=\"" +
              std::string(style->Colour) + "\"/></marker>\n";
    }
    out_ += "</defs>\n";
  }

  Point Centre(const MapRoom& room) const {
    return {kMargin + room.At.X * kCellWidth + kCellWidth / 2.0,
            kTitleHeight + kMargin + room.At.Y * kCellHeight + kCellHeight / 2.0};
  }

  // Where a line from the room's centre in direction (dx, dy) leaves its box.
  static Point BoxBorder(Point centre, double dx, double dy) {
    const double tx = dx == 0 ? 1e9 : (kBoxWidth / 2.0) / std::abs(dx);
    const double ty = dy == 0 ? 1e9 : (kBoxHeight / 2.0) / std::abs(dy);
    const double t = std::min(tx, ty);
    return {centre.X + dx * t, centre.Y + dy * t};
  }

  void Exit(const MapExit& drawn) {
    const checks::GraphExit& exit = drawn.Exit;
    const ExitStyle& style = StyleOf(drawn);
    const MapRoom& from = map_.Rooms[index_.at(exit.From)];
    const MapRoom& to = map_.Rooms[index_.at(exit.To)];
    const std::string label = exit.Kind == checks::ExitKind::Edge
                                  ? std::string(checks::EdgeName(exit.Side))
                                  : std::string("new.room");
    std::string path;
    Point labelAt{};
    const Point a = Centre(from);
    if (exit.From == exit.To) {
      // A room whose edge leads to itself: a loop above its box.
      const double top = a.Y - kBoxHeight / 2.0;
      path = "M" + Number(a.X - 14) + "," + Number(top) + " C" + Number(a.X - 30) + "," +
             Number(top - 34) + " " + Number(a.X + 30) + "," + Number(top - 34) + " " +
             Number(a.X + 14) + "," + Number(top);
      labelAt = {a.X, top - 28};
    } else {
      const Point b = Centre(to);
      double dx = b.X - a.X;
      double dy = b.Y - a.Y;
      const double length = std::hypot(dx, dy);
      dx /= length;
      dy /= length;
      // The right-hand side of the way the exit goes (y grows downwards).
      const double nx = -dy;
      const double ny = dx;
      Point start = BoxBorder(a, dx, dy);
      Point end = BoxBorder(b, -dx, -dy);
      start = {start.X + nx * kLaneOffset, start.Y + ny * kLaneOffset};
      end = {end.X + nx * kLaneOffset, end.Y + ny * kLaneOffset};
      if (drawn.OffGrid) {
        const Point control{(start.X + end.X) / 2 + nx * kBend, (start.Y + end.Y) / 2 + ny * kBend};
        path = "M" + Number(start.X) + "," + Number(start.Y) + " Q" + Number(control.X) + "," +
               Number(control.Y) + " " + Number(end.X) + "," + Number(end.Y);
        labelAt = {(start.X + 2 * control.X + end.X) / 4, (start.Y + 2 * control.Y + end.Y) / 4};
      } else {
        path = "M" + Number(start.X) + "," + Number(start.Y) + " L" + Number(end.X) + "," +
               Number(end.Y);
        labelAt = {start.X + (end.X - start.X) * 0.3 + nx * 9,
                   start.Y + (end.Y - start.Y) * 0.3 + ny * 9 + 4};
      }
    }
    std::string classes = "exit";
    if (exit.OneWay) {
      classes += " one-way";
    }
    if (exit.Dangling) {
      classes += " dangling";
    }
    if (drawn.OffGrid && exit.Kind == checks::ExitKind::Edge) {
      classes += " off-grid";
    }
    out_ += "<g class=\"" + classes + "\" data-from=\"" + std::to_string(exit.From) +
            "\" data-to=\"" + std::to_string(exit.To) + "\"><title>room " +
            std::to_string(exit.From) + ": " + label + " to room " + std::to_string(exit.To) +
            "</title><path d=\"" + path + "\" fill=\"none\" stroke=\"" + std::string(style.Colour) +
            "\" stroke-width=\"1.6\"" +
            (style.Dash.empty() ? std::string()
                                : " stroke-dasharray=\"" + std::string(style.Dash) + "\"") +
            " marker-end=\"url(#arrow-" + std::string(style.Id) + ")\"/>";
    out_ += "<text x=\"" + Number(labelAt.X) + "\" y=\"" + Number(labelAt.Y) +
            "\" font-size=\"10\" text-anchor=\"middle\" fill=\"" + std::string(style.Colour) +
            "\" stroke=\"#ffffff\" stroke-width=\"3\" paint-order=\"stroke\">" + label +
            "</text></g>\n";
  }

  void Room(const MapRoom& room) {
    const RoomStyle& style = StyleOf(room);
    const Point c = Centre(room);
    std::string classes = "room";
    std::vector<std::string> lines;
    switch (room.Kind) {
      case MapRoomKind::RoomFile:
        classes += " room-file";
        lines.push_back(room.Title.empty() ? Utf8FromFileName(BaseName(room.FileName))
                                           : Utf8FromLatin1(room.Title));
        break;
      case MapRoomKind::GameLogic:
        classes += " game-logic";
        lines.emplace_back("game logic, no room file");
        break;
      case MapRoomKind::Missing:
        classes += " missing";
        lines.emplace_back(map_.HasGame ? "not in the game" : "not among rooms given");
        break;
    }
    if (room.FirstRoom) {
      classes += " first-room";
      lines.emplace_back("first room");
    }
    if (room.Unreached) {
      classes += " unreached";
      lines.emplace_back("unreached");
    }
    const std::string tip = room.FileName.empty() ? "room " + std::to_string(room.Number)
                                                  : Utf8FromFileName(room.FileName);
    out_ += "<g class=\"" + classes + "\" data-room=\"" + std::to_string(room.Number) +
            "\"><title>" + XmlEscaped(tip) + "</title><rect x=\"" + Number(c.X - kBoxWidth / 2.0) +
            "\" y=\"" + Number(c.Y - kBoxHeight / 2.0) + "\" width=\"" + std::to_string(kBoxWidth) +
            "\" height=\"" + std::to_string(kBoxHeight) + "\" rx=\"6\" fill=\"" +
            std::string(style.Fill) + "\" stroke=\"" + std::string(style.Stroke) +
            "\" stroke-width=\"" + Number(style.Width) + "\"" +
            (style.Dash.empty() ? std::string()
                                : " stroke-dasharray=\"" + std::string(style.Dash) + "\"") +
            "/>";
    double y = c.Y - kBoxHeight / 2.0 + 17;
    out_ += "<text x=\"" + Number(c.X) + "\" y=\"" + Number(y) +
            "\" font-size=\"13\" font-weight=\"bold\" text-anchor=\"middle\">room " +
            std::to_string(room.Number) + "</text>";
    for (const std::string& line : lines) {
      y += 14;
      out_ += "<text x=\"" + Number(c.X) + "\" y=\"" + Number(y) +
              "\" font-size=\"10\" text-anchor=\"middle\">" + XmlEscaped(Cut(line)) + "</text>";
    }
    out_ += "</g>\n";
  }

  void Legend(int top) {
    int y = top + kLegendRow;
    const int x = kMargin;
    out_ += "<g id=\"legend\">\n<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
            "\" font-size=\"12\" font-weight=\"bold\">Legend</text>\n";
    for (const RoomStyle* style : kRoomStyles) {
      y += kLegendRow;
      out_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y - 12) +
              "\" width=\"34\" height=\"16\" rx=\"3\" fill=\"" + std::string(style->Fill) +
              "\" stroke=\"" + std::string(style->Stroke) + "\" stroke-width=\"" +
              Number(style->Width) + "\"" +
              (style->Dash.empty() ? std::string()
                                   : " stroke-dasharray=\"" + std::string(style->Dash) + "\"") +
              "/><text x=\"" + std::to_string(x + 46) + "\" y=\"" + std::to_string(y) +
              "\" font-size=\"11\">" + std::string(style->Meaning) + "</text>\n";
    }
    for (const ExitStyle* style : kExitStyles) {
      y += kLegendRow;
      out_ += "<path d=\"M" + std::to_string(x) + "," + std::to_string(y - 4) + " L" +
              std::to_string(x + 34) + "," + std::to_string(y - 4) + "\" stroke=\"" +
              std::string(style->Colour) + "\" stroke-width=\"1.6\"" +
              (style->Dash.empty() ? std::string()
                                   : " stroke-dasharray=\"" + std::string(style->Dash) + "\"") +
              " marker-end=\"url(#arrow-" + std::string(style->Id) + ")\"/><text x=\"" +
              std::to_string(x + 46) + "\" y=\"" + std::to_string(y) + "\" font-size=\"11\">" +
              XmlEscaped(style->Meaning) + "</text>\n";
    }
    for (const std::string& note : map_.Notes) {
      y += kLegendRow;
      out_ += "<text class=\"note\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
              "\" font-size=\"11\" fill=\"#8e24aa\">" + XmlEscaped(note) + "</text>\n";
    }
    out_ += "</g>\n";
  }

  const GameMap& map_;
  std::map<int, std::size_t> index_;
  int columns_ = 1;
  int rows_ = 1;
  std::string out_;
};

}  // namespace

std::string MapSvg(const GameMap& map) {
  return SvgWriter(map).Write();
}

}  // namespace quillet::map
