// The file system calls of the core on Windows, through the wide API: the core's paths are
// Windows-1252 bytes, and every one of them names exactly the file it spells, whatever code page
// the system runs with.
#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/win32/windows_api.h"
#include "platform/win32/windows_text.h"

namespace quillet::platform {

const char kPathSeparator = '\\';

namespace {

using win32::WideFromWindows1252;

// The attributes of whatever is at path, or none when nothing is there or it cannot be examined.
std::optional<DWORD> AttributesOf(const std::string& path) {
  if (path.empty()) {
    return std::nullopt;
  }
  const DWORD attributes = ::GetFileAttributesW(WideFromWindows1252(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return std::nullopt;
  }
  return attributes;
}

bool IsFolder(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
bool IsLink(DWORD attributes) {
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// An open handle, closed on every way out.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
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

// True when the existing thing at path is a file on a disk: not a folder, a link, or a device
// that answers to a file name (CON, NUL, COM1 ...).
bool IsRegularFileAt(const std::string& path, DWORD attributes) {
  if (IsFolder(attributes) || IsLink(attributes)) {
    return false;
  }
  Handle file(::CreateFileW(WideFromWindows1252(path).c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return file.IsOpen() && ::GetFileType(file.get()) == FILE_TYPE_DISK;
}

// WriteFile takes at most a DWORD's worth at a time.
bool WriteAll(HANDLE file, std::string_view bytes) {
  constexpr std::size_t kMaxChunk = std::size_t{1} << 30;
  while (!bytes.empty()) {
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

std::wstring TemporaryPathFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return WideFromWindows1252(path) + L".tmp-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
         std::to_wstring(counter++);
}

}  // namespace

bool FileExists(const std::string& path) {
  const std::optional<DWORD> attributes = AttributesOf(path);
  return attributes && !IsFolder(*attributes);
}

bool FolderExists(const std::string& path) {
  const std::optional<DWORD> attributes = AttributesOf(path);
  return attributes && IsFolder(*attributes);
}

bool PathExists(const std::string& path) {
  return AttributesOf(path).has_value();
}

bool CreateFolder(const std::string& path) {
  return !path.empty() && ::CreateDirectoryW(WideFromWindows1252(path).c_str(), nullptr) != 0;
}

std::string CurrentDirectory() {
  const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) {
    return {};
  }
  std::wstring folder(needed, L'\0');
  const DWORD length = ::GetCurrentDirectoryW(needed, folder.data());
  if (length == 0 || length >= needed) {
    return {};
  }
  folder.resize(length);
  // A folder whose name has letters outside Windows-1252 cannot be told in the core's bytes.
  return win32::Windows1252FromWide(folder).value_or(std::string());
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) {
    return false;
  }
  const std::optional<DWORD> existing = AttributesOf(path);
  if (existing && !IsRegularFileAt(path, *existing)) {
    return false;  // never swap a folder, device or link for a plain file
  }

  std::wstring temporaryPath;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
    temporaryPath = TemporaryPathFor(path);
    created = ::CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
      return false;
    }
  }
  Handle temporary(created);
  if (!temporary.IsOpen()) {
    return false;
  }
  const bool written =
      WriteAll(temporary.get(), bytes) && ::FlushFileBuffers(temporary.get()) && temporary.Close();
  // The rename replaces the old file in one step and returns only once it is on the disk.
  if (!written || !::MoveFileExW(temporaryPath.c_str(), WideFromWindows1252(path).c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    temporary.Close();
    ::DeleteFileW(temporaryPath.c_str());
    return false;
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const std::optional<DWORD> attributes = AttributesOf(path);
  if (!attributes || IsFolder(*attributes)) {
    return false;
  }
  Handle file(::CreateFileW(WideFromWindows1252(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) {
    return false;
  }
  bytes.clear();
  char buffer[1 << 16];
  for (;;) {
    DWORD read = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
      return false;
    }
    if (read == 0) {
      return true;
    }
    bytes.append(buffer, read);
  }
}

}  // namespace quillet::platform
