#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet::platform::win32 {

// The records hold texts and paths as Windows-1252 bytes, one byte per character, whatever code
// page the system runs with. The wide API takes them as UTF-16.

// Every Windows-1252 text has a UTF-16 form.
std::wstring WideFromWindows1252(std::string_view text);

// None when a character has no Windows-1252 byte: such a text cannot enter a record, and a path
// must never be bent into a neighbouring letter that names another file.
std::optional<std::string> Windows1252FromWide(std::wstring_view text);

// The same with '?' for each character that has no byte: for what a control shows, which the
// edits' input filter keeps to Windows-1252 already.
std::string Windows1252FromWideLossy(std::wstring_view text);

// Whether the character has a byte in Windows-1252.
bool HasWindows1252Byte(wchar_t character);

}  // namespace quillet::platform::win32
