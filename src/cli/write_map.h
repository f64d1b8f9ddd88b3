#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quillet::cli {

// What quillet-gen --map was asked for.
struct MapRequest {
  std::vector<std::string> RoomFiles;
  std::optional<std::string> GameFolder;  // read only: its logics join the map
  std::string Output;                     // .svg, .dot or .json (anything else is SVG)
  bool Force = false;                     // an existing output file may be replaced
  bool Verbose = false;
};

// Reads every room file (each problem reported, and then nothing is written), reads the game
// folder when one is given, and writes the map of them all to the output in the format its
// name asks for. Returns the exit status.
int WriteMap(const MapRequest& request, std::ostream& out, std::ostream& errors);

}  // namespace quillet::cli
