#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

#include "platform/registry.h"

namespace quillet::testing {

// A registry in memory. Keys are paths ("Software/HollowfenSoftware/..."); a test can make the
// open or creation of a key level, the read or write of a value, or the close of a key fail.
class MemoryRegistry : public platform::Registry {
 public:
  using Value = std::variant<std::uint32_t, std::string>;

  std::optional<platform::RegistryKey> OpenKey(const platform::RegistryKey& parent,
                                               std::string_view name) override;
  std::optional<platform::RegistryKey> CreateKey(const platform::RegistryKey& parent,
                                                 std::string_view name) override;
  bool CloseKey(const platform::RegistryKey& key) override;
  std::optional<std::uint32_t> ReadNumber(const platform::RegistryKey& key,
                                          std::string_view name) override;
  std::optional<std::string> ReadText(const platform::RegistryKey& key, std::string_view name,
                                      std::size_t maxChars) override;
  bool WriteNumber(const platform::RegistryKey& key, std::string_view name,
                   std::uint32_t value) override;
  bool WriteText(const platform::RegistryKey& key, std::string_view name,
                 std::string_view text) override;

  // Setting up and looking at the contents.
  void AddKey(const std::string& path);
  void SetValue(const std::string& keyPath, const std::string& name, Value value);
  bool HasKey(const std::string& path) const { return keys_.count(path) != 0; }
  const Value* FindValue(const std::string& keyPath, const std::string& name) const;
  // The value as a number or a text; none when it is missing or of the other type, so that a
  // test compares it without looking it up first.
  std::optional<std::uint32_t> NumberValue(const std::string& keyPath,
                                           const std::string& name) const;
  std::optional<std::string> TextValue(const std::string& keyPath, const std::string& name) const;
  std::size_t ValueCount(const std::string& keyPath) const;

  // Fault injection, by key path (for opens, creations and closes) or by value name.
  std::set<std::string> FailOpen;
  std::set<std::string> FailCreate;
  std::set<std::string> FailClose;
  std::set<std::string> FailRead;
  std::set<std::string> FailWrite;

  // Keys opened and not yet closed: a test can check that nothing stays open.
  int OpenKeyCount() const { return openKeys_; }

 private:
  std::set<std::string> keys_;
  std::map<std::string, std::map<std::string, Value>> values_;
  int openKeys_ = 0;
};

}  // namespace quillet::testing
