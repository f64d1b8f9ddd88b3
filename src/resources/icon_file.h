#pragma once

#include <span>
#include <string>

#include "resources/program_icon.h"

namespace quillet::resources {

// The images as one Windows icon file (.ico): each a 16-colour bitmap with the palette and a
// transparency mask, the format toolkits and icon tools read everywhere.
std::string EncodeIconFile(std::span<const IconImage> images);

// The program icon's file, made once.
const std::string& ProgramIconFile();

}  // namespace quillet::resources
