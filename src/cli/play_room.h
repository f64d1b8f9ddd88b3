#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/define_name_table.h"
#include "model/generator_options.h"

namespace quillet::cli {

// What quillet-gen --play was asked to do.
struct PlayRequest {
  std::string RoomFile;
  std::string GameFolder;
  // --from; without it the room's first ego position's room, or a room no rule names.
  std::optional<int> FromRoom;
  // --scummvm, else the saved setting (empty: none), else the system's usual places.
  std::optional<std::string> ScummVm;
  std::string SavedScummVm;
  // After "--": for ScummVM.
  std::vector<std::string> ScummVmArguments;
};

// Exit status when ScummVM cannot be found, or a signal or a failure start keeps it from running.
inline constexpr int kExitNoScummVm = 2;

// Reads and checks the room file as quillet-gen does for output, compiles the room, finds
// ScummVM, makes a scratch copy of the game with the room in it and the hop to it, tells on out
// which room ego comes from and why, runs ScummVM on the copy and waits for it, and removes the
// copy. The game folder is only read. Returns 0 when ScummVM ended normally, its own status when
// it failed (with a message), and 2 with a message for a room, a game or a ScummVM that would not
// do, with nothing written.
int PlayRoom(const PlayRequest& request, const GeneratorOptions& options,
             const DefineNameTable& names, std::ostream& out, std::ostream& errors);

}  // namespace quillet::cli
