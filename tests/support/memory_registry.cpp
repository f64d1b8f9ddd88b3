#include "memory_registry.h"

namespace quillet::testing {

using platform::RegistryKey;

std::optional<RegistryKey> MemoryRegistry::OpenKey(const RegistryKey& parent,
                                                   std::string_view name) {
  RegistryKey key = parent.Child(name);
  if (FailOpen.count(key.Path) != 0 || keys_.count(key.Path) == 0) {
    return std::nullopt;
  }
  ++openKeys_;
  return key;
}

std::optional<RegistryKey> MemoryRegistry::CreateKey(const RegistryKey& parent,
                                                     std::string_view name) {
  RegistryKey key = parent.Child(name);
  if (FailCreate.count(key.Path) != 0) {
    return std::nullopt;
  }
  keys_.insert(key.Path);
  ++openKeys_;
  return key;
}

bool MemoryRegistry::CloseKey(const RegistryKey& key) {
  --openKeys_;
  return FailClose.count(key.Path) == 0;
}

std::optional<std::uint32_t> MemoryRegistry::ReadNumber(const RegistryKey& key,
                                                        std::string_view name) {
  const Value* value = FindValue(key.Path, std::string(name));
  if (value == nullptr || FailRead.count(std::string(name)) != 0) {
    return std::nullopt;
  }
  if (const auto* number = std::get_if<std::uint32_t>(value)) {
    return *number;
  }
  return std::nullopt;
}

std::optional<std::string> MemoryRegistry::ReadText(const RegistryKey& key, std::string_view name,
                                                    std::size_t maxChars) {
  const Value* value = FindValue(key.Path, std::string(name));
  if (value == nullptr || FailRead.count(std::string(name)) != 0) {
    return std::nullopt;
  }
  const auto* text = std::get_if<std::string>(value);
  if (text == nullptr || text->size() > maxChars) {
    return std::nullopt;
  }
  return *text;
}

bool MemoryRegistry::WriteNumber(const RegistryKey& key, std::string_view name,
                                 std::uint32_t value) {
  if (FailWrite.count(std::string(name)) != 0) {
    return false;
  }
  values_[key.Path][std::string(name)] = value;
  return true;
}

bool MemoryRegistry::WriteText(const RegistryKey& key, std::string_view name,
                               std::string_view text) {
  if (FailWrite.count(std::string(name)) != 0) {
    return false;
  }
  values_[key.Path][std::string(name)] = std::string(text);
  return true;
}

void MemoryRegistry::AddKey(const std::string& path) {
  // Every level above the key exists too.
  for (std::size_t slash = path.find('/'); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    keys_.insert(path.substr(0, slash));
  }
  keys_.insert(path);
}

void MemoryRegistry::SetValue(const std::string& keyPath, const std::string& name, Value value) {
  AddKey(keyPath);
  values_[keyPath][name] = std::move(value);
}

const MemoryRegistry::Value* MemoryRegistry::FindValue(const std::string& keyPath,
                                                       const std::string& name) const {
  const auto key = values_.find(keyPath);
  if (key == values_.end()) {
    return nullptr;
  }
  const auto value = key->second.find(name);
  return value == key->second.end() ? nullptr : &value->second;
}

std::size_t MemoryRegistry::ValueCount(const std::string& keyPath) const {
  const auto key = values_.find(keyPath);
  return key == values_.end() ? 0 : key->second.size();
}

std::optional<std::uint32_t> MemoryRegistry::NumberValue(const std::string& keyPath,
                                                         const std::string& name) const {
  const Value* value = FindValue(keyPath, name);
  if (value == nullptr || !std::holds_alternative<std::uint32_t>(*value)) {
    return std::nullopt;
  }
  return std::get<std::uint32_t>(*value);
}

std::optional<std::string> MemoryRegistry::TextValue(const std::string& keyPath,
                                                     const std::string& name) const {
  const Value* value = FindValue(keyPath, name);
  if (value == nullptr || !std::holds_alternative<std::string>(*value)) {
    return std::nullopt;
  }
  return std::get<std::string>(*value);
}

}  // namespace quillet::testing
