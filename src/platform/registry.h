#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::platform {

// An open key of the per-user settings store. The root (the current user's hive) is the key with
// an empty path; below it, levels are joined with '/'.
struct RegistryKey {
  std::string Path;

  static RegistryKey Root() { return RegistryKey{}; }
  RegistryKey Child(std::string_view name) const {
    return RegistryKey{Path.empty() ? std::string(name) : Path + "/" + std::string(name)};
  }
  friend bool operator==(const RegistryKey&, const RegistryKey&) = default;
};

// The per-user settings store, one key level at a time. Every call can fail, and callers answer
// each failure in their own words, so nothing here throws or shows anything.
class Registry {
 public:
  virtual ~Registry() = default;

  // Opens an existing key below parent for reading; none when it does not exist or cannot be read.
  virtual std::optional<RegistryKey> OpenKey(const RegistryKey& parent, std::string_view name) = 0;
  // Opens a key below parent for writing, creating it when it is missing.
  virtual std::optional<RegistryKey> CreateKey(const RegistryKey& parent,
                                               std::string_view name) = 0;
  // Closes a key that OpenKey or CreateKey gave; false when the close failed.
  virtual bool CloseKey(const RegistryKey& key) = 0;

  // A 32-bit value; none when absent or unreadable.
  virtual std::optional<std::uint32_t> ReadNumber(const RegistryKey& key,
                                                  std::string_view name) = 0;
  // A text value of at most maxChars characters; none when absent, unreadable or longer.
  virtual std::optional<std::string> ReadText(const RegistryKey& key, std::string_view name,
                                              std::size_t maxChars) = 0;
  virtual bool WriteNumber(const RegistryKey& key, std::string_view name, std::uint32_t value) = 0;
  virtual bool WriteText(const RegistryKey& key, std::string_view name, std::string_view text) = 0;
};

}  // namespace quillet::platform
