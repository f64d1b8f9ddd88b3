#pragma once

#include <map>
#include <string>

#include "platform/registry.h"

namespace quillet::platform::win32 {

// The per-user settings store as the Windows registry keeps it, below HKEY_CURRENT_USER: every
// key level is a registry key, numbers are REG_DWORD values and texts REG_SZ values. Texts are
// Windows-1252 in the records and stored as UTF-16 (the W calls), so they read back the same
// whatever code page the system uses.
class WindowsRegistry : public Registry {
 public:
  WindowsRegistry() = default;
  // The same below HKEY_CURRENT_USER\<rootBelowCurrentUser> (created when missing), so that a
  // test has a store of its own; the programs use the current user's root itself.
  explicit WindowsRegistry(std::string_view rootBelowCurrentUser);
  // Closes whatever a caller left open.
  ~WindowsRegistry() override;
  WindowsRegistry(const WindowsRegistry&) = delete;
  WindowsRegistry& operator=(const WindowsRegistry&) = delete;

  std::optional<RegistryKey> OpenKey(const RegistryKey& parent, std::string_view name) override;
  // Creates missing keys as non-volatile ones, kept across restarts.
  std::optional<RegistryKey> CreateKey(const RegistryKey& parent, std::string_view name) override;
  bool CloseKey(const RegistryKey& key) override;

  // Any value of at most 4 bytes reads as a number, whatever its type (shorter data as if padded
  // with zero bytes); longer data is unreadable.
  std::optional<std::uint32_t> ReadNumber(const RegistryKey& key, std::string_view name) override;
  // Only REG_SZ values read as texts, and only those whose every letter has a Windows-1252 byte.
  std::optional<std::string> ReadText(const RegistryKey& key, std::string_view name,
                                      std::size_t maxChars) override;
  bool WriteNumber(const RegistryKey& key, std::string_view name, std::uint32_t value) override;
  bool WriteText(const RegistryKey& key, std::string_view name, std::string_view text) override;

 private:
  // The open keys by path; a registry handle (HKEY) kept as an opaque pointer so that this header
  // needs no Windows header.
  std::map<std::string, void*> open_;
  void* root_ = nullptr;  // the key the empty path stands for; none: HKEY_CURRENT_USER

  std::optional<void*> HandleOf(const RegistryKey& key) const;
  std::optional<RegistryKey> Remember(const RegistryKey& parent, std::string_view name,
                                      void* handle);
};

}  // namespace quillet::platform::win32
