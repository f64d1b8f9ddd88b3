#include "game/add_to_game.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/game.h"
#include "platform/file_ranges.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

namespace quillet::game {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";

// Where one logic goes.
struct Placement {
  int number = 0;
  int volume = 0;
  std::uint32_t offset = 0;
};

// What goes to the end of one volume file.
struct VolumeAppend {
  std::string name;
  std::uint64_t oldSize = 0;
  bool created = false;
  std::string bytes;
};

MaybeProblem CheckLogics(const GameFiles& files, std::span<const LogicToAdd> logics) {
  std::set<int> seen;
  for (const LogicToAdd& logic : logics) {
    const std::string name = ResourceName(ResourceKind::kLogic, logic.number);
    const std::string& directory = files.Directory(ResourceKind::kLogic);
    if (logic.number < 0 || logic.number >= kResourceNumbers) {
      return GameProblem{directory, name,
                         "a logic number is 0 to " + std::to_string(kResourceNumbers - 1)};
    }
    if (!seen.insert(logic.number).second) {
      return GameProblem{directory, name, "is to be added twice in one go"};
    }
    if (logic.bytes.empty() || logic.bytes.size() > kLargestResource) {
      return GameProblem{directory, name,
                         "is " + std::to_string(logic.bytes.size()) +
                             " bytes; a resource is 1 to " + std::to_string(kLargestResource)};
    }
  }
  return std::nullopt;
}

// Puts each logic at the end of the last volume with room, starting new volumes as needed.
MaybeProblem PlaceLogics(const Game& game, std::span<const LogicToAdd> logics,
                         std::vector<Placement>& placements, std::map<int, VolumeAppend>& appends) {
  const GameFiles& files = game.Files();
  int volume = game.VolumeSizes().empty() ? 0 : game.VolumeSizes().rbegin()->first;
  std::uint64_t size = game.VolumeSizes().empty() ? 0 : game.VolumeSizes().rbegin()->second;
  bool created = game.VolumeSizes().empty();
  const std::size_t headerBytes = ResourceHeaderBytes(game.Version());
  for (const LogicToAdd& logic : logics) {
    const std::uint64_t needed = headerBytes + logic.bytes.size();
    if (size + needed > kLargestVolumeFile) {
      if (volume >= kHighestVolumeStarted) {
        return GameProblem{files.VolumeName(volume),
                           ResourceName(ResourceKind::kLogic, logic.number),
                           "has no room left below " + platform::ByteSizeText(kLargestVolumeFile) +
                               ", and it is the last volume file a game can have"};
      }
      ++volume;
      size = 0;
      created = true;
      if (game.VolumeSizes().count(volume) != 0) {
        return GameProblem{files.VolumeName(volume), "", "is not expected here"};
      }
    }
    auto [at, added] = appends.try_emplace(volume);
    VolumeAppend& append = at->second;
    if (added) {
      append.name = files.VolumeName(volume);
      append.oldSize = size;
      append.created = created;
    }
    placements.push_back({logic.number, volume, static_cast<std::uint32_t>(size)});
    append.bytes += EncodeResourceHeader(game.Version(), volume, logic.bytes.size());
    append.bytes += logic.bytes;
    size += needed;
  }
  return std::nullopt;
}

// Puts every volume back as it was; what cannot be put back is said in the problem.
void CutBack(const GameFiles& files, const std::map<int, VolumeAppend>& appends, std::size_t done,
             GameProblem& problem) {
  std::size_t index = 0;
  for (const auto& [volume, append] : appends) {
    if (index++ >= done) {
      break;
    }
    const std::string path = files.Path(append.name);
    const platform::FileResult cut =
        append.created ? platform::RemoveFile(path) : platform::TruncateFile(path, append.oldSize);
    if (!cut) {
      problem.what += "; " + append.name + " could not be cut back to its old length (" +
                      cut.Reason() + "): the bytes after " + std::to_string(append.oldSize) +
                      " are unused";
    }
  }
}

std::string BackupName(const GameFiles& files, const std::string& directory) {
  std::vector<std::string> names;
  std::string found;
  if (platform::ListFolderFiles(files.folder, names) &&
      !FindNameIgnoringCase(names, directory + std::string(kBackupSuffix), found) &&
      !found.empty()) {
    return found;
  }
  return directory + std::string(kBackupSuffix);
}

}  // namespace

std::string AddedLogic::Describe() const {
  std::string text = ResourceName(ResourceKind::kLogic, number) + " added to " + volume + " (" +
                     std::to_string(bytes) + (bytes == 1 ? " byte)" : " bytes)");
  if (replaced) {
    text += ", in place of the old " + ResourceName(ResourceKind::kLogic, number);
  }
  return text;
}

std::string AddReport::UnusedText() const {
  return "the game's volumes hold " + std::to_string(unusedBytes) +
         (unusedBytes == 1 ? " byte" : " bytes") + " of unused space";
}

MaybeProblem AddLogicsToGame(const std::string& folder, std::span<const LogicToAdd> logics,
                             AddReport& report, const AddObserver& observer) {
  report = AddReport();
  const auto step = [&](AddStep reached) {
    if (observer) {
      observer(reached);
    }
  };
  platform::FolderLock lock;
  if (platform::FileResult locked = platform::LockFolder(folder, platform::kFolderLockWait, lock,
                                                         [&] { step(AddStep::kWaitingForLock); });
      !locked) {
    return GameProblem{folder, "", locked.Reason() + "; nothing was added to the game"};
  }
  Game game;
  if (MaybeProblem problem = game.Open(folder)) {
    problem->what += "; nothing was added to the game";
    return problem;
  }
  const GameFiles& files = game.Files();
  if (MaybeProblem problem = CheckLogics(files, logics)) {
    problem->what += "; nothing was added to the game";
    return problem;
  }
  std::vector<Placement> placements;
  std::map<int, VolumeAppend> appends;
  if (MaybeProblem problem = PlaceLogics(game, logics, placements, appends)) {
    problem->what += "; nothing was added to the game";
    return problem;
  }
  step(AddStep::kChecked);

  std::size_t appended = 0;
  for (const auto& [volume, append] : appends) {
    const platform::FileResult written = platform::AppendToFile(
        files.Path(append.name), append.bytes, append.oldSize, append.created);
    if (!written) {
      GameProblem problem{append.name, "", written.Reason() + "; the game is as it was"};
      CutBack(files, appends, appended, problem);
      return problem;
    }
    ++appended;
  }
  step(AddStep::kAppended);

  const std::string& directory = files.Directory(ResourceKind::kLogic);
  const std::string oldDirectory = game.Directories().FileBytes(ResourceKind::kLogic);
  GameDirectories changed = game.Directories();
  for (const Placement& placement : placements) {
    changed.Set(ResourceKind::kLogic, placement.number, placement.volume, placement.offset);
  }
  report.backup = BackupName(files, directory);
  // The copy goes first: a run stopped between the two renames leaves the old directory in use.
  const std::vector<platform::FileToWrite> directoryFiles = {
      {files.Path(report.backup), oldDirectory},
      {files.Path(directory), changed.FileBytes(ResourceKind::kLogic)}};
  if (platform::FileResult written = platform::WriteFilesAtomically(directoryFiles); !written) {
    GameProblem problem{directory, "", written.Reason() + "; the game is as it was"};
    if (written.Path() == files.Path(report.backup)) {
      problem.file = report.backup;
    }
    CutBack(files, appends, appended, problem);
    return problem;
  }
  step(AddStep::kDirectoryReplaced);

  // Read back through the directory now on the disk: what an interpreter will find.
  Game written;
  MaybeProblem readBack = written.Open(folder);
  for (std::size_t i = 0; !readBack && i < logics.size(); ++i) {
    StoredResource stored;
    readBack = written.ReadResource(ResourceKind::kLogic, logics[i].number, stored);
    if (!readBack && (stored.bytes != logics[i].bytes || stored.header.packed)) {
      readBack = GameProblem{directory, ResourceName(ResourceKind::kLogic, logics[i].number),
                             "reads back as other bytes than were written"};
    }
  }
  if (readBack) {
    readBack->what += "; the old directory was put back";
    if (platform::FileResult restored =
            platform::WriteFileAtomically(files.Path(directory), oldDirectory);
        !restored) {
      readBack->what += " - no, that failed too (" + restored.Reason() + "): " + report.backup +
                        " holds the old directory";
      return readBack;
    }
    CutBack(files, appends, appended, *readBack);
    return readBack;
  }
  step(AddStep::kReadBack);

  for (const Placement& placement : placements) {
    const auto& logic = *std::find_if(logics.begin(), logics.end(), [&](const LogicToAdd& l) {
      return l.number == placement.number;
    });
    report.added.push_back({placement.number, files.VolumeName(placement.volume),
                            logic.bytes.size(), game.Has(ResourceKind::kLogic, placement.number)});
  }
  report.unusedBytes = written.UnusedBytes();
  return std::nullopt;
}

MaybeProblem AddLogicToGame(const std::string& folder, const LogicToAdd& logic, AddReport& report,
                            const AddObserver& observer) {
  return AddLogicsToGame(folder, std::span<const LogicToAdd>(&logic, 1), report, observer);
}

}  // namespace quillet::game
