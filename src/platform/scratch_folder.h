#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

namespace quillet::platform {

// Creates a new, empty folder under the system's temporary folder (TMPDIR, else /tmp; on Windows
// the user's temporary folder), named by the prefix and random letters, that only this user may
// enter. path receives it, without a final separator.
FileResult CreateScratchFolder(std::string_view prefix, std::string& path);

// Removes a folder and everything in it; a symbolic link inside is removed, never followed. Ok
// when the folder is gone afterwards, also when it was gone before.
FileResult RemoveFolderTree(const std::string& path);

}  // namespace quillet::platform
