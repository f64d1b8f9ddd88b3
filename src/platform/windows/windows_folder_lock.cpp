// Folder locks on Windows: a named mutex whose name comes from the folder's final path. It makes
// no file, so none can be left behind, and the system abandons it when its process ends however
// it ends, which the next waiter takes as its turn.
#include <cstdint>
#include <cwchar>
#include <string>

#include "platform/folder_lock.h"
#include "platform/folder_lock_wait.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

// The session's namespace: the runs of one user's session see each other, and no privilege is
// needed to make the name.
constexpr std::wstring_view kMutexNamePrefix = L"Local\\Quillet.FolderLock.";

// One name per folder however its path is spelled: the final path with its letter case folded,
// hashed (FNV-1a) because a mutex name cannot hold backslashes and has a length limit.
std::wstring MutexName(std::wstring finalPath) {
  ::CharUpperBuffW(finalPath.data(), static_cast<DWORD>(finalPath.size()));
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : finalPath) {
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  wchar_t hex[17];
  std::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(hash));
  return std::wstring(kMutexNamePrefix) + hex;
}

DWORD WaitMilliseconds(std::chrono::milliseconds wait) {
  return wait.count() <= 0                                      ? 0
         : wait.count() >= static_cast<long long>(INFINITE - 1) ? INFINITE - 1
                                                                : static_cast<DWORD>(wait.count());
}

}  // namespace

void FolderLock::Release() {
  if (handle_ != kNotHeld) {
    const HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
    handle_ = kNotHeld;
  }
}

FileResult LockFolder(const std::string& folder, std::chrono::milliseconds maxWait,
                      FolderLock& lock, const std::function<void()>& onWait) {
  lock.Release();
  const std::wstring finalPath =
      win32::FinalPathOf(win32::WideFromWindows1252(folder.empty() ? std::string(".") : folder));
  if (finalPath.empty()) {
    return win32::FileFailure(folder, ::GetLastError());
  }
  const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexName(finalPath).c_str());
  if (mutex == nullptr) {
    return win32::FileFailure(folder, ::GetLastError());
  }
  DWORD waited = ::WaitForSingleObject(mutex, 0);
  if (waited == WAIT_TIMEOUT) {
    if (onWait) {
      onWait();
    }
    waited = ::WaitForSingleObject(mutex, WaitMilliseconds(maxWait));
  }
  // WAIT_ABANDONED: the run that held it ended without letting go; the turn is this run's.
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(mutex);
    return waited == WAIT_TIMEOUT ? FolderBusy(folder, maxWait) : win32::FileFailure(folder, error);
  }
  lock.handle_ = reinterpret_cast<std::intptr_t>(mutex);
  return FileResult::Success();
}

}  // namespace quillet::platform
