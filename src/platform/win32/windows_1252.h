#pragma once

#include <optional>
#include <string>
#include <string_view>

// The core keeps text as Windows-1252 bytes, one byte per character, whatever code page the
// system runs in; the window system speaks UTF-16. These convert between the two.
namespace quillet::platform::win32 {

// Every byte becomes its Windows-1252 character (the five bytes the code page leaves unassigned
// become the control characters of the same number, so nothing is lost either way).
std::wstring ToWide(std::string_view text);

// The text as Windows-1252 bytes; none when a character has no such byte.
std::optional<std::string> ToWindows1252(std::wstring_view text);

// The same, with '?' for each character that has no byte (for text a control could only hold
// through a path that bypassed the edits' input filter).
std::string ToWindows1252Lossy(std::wstring_view text);

// Whether the character has a byte in Windows-1252.
bool HasWindows1252Byte(wchar_t character);

}  // namespace quillet::platform::win32
