#pragma once

// Where an AGI game keeps its resources, found in a folder the way DOS interpreters find them:
// names in any case.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_problem.h"

namespace quillet::game {

enum class GameVersion { kVersion2 = 2, kVersion3 = 3 };

// The four kinds of resource, in the order a version 3 directory file holds them.
enum class ResourceKind { kLogic = 0, kPicture = 1, kView = 2, kSound = 3 };
inline constexpr std::array<ResourceKind, 4> kResourceKinds = {
    ResourceKind::kLogic, ResourceKind::kPicture, ResourceKind::kView, ResourceKind::kSound};
// "logic", "picture", "view", "sound".
std::string_view KindName(ResourceKind kind);

// Resource numbers run from 0 to 255: one byte in every command that names one.
inline constexpr int kResourceNumbers = 256;
// A directory entry keeps a volume number in four bits.
inline constexpr int kVolumeNumbers = 16;

struct GameFiles {
  // Ends with the separator.
  std::string folder;
  GameVersion version = GameVersion::kVersion2;
  // A version 3 game's id as its file names spell it ("GR" of GRDIR); empty in version 2.
  std::string id;
  // Each kind's directory file as the folder spells it; in version 3 all four are one file.
  std::array<std::string, 4> directories;
  // The volume files there are, by number, as the folder spells them.
  std::map<int, std::string> volumes;
  // What comes before a volume's number in its name ("VOL.", "vol.", "GRVOL."), spelt as the
  // first volume is, for a volume file yet to be made.
  std::string volumePrefix;

  const std::string& Directory(ResourceKind kind) const {
    return directories[static_cast<std::size_t>(kind)];
  }
  std::string Path(const std::string& name) const { return folder + name; }
  // The name a volume has or would have.
  std::string VolumeName(int number) const;
};

// The one name in names that is wanted regardless of case; empty when there is none. Two names
// that differ only in case (possible outside DOS) are a problem: an interpreter may read either.
MaybeProblem FindNameIgnoringCase(const std::vector<std::string>& names, std::string_view wanted,
                                  std::string& found);

// Looks at a folder's files: a version 2 game has LOGDIR (and PICDIR, VIEWDIR, SNDDIR), a version
// 3 game one <id>DIR beside its <id>VOL.0. The volumes are every VOL.n (<id>VOL.n) there, n from
// 0 to 15. A folder that holds neither kind of game is a problem.
MaybeProblem FindGameFiles(const std::string& folder, GameFiles& files);

}  // namespace quillet::game
