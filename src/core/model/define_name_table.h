#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/agi_numbers.h"
#include "model/bounded_string.h"
#include "model/limits.h"

namespace quillet {

// The five kinds of reserved AGI item that have a define name, in table order.
enum DefineNameType : int {
  kDefineVars = 0,
  kDefineFlags = 1,
  kDefineStrings = 2,
  kDefineConstants = 3,
  kDefineObjects = 4,
};
inline constexpr int kDefineNameTypeCount = 5;

struct DefineNameTypeInfo {
  std::string_view Label;  // what the define name editor shows
  int Count;               // entries of this type
  int FirstSlot;           // where its entries start in the table
};
inline constexpr std::array<DefineNameTypeInfo, kDefineNameTypeCount> kDefineNameTypes = {{
    {"Vars", 27, 0},
    {"Flags", 16, 27},
    {"Strings", 1, 43},
    {"Constants", 19, 44},
    {"Objects", 1, 63},
}};
inline constexpr int kDefineNameCount = 64;

// The value each constant stands for, by position; renaming a constant never changes it.
inline constexpr std::array<std::int32_t, 19> kDefineConstantValues = {
    0, 1, 2, 3, 4,              // edge codes
    0, 1, 2, 3, 4, 5, 6, 7, 8,  // directions
    0, 1, 2, 3, 4};             // video modes

// The constants the generators name, by position. Variables, flags and objects are named by
// their AGI numbers (model/agi_numbers.h).
inline constexpr int kConstHorizonEdge = 1;
inline constexpr int kConstRightEdge = 2;
inline constexpr int kConstBottomEdge = 3;
inline constexpr int kConstLeftEdge = 4;
inline constexpr int kConstStopped = 5;

// The source text names by position what the compiled code writes as a value: they must agree.
static_assert(kDefineConstantValues[kConstLeftEdge] == kEdgeCodes[kLeftEdge]);
static_assert(kDefineConstantValues[kConstRightEdge] == kEdgeCodes[kRightEdge]);
static_assert(kDefineConstantValues[kConstBottomEdge] == kEdgeCodes[kBottomEdge]);
static_assert(kDefineConstantValues[kConstHorizonEdge] == kEdgeCodes[kHorizonEdge]);
static_assert(kDefineConstantValues[kConstStopped] == kDirStopped);

// The customary names, in slot order.
extern const std::array<std::string_view, kDefineNameCount> kDefaultDefineNames;

using DefineName = BoundedString<kMaxDefineNameChars>;
using PathText = BoundedString<kMaxPathChars>;

// The symbolic names the generated source writes for AGI's reserved items. A name is never empty:
// setting an empty one restores the entry's default.
class DefineNameTable {
 public:
  DefineNameTable();

  // Entry numbers outside the type's range throw CArrayIndexOutOfBoundsException.
  const std::string& Name(DefineNameType type, int number) const;
  void SetName(DefineNameType type, int number, std::string_view name);

  const std::string& VariableName(int number) const { return Name(kDefineVars, number); }
  const std::string& FlagName(int number) const { return Name(kDefineFlags, number); }
  const std::string& StringName(int number) const { return Name(kDefineStrings, number); }
  const std::string& ConstantName(int number) const { return Name(kDefineConstants, number); }
  const std::string& ObjectName(int number) const { return Name(kDefineObjects, number); }
  void SetVariableName(int number, std::string_view name) { SetName(kDefineVars, number, name); }
  void SetFlagName(int number, std::string_view name) { SetName(kDefineFlags, number, name); }
  void SetStringName(int number, std::string_view name) { SetName(kDefineStrings, number, name); }
  void SetConstantName(int number, std::string_view name) {
    SetName(kDefineConstants, number, name);
  }
  void SetObjectName(int number, std::string_view name) { SetName(kDefineObjects, number, name); }

  // Copies every name of another table; ListFilePath stays this table's own.
  void CopyNamesFrom(const DefineNameTable& other);
  // The working-copy protocol of the define name editor copies names only, too.
  void CopyFrom(const DefineNameTable& other) { CopyNamesFrom(other); }

  const std::string& ListFilePath() const { return listFilePath_.str(); }
  void SetListFilePath(std::string_view path) { listFilePath_.Assign(path); }

  bool NamesEqual(const DefineNameTable& other) const { return names_ == other.names_; }

 private:
  static int Slot(DefineNameType type, int number);

  std::array<DefineName, kDefineNameCount> names_;
  PathText listFilePath_;
};

// A legal define name: at least one character, each an ASCII letter, digit, underscore or period.
bool IsValidDefineName(std::string_view text);

// The table the generator uses when define names are off: every entry holds its plain AGI form
// ("v2", "f5", "s0", the constant's value, "o0").
DefineNameTable MakePlainDefineNameTable();

// How the logic language writes a variable or a flag that has no define name: "v5", "f2".
std::string PlainVariableName(int number);
std::string PlainFlagName(int number);

}  // namespace quillet
