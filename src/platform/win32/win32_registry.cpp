#include "platform/win32/win32_registry.h"

#include <cstring>
#include <vector>

#include "platform/windows/windows_api.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

HKEY AsKey(void* handle) {
  return static_cast<HKEY>(handle);
}

std::wstring WideName(std::string_view name) {
  return WideFromWindows1252(name);
}

}  // namespace

WindowsRegistry::WindowsRegistry(std::string_view rootBelowCurrentUser) {
  HKEY root = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, WideName(rootBelowCurrentUser).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &root,
                        nullptr) == ERROR_SUCCESS) {
    root_ = root;
  }
}

WindowsRegistry::~WindowsRegistry() {
  for (const auto& [path, handle] : open_) {
    ::RegCloseKey(AsKey(handle));
  }
  if (root_ != nullptr) {
    ::RegCloseKey(AsKey(root_));
  }
}

std::optional<void*> WindowsRegistry::HandleOf(const RegistryKey& key) const {
  if (key.Path.empty()) {
    return root_ != nullptr ? root_ : static_cast<void*>(HKEY_CURRENT_USER);
  }
  const auto found = open_.find(key.Path);
  if (found == open_.end()) {
    return std::nullopt;
  }
  return found->second;
}

std::optional<RegistryKey> WindowsRegistry::Remember(const RegistryKey& parent,
                                                     std::string_view name, void* handle) {
  RegistryKey key = parent.Child(name);
  if (open_.contains(key.Path)) {
    // The same level opened twice: the first handle stays the one the path stands for.
    ::RegCloseKey(AsKey(handle));
    return std::nullopt;
  }
  open_.emplace(key.Path, handle);
  return key;
}

std::optional<RegistryKey> WindowsRegistry::OpenKey(const RegistryKey& parent,
                                                    std::string_view name) {
  const std::optional<void*> parentHandle = HandleOf(parent);
  if (!parentHandle || name.empty()) {
    return std::nullopt;
  }
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(AsKey(*parentHandle), WideName(name).c_str(), 0, KEY_READ, &opened) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return Remember(parent, name, opened);
}

std::optional<RegistryKey> WindowsRegistry::CreateKey(const RegistryKey& parent,
                                                      std::string_view name) {
  const std::optional<void*> parentHandle = HandleOf(parent);
  if (!parentHandle || name.empty()) {
    return std::nullopt;
  }
  HKEY created = nullptr;
  DWORD disposition = 0;
  if (::RegCreateKeyExW(AsKey(*parentHandle), WideName(name).c_str(), 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr, &created,
                        &disposition) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return Remember(parent, name, created);
}

bool WindowsRegistry::CloseKey(const RegistryKey& key) {
  const auto found = open_.find(key.Path);
  if (found == open_.end()) {
    return false;
  }
  const LSTATUS closed = ::RegCloseKey(AsKey(found->second));
  open_.erase(found);
  return closed == ERROR_SUCCESS;
}

std::optional<std::uint32_t> WindowsRegistry::ReadNumber(const RegistryKey& key,
                                                         std::string_view name) {
  const std::optional<void*> handle = HandleOf(key);
  if (!handle) {
    return std::nullopt;
  }
  unsigned char data[sizeof(std::uint32_t)] = {};
  DWORD size = sizeof data;
  if (::RegQueryValueExW(AsKey(*handle), WideName(name).c_str(), nullptr, nullptr, data, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::uint32_t value = 0;
  std::memcpy(&value, data, sizeof value);  // the registry's numbers are little-endian, as x86
  return value;
}

std::optional<std::string> WindowsRegistry::ReadText(const RegistryKey& key, std::string_view name,
                                                     std::size_t maxChars) {
  const std::optional<void*> handle = HandleOf(key);
  if (!handle) {
    return std::nullopt;
  }
  const std::wstring wideName = WideName(name);
  DWORD type = 0;
  DWORD size = 0;
  if (::RegQueryValueExW(AsKey(*handle), wideName.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ) {
    return std::nullopt;
  }
  // Room for maxChars characters and the terminator; anything longer is refused unread.
  if (size > (maxChars + 1) * sizeof(wchar_t)) {
    return std::nullopt;
  }
  std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
  DWORD readSize = size;
  if (::RegQueryValueExW(AsKey(*handle), wideName.c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &readSize) != ERROR_SUCCESS ||
      type != REG_SZ || readSize > size) {
    return std::nullopt;
  }
  // The stored data need not end with a terminator, nor stop at the first one.
  std::wstring_view text(data.data(), readSize / sizeof(wchar_t));
  if (const std::size_t end = text.find(L'\0'); end != std::wstring_view::npos) {
    text = text.substr(0, end);
  }
  std::optional<std::string> narrow = Windows1252FromWide(text);
  if (!narrow || narrow->size() > maxChars) {
    return std::nullopt;
  }
  return narrow;
}

bool WindowsRegistry::WriteNumber(const RegistryKey& key, std::string_view name,
                                  std::uint32_t value) {
  const std::optional<void*> handle = HandleOf(key);
  if (!handle) {
    return false;
  }
  const DWORD data = value;
  return ::RegSetValueExW(AsKey(*handle), WideName(name).c_str(), 0, REG_DWORD,
                          reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

bool WindowsRegistry::WriteText(const RegistryKey& key, std::string_view name,
                                std::string_view text) {
  const std::optional<void*> handle = HandleOf(key);
  if (!handle || text.find('\0') != std::string_view::npos) {
    return false;
  }
  const std::wstring wide = WideFromWindows1252(text);
  // The stored length counts the terminating NUL.
  const auto size = static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t));
  return ::RegSetValueExW(AsKey(*handle), WideName(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wide.c_str()), size) == ERROR_SUCCESS;
}

}  // namespace quillet::platform::win32
