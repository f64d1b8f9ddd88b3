#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "platform/folder_lock.h"

namespace quillet::cli {

// What quillet-gen was asked to do, after its arguments were read.
struct GenerateRequest {
  std::vector<std::string> RoomFiles;
  std::optional<std::string> GameFolder;   // --game
  std::optional<std::string> SourceOut;    // --source-out (one room)
  std::optional<std::string> CompiledOut;  // --compiled-out (one room)
  bool SourceToStdout = false;             // --stdout (one room)
  bool Force = false;                      // existing output files may be replaced
  bool CheckOnly = false;                  // validate, write nothing
  bool Strict = false;                     // the checks' warnings are errors
  bool Verbose = false;                    // list every file written
  // How long to wait for another Quillet run that writes the same folders.
  std::chrono::milliseconds LockWait = platform::kFolderLockWait;
  std::size_t Threads = 0;  // rooms read and built at once, at most (0: one a core)
  bool AddToGame = false;   // --add-to-game: into the AGI game in GameFolder
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitBadInput = 2;

// Reads, checks and generates every room of the request with the options and define names in
// force, which each room file may override for its own room. Every room is read and checked, and
// every output prepared and its destination checked, before anything is written; every problem
// found is reported on errors (one line each, naming the file and why) and nothing is written.
// The rooms are then checked against AGI's screen, the game folder (when one is given) and each
// other: warnings and notes go to errors before anything is written and change nothing, unless
// Strict makes the warnings errors.
// The files are then written all or nothing: when one cannot be written, every destination keeps
// what it held. The source text for --stdout goes to out first, before any file is committed,
// and a failed write there is an error that leaves every file as it was. With Verbose, each file
// written is listed (on out, or on errors when out carries the source text).
//
// With AddToGame, the AGI game in the game folder is read and checked with the rooms, before
// anything is written, and once the files are written every room's compiled logic is added to it
// in one go (game/add_to_game.h); each logic added is told on out ("logic 5 added to VOL.0 (145
// bytes)"), and with Verbose the copy of the old directory and the game's unused space too.
// Returns the exit status.
int GenerateRooms(const GenerateRequest& request, const GeneratorOptions& options,
                  const DefineNameTable& names, std::ostream& out, std::ostream& errors);

}  // namespace quillet::cli
