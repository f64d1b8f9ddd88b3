#pragma once

#include <string>
#include <string_view>

namespace quillet::platform {

// The separator between folders of a path on this system ('/', on Windows '\\'); a game folder
// always ends with it.
extern const char kPathSeparator;

// Existence probes. A path that cannot be examined counts as absent.
bool FileExists(const std::string& path);    // a regular file (or a link to one) exists there
bool FolderExists(const std::string& path);  // a folder exists there
bool PathExists(const std::string& path);    // anything exists there

// Creates one folder (its parent must exist). False when it cannot be created.
bool CreateFolder(const std::string& path);

// The process's current directory, or empty when it cannot be told.
std::string CurrentDirectory();

// Replaces the file at path with exactly these bytes, or leaves whatever was there untouched:
// the bytes go to a new file in the same folder, are flushed to the disk, and only then renamed
// over the old file. False when any step fails (the temporary file is removed again); a path that
// names something other than a regular file (a folder, a device) is refused.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

}  // namespace quillet::platform
