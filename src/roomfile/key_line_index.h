#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::roomfile {

// The line each key of a room file stands on, by its full name ("EdgeControls.left.GotoRoom"),
// so that later checks can say where. A room file has a few dozen keys: they are kept in one text
// and looked up in order, which costs a room two allocations where a tree of names costs one a
// key (and a run may read thousands of rooms).
class KeyLineIndex {
 public:
  // Records where table.key stands (key alone for a table of ""): once a name, as the reader of a
  // table asks for each key once.
  void Add(std::string_view table, std::string_view key, std::int64_t line);
  std::optional<std::int64_t> Find(std::string_view name) const;
  bool Empty() const { return entries_.empty(); }

 private:
  // Places in the names of one room file, whose bounded size keeps them far below 4 GiB; a run of
  // thousands of rooms keeps one of these a key.
  struct Entry {
    std::uint32_t Offset;
    std::uint32_t Length;
    std::int64_t Line;
  };
  std::string names_;
  std::vector<Entry> entries_;
};

}  // namespace quillet::roomfile
