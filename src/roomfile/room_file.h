#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"
#include "roomfile/key_line_index.h"

namespace quillet::roomfile {

// A room file is read only up to this size. A room with every text at its longest and a long
// ego position list takes a few tens of kilobytes; what is larger is no room file, and a device
// or a runaway file must not be read until memory runs out.
inline constexpr std::size_t kMaxRoomFileBytes = 1024 * 1024;
// Keys and tables nest at most this deep in a room file (it needs 3: EdgeControls.left.GotoRoom).
inline constexpr std::size_t kMaxRoomFileNesting = 32;

struct OptionOverride {
  const OptionField* Field;
  std::int32_t Value;
};

struct DefineNameOverride {
  DefineNameType Type;
  int Number;
  std::string Name;
};

// One room as a room file states it: the description (absent keys take what a fresh main window
// would give), and the options and define names the file sets for this room only.
struct RoomFile {
  std::string FileName;
  RoomDescription Room;
  std::vector<OptionOverride> Options;
  std::vector<DefineNameOverride> DefineNames;
  // The text was TOML and its keys were read: what they hold can be checked further even when
  // some key had a problem.
  bool Parsed = false;
  // The line each key read stands on, so that later checks can say where; and the texts written
  // as TOML's "..." strings, in which \" is TOML's own escape for a plain quote.
  KeyLineIndex KeyLines;
  std::set<std::string> BasicStringKeys;
};

// The description a fresh main window would generate: logic 0, room_no for the picture, horizon
// 36, ego drawn, not the first room, no title, no goto rooms, the records' own defaults elsewhere.
RoomDescription FreshWindowRoom();

// Reads a room file's TOML text. Every problem (a syntax error, an unknown key, a wrong type, a
// value out of range, a text too long) is appended to errors as "file: key: what is wrong", and
// the reading goes on to find the rest. True when there was none.
bool ParseRoomFile(std::string_view text, const std::string& fileName, RoomFile& room,
                   std::vector<std::string>& errors);

// Reads the room file at path (a regular file of at most kMaxRoomFileBytes) and parses it. A file
// that cannot be read is one problem, "path: cannot be read: why".
bool ReadRoomFile(const std::string& path, RoomFile& room, std::vector<std::string>& errors);

// Puts the problems from index `from` on (all of one file) in the order of the lines they name,
// keeping the order of those on one line; problems of the whole file come first.
void SortProblemsByLine(std::vector<std::string>& problems, std::size_t from,
                        const std::string& fileName);

}  // namespace quillet::roomfile
