#pragma once

// A game folder as it is on the disk, read and checked as a whole: its files, its directories,
// and for every entry of every directory the resource header it leads to.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/game_files.h"
#include "game/game_problem.h"
#include "game/resource_directory.h"
#include "game/volume_header.h"

namespace quillet::game {

// One resource as the volume holds it.
struct StoredResource {
  int volume = 0;
  std::uint32_t offset = 0;
  ResourceHeader header;
  // The header.storedLength bytes after the header: the resource itself unless header.packed.
  std::string bytes;
};

class Game {
 public:
  // Finds the game in folder and checks all of it: the version is known, every directory file is
  // whole, and every entry of every directory leads into an existing volume file, to a header
  // with the signature and that volume's number, of a resource that ends within the file. The
  // first thing wrong is the problem, naming the file, the entry and what.
  MaybeProblem Open(const std::string& folder);

  const GameFiles& Files() const { return files_; }
  GameVersion Version() const { return files_.version; }
  const GameDirectories& Directories() const { return directories_; }
  bool Has(ResourceKind kind, int number) const {
    return directories_.Find(kind, number) != nullptr;
  }
  // The numbers of the resources of a kind the game has, in order.
  std::vector<int> Numbers(ResourceKind kind) const { return directories_.Numbers(kind); }

  // The size of each volume file, by number, as it was when the game was opened.
  const std::map<int, std::uint64_t>& VolumeSizes() const { return volumeSizes_; }
  // Bytes of the volume files that no entry leads to: what replaced resources left behind.
  std::uint64_t UnusedBytes() const;

  // Reads resource number of a kind through the directory.
  MaybeProblem ReadResource(ResourceKind kind, int number, StoredResource& resource) const;

 private:
  struct Span {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
  };

  MaybeProblem CheckEntry(ResourceKind kind, int number, const DirectoryEntry& entry,
                          ResourceHeader& header) const;

  GameFiles files_;
  GameDirectories directories_;
  std::map<int, std::uint64_t> volumeSizes_;
  // The bytes each entry leads to (its header and what follows), by volume.
  std::map<int, std::vector<Span>> used_;
};

// "logic 5", "picture 12".
std::string ResourceName(ResourceKind kind, int number);

}  // namespace quillet::game
