#include "options/saved_settings.h"

#include <optional>

#include "model/define_name_list.h"
#include "model/define_name_table.h"
#include "model/exceptions.h"
#include "model/generator_options.h"
#include "model/limits.h"
#include "model/logic_description.h"
#include "model/quoted_input.h"
#include "options/define_name_list_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/registry.h"

namespace quillet {

namespace {

using platform::Registry;
using platform::RegistryKey;

struct SettingsMessage {
  std::string_view Text;
  std::string_view Caption;
};

// What the save shows when a key level cannot be opened or created, by level.
constexpr std::array<SettingsMessage, kSettingsKeyLevels.size()> kCreateFailures = {{
    {"couldn't open registry key", "registry error"},
    {"couldn't create registry key\n\nnormal on first run", "registry error"},
    {"couldn't create registry key", "registry error"},
    {"couldn't create registry key", "registry error"},
}};

// What the save shows when closing a level fails after the values were written, by level.
constexpr std::array<SettingsMessage, kSettingsKeyLevels.size()> kCloseFailures = {{
    {"Error closing hollowfen key", "TRACE"},
    {"Error closing hollowfen key", "TRACE"},
    {"Error closing QUILLET key", "TRACE"},
    {"Error closing Version2.0 key", "TRACE"},
}};

constexpr SettingsMessage kDefineNameListWriteFailure = {"couldn't set registry value",
                                                         "registry error"};
constexpr SettingsMessage kListFileWriteFailure = {
    "couldn't save define names in specified location", "save error"};
constexpr SettingsMessage kValueWriteFailure = {"Couldn't set registry value", "Error"};

void Show(platform::MessageBoxes& boxes, const SettingsMessage& message) {
  boxes.ShowMessage(nullptr, message.Text, message.Caption, platform::MessageButtons::Ok,
                    platform::MessageIcon::None);
}

enum class Access { Read, Write };

// The four levels of the settings key, open for one call. Whatever is still open when the object
// goes away is closed without a word, innermost first, so no key outlives the call.
class SettingsKey {
 public:
  explicit SettingsKey(Registry& registry) : registry_(registry) {}
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;
  ~SettingsKey() { CloseQuietly(); }

  // Opens (Read) or opens and creates (Write) every level inside the one before. On a failure the
  // levels already open are closed again and the failed level's index is returned.
  std::optional<std::size_t> OpenAll(Access access) {
    RegistryKey parent = RegistryKey::Root();
    for (std::size_t level = 0; level < kSettingsKeyLevels.size(); ++level) {
      const std::string_view name = kSettingsKeyLevels[level];
      std::optional<RegistryKey> key = access == Access::Read ? registry_.OpenKey(parent, name)
                                                              : registry_.CreateKey(parent, name);
      if (!key) {
        CloseQuietly();
        return level;
      }
      open_[openCount_++] = *key;
      parent = *key;
    }
    return std::nullopt;
  }

  // The "Version2.0" level, which holds the values.
  const RegistryKey& Values() const { return open_[kSettingsKeyLevels.size() - 1]; }

  void CloseQuietly() {
    while (openCount_ > 0) {
      registry_.CloseKey(open_[--openCount_]);
    }
  }

  // Closes innermost first; every close that fails gets its diagnostic box.
  void CloseReporting(platform::MessageBoxes& boxes) {
    while (openCount_ > 0) {
      --openCount_;
      if (!registry_.CloseKey(open_[openCount_])) {
        Show(boxes, kCloseFailures[openCount_]);
      }
    }
  }

 private:
  Registry& registry_;
  std::array<RegistryKey, kSettingsKeyLevels.size()> open_;
  std::size_t openCount_ = 0;
};

template <typename ReadValues>
void LoadFromSettingsKey(Registry& registry, ReadValues readValues) {
  SettingsKey key(registry);
  if (key.OpenAll(Access::Read).has_value()) {
    throw CPersistentDataLoadFailureException();
  }
  readValues(key.Values());
}

// writeValues returns false when it stopped early; it has shown its own box then, and the levels
// are closed without the diagnostic boxes.
template <typename WriteValues>
void SaveToSettingsKey(Registry& registry, platform::MessageBoxes& boxes, WriteValues writeValues) {
  SettingsKey key(registry);
  if (const std::optional<std::size_t> failed = key.OpenAll(Access::Write)) {
    Show(boxes, kCreateFailures[*failed]);
    return;
  }
  if (!writeValues(key.Values())) {
    return;
  }
  key.CloseReporting(boxes);
}

// Gives a table without a list file the one in the current directory. Refused when the current
// directory cannot be told or the path would not fit: a path cut to the limit would name another
// file.
bool SetListFileInCurrentDirectory(DefineNameTable& table) {
  const std::string folder = platform::CurrentDirectory();
  if (folder.empty()) {
    return false;
  }
  const std::string path = ListFilePathIn(folder);
  if (path.size() > kMaxPathChars) {
    return false;
  }
  table.SetListFilePath(path);
  return true;
}

// A saved number as the store holds it. Number is the value when it reads as a 32-bit number
// (one stored as a negative number or as its two's complement reads the same); Text is set when
// the value is there at all, as its text or, where the store keeps numbers as numbers, the number.
struct SavedNumber {
  std::optional<std::int32_t> Number;
  std::optional<std::string> Text;

  // There, but no number within [min, max].
  bool Damaged(std::int64_t min, std::int64_t max) const {
    return Text && (!Number || *Number < min || *Number > max);
  }
};

// The longest value that is read to tell whether it is there: far more than a settings file of
// the Qt build holds, and the registry's values are no longer in practice.
constexpr std::size_t kMaxProbedValueChars = 64 * 1024;

SavedNumber ReadSavedNumber(Registry& registry, const RegistryKey& key, std::string_view name) {
  SavedNumber saved;
  if (const std::optional<std::uint32_t> stored = registry.ReadNumber(key, name)) {
    saved.Number = static_cast<std::int32_t>(*stored);
  }
  saved.Text = registry.ReadText(key, name, kMaxProbedValueChars);
  if (saved.Text) {
    *saved.Text = QuotedInput(*saved.Text);
  } else if (saved.Number) {
    saved.Text = std::to_string(*saved.Number);
  }
  return saved;
}

}  // namespace

std::string ListFilePathIn(std::string_view folder) {
  std::string path(folder);
  if (!path.empty() && path.back() != platform::kPathSeparator) {
    path += platform::kPathSeparator;
  }
  path.append(kDefineNameListFileName);
  return path;
}

void LoadDefineNames(Registry& registry, DefineNameTable& table) {
  LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
    const std::optional<std::string> path =
        registry.ReadText(key, kDefineNameListValue, kMaxPathChars);
    if (path) {
      // An unreadable or foreign list file leaves the names as they are; nothing to report.
      ReadDefineNameList(table, *path);
    }
  });
}

void LoadGeneratorOptions(Registry& registry, GeneratorOptions& options,
                          DamagedSavedValues& damaged) {
  LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
    for (const OptionField& field : kOptionFields) {
      std::int32_t& target = options.*field.Field;
      const SavedNumber stored = ReadSavedNumber(registry, key, field.Name);
      if (stored.Number && field.Kind == OptionKind::Flag) {
        target = LoadedOptionValue(field, *stored.Number);
      } else if (stored.Number && *stored.Number >= field.MinValue &&
                 *stored.Number <= field.MaxValue) {
        target = *stored.Number;
      }
      if (stored.Damaged(field.MinValue, field.MaxValue)) {
        damaged.push_back(
            {std::string(field.Name), *stored.Text, field.MinValue, field.MaxValue, target});
      }
    }
  });
}

void LoadGeneratorOptions(Registry& registry, GeneratorOptions& options) {
  DamagedSavedValues ignored;
  LoadGeneratorOptions(registry, options, ignored);
}

void LoadLookWordGroup(Registry& registry, std::int32_t& lookWordGroup,
                       DamagedSavedValues& damaged) {
  LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
    const SavedNumber stored = ReadSavedNumber(registry, key, kLookWordGroupValue);
    const bool usable = stored.Number && !stored.Damaged(0, kMaxWordGroup);
    lookWordGroup = usable ? *stored.Number : kDefaultLookWordGroup;
    if (stored.Damaged(0, kMaxWordGroup)) {
      damaged.push_back(
          {std::string(kLookWordGroupValue), *stored.Text, 0, kMaxWordGroup, lookWordGroup});
    }
  });
}

void LoadLookWordGroup(Registry& registry, std::int32_t& lookWordGroup) {
  DamagedSavedValues ignored;
  LoadLookWordGroup(registry, lookWordGroup, ignored);
}

void LoadLastGamePath(Registry& registry, std::string& lastGamePath) {
  LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
    lastGamePath = registry.ReadText(key, kLastGamePathValue, kMaxPathChars).value_or("");
  });
}

std::string ReadScummVmProgram(Registry& registry) {
  std::string program;
  try {
    LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
      program = registry.ReadText(key, kScummVmProgramValue, kMaxPathChars).value_or("");
    });
  } catch (const CPersistentDataLoadFailureException&) {
    program.clear();
  }
  return program;
}

void SaveDefineNames(Registry& registry, platform::MessageBoxes& boxes, DefineNameTable& table) {
  SaveToSettingsKey(registry, boxes, [&](const RegistryKey& key) {
    if (table.ListFilePath().empty() && !SetListFileInCurrentDirectory(table)) {
      Show(boxes, kListFileWriteFailure);
      return false;
    }
    if (!registry.WriteText(key, kDefineNameListValue, table.ListFilePath())) {
      Show(boxes, kDefineNameListWriteFailure);
      return false;
    }
    if (!WriteDefineNameList(table)) {
      Show(boxes, kListFileWriteFailure);
      return false;
    }
    return true;
  });
}

void SaveGeneratorOptions(Registry& registry, platform::MessageBoxes& boxes,
                          const GeneratorOptions& options) {
  SaveToSettingsKey(registry, boxes, [&](const RegistryKey& key) {
    for (const OptionField& field : kOptionFields) {
      registry.WriteNumber(key, field.Name, static_cast<std::uint32_t>(options.*field.Field));
    }
    return true;
  });
}

void SaveLookWordGroup(Registry& registry, platform::MessageBoxes& boxes,
                       std::int32_t lookWordGroup) {
  SaveToSettingsKey(registry, boxes, [&](const RegistryKey& key) {
    if (!registry.WriteNumber(key, kLookWordGroupValue,
                              static_cast<std::uint32_t>(lookWordGroup))) {
      Show(boxes, kValueWriteFailure);
      return false;
    }
    return true;
  });
}

void SaveLastGamePath(Registry& registry, platform::MessageBoxes& boxes,
                      std::string_view lastGamePath) {
  const PathText path(lastGamePath);
  SaveToSettingsKey(registry, boxes, [&](const RegistryKey& key) {
    if (!registry.WriteText(key, kLastGamePathValue, path.view())) {
      Show(boxes, kValueWriteFailure);
      return false;
    }
    return true;
  });
}

}  // namespace quillet
