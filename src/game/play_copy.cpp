/*
 * Makes a separate, playable copy of a game that jumps to one room. MakePlayCopy does everything
 * that can be settled from the original game first: it checks the request, scans the logics, picks
 * a flag and builds the new logic 0 in memory. Only then does it create a folder, copy the files
 * and add the two logics. From that point on a failure has to remove the folder again, while the
 * earlier exits have nothing to clean up.
 */
#include "game/play_copy.h"

#include <map>
#include <span>
#include <vector>

#include "game/game.h"
#include "game/logic_code_scan.h"
#include "game/logic_zero_hop.h"
#include "platform/file_ranges.h"
#include "platform/files.h"
#include "platform/scratch_folder.h"

namespace quillet::game {

namespace {

constexpr int kLogicZero = 0;

// The span only points into the string, so the string must outlive it and stay unchanged while it
// is in use.
std::span<const std::uint8_t> AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

GameProblem Problem(const std::string& file, std::string what, std::string entry = {}) {
  return GameProblem{file, std::move(entry), std::move(what)};
}

// Every logic the copy will hold, read for what its code uses.
MaybeProblem ScanLogics(const Game& game, const PlayCopyRequest& request,
                        std::map<int, LogicCodeScan>& scans, std::string& logicZero) {
  // The new logic is scanned first, under its own number, so it counts even when the game has no
  // logic of that number yet.
  scans[request.room.number] = ScanLogicCode(AsBytes(request.room.bytes));
  for (const int number : game.Numbers(ResourceKind::kLogic)) {
    if (number == request.room.number) {
      continue;  // the room's new logic takes its place
    }
    StoredResource resource;
    if (MaybeProblem problem = game.ReadResource(ResourceKind::kLogic, number, resource)) {
      return problem;
    }
    if (resource.header.packed) {
      // A packed logic is not an error here. Its scan is marked as incomplete instead, which makes
      // ChooseHopFlag refuse and name the logic.
      LogicCodeScan packed;
      packed.Problem = "it is stored packed, which this program does not unpack";
      scans[number] = packed;
    } else {
      scans[number] = ScanLogicCode(AsBytes(resource.bytes));
    }
    // The room's number is at least 1, so the skip above never passes over logic 0.
    if (number == kLogicZero) {
      if (resource.header.packed) {
        return Problem(game.Files().Directory(ResourceKind::kLogic),
                       "logic 0 is stored packed, so the hop to the room cannot be put in front "
                       "of it",
                       ResourceName(ResourceKind::kLogic, 0));
      }
      logicZero = resource.bytes;
    }
  }
  return std::nullopt;
}

// The game folder's files into the copy, byte for byte.
MaybeProblem CopyFiles(const GameFiles& files, const std::string& copyFolder) {
  std::vector<std::string> names;
  if (platform::FileResult listed = platform::ListFolderFiles(files.folder, names); !listed) {
    return Problem(files.folder, listed.Reason());
  }
  for (const std::string& name : names) {
    std::string bytes;
    if (platform::FileResult read = platform::ReadWholeFile(files.Path(name), bytes); !read) {
      return Problem(name, read.Reason());
    }
    const std::string to = copyFolder + platform::kPathSeparator + name;
    if (platform::FileResult written = platform::WriteFileAtomically(to, bytes); !written) {
      return Problem(to, written.Reason());
    }
  }
  return std::nullopt;
}

}  // namespace

MaybeProblem MakePlayCopy(const PlayCopyRequest& request, PlayCopy& copy) {
  // Cleared before any check, so after a failure the caller finds an empty folder name and not one
  // from an earlier call.
  copy = PlayCopy{};
  if (request.fromRoom < 0 || request.fromRoom >= kResourceNumbers) {
    return Problem(request.gameFolder, "the room ego comes from must be between 0 and 255");
  }
  if (request.room.number <= kLogicZero || request.room.number >= kResourceNumbers) {
    return Problem(request.gameFolder,
                   "the room to play must be between 1 and 255: logic 0 is the game's own");
  }
  Game game;
  if (MaybeProblem problem = game.Open(request.gameFolder)) {
    return problem;
  }
  const std::string& logicDirectory = game.Files().Directory(ResourceKind::kLogic);
  if (!game.Has(ResourceKind::kLogic, kLogicZero)) {
    return Problem(logicDirectory, "the game has no logic 0 to start it");
  }
  std::map<int, LogicCodeScan> scans;
  std::string logicZero;
  if (MaybeProblem problem = ScanLogics(game, request, scans, logicZero)) {
    return problem;
  }
  const HopFlagChoice flag = ChooseHopFlag(scans);
  if (!flag.Flag) {
    return Problem(logicDirectory, flag.Problem);
  }
  // The range checks at the top make both casts to one byte lossless. With flag 255, fromRoom 5
  // and room 12, the hop sets flag 255, puts 5 in room_no and goes to room 12.
  const HoppedLogic hopped =
      AddLogicZeroHop(AsBytes(logicZero), {*flag.Flag, static_cast<std::uint8_t>(request.fromRoom),
                                           static_cast<std::uint8_t>(request.room.number)});
  if (!hopped.Problem.empty()) {
    return Problem(logicDirectory, hopped.Problem, ResourceName(ResourceKind::kLogic, 0));
  }

  std::string folder;
  if (platform::FileResult made = platform::CreateScratchFolder(kPlayCopyPrefix, folder); !made) {
    return Problem(made.Path(), made.Reason());
  }
  const std::vector<LogicToAdd> logics = {
      {kLogicZero, std::string(hopped.Bytes.begin(), hopped.Bytes.end())}, request.room};
  AddReport report;
  // The files must be there before AddLogicsToGame runs, since it works on the copy as a game
  // folder.
  MaybeProblem problem = CopyFiles(game.Files(), folder);
  if (!problem) {
    problem = AddLogicsToGame(folder, logics, report);
  }
  if (problem) {
    platform::RemoveFolderTree(folder);
    return problem;
  }
  // Filled in only once the copy is complete.
  copy.folder = folder;
  copy.hopFlag = *flag.Flag;
  return std::nullopt;
}

}  // namespace quillet::game
