// Temporary files on Windows: the process id, and tidying up after runs that were killed.
#include <optional>
#include <string>

#include "platform/temporary_files.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

// True only when the process is known to have ended: one that cannot be asked (another user's)
// may still run.
bool ProcessIsGone(long pid) {
  const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) {
    return ::GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
  }
  const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  ::CloseHandle(process);
  return ended;
}

}  // namespace

long CurrentProcessId() {
  return static_cast<long>(::GetCurrentProcessId());
}

void RemoveStaleTemporaries(const std::string& folder) {
  const std::wstring wideFolder = win32::WideFromWindows1252(folder);
  const std::wstring pattern =
      win32::JoinPath(wideFolder, win32::WideFromWindows1252(std::string(kTemporaryPrefix) + "*" +
                                                             std::string(kTemporarySuffix)));
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return;
  }
  const long self = CurrentProcessId();
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
      continue;
    }
    const std::optional<std::string> name = win32::Windows1252FromWide(found.cFileName);
    if (!name) {
      continue;
    }
    const long owner = TemporaryOwner(*name);
    if (owner == 0 || owner == self || !ProcessIsGone(owner)) {
      continue;
    }
    // A writer keeps its temporary file open without sharing it for deletion, so a file still in
    // use (by a process whose number came round again) refuses to go.
    ::DeleteFileW(win32::JoinPath(wideFolder, found.cFileName).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

}  // namespace quillet::platform
