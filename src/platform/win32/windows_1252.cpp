#include "platform/win32/windows_1252.h"

#include <array>

namespace quillet::platform::win32 {

namespace {

// The bytes 0x80-0x9F, where Windows-1252 differs from Latin-1. The code page leaves 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D unassigned; they map to the control characters of the same number, as the
// system's own conversion does, so that every byte survives a round trip.
constexpr std::array<wchar_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr unsigned kHighRangeStart = 0x80;
constexpr unsigned kHighRangeEnd = 0xA0;

wchar_t CharacterOf(unsigned char byte) {
  if (byte >= kHighRangeStart && byte < kHighRangeEnd) {
    return kHighControlRange[byte - kHighRangeStart];
  }
  return static_cast<wchar_t>(byte);
}

std::optional<char> ByteOf(wchar_t character) {
  if (character < kHighRangeStart || (character >= kHighRangeEnd && character <= 0xFF)) {
    return static_cast<char>(static_cast<unsigned char>(character));
  }
  for (unsigned i = 0; i < kHighControlRange.size(); ++i) {
    if (kHighControlRange[i] == character) {
      return static_cast<char>(static_cast<unsigned char>(kHighRangeStart + i));
    }
  }
  return std::nullopt;
}

}  // namespace

// A table rather than MultiByteToWideChar: the system's conversion for code page 1252 maps
// characters best-fit (an "a" for an accented letter of another script) unless told otherwise,
// and differs between system versions for the unassigned bytes. A table gives the same bytes on
// every system.
std::wstring ToWide(std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (const char byte : text) {
    wide.push_back(CharacterOf(static_cast<unsigned char>(byte)));
  }
  return wide;
}

std::optional<std::string> ToWindows1252(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t character : text) {
    const std::optional<char> byte = ByteOf(character);
    if (!byte) {
      return std::nullopt;
    }
    bytes.push_back(*byte);
  }
  return bytes;
}

std::string ToWindows1252Lossy(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t character : text) {
    bytes.push_back(ByteOf(character).value_or('?'));
  }
  return bytes;
}

bool HasWindows1252Byte(wchar_t character) {
  return ByteOf(character).has_value();
}

}  // namespace quillet::platform::win32
