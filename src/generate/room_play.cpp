/*
 * Picks the room ego comes from and starts ScummVM on a scratch copy of the game. Start makes the
 * copy first, because the command line needs its folder, and hands folder and process to one
 * RoomPlay, whose destructor removes the folder.
 */
#include "generate/room_play.h"

#include "game/play_copy.h"
#include "platform/scratch_folder.h"

namespace quillet {

namespace {

constexpr int kHighestRoom = 255;

bool RuleNames(const EgoPositionList& positions, int room) {
  for (std::int32_t index = 0; index < positions.GetCount(); ++index) {
    if (positions.GetAt(index).FromRoom == room) {
      return true;
    }
  }
  return false;
}

}  // namespace

FromRoomChoice DefaultFromRoom(const RoomDescription& room) {
  const EgoPositionList& positions = room.EgoPositions;
  if (positions.GetCount() > 0) {
    const int first = positions.GetAt(0).FromRoom;
    return {first, "the first ego position's room"};
  }
  // With no ego positions, room 1 is chosen, or room 2 when the described room is itself room 1.
  for (int candidate = 1; candidate <= kHighestRoom; ++candidate) {
    if (candidate != room.Logic.LogicNumber && !RuleNames(positions, candidate)) {
      return {candidate, "a room no ego position names, so the any-other-room position shows"};
    }
  }
  return {0, "a room no ego position names, so the any-other-room position shows"};
}

std::unique_ptr<RoomPlay> RoomPlay::Start(const RoomPlayRequest& request, std::string& problem) {
  game::PlayCopy copy;
  if (game::MaybeProblem failed = game::MakePlayCopy(
          {request.GameFolder, {request.RoomNumber, request.Logic}, request.FromRoom}, copy)) {
    problem = failed->Describe();
    return nullptr;
  }
  const std::vector<std::string> line =
      platform::ScummVmCommandLine(request.ScummVm, copy.folder, request.ExtraArguments);
  std::unique_ptr<platform::ChildProcess> process =
      platform::ChildProcess::Start(request.ScummVm.Program, line, problem);
  if (!process) {
    // No RoomPlay owns the copy yet, so its destructor cannot remove the folder.
    platform::RemoveFolderTree(copy.folder);
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<RoomPlay>(new RoomPlay(copy.folder, copy.hopFlag, std::move(process)));
}

RoomPlay::~RoomPlay() {
  platform::RemoveFolderTree(copyFolder_);
}

}  // namespace quillet
