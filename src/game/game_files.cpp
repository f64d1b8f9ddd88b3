/*
 * Works out from the names in a folder which version of AGI game it holds and how its directory
 * and volume files are spelt there. FindGameFiles lists the names once and tries version 2 through
 * LOGDIR; only without that file does it look for a version 3 id. Either way FindVolumes finishes
 * the work, building its prefix from files.id, which must be set by then. Names are compared
 * without regard to case but kept as the folder has them, and no file's contents are read.
 */
#include "game/game_files.h"

#include <algorithm>
#include <cctype>

#include "platform/file_ranges.h"

namespace quillet::game {

namespace {

// In the order of ResourceKind, because an index here is also the index into
// GameFiles::directories.
constexpr std::array<std::string_view, 4> kVersion2Directories = {"LOGDIR", "PICDIR", "VIEWDIR",
                                                                  "SNDDIR"};
constexpr std::string_view kVolumeStem = "VOL.";
constexpr std::string_view kVersion3Directory = "DIR";
// Interpreters take at most this many characters of a version 3 game's id.
constexpr std::size_t kLongestGameId = 8;

// toupper is undefined for negative values other than EOF, which a signed char can hold, hence the
// cast.
char Upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes must be compared first: this form of std::equal takes b to be as long as a and would
  // read past a shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Upper(x) == Upper(y); });
}

bool EndsIgnoringCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameIgnoringCase(text.substr(text.size() - end.size()), end);
}

// The number of a volume file whose name is prefix followed by the number in decimal (no leading
// zero, as interpreters spell it); -1 for any other name.
int VolumeNumber(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || !SameIgnoringCase(name.substr(0, prefix.size()), prefix)) {
    return -1;
  }
  const std::string_view digits = name.substr(prefix.size());
  // VOL.15 gives 15, while VOL.01 and VOL.100 are turned away here and VOL.16 by the range check
  // below. With one or two digits left, stoi can neither throw nor overflow.
  if (digits.size() > 2 || (digits.size() > 1 && digits[0] == '0') ||
      !std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
    return -1;
  }
  const int number = std::stoi(std::string(digits));
  return number < kVolumeNumbers ? number : -1;
}

MaybeProblem FindVolumes(const std::vector<std::string>& names, GameFiles& files) {
  const std::string prefix = files.id + std::string(kVolumeStem);
  for (const std::string& name : names) {
    const int number = VolumeNumber(name, prefix);
    if (number < 0) {
      continue;
    }
    // emplace leaves an existing number alone, so at still points to the earlier spelling, as when
    // VOL.1 and vol.1 are both there.
    if (auto [at, added] = files.volumes.emplace(number, name); !added) {
      return GameProblem{name, "",
                         "is there twice, also as " + at->second +
                             ": an interpreter may read either, so the game is left alone"};
    }
  }
  // The spelling of volume 0 is followed, so beside vol.0 a new volume 1 would be vol.1; without a
  // volume 0 the stem is in capitals.
  const auto first = files.volumes.find(0);
  files.volumePrefix = first != files.volumes.end() ? first->second.substr(0, prefix.size())
                                                    : files.id + std::string(kVolumeStem);
  return std::nullopt;
}

}  // namespace

std::string_view KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::kLogic:
      return "logic";
    case ResourceKind::kPicture:
      return "picture";
    case ResourceKind::kView:
      return "view";
    case ResourceKind::kSound:
      return "sound";
  }
  return "resource";
}

std::string GameFiles::VolumeName(int number) const {
  if (const auto at = volumes.find(number); at != volumes.end()) {
    return at->second;
  }
  return volumePrefix + std::to_string(number);
}

MaybeProblem FindNameIgnoringCase(const std::vector<std::string>& names, std::string_view wanted,
                                  std::string& found) {
  found.clear();
  for (const std::string& name : names) {
    if (!SameIgnoringCase(name, wanted)) {
      continue;
    }
    // A match already in found means this is the second one, since found was emptied at the start.
    if (!found.empty()) {
      return GameProblem{name, "",
                         "is there twice, also as " + found +
                             ": an interpreter may read either, so the game is left alone"};
    }
    found = name;
  }
  return std::nullopt;
}

MaybeProblem FindGameFiles(const std::string& folder, GameFiles& files) {
  files = GameFiles();
  files.folder = folder;
  if (files.folder.empty() || files.folder.back() != platform::kPathSeparator) {
    files.folder += platform::kPathSeparator;
  }
  std::vector<std::string> names;
  if (platform::FileResult listed = platform::ListFolderFiles(files.folder, names); !listed) {
    return GameProblem{folder, "", listed.Reason()};
  }
  // Sorting makes the result, and which of two clashing names a problem mentions first,
  // independent of the order in which the system lists files.
  std::sort(names.begin(), names.end());

  std::string logicDirectory;
  if (MaybeProblem problem = FindNameIgnoringCase(names, kVersion2Directories[0], logicDirectory)) {
    return problem;
  }
  // LOGDIR alone settles the version: with it there, the folder is read as version 2 even if
  // version 3 files lie beside it.
  if (!logicDirectory.empty()) {
    files.version = GameVersion::kVersion2;
    for (std::size_t kind = 0; kind < kVersion2Directories.size(); ++kind) {
      if (MaybeProblem problem =
              FindNameIgnoringCase(names, kVersion2Directories[kind], files.directories[kind])) {
        return problem;
      }
      if (files.directories[kind].empty()) {
        return GameProblem{std::string(kVersion2Directories[kind]), "",
                           "is missing: a version 2 game has all four directory files"};
      }
    }
    return FindVolumes(names, files);
  }

  // Version 3: the id is what comes before VOL.0, and <id>DIR must be there too.
  std::vector<std::string> ids;
  for (const std::string& name : names) {
    const std::string_view first = "VOL.0";
    // The name must be longer than VOL.0 itself, so a bare VOL.0 gives no id. GRVOL.0 has 7
    // characters, 5 of them the ending, which leaves the id GR and GRDIR to look for.
    if (name.size() > first.size() && EndsIgnoringCase(name, first) &&
        name.size() - first.size() <= kLongestGameId) {
      const std::string id = name.substr(0, name.size() - first.size());
      std::string directory;
      if (MaybeProblem problem =
              FindNameIgnoringCase(names, id + std::string(kVersion3Directory), directory)) {
        return problem;
      }
      if (!directory.empty()) {
        ids.push_back(id);
        // One file serves all four kinds. A second id would overwrite it, but more than one id is
        // refused below.
        files.directories.fill(directory);
      }
    }
  }
  if (ids.empty()) {
    return GameProblem{folder, "",
                       "holds no AGI game: neither LOGDIR (version 2) nor an <id>DIR beside its "
                       "<id>VOL.0 (version 3)"};
  }
  if (ids.size() > 1) {
    return GameProblem{folder, "",
                       "holds more than one version 3 game (" + ids[0] + "DIR and " + ids[1] +
                           "DIR), so it is not clear which one is meant"};
  }
  files.version = GameVersion::kVersion3;
  files.id = ids[0];
  return FindVolumes(names, files);
}

}  // namespace quillet::game
