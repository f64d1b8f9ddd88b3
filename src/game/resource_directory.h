#pragma once

// The directories of a game: for every resource number of a kind, the volume and the offset in it
// where the resource's header is. Version 2 keeps each kind in a file of its own, version 3 all
// four in one file behind an 8-byte header of their offsets. The bytes of the files are kept as
// they were read, so that changing one entry leaves every other byte as it was.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game_files.h"
#include "game/game_problem.h"

namespace quillet::game {

// Three bytes an entry: the volume in the high four bits, then a 20-bit offset, high byte first.
inline constexpr std::size_t kEntryBytes = 3;
// An offset of all ones is no resource, whatever the volume bits say, and so is an entry whose
// first byte is F0 or more: interpreters read both as "none". Volume 15 is never started for
// that reason.
inline constexpr std::uint32_t kNoOffset = 0xFFFFF;
inline constexpr std::uint8_t kFirstNoneByte = 0xF0;
// What a new entry that names nothing holds.
inline constexpr std::uint8_t kNoneByte = 0xFF;
// The version 3 header: the four directories' offsets, two bytes each, low byte first.
inline constexpr std::size_t kVersion3HeaderBytes = 8;

struct DirectoryEntry {
  bool present = false;
  int volume = 0;
  std::uint32_t offset = 0;
};

// Reads one 3-byte entry.
DirectoryEntry DecodeEntry(const char* bytes);
// The 3 bytes of an entry that names a resource.
std::string EncodeEntry(int volume, std::uint32_t offset);

class GameDirectories {
 public:
  // Reads the directory files of a game (found by FindGameFiles) and checks their layout: whole
  // entries, at most 256 of them, a version 3 header whose offsets lie in order within the file.
  MaybeProblem Read(const GameFiles& files);

  // Every entry the directory file holds, present or not: as many as the file has room for.
  const std::vector<DirectoryEntry>& Entries(ResourceKind kind) const {
    return entries_[static_cast<std::size_t>(kind)];
  }
  const DirectoryEntry* Find(ResourceKind kind, int number) const;
  // The numbers of the resources the game has of a kind, in order.
  std::vector<int> Numbers(ResourceKind kind) const;

  // The bytes of a directory file as read: one per kind in version 2, the same file four times
  // in version 3.
  const std::string& FileBytes(ResourceKind kind) const;
  // The bytes the kind's directory file has once entry number leads to volume and offset: every
  // other byte as it was, the directory grown with "none" entries to reach number when it is
  // shorter (in version 3 the directories after it move, and the header says where).
  std::string FileBytesWith(ResourceKind kind, int number, int volume, std::uint32_t offset) const;
  // Makes that change here: entry number leads to volume and offset from now on, and FileBytes
  // holds the changed file.
  void Set(ResourceKind kind, int number, int volume, std::uint32_t offset);

 private:
  GameVersion version_ = GameVersion::kVersion2;
  std::array<std::vector<DirectoryEntry>, 4> entries_;
  std::array<std::string, 4> fileBytes_;
  // Version 3: where each directory starts in the file.
  std::array<std::size_t, 4> starts_{};
};

}  // namespace quillet::game
