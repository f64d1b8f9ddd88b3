#include "options/saved_settings.h"

#include <optional>

#include "model/define_name_list.h"
#include "model/define_name_table.h"
#include "model/exceptions.h"
#include "model/generator_options.h"
#include "model/limits.h"
#include "model/logic_description.h"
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

void LoadGeneratorOptions(Registry& registry, GeneratorOptions& options) {
  LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
    for (const OptionField& field : kOptionFields) {
      if (const std::optional<std::uint32_t> stored = registry.ReadNumber(key, field.Name)) {
        options.*field.Field = LoadedOptionValue(field, static_cast<std::int32_t>(*stored));
      }
    }
  });
}

void LoadLookWordGroup(Registry& registry, std::int32_t& lookWordGroup) {
  LoadFromSettingsKey(registry, [&](const RegistryKey& key) {
    const std::optional<std::uint32_t> stored = registry.ReadNumber(key, kLookWordGroupValue);
    lookWordGroup = stored ? static_cast<std::int32_t>(*stored) : kDefaultLookWordGroup;
  });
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
