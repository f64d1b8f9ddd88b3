#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/exceptions.h"

namespace quillet {

class DefineNameTable;
struct GeneratorOptions;

namespace platform {
class MessageBoxes;
class Registry;
}  // namespace platform

// What one load or save call handles; the start-up and exit sequences call them in this order.
enum class PersistentDataKind : int {
  DefineNames = 0,
  Options = 1,
  LookWordGroup = 2,
  LastGamePath = 3,
};

// The key that holds the saved settings, one level inside the other below the current user's
// root. Every call opens all four itself and closes them before it returns.
inline constexpr std::array<std::string_view, 4> kSettingsKeyLevels = {
    "Software", "HollowfenSoftware", "QUILLET", "Version2.0"};

// The saved values besides the eighteen options, which bear their field names (kOptionFields).
inline constexpr std::string_view kDefineNameListValue = "DefineNameList";
inline constexpr std::string_view kLookWordGroupValue = "LookWordGroup";
inline constexpr std::string_view kLastGamePathValue = "LastGamePath";
// The ScummVM program that Play Room and quillet-gen --play start, when the user named one.
inline constexpr std::string_view kScummVmProgramValue = "ScummVmProgram";

// Loads throw CPersistentDataLoadFailureException when the key cannot be opened, leaving the
// target as it was. A missing or unreadable value never throws: it gives the value's default.

// A saved value that is there but cannot be used as it stands: a number outside its range (0 to 1
// for a flag), or no number at all. Such a value counts as damaged, like a file that does not
// parse: it is told, and the next save writes the value in force instead.
struct DamagedSavedValue {
  std::string Name;    // the value's name
  std::string Stored;  // what the store holds, as text (cut to a message's length)
  std::int64_t MinValue = 0;
  std::int64_t MaxValue = 0;
  std::int32_t Used = 0;  // what is in force instead
};
using DamagedSavedValues = std::vector<DamagedSavedValue>;

// Reads the list file that "DefineNameList" names into the table's names; ListFilePath is left
// alone. A missing value or an unreadable list file leaves the names as they were.
void LoadDefineNames(platform::Registry& registry, DefineNameTable& table);
// Each of the eighteen values that can be read replaces its field (flags become 0 or 1); the
// others keep their values, and so do numbers outside their option's range. Every damaged value
// is added to damaged.
void LoadGeneratorOptions(platform::Registry& registry, GeneratorOptions& options,
                          DamagedSavedValues& damaged);
void LoadGeneratorOptions(platform::Registry& registry, GeneratorOptions& options);
// The saved look word group, or 20 when there is none or it is no word group number.
void LoadLookWordGroup(platform::Registry& registry, std::int32_t& lookWordGroup,
                       DamagedSavedValues& damaged);
void LoadLookWordGroup(platform::Registry& registry, std::int32_t& lookWordGroup);
// The saved game folder, or empty when there is none or it is longer than a path can be.
void LoadLastGamePath(platform::Registry& registry, std::string& lastGamePath);

// The saved ScummVM program, or empty when there is none, it is longer than a path can be or the
// key cannot be opened. It is read when a room is played, not at start-up, and never throws:
// without it ScummVM is looked for in the system's usual places.
std::string ReadScummVmProgram(platform::Registry& registry);

// One of the loads above on its own, as start-up runs each: false when the key could not be
// opened, and the target then keeps its value.
template <class Target>
bool TryLoad(void (*load)(platform::Registry&, Target&), platform::Registry& registry,
             Target& target);

// Saves never throw: every failure is shown in its own message box (no owner, OK only) and the
// call returns; the registry keeps whatever was written before the failure.

// Records the list file's path in "DefineNameList" and writes the list file there. An empty
// ListFilePath is first set to "___deflist.dat" in the current directory.
void SaveDefineNames(platform::Registry& registry, platform::MessageBoxes& boxes,
                     DefineNameTable& table);
// Writes the eighteen options; a value that cannot be written is not reported.
void SaveGeneratorOptions(platform::Registry& registry, platform::MessageBoxes& boxes,
                          const GeneratorOptions& options);
void SaveLookWordGroup(platform::Registry& registry, platform::MessageBoxes& boxes,
                       std::int32_t lookWordGroup);
// At most kMaxPathChars characters of the text are saved.
void SaveLastGamePath(platform::Registry& registry, platform::MessageBoxes& boxes,
                      std::string_view lastGamePath);

// The list file's path in a folder: the folder, a separator unless it already ends with one, and
// "___deflist.dat".
std::string ListFilePathIn(std::string_view folder);

// Runs a load (any call of the loads above); false when its key could not be opened.
template <class Load>
bool TryLoading(Load load) {
  try {
    load();
    return true;
  } catch (const CPersistentDataLoadFailureException&) {
    return false;
  }
}

template <class Target>
bool TryLoad(void (*load)(platform::Registry&, Target&), platform::Registry& registry,
             Target& target) {
  return TryLoading([&] { load(registry, target); });
}

}  // namespace quillet
