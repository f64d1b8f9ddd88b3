#include "cli/saved_settings_use.h"

#include <optional>

#include "model/define_name_list.h"
#include "options/define_name_list_file.h"
#include "options/saved_settings.h"
#include "platform/files.h"

namespace quillet::cli {

namespace {

// A list file is far smaller; reading more only to say why it cannot be used makes no sense.
constexpr std::size_t kListFileProbeBytes = 64 * 1024;

// Saved settings are a few hundred bytes: a file past this is damaged whatever it holds.
constexpr std::size_t kSettingsProbeBytes = 1024 * 1024;

// The list file path the settings record, read through the same key levels as every load.
std::optional<std::string> SavedListFilePath(platform::Registry& registry) {
  std::vector<platform::RegistryKey> open;
  platform::RegistryKey key = platform::RegistryKey::Root();
  bool opened = true;
  for (const std::string_view level : kSettingsKeyLevels) {
    const std::optional<platform::RegistryKey> child = registry.OpenKey(key, level);
    if (!child) {
      opened = false;
      break;
    }
    key = *child;
    open.push_back(key);
  }
  std::optional<std::string> path;
  if (opened) {
    path = registry.ReadText(key, kDefineNameListValue, kMaxPathChars);
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    registry.CloseKey(*it);
  }
  return path;
}

// Why the list file at path gave no names.
std::string ListFileProblem(const std::string& path) {
  std::string bytes;
  const platform::FileResult read = platform::ReadRegularFile(path, kListFileProbeBytes, bytes);
  if (!read && read.Reason().starts_with("is larger than")) {
    return "is no define name list (too large)";
  }
  if (!read) {
    return read.Reason();
  }
  return "is no define name list (its first line is not \"" + std::string(kDefineNameListHeader) +
         "\")";
}

}  // namespace

std::vector<std::string> LoadSavedSettings(platform::Registry& registry,
                                           const std::string& settingsFile,
                                           GeneratorOptions& options, DefineNameTable& names) {
  std::vector<std::string> warnings;
  DamagedSavedValues damaged;
  if (!TryLoading([&] { LoadGeneratorOptions(registry, options, damaged); })) {
    if (!settingsFile.empty() && platform::PathExists(settingsFile)) {
      std::string bytes;
      const platform::FileResult read =
          platform::ReadRegularFile(settingsFile, kSettingsProbeBytes, bytes);
      warnings.push_back("the saved settings cannot be read (" + settingsFile + ": " +
                         (read ? std::string("damaged") : read.Reason()) +
                         "); using the default options and define names");
    }
    return warnings;
  }
  for (const DamagedSavedValue& value : damaged) {
    warnings.push_back("the saved value " + value.Name + "=" + value.Stored +
                       " is no number from " + std::to_string(value.MinValue) + " to " +
                       std::to_string(value.MaxValue) + "; using " + std::to_string(value.Used));
  }
  const std::optional<std::string> listPath = SavedListFilePath(registry);
  if (!listPath || listPath->empty()) {
    return warnings;
  }
  DefineNameTable saved;
  if (!ReadDefineNameList(saved, *listPath)) {
    warnings.push_back("the define name list that the saved settings name cannot be used (" +
                       *listPath + ": " + ListFileProblem(*listPath) +
                       "); using the default define names");
    return warnings;
  }
  names.CopyNamesFrom(saved);
  return warnings;
}

}  // namespace quillet::cli
