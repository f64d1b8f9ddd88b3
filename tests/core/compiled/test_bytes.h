#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::testing {

using Bytes = std::vector<std::uint8_t>;

// "0E 00 FF" -> {0x0E, 0x00, 0xFF}; spaces and line breaks between bytes are ignored.
Bytes Hex(std::string_view text);
// The other way round, for readable failure messages.
std::string ToHex(const Bytes& bytes);
Bytes Concat(const Bytes& a, const Bytes& b);
Bytes FromString(const std::string& bytes);

}  // namespace quillet::testing
