// Scratch folders on Windows: below the user's temporary folder, removed with std::filesystem.
#include <filesystem>
#include <system_error>

#include "platform/scratch_folder.h"
#include "platform/temporary_files.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

// Names are random; a clash with an existing folder only makes the next try.
constexpr int kCreateTries = 100;

}  // namespace

// Creating the folder is itself the test for a free name, so two runs cannot both get the same
// one. The path is written only on success.
FileResult CreateScratchFolder(std::string_view prefix, std::string& path) {
  wchar_t base[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
  // A result above MAX_PATH is refused, as it can be the size needed instead of a length written.
  if (length == 0 || length > MAX_PATH) {
    return FileResult::Refusal("the temporary folder", "cannot be told");
  }
  const std::optional<std::string> folder = win32::Windows1252FromWide(std::wstring(base, length));
  if (!folder) {
    return FileResult::Refusal("the temporary folder", "has a name Windows-1252 cannot hold");
  }
  for (int attempt = 0; attempt < kCreateTries; ++attempt) {
    std::string name = NewTemporaryName();
    name.resize(name.size() - kTemporarySuffix.size());  // a folder, not a temporary file
    // The suffix was cut above and the temporary prefix is skipped here, leaving the middle of the
    // name. GetTempPathW ends its folder with a backslash, so none is added.
    const std::string candidate =
        *folder + std::string(prefix) + name.substr(kTemporaryPrefix.size());
    if (::CreateDirectoryW(win32::WideFromWindows1252(candidate).c_str(), nullptr) != 0) {
      path = candidate;
      return FileResult::Success();
    }
    const DWORD error = ::GetLastError();
    // Only a name clash is worth another try; a missing or write-protected temporary folder would
    // fail the same way each time.
    if (error != ERROR_ALREADY_EXISTS) {
      return win32::FileFailure(candidate, error);
    }
  }
  return FileResult::Refusal(*folder, "no new folder could be made there");
}

// A path that does not exist counts as success, since remove_all reports no error for it.
FileResult RemoveFolderTree(const std::string& path) {
  std::error_code error;
  std::filesystem::remove_all(std::filesystem::path(win32::WideFromWindows1252(path)), error);
  if (error) {
    return FileResult::Refusal(path, error.message());
  }
  return FileResult::Success();
}

}  // namespace quillet::platform
