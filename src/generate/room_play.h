#pragma once

// Playing a room: ScummVM started on a scratch copy of the game in which the game, once its own
// start-up has run, goes straight to the room as if ego came from another room. Both the window's
// Play Room and quillet-gen --play use it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/logic_description.h"
#include "platform/child_process.h"
#include "platform/scummvm_location.h"

namespace quillet {

// The room ego comes from when the user names none, and why, as a message says it.
struct FromRoomChoice {
  int Room = 0;
  std::string Reason;
};

// The first ego position's room, so that its rule shows; without one, the lowest room no rule
// names (and not the room itself), so that the any-other-room position shows.
FromRoomChoice DefaultFromRoom(const RoomDescription& room);

struct RoomPlayRequest {
  platform::ScummVmProgram ScummVm;
  std::string GameFolder;
  // The room's compiled logic, as logic.NNN holds it.
  std::string Logic;
  int RoomNumber = 0;
  int FromRoom = 0;
  // Passed to ScummVM before the game folder.
  std::vector<std::string> ExtraArguments;
};

// One room being played: ScummVM running on its scratch copy. The copy is removed when the object
// goes, whether ScummVM has ended or not (it is not stopped), so that no copy outlives the program
// that made it.
class RoomPlay {
 public:
  // Makes the scratch copy and starts ScummVM on it. None when either failed; problem then says
  // why, and nothing is left behind.
  static std::unique_ptr<RoomPlay> Start(const RoomPlayRequest& request, std::string& problem);
  ~RoomPlay();
  RoomPlay(const RoomPlay&) = delete;
  RoomPlay& operator=(const RoomPlay&) = delete;

  // ScummVM's end when it has ended; none while it runs.
  std::optional<platform::ProcessEnd> Poll() { return process_->Poll(); }
  platform::ProcessEnd Wait() { return process_->Wait(); }
  // Waits the way a command-line program must: a request to end this program (Ctrl+C, a
  // termination signal) is passed on to ScummVM instead of ending this one before it has tidied.
  platform::ProcessEnd WaitPassingOnTermination() { return process_->WaitPassingOnTermination(); }

  const std::string& CopyFolder() const { return copyFolder_; }
  int HopFlag() const { return hopFlag_; }

 private:
  RoomPlay(std::string copyFolder, int hopFlag, std::unique_ptr<platform::ChildProcess> process)
      : copyFolder_(std::move(copyFolder)), hopFlag_(hopFlag), process_(std::move(process)) {}

  std::string copyFolder_;
  int hopFlag_;
  std::unique_ptr<platform::ChildProcess> process_;
};

}  // namespace quillet
