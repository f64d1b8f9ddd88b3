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

}  // namespace quillet::platform::qt
