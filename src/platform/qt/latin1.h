#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quillet::platform::qt {

// Text crosses between Qt and the core as Latin-1: one byte per character, so a limit counted in
// characters on screen is the same count of bytes in the core.
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);

// File-system paths keep the file system's own bytes instead.
QString PathToQt(std::string_view path);
std::string PathFromQt(const QString& path);

// Text that may hold a path among the core's words (a box about a file, a caption with a room
// file's name): shown as the file system names it (UTF-8) when its bytes are UTF-8 with some
// letter past ASCII, else as Latin-1 like all other text. The texts of the program itself are
// plain ASCII, and Latin-1 text the user typed is almost never valid UTF-8 as well.
QString ShownText(std::string_view text);

}  // namespace quillet::platform::qt
