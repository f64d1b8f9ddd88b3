// Scratch folders on POSIX systems: mkdtemp, and std::filesystem to remove them.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/child_process.h"
#include "platform/scratch_folder.h"

namespace quillet::platform {

FileResult CreateScratchFolder(std::string_view prefix, std::string& path) {
  std::string base = EnvironmentValue("TMPDIR").value_or("");
  if (base.empty()) {
    base = "/tmp";
  }
  while (base.size() > 1 && base.back() == '/') {
    base.pop_back();
  }
  std::string pattern = base + "/" + std::string(prefix) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder with mode 0700, under a name no other process can have taken.
  if (::mkdtemp(name.data()) == nullptr) {
    return FileResult::SystemError(pattern, errno);
  }
  path.assign(name.data());
  return FileResult::Success();
}

FileResult RemoveFolderTree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(path, error);
  if (error) {
    return FileResult::SystemError(path, error.value());
  }
  return FileResult::Success();
}

}  // namespace quillet::platform
