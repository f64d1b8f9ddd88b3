#pragma once

// File calls for formats that are read in pieces and grow at their end, as a game's volume files
// do: a file's size, a range of it, the names in a folder, an append that is cut back when it
// fails, and the cut itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace quillet::platform {

// The size of a regular file (a link to one is followed); anything else is refused.
FileResult FileSize(const std::string& path, std::uint64_t& size);

// Reads at most count bytes of a regular file from offset on: fewer where the file ends first,
// none at or past its end.
FileResult ReadFileRange(const std::string& path, std::uint64_t offset, std::size_t count,
                         std::string& bytes);

// The names of the regular files (and links to them) in a folder, in no particular order.
FileResult ListFolderFiles(const std::string& folder, std::vector<std::string>& names);

// Puts bytes at the end of a regular file that is exactly expectedSize bytes long, and flushes
// them to the disk before it returns. A file of another size is refused unwritten (someone else
// changed it since it was read). When createNew is set, the file must not exist yet: it is made,
// and on success the folder is flushed too, so that its name survives a power cut.
//
// On any failure the file is cut back to expectedSize (a new one is removed), so that it holds
// exactly what it held before; the failure says what went wrong with the write, not with the cut.
FileResult AppendToFile(const std::string& path, std::string_view bytes, std::uint64_t expectedSize,
                        bool createNew);

// Cuts a regular file back to its first size bytes and flushes it.
FileResult TruncateFile(const std::string& path, std::uint64_t size);

// Removes a regular file.
FileResult RemoveFile(const std::string& path);

}  // namespace quillet::platform
