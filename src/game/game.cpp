/*
 * Checks a game folder as a whole, then serves single resources out of it. Open finds the files,
 * reads the directories, notes each volume's size and puts every present entry through CheckEntry,
 * keeping the range of bytes it covers. UnusedBytes works from those notes alone, without going
 * back to the disk. ReadResource checks its entry again before reading the bytes, and relies on an
 * Open that succeeded.
 */
#include "game/game.h"

#include <algorithm>

#include "platform/file_ranges.h"

namespace quillet::game {

namespace {

// Gives two capital digits a byte with spaces between, so bytes 0x12 0x34 read "12 34".
std::string Hex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    // char may be signed: without the cast a byte of 0x80 or more could shift to a negative value
    // and index outside kDigits.
    const auto value = static_cast<std::uint8_t>(c);
    if (!text.empty()) {
      text.push_back(' ');
    }
    text.push_back(kDigits[value >> 4]);
    text.push_back(kDigits[value & 0x0F]);
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace

std::string ResourceName(ResourceKind kind, int number) {
  return std::string(KindName(kind)) + " " + std::to_string(number);
}

MaybeProblem Game::Open(const std::string& folder) {
  volumeSizes_.clear();
  used_.clear();
  if (MaybeProblem problem = FindGameFiles(folder, files_)) {
    return problem;
  }
  if (MaybeProblem problem = directories_.Read(files_)) {
    return problem;
  }
  // Every size must be known before the entries are checked, as CheckEntry takes a volume absent
  // from this map for a missing file.
  for (const auto& [number, name] : files_.volumes) {
    std::uint64_t size = 0;
    if (platform::FileResult sized = platform::FileSize(files_.Path(name), size); !sized) {
      return GameProblem{name, "", sized.Reason()};
    }
    volumeSizes_[number] = size;
  }
  for (ResourceKind kind : kResourceKinds) {
    const std::vector<DirectoryEntry>& entries = directories_.Entries(kind);
    for (std::size_t number = 0; number < entries.size(); ++number) {
      const DirectoryEntry& entry = entries[number];
      if (!entry.present) {
        continue;
      }
      ResourceHeader header;
      if (MaybeProblem problem = CheckEntry(kind, static_cast<int>(number), entry, header)) {
        return problem;
      }
      used_[entry.volume].push_back(
          {entry.offset, entry.offset + ResourceHeaderBytes(Version()) + header.storedLength});
    }
  }
  return std::nullopt;
}

MaybeProblem Game::CheckEntry(ResourceKind kind, int number, const DirectoryEntry& entry,
                              ResourceHeader& header) const {
  const auto problem = [&](std::string what) {
    return GameProblem{files_.Directory(kind), ResourceName(kind, number), std::move(what)};
  };
  const auto size = volumeSizes_.find(entry.volume);
  const std::string volume = files_.VolumeName(entry.volume);
  if (size == volumeSizes_.end()) {
    return problem("leads to " + volume + ", which is missing");
  }
  const std::string where = " at offset " + std::to_string(entry.offset) + " of " + volume;
  const std::size_t headerBytes = ResourceHeaderBytes(Version());
  if (entry.offset + headerBytes > size->second) {
    return problem("leads past the end of " + volume + " (" + std::to_string(size->second) +
                   " bytes) to offset " + std::to_string(entry.offset));
  }
  std::string bytes;
  if (platform::FileResult read =
          platform::ReadFileRange(files_.Path(volume), entry.offset, headerBytes, bytes);
      !read) {
    return GameProblem{volume, ResourceName(kind, number), read.Reason()};
  }
  if (!DecodeResourceHeader(Version(), bytes, header)) {
    return problem("no resource header" + where + " (it holds " + Hex(bytes.substr(0, 2)) +
                   ", not 12 34)");
  }
  if (header.volume != entry.volume) {
    return problem("the header" + where + " is for volume " + std::to_string(header.volume));
  }
  const std::uint64_t end = entry.offset + headerBytes + header.storedLength;
  // A resource may end exactly at the end of the file; one byte more is refused.
  if (end > size->second) {
    return problem("the resource" + where + " (" + std::to_string(header.storedLength) +
                   " bytes) runs " + std::to_string(end - size->second) + " bytes past its end");
  }
  return std::nullopt;
}

std::uint64_t Game::UnusedBytes() const {
  std::uint64_t unused = 0;
  for (const auto& [number, size] : volumeSizes_) {
    std::vector<Span> spans;
    if (const auto at = used_.find(number); at != used_.end()) {
      spans = at->second;
    }
    // Sorted by start, one pass finds the gaps even when entries overlap or share a resource. In a
    // volume of 200 bytes, spans 0-100, 50-80 and 120-150 leave 20 bytes before 120 and 50 at the
    // end, 70 in all. Taking the larger end keeps covered at 100 after the inner span 50-80.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.start < b.start; });
    std::uint64_t covered = 0;
    for (const Span& span : spans) {
      if (span.start > covered) {
        unused += span.start - covered;
      }
      covered = std::max(covered, span.end);
    }
    // The tail after the last used byte, which is the whole file when no entry leads into it.
    unused += size - std::min(size, covered);
  }
  return unused;
}

MaybeProblem Game::ReadResource(ResourceKind kind, int number, StoredResource& resource) const {
  const DirectoryEntry* entry = directories_.Find(kind, number);
  if (entry == nullptr) {
    return GameProblem{files_.Directory(kind), ResourceName(kind, number),
                       "the game has no such resource"};
  }
  resource = StoredResource();
  resource.volume = entry->volume;
  resource.offset = entry->offset;
  // Besides checking, this fills resource.header, whose storedLength sizes the read below.
  if (MaybeProblem problem = CheckEntry(kind, number, *entry, resource.header)) {
    return problem;
  }
  const std::string volume = files_.VolumeName(entry->volume);
  if (platform::FileResult read = platform::ReadFileRange(
          files_.Path(volume), entry->offset + ResourceHeaderBytes(Version()),
          resource.header.storedLength, resource.bytes);
      !read) {
    return GameProblem{volume, ResourceName(kind, number), read.Reason()};
  }
  // CheckEntry compares with the sizes taken in Open, so a volume cut shorter since then can pass
  // it; the bytes really read are counted here.
  if (resource.bytes.size() != resource.header.storedLength) {
    return GameProblem{volume, ResourceName(kind, number), "ends before the resource does"};
  }
  return std::nullopt;
}

}  // namespace quillet::game
