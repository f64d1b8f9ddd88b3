// The source text on the real clipboard: the generator's bytes as CF_TEXT, their letters as
// CF_UNICODETEXT.
#include <gtest/gtest.h>

#include "platform/windows/windows_api.h"

#include <string>

#include "platform/win32/win32_clipboard.h"

namespace quillet::platform::win32 {
namespace {

// Reads one clipboard format back as a string. The clipboard keeps ownership of the handle, so it
// is unlocked but not freed. An empty result stands for a clipboard that would not open, an absent
// format or a failed lock.
template <class Character>
std::basic_string<Character> ClipboardText(UINT format) {
  std::basic_string<Character> text;
  if (!OpenClipboard(nullptr)) {
    return text;
  }
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* chars = static_cast<const Character*>(GlobalLock(data))) {
      // Copies up to the terminating null, and has to do so before the unlock ends the pointer's
      // use.
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

TEST(ClipboardTest, TheTextGoesOnTheClipboardAsBytesAndAsLetters) {
  Win32Clipboard clipboard;
  // In Windows-1252 the bytes 93, 94 and E9 are the curly quotes and the accented e, which the
  // CF_UNICODETEXT expectation spells as U+201C, U+201D and U+00E9.
  const std::string source = "// Logic 5: Forest path\r\n\x93quoted\x94 caf\xE9\r\n";
  clipboard.PutText(source);
  EXPECT_EQ(ClipboardText<char>(CF_TEXT), source);
  EXPECT_EQ(ClipboardText<wchar_t>(CF_UNICODETEXT),
            L"// Logic 5: Forest path\r\n\x201Cquoted\x201D caf\x00E9\r\n");
  clipboard.PutText("second");
  EXPECT_EQ(ClipboardText<char>(CF_TEXT), "second") << "the new text replaces the old";
}

}  // namespace
}  // namespace quillet::platform::win32
