#pragma once

#include <string>

#include "platform/files.h"
#include "platform/windows/windows_api.h"

namespace quillet::platform::win32 {

// A failed Windows file call as the core reports it. The common errors read as on every other
// system ("No such file or directory", "Permission denied", "No space left on device"); the rest
// in the system's own words.
FileResult FileFailure(std::string path, DWORD error);

// An open handle, closed on every way out.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) {
    other.handle_ = INVALID_HANDLE_VALUE;
  }
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = other.handle_;
      other.handle_ = INVALID_HANDLE_VALUE;
    }
    return *this;
  }
  ~FileHandle() { Close(); }

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // False when the close failed (the last buffered bytes may not have been written).
  bool Close() {
    if (!IsOpen()) {
      return true;
    }
    const BOOL closed = ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != 0;
  }

 private:
  HANDLE handle_;
};

// What is at a path, following a symbolic link to what it leads to.
struct PathInfo {
  bool Exists = false;     // something answers to the path (a dangling link included)
  bool IsLink = false;     // the path itself is a symbolic link or another reparse point
  bool Reachable = false;  // what the path leads to could be opened
  bool IsFolder = false;
  bool IsDiskFile = false;      // a file on a disk, not a device that answers to a name (NUL, COM1)
  bool IsReadOnly = false;      // the file's read-only attribute is set
  DWORD Error = ERROR_SUCCESS;  // why nothing could be found, or why the link led nowhere
};
PathInfo InspectPath(const std::wstring& path);
// Success when info is of a regular file on a disk; else what the path is ("is a folder") or why
// it could not be reached, in the words every file call uses.
FileResult RefuseUnlessRegular(const std::string& path, const PathInfo& info);

// The final path of what path names: links resolved, spelled as the system spells it, with the
// prefix that lifts the length limit. Empty when it cannot be told (GetLastError says why).
std::wstring FinalPathOf(const std::wstring& path);

// The path of the folder that holds path ("." for a bare name); '/' counts as a separator too.
std::wstring FolderOf(const std::wstring& path);
// The folder and a name in it, with one separator between.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

}  // namespace quillet::platform::win32
