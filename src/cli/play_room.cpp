/*
 * Plays a single room in ScummVM without touching the real game folder. The room file is read,
 * prepared and compiled, ScummVM is located, and the compiled bytes go with the room numbers into
 * a request that starts the run on a scratch copy. Each stage needs the result of the one before,
 * so the first failure prints its reason and returns a non-zero status. Only after ScummVM has
 * ended and the copy is released is its result turned into an exit status.
 */
#include "cli/play_room.h"

#include <ostream>

#include "generate/room_play.h"
#include "cli/generate_rooms.h"
#include "compiled/logic_resource.h"
#include "platform/scummvm_location.h"
#include "roomfile/room_file.h"
#include "roomfile/room_preparation.h"

namespace quillet::cli {

namespace {

constexpr std::string_view kProgram = "quillet-gen: ";

bool Report(const std::vector<std::string>& problems, std::ostream& errors) {
  for (const std::string& problem : problems) {
    errors << kProgram << problem << '\n';
  }
  return problems.empty();
}

// Returns true only when the file was read, parsed and prepared without a single problem; prepared
// is meant for use only then. On false at least one message has been printed, so the caller just
// returns its status.
bool ReadRoom(const PlayRequest& request, const GeneratorOptions& options,
              const DefineNameTable& names, roomfile::PreparedRoom& prepared,
              std::ostream& errors) {
  std::vector<std::string> problems;
  roomfile::RoomFile file;
  const bool read = roomfile::ReadRoomFile(request.RoomFile, file, problems);
  // Parsed is tested apart from read: a file that parsed but has faults is still prepared, so
  // problems from both steps are reported in one go.
  if (file.Parsed) {
    const bool ready = roomfile::PrepareRoom(file, options, names, prepared, problems);
    if (ready && read && problems.empty()) {
      return true;
    }
  }
  // Keeps a failure from being silent when neither step gave a reason.
  if (problems.empty()) {
    problems.push_back(request.RoomFile + ": the room file cannot be read");
  }
  Report(problems, errors);
  return false;
}

}  // namespace

int PlayRoom(const PlayRequest& request, const GeneratorOptions& options,
             const DefineNameTable& names, std::ostream& out, std::ostream& errors) {
  roomfile::PreparedRoom prepared;
  if (!ReadRoom(request, options, names, prepared, errors)) {
    return kExitBadInput;
  }
  const RoomDescription& room = prepared.Room;
  if (room.Logic.LogicNumber == 0) {
    errors << kProgram << request.RoomFile
           << ": logic 0 is the game's own and cannot be played as a room\n";
    return kExitBadInput;
  }
  const CompiledLogic compiled = BuildCompiledLogic(room, prepared.Options);
  if (compiled.Refused()) {
    errors << kProgram << request.RoomFile << ": " << compiled.Refusal << '\n';
    return kExitBadInput;
  }
  // An explicit --scummvm wins over the saved setting, and an empty saved setting becomes nullopt,
  // which leaves the search to the usual places.
  const std::optional<std::string> chosen =
      request.ScummVm
          ? request.ScummVm
          : (request.SavedScummVm.empty() ? std::nullopt : std::optional(request.SavedScummVm));
  const platform::ScummVmSearch scummVm =
      platform::FindScummVm(chosen, request.ScummVm ? "--scummvm" : "the saved ScummVM setting",
                            "name its program with --scummvm PATH");
  if (!scummVm.Found) {
    errors << kProgram << scummVm.Problem << '\n';
    // This has the same value as kExitBadInput, 2, so only the message tells the two cases apart.
    return kExitNoScummVm;
  }

  // The room and its reason are set together because both are shown to the user: --from 12 gives
  // "room 12 (as --from says)", otherwise DefaultFromRoom supplies the pair.
  int fromRoom = 0;
  std::string why = "as --from says";
  if (request.FromRoom) {
    fromRoom = *request.FromRoom;
  } else {
    const FromRoomChoice choice = DefaultFromRoom(room);
    fromRoom = choice.Room;
    why = choice.Reason;
  }
  RoomPlayRequest play;
  play.ScummVm = *scummVm.Found;
  play.GameFolder = request.GameFolder;
  play.Logic.assign(compiled.Bytes.begin(), compiled.Bytes.end());
  play.RoomNumber = room.Logic.LogicNumber;
  play.FromRoom = fromRoom;
  play.ExtraArguments = request.ScummVmArguments;
  std::string problem;
  std::unique_ptr<RoomPlay> running = RoomPlay::Start(play, problem);
  if (!running) {
    errors << kProgram << "cannot play the room: " << problem << '\n';
    return kExitBadInput;
  }
  out << "Playing room " << play.RoomNumber << " as if ego came from room " << fromRoom << " ("
      << why << "), in a scratch copy of " << request.GameFolder << " (" << running->CopyFolder()
      << "); the game's first room and intro are skipped.\n";
  // The wait below lasts as long as the game is played, so without the flush a buffered message
  // could appear only after it ended.
  out.flush();

  // Ctrl+C or a kill of this program ends ScummVM, and this program lives on to remove the copy.
  const platform::ProcessEnd end = running->WaitPassingOnTermination();
  running.reset();  // the scratch copy goes before the status is told
  if (!end.Succeeded()) {
    errors << kProgram << "ScummVM " << end.Describe() << '\n';
    const int status = end.StatusToPassOn();
    // A failed run must not look like success: a status of 5 is passed on as 5, but 0 becomes
    // kExitBadInput.
    return status == 0 ? kExitBadInput : status;
  }
  return kExitSuccess;
}

}  // namespace quillet::cli
