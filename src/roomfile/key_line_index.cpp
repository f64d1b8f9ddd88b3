#include "roomfile/key_line_index.h"

namespace quillet::roomfile {

namespace {

// Room files of the usual kind have about this many keys: room for them from the first one.
constexpr std::size_t kUsualKeyCount = 32;
constexpr std::size_t kUsualNameBytes = kUsualKeyCount * 24;

}  // namespace

void KeyLineIndex::Add(std::string_view table, std::string_view key, std::int64_t line) {
  if (entries_.empty()) {
    entries_.reserve(kUsualKeyCount);
    names_.reserve(kUsualNameBytes);
  }
  const std::size_t offset = names_.size();
  if (!table.empty()) {
    names_.append(table).push_back('.');
  }
  names_.append(key);
  entries_.push_back({static_cast<std::uint32_t>(offset),
                      static_cast<std::uint32_t>(names_.size() - offset), line});
}

std::optional<std::int64_t> KeyLineIndex::Find(std::string_view name) const {
  const std::string_view names(names_);
  for (const Entry& entry : entries_) {
    if (names.substr(entry.Offset, entry.Length) == name) {
      return entry.Line;
    }
  }
  return std::nullopt;
}

}  // namespace quillet::roomfile
