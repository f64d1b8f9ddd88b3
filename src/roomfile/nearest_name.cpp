#include "roomfile/nearest_name.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace quillet::roomfile {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Levenshtein distance with letter case ignored, one row at a time.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string NearestName(std::string_view typed, std::span<const std::string> known) {
  constexpr std::size_t kLongName = 5;
  const std::size_t allowed = typed.size() >= kLongName ? 2 : 1;
  std::string nearest;
  std::size_t best = allowed + 1;
  for (const std::string& name : known) {
    // The distance is at least the difference in length: a key far longer or shorter than every
    // known name needs no table of its own.
    const std::size_t longer = std::max(name.size(), typed.size());
    const std::size_t shorter = std::min(name.size(), typed.size());
    if (name == typed || longer - shorter > allowed) {
      continue;
    }
    const std::size_t distance = Distance(typed, name);
    if (distance < best) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

}  // namespace quillet::roomfile
