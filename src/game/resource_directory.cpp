/*
 * Reads a game's resource directories, looks entries up and changes them. Each directory is held
 * twice, as raw file bytes and as decoded entries, and Set updates both so that they agree. In
 * version 3 the four byte strings are copies of one file, so Set also moves the later directories'
 * starts and brings all four copies into line. Read must succeed before the other methods are
 * used, because a failed one can leave the members partly filled.
 */
#include "game/resource_directory.h"

#include "platform/files.h"

namespace quillet::game {

namespace {

// A directory file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kLargestDirectoryFile = 64 * 1024;

// Goes through an unsigned byte because char may be signed: 0x80 and above would otherwise turn
// negative and spoil the shifts and sums.
std::uint8_t At(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

// Each kind has two header bytes, so kind 2 is read from bytes 4 and 5. The caller makes sure the
// header is whole.
std::size_t Version3Start(const std::string& bytes, std::size_t kind) {
  return At(bytes, kind * 2) | (static_cast<std::size_t>(At(bytes, kind * 2 + 1)) << 8);
}

// The caller guarantees that start + length lies within bytes. The entries are replaced only after
// both length checks have passed.
MaybeProblem DecodeEntries(const std::string& name, ResourceKind kind, const std::string& bytes,
                           std::size_t start, std::size_t length,
                           std::vector<DirectoryEntry>& entries) {
  if (length % kEntryBytes != 0) {
    return GameProblem{name, "",
                       "the " + std::string(KindName(kind)) + " directory is " +
                           std::to_string(length) + " bytes, not a whole number of " +
                           std::to_string(kEntryBytes) + "-byte entries"};
  }
  if (length / kEntryBytes > static_cast<std::size_t>(kResourceNumbers)) {
    return GameProblem{name, "",
                       "the " + std::string(KindName(kind)) + " directory has " +
                           std::to_string(length / kEntryBytes) + " entries, more than the " +
                           std::to_string(kResourceNumbers) + " an interpreter reads"};
  }
  entries.clear();
  for (std::size_t at = start; at < start + length; at += kEntryBytes) {
    entries.push_back(DecodeEntry(bytes.data() + at));
  }
  return std::nullopt;
}

}  // namespace

// The bytes 12 34 56 (hex) give volume 1 and offset 0x23456. Volume and offset are filled in even
// for an entry that names nothing, so present has to be looked at first.
DirectoryEntry DecodeEntry(const char* bytes) {
  const auto first = static_cast<std::uint8_t>(bytes[0]);
  DirectoryEntry entry;
  entry.volume = first >> 4;
  entry.offset = (static_cast<std::uint32_t>(first & 0x0Fu) << 16) |
                 (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[1])) << 8) |
                 static_cast<std::uint8_t>(bytes[2]);
  entry.present = first < kFirstNoneByte && entry.offset != kNoOffset;
  return entry;
}

// The reverse of DecodeEntry: volume 1 and offset 0x23456 give 12 34 56 (hex). Only 20 bits of the
// offset are kept, and a volume of 15 would read back as no resource.
std::string EncodeEntry(int volume, std::uint32_t offset) {
  return {static_cast<char>((static_cast<std::uint32_t>(volume) << 4) | ((offset >> 16) & 0x0F)),
          static_cast<char>((offset >> 8) & 0xFF), static_cast<char>(offset & 0xFF)};
}

MaybeProblem GameDirectories::Read(const GameFiles& files) {
  version_ = files.version;
  for (ResourceKind kind : kResourceKinds) {
    const auto index = static_cast<std::size_t>(kind);
    const std::string& name = files.Directory(kind);
    // Version 3 has one file for all kinds, so it is read on the first pass and copied on the
    // others.
    if (index > 0 && version_ == GameVersion::kVersion3) {
      fileBytes_[index] = fileBytes_[0];
    } else if (platform::FileResult read = platform::ReadRegularFile(
                   files.Path(name), kLargestDirectoryFile, fileBytes_[index]);
               !read) {
      return GameProblem{name, "", read.Reason()};
    }
  }
  if (version_ == GameVersion::kVersion2) {
    for (ResourceKind kind : kResourceKinds) {
      const auto index = static_cast<std::size_t>(kind);
      if (MaybeProblem problem = DecodeEntries(files.Directory(kind), kind, fileBytes_[index], 0,
                                               fileBytes_[index].size(), entries_[index])) {
        return problem;
      }
    }
    return std::nullopt;
  }

  const std::string& name = files.Directory(ResourceKind::kLogic);
  const std::string& bytes = fileBytes_[0];
  if (bytes.size() < kVersion3HeaderBytes) {
    return GameProblem{name, "",
                       "is " + std::to_string(bytes.size()) + " bytes, too short for the " +
                           std::to_string(kVersion3HeaderBytes) + "-byte header of offsets"};
  }
  // Each start may equal the one before, which means an empty directory, but may not lie below it.
  // That order is what keeps end - starts_[kind] from wrapping in the next loop.
  for (std::size_t kind = 0; kind < starts_.size(); ++kind) {
    starts_[kind] = Version3Start(bytes, kind);
    const std::size_t lowest = kind == 0 ? kVersion3HeaderBytes : starts_[kind - 1];
    if (starts_[kind] < lowest || starts_[kind] > bytes.size()) {
      return GameProblem{name, "",
                         "the header puts the " + std::string(KindName(kResourceKinds[kind])) +
                             " directory at " + std::to_string(starts_[kind]) +
                             ", out of order or outside the file (" + std::to_string(bytes.size()) +
                             " bytes)"};
    }
  }
  for (std::size_t kind = 0; kind < starts_.size(); ++kind) {
    // A directory ends where the next one starts. With starts 8, 83, 158 and 233 in a file of 309
    // bytes, the first three have 75 bytes, or 25 entries, and the last has 76, which is trimmed
    // to 75.
    const std::size_t end = kind + 1 < starts_.size() ? starts_[kind + 1] : bytes.size();
    std::size_t length = end - starts_[kind];
    if (kind + 1 == starts_.size()) {
      // The sound directory runs to the end of the file, where a stray byte or two may follow;
      // interpreters read whole entries of it only.
      length -= length % kEntryBytes;
      // Cuts off what lies past the last number an interpreter reads, where DecodeEntries would
      // refuse. The bytes left out here stay in fileBytes_.
      length = std::min(length, kEntryBytes * kResourceNumbers);
    }
    if (MaybeProblem problem = DecodeEntries(name, kResourceKinds[kind], bytes, starts_[kind],
                                             length, entries_[kind])) {
      return problem;
    }
  }
  return std::nullopt;
}

// Gives null for a negative number, one past the directory's end, or an entry that names nothing.
// The pointer leads into entries_, so a later Read or a Set that grows the directory can leave it
// dangling.
const DirectoryEntry* GameDirectories::Find(ResourceKind kind, int number) const {
  const std::vector<DirectoryEntry>& entries = Entries(kind);
  if (number < 0 || static_cast<std::size_t>(number) >= entries.size() ||
      !entries[static_cast<std::size_t>(number)].present) {
    return nullptr;
  }
  return &entries[static_cast<std::size_t>(number)];
}

std::vector<int> GameDirectories::Numbers(ResourceKind kind) const {
  std::vector<int> numbers;
  const std::vector<DirectoryEntry>& entries = Entries(kind);
  for (std::size_t number = 0; number < entries.size(); ++number) {
    if (entries[number].present) {
      numbers.push_back(static_cast<int>(number));
    }
  }
  return numbers;
}

const std::string& GameDirectories::FileBytes(ResourceKind kind) const {
  return fileBytes_[static_cast<std::size_t>(kind)];
}

std::string GameDirectories::FileBytesWith(ResourceKind kind, int number, int volume,
                                           std::uint32_t offset) const {
  // Works on a full copy, so this object keeps its bytes and entries.
  GameDirectories changed = *this;
  changed.Set(kind, number, volume, offset);
  return changed.FileBytes(kind);
}

void GameDirectories::Set(ResourceKind kind, int number, int volume, std::uint32_t offset) {
  const auto index = static_cast<std::size_t>(kind);
  const bool shared = version_ == GameVersion::kVersion3;
  std::string& bytes = fileBytes_[index];
  std::vector<DirectoryEntry>& entries = entries_[index];
  const std::size_t start = shared ? starts_[index] : 0;
  const auto wanted = static_cast<std::size_t>(number) + 1;
  // With 25 entries, number 27 needs 28, so 9 bytes go in after the last entry. Entries 25 and 26
  // stay "none", and 27 is overwritten below.
  if (wanted > entries.size()) {
    const std::size_t grow = (wanted - entries.size()) * kEntryBytes;
    // The place is counted from the decoded entries and not from the end of the file, so later
    // directories, or stray bytes after the last one, move back whole.
    bytes.insert(start + entries.size() * kEntryBytes, grow, static_cast<char>(kNoneByte));
    entries.resize(wanted);
    if (shared) {
      // Only the directories behind this one move: a start of 83 becomes 92 after growing by 9.
      // The header lies before the insertion, so its own positions hold.
      for (std::size_t later = index + 1; later < starts_.size(); ++later) {
        starts_[later] += grow;
        bytes[later * 2] = static_cast<char>(starts_[later] & 0xFF);
        bytes[later * 2 + 1] = static_cast<char>((starts_[later] >> 8) & 0xFF);
      }
    }
  }
  const std::string entry = EncodeEntry(volume, offset);
  bytes.replace(start + static_cast<std::size_t>(number) * kEntryBytes, kEntryBytes, entry);
  // Decoded from the new bytes, so present follows the same rule as for entries read from a file.
  entries[static_cast<std::size_t>(number)] = DecodeEntry(entry.data());
  if (shared) {
    // One of the four is bytes itself; assigning a string to itself changes nothing.
    for (std::string& other : fileBytes_) {
      other = bytes;
    }
  }
}

}  // namespace quillet::game
