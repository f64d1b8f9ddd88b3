#include "options/define_name_list_file.h"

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
  std::string bytes;
  if (!platform::ReadFileStart(path, kMaxListFileBytes, bytes)) {
    return false;
  }
  return ParseDefineNameList(table, bytes);
}

}  // namespace quillet
