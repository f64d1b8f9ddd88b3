#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/define_name_table.h"

namespace quillet {

// One entry of a define name table, named by its type and number.
struct DefineNameEntry {
  DefineNameType Type;
  int Number;
  std::string_view Name;
};

// Every entry of the table, in table order (the views point into the table).
std::vector<DefineNameEntry> DefineNameEntries(const DefineNameTable& table);

// "Vars 3 \"points\"": how messages name an entry.
std::string DescribeDefineNameEntry(const DefineNameEntry& entry);

// Why a logic compiler would not take this name as a name of its own, or empty when it would.
// The name rule allows both cases below, and stored list files rely on that, but the compilers'
// #define replaces every word that matches: a name of digits alone is then read as that number,
// and names are matched without regard to letter case, so two names that differ only in case
// stand for one another. The entry itself (type and number) is skipped among the others; an
// identical name elsewhere is no difference in case and is not reported.
std::string ConfusableDefineNameReason(std::string_view name, DefineNameType type, int number,
                                       std::span<const DefineNameEntry> entries);

// The entries of the table that ConfusableDefineNameReason warns about, each with its reason; of
// two names that differ only in case, the later entry carries the warning.
struct ConfusableDefineName {
  DefineNameEntry Entry;
  std::optional<DefineNameEntry> Twin;  // the earlier entry it differs from only in case
  std::string Reason;
};
std::vector<ConfusableDefineName> FindConfusableDefineNames(const DefineNameTable& table);

}  // namespace quillet
