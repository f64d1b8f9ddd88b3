#pragma once

#include <string>
#include <string_view>

namespace quillet::map {

// The map's files are UTF-8 text. A room's texts are Latin-1 (one byte a character, as typed
// into the window); a file name is the file system's bytes, UTF-8 where they are valid and taken
// as Latin-1 where not. Control characters, which XML cannot hold, become '?'.
std::string Utf8FromLatin1(std::string_view latin1);
std::string Utf8FromFileName(std::string_view name);

// The last part of a path: what the map shows of a room file's name.
std::string_view BaseName(std::string_view path);

// Escapes for the three formats.
std::string XmlEscaped(std::string_view utf8);
std::string JsonQuoted(std::string_view utf8);
std::string DotQuoted(std::string_view utf8);

}  // namespace quillet::map
