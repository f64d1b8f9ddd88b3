/*
 * Converts between byte vectors and the hex text the tests compare, so a mismatch prints as
 * readable bytes.
 */
#include "test_bytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

namespace quillet::testing {

Bytes Hex(std::string_view text) {
  Bytes bytes;
  std::string digits;
  for (const char c : text) {
    // std::isspace is undefined for negative values other than EOF, so the character goes through
    // unsigned char first.
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      continue;
    }
    digits += c;
    if (digits.size() == 2) {
      bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits, nullptr, 16)));
      digits.clear();
    }
  }
  // A leftover digit fails the test without stopping it; "0E 0" still returns the one byte 0E.
  if (!digits.empty()) {
    ADD_FAILURE() << "odd number of hex digits in \"" << text << "\"";
  }
  return bytes;
}

std::string ToHex(const Bytes& bytes) {
  std::string text;
  char buffer[4];
  for (const std::uint8_t byte : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X", byte);
    if (!text.empty()) {
      text += ' ';
    }
    text += buffer;
  }
  return text;
}

Bytes Concat(const Bytes& a, const Bytes& b) {
  Bytes joined = a;
  joined.insert(joined.end(), b.begin(), b.end());
  return joined;
}

Bytes FromString(const std::string& bytes) {
  return Bytes(bytes.begin(), bytes.end());
}

}  // namespace quillet::testing
