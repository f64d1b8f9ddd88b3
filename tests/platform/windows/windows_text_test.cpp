// Text between the core's Windows-1252 bytes and the window system's UTF-16.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {
namespace {

TEST(Windows1252Test, EveryByteSurvivesTheRoundTrip) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) {
    every.push_back(static_cast<char>(byte));
  }
  const std::wstring wide = WideFromWindows1252(every);
  ASSERT_EQ(wide.size(), every.size());
  EXPECT_EQ(Windows1252FromWide(wide), every);
}

TEST(Windows1252Test, TheLettersAreWindows1252s) {
  struct Case {
    char Byte;
    wchar_t Letter;
  };
  const Case cases[] = {
      {'A', L'A'},         {'\x80', L'\x20AC'}, {'\x93', L'\x201C'}, {'\x94', L'\x201D'},
      {'\x9F', L'\x0178'}, {'\xA0', L'\x00A0'}, {'\xE9', L'\x00E9'}, {'\xFF', L'\x00FF'},
      {'\x81', L'\x0081'},  // unassigned in the code page: kept as the control character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WideFromWindows1252(std::string(1, c.Byte)), std::wstring(1, c.Letter));
    EXPECT_TRUE(HasWindows1252Byte(c.Letter));
  }
}

TEST(Windows1252Test, ALetterWithoutAByteIsRefusedOrMarked) {
  const std::wstring forest = L"\x041B\x0435\x0441 path";  // Cyrillic letters, then ASCII
  EXPECT_FALSE(Windows1252FromWide(forest).has_value());
  EXPECT_EQ(Windows1252FromWideLossy(forest), "??? path");
  EXPECT_FALSE(HasWindows1252Byte(L'\x041B'));
  EXPECT_FALSE(HasWindows1252Byte(L'\xD83C'));  // half of a pair beyond the basic plane
}

}  // namespace
}  // namespace quillet::platform::win32
