#include "model/confusable_define_names.h"

#include <algorithm>

namespace quillet {

namespace {

bool AllDigits(std::string_view name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameButForCase(std::string_view a, std::string_view b) {
  return a != b && a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

const DefineNameEntry* CaseTwin(std::string_view name, DefineNameType type, int number,
                                std::span<const DefineNameEntry> entries) {
  for (const DefineNameEntry& other : entries) {
    if ((other.Type != type || other.Number != number) && SameButForCase(name, other.Name)) {
      return &other;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<DefineNameEntry> DefineNameEntries(const DefineNameTable& table) {
  std::vector<DefineNameEntry> entries;
  entries.reserve(kDefineNameCount);
  for (int type = 0; type < kDefineNameTypeCount; ++type) {
    const auto typed = static_cast<DefineNameType>(type);
    for (int n = 0; n < kDefineNameTypes[static_cast<std::size_t>(type)].Count; ++n) {
      entries.push_back({typed, n, table.Name(typed, n)});
    }
  }
  return entries;
}

std::string DescribeDefineNameEntry(const DefineNameEntry& entry) {
  return std::string(kDefineNameTypes[static_cast<std::size_t>(entry.Type)].Label) + " " +
         std::to_string(entry.Number) + " \"" + std::string(entry.Name) + "\"";
}

std::string ConfusableDefineNameReason(std::string_view name, DefineNameType type, int number,
                                       std::span<const DefineNameEntry> entries) {
  if (AllDigits(name)) {
    return "is all digits, so a compiler reads it as the number " + std::string(name);
  }
  if (const DefineNameEntry* twin = CaseTwin(name, type, number, entries)) {
    return "differs from " + DescribeDefineNameEntry(*twin) +
           " only in letter case, so a compiler takes the two for one name";
  }
  return {};
}

std::vector<ConfusableDefineName> FindConfusableDefineNames(const DefineNameTable& table) {
  const std::vector<DefineNameEntry> entries = DefineNameEntries(table);
  std::vector<ConfusableDefineName> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DefineNameEntry& entry = entries[i];
    // Only the entries before this one: each pair is told once, at its later entry.
    const std::span<const DefineNameEntry> earlier(entries.data(), i);
    std::string reason = ConfusableDefineNameReason(entry.Name, entry.Type, entry.Number, earlier);
    if (reason.empty()) {
      continue;
    }
    const DefineNameEntry* twin = CaseTwin(entry.Name, entry.Type, entry.Number, earlier);
    found.push_back(
        {entry, twin != nullptr ? std::optional(*twin) : std::nullopt, std::move(reason)});
  }
  return found;
}

}  // namespace quillet
