#pragma once

#include <optional>
#include <string>
#include <vector>

#include "roomfile/room_file.h"

namespace quillet::roomfile {

// A room ready for the generators: its description after the quote rules, and the options and
// define names in force for it.
struct PreparedRoom {
  std::string FileName;
  RoomDescription Room;
  GeneratorOptions Options;

  // The define names in force for the room: the table PrepareRoom was given when the room file
  // sets none (a run's rooms mostly share one table, which must outlive them), else a table of
  // the room's own with the file's names over the given ones.
  const DefineNameTable& Names() const;

  const DefineNameTable* GivenNames = nullptr;
  std::optional<DefineNameTable> OwnNames;
};

// Applies the room file's options and define names over the ones in force, then checks what the
// window's dialogs would have enforced before Generate: an edge's empty-code flag only without a
// goto room or message, a start position with both x and y or neither, and each message through
// the quote rules with the policies in force. A policy that says "ask" is an error here, because
// nobody is there to answer. Problems are appended to errors; true when there was none. The
// prepared room may refer to names: they must outlive it.
bool PrepareRoom(const RoomFile& file, const GeneratorOptions& options,
                 const DefineNameTable& names, PreparedRoom& prepared,
                 std::vector<std::string>& errors);

}  // namespace quillet::roomfile
