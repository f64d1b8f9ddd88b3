// Names of temporary files, the same on every system.
#include "platform/temporary_files.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <random>

namespace quillet::platform {

namespace {

constexpr std::size_t kRandomHexDigits = 8;

// Different in every process even when process ids repeat (containers, a reboot), so that two
// runs never pick the same name.
std::uint32_t ProcessSeed() {
  static const std::uint32_t seed = std::random_device{}();
  return seed;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string NewTemporaryName() {
  static std::atomic<std::uint32_t> counter{0};
  // Knuth's multiplicative hash spreads consecutive counts over the whole range.
  const std::uint32_t random = ProcessSeed() ^ (counter.fetch_add(1) * 2654435761u);
  char hex[kRandomHexDigits + 1];
  const auto end = std::to_chars(hex, hex + kRandomHexDigits, random, 16).ptr;
  std::string name(kTemporaryPrefix);
  name += std::to_string(CurrentProcessId());
  name += '-';
  name.append(kRandomHexDigits - static_cast<std::size_t>(end - hex), '0');
  name.append(hex, end);
  name += kTemporarySuffix;
  return name;
}

long TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
    return 0;
  }
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  long pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || pid <= 0 || end == name.data() + name.size() || *end != '-') {
    return 0;
  }
  const std::string_view random = name.substr(static_cast<std::size_t>(end + 1 - name.data()));
  if (random.size() != kRandomHexDigits) {
    return 0;
  }
  for (const char c : random) {
    if (!IsHexDigit(c)) {
      return 0;
    }
  }
  return pid;
}

}  // namespace quillet::platform
