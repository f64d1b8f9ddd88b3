#pragma once

#include <cstddef>
#include <memory>

#include "platform/registry.h"

namespace quillet::platform {

struct OpenSettingsFile;

// The largest settings file that is read. The values Quillet keeps take well under 4 KiB; a file
// past the limit is no settings file Quillet wrote, and is treated as damaged (its values load as
// absent and the next save replaces it) rather than read until memory runs out.
inline constexpr std::size_t kMaxSettingsFileBytes = 64 * 1024;

// The per-user settings store in the files QSettings keeps on Linux (its native format there is
// INI), in the folder SettingsStoreFolder names. The key levels map onto them:
//
//   "Software"           the folder that holds every organisation's settings
//   "HollowfenSoftware"  the organisation's folder in it
//   "QUILLET"            the application's file there, QUILLET.conf
//   "Version2.0"         a group in that file (deeper levels are groups inside groups)
//
// Opening for reading finds only what exists, so a first run fails at the first missing level;
// creating makes the folders and accepts a file that is not there yet. The file is read only when
// it is a regular file (a link to one is followed) of at most kMaxSettingsFileBytes. Values written
// below the application's file are kept until that level is closed, which replaces the file whole.
class QtSettingsRegistry : public Registry {
 public:
  QtSettingsRegistry();
  ~QtSettingsRegistry() override;
  QtSettingsRegistry(const QtSettingsRegistry&) = delete;
  QtSettingsRegistry& operator=(const QtSettingsRegistry&) = delete;

  std::optional<RegistryKey> OpenKey(const RegistryKey& parent, std::string_view name) override;
  std::optional<RegistryKey> CreateKey(const RegistryKey& parent, std::string_view name) override;
  // Closing the application's level writes what was set since it was opened; false when the file
  // could not be replaced, and then the old file is left exactly as it was.
  bool CloseKey(const RegistryKey& key) override;

  // Numbers are stored as decimal text, so they read back from any text that is a whole number in
  // the 32-bit range (negative ones as their two's complement); any other text is unreadable.
  std::optional<std::uint32_t> ReadNumber(const RegistryKey& key, std::string_view name) override;
  // Texts keep their bytes: UTF-8 is stored as readable text, anything else as a byte array.
  std::optional<std::string> ReadText(const RegistryKey& key, std::string_view name,
                                      std::size_t maxChars) override;
  bool WriteNumber(const RegistryKey& key, std::string_view name, std::uint32_t value) override;
  bool WriteText(const RegistryKey& key, std::string_view name, std::string_view text) override;

 private:
  std::unique_ptr<OpenSettingsFile> file_;  // the application's file while its level is open
};

}  // namespace quillet::platform
