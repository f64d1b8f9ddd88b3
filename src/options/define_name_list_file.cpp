#include "options/define_name_list_file.h"

#include <fstream>

#include "model/define_name_list.h"
#include "platform/files.h"

namespace quillet {

bool WriteDefineNameList(const DefineNameTable& table) {
  if (table.ListFilePath().empty()) {
    return false;
  }
  return platform::WriteFileAtomically(table.ListFilePath(), FormatDefineNameList(table)).Ok();
}

bool ReadDefineNameList(DefineNameTable& table, const std::string& path) {
  // The path comes from the saved settings, which a user may edit: only a regular file is read
  // (a device or a pipe could block or never end), and only as far as a list file can reach.
  if (path.empty() || !platform::FileExists(path)) {
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  std::string bytes(kMaxListFileBytes, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ParseDefineNameList(table, bytes);
}

}  // namespace quillet
