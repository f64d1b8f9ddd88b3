// The file system calls of the core on Windows, through the wide API: the core's paths are
// Windows-1252 bytes, and every one of them names exactly the file it spells, whatever code page
// the system runs with.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/system_file_calls.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

// Turns the core's byte paths into wide ones, asks Windows about them, and reports a failure as a
// FileResult that carries either an errno value or words. InspectPath gathers the facts about a
// path; the yes-or-no queries read them directly, while OpenFileForReading passes them through
// RefuseUnlessRegular before it opens anything. FileFailure translates the codes from
// GetLastError, which must be fetched before another system call replaces them.
const char kPathSeparator = '\\';

namespace win32 {

namespace {

// The system's own words for an error, without the line end it adds.
std::string SystemText(DWORD error) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system makes the buffer itself, so the pointer's address is passed
  // and LocalFree must release it. IGNORE_INSERTS leaves placeholders such as %1 alone, since
  // there are no arguments to fill them.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
  ::LocalFree(buffer);
  // "Access is denied." plus its line end becomes "Access is denied".
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' ||
                           text.back() == L'.')) {
    text.pop_back();
  }
  std::optional<std::string> narrow = Windows1252FromWide(text);
  // Without a message, or with one Windows-1252 cannot hold, the number has to do: "failed with
  // Windows error 1234".
  if (!narrow || narrow->empty()) {
    return "failed with Windows error " + std::to_string(error);
  }
  return *narrow;
}

}  // namespace

FileResult FileFailure(std::string path, DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return FileResult::SystemError(std::move(path), ENOENT);
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return FileResult::SystemError(std::move(path), EACCES);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileResult::SystemError(std::move(path), EEXIST);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileResult::SystemError(std::move(path), ENOSPC);
    case ERROR_FILENAME_EXCED_RANGE:
      return FileResult::SystemError(std::move(path), ENAMETOOLONG);
    case ERROR_DIRECTORY:
      return FileResult::SystemError(std::move(path), ENOTDIR);
    // Kept apart from EACCES, so that a file in use does not read as one the user has no right to.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return FileResult::Refusal(std::move(path), "is open in another program");
    case ERROR_INVALID_NAME:
      return FileResult::Refusal(std::move(path), "is not a name Windows allows for a file");
    default:
      return FileResult::Refusal(std::move(path), SystemText(error));
  }
}

// Looks twice: the attributes describe the path itself, the opened handle what it leads to. A link
// whose target is gone therefore has Exists and IsLink set but not Reachable, and Error tells why
// the target did not open.
PathInfo InspectPath(const std::wstring& path) {
  PathInfo info;
  if (path.empty()) {
    info.Error = ERROR_PATH_NOT_FOUND;
    return info;
  }
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    info.Error = ::GetLastError();
    return info;
  }
  info.Exists = true;
  info.IsLink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  // Opened without any access right and with backup semantics, so that folders open too and a
  // link is followed to what it leads to.
  FileHandle target(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!target.IsOpen()) {
    info.Error = ::GetLastError();
    return info;
  }
  info.Reachable = true;
  BY_HANDLE_FILE_INFORMATION details{};
  // Something that opens but is not on a disk, such as a device, stays Reachable while being
  // neither folder nor disk file; RefuseUnlessRegular relies on that combination.
  if (::GetFileType(target.get()) == FILE_TYPE_DISK &&
      ::GetFileInformationByHandle(target.get(), &details)) {
    info.IsFolder = (details.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    info.IsDiskFile = !info.IsFolder;
    info.IsReadOnly = (details.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  }
  return info;
}

// An empty result means that the path could not be opened or its final name not be told.
std::wstring FinalPathOf(const std::wstring& path) {
  FileHandle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.IsOpen()) {
    return {};
  }
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(
        file.get(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (length == 0) {
      return {};
    }
    // On success the length excludes the terminator, so it is below the buffer size; otherwise it
    // is the size needed. A 300-letter path does not fit the first 260 places, the buffer grows,
    // and the next round returns 300.
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length + 1);
  }
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) {
    // "C:name" lies in drive C's current folder.
    return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L".";
  }
  // The root keeps its separator: "C:\", "\".
  if (separator == 0 || (separator == 2 && path[1] == L':')) {
    // For "C:\name" the separator is at 2 and "C:\" is returned; a bare "C:" would mean the
    // drive's current folder instead.
    return path.substr(0, separator + 1);
  }
  return path.substr(0, separator);
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  // No separator is put after "C:", because "C:\name" would lie in the root and not in the drive's
  // current folder. An empty folder gives the name alone.
  if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/' ||
      (folder.size() == 2 && folder[1] == L':')) {
    return folder + name;
  }
  return folder + L'\\' + name;
}

FileResult RefuseUnlessRegular(const std::string& path, const PathInfo& info) {
  // Must come first: the folder and disk file flags are filled in only once the target has opened.
  if (!info.Reachable) {
    return FileFailure(path, info.Error);
  }
  if (info.IsFolder) {
    return FileResult::Refusal(path, "is a folder");
  }
  if (!info.IsDiskFile) {
    return FileResult::Refusal(path, "is not a regular file");
  }
  return FileResult::Success();
}

}  // namespace win32

using win32::FileFailure;
using win32::FileHandle;
using win32::InspectPath;
using win32::PathInfo;
using win32::WideFromWindows1252;

// Follows links, so a link with a missing target gives false here although PathExists gives true.
// A device counts as a file.
bool FileExists(const std::string& path) {
  const PathInfo info = InspectPath(WideFromWindows1252(path));
  return info.Reachable && !info.IsFolder;
}

bool FolderExists(const std::string& path) {
  return InspectPath(WideFromWindows1252(path)).IsFolder;
}

bool PathExists(const std::string& path) {
  return InspectPath(WideFromWindows1252(path)).Exists;
}

FileResult CreateFolder(const std::string& path) {
  if (path.empty()) {
    return FileResult::SystemError(path, ENOENT);
  }
  // A folder that is already there is a failure too, reported as EEXIST.
  if (!::CreateDirectoryW(WideFromWindows1252(path).c_str(), nullptr)) {
    return FileFailure(path, ::GetLastError());
  }
  return FileResult::Success();
}

bool RemoveEmptyFolder(const std::string& path) {
  return !path.empty() && ::RemoveDirectoryW(WideFromWindows1252(path).c_str()) != 0;
}

std::string CurrentDirectory() {
  // Asked with no room, the call returns the size with the terminator, then the length without it:
  // 8 and 7 for "C:\work". A second result of 8 or more means the current folder changed to a
  // longer one in between.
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

// The user's TEMP folder, as the system names it.
std::string TemporaryFolder() {
  std::wstring folder(MAX_PATH + 1, L'\0');
  const DWORD length = ::GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  if (length == 0 || length > folder.size()) {
    return {};
  }
  folder.resize(length);
  // A folder whose name has letters outside Windows-1252 cannot be told in the core's bytes.
  return win32::Windows1252FromWide(folder).value_or(std::string());
}

FileResult OpenFileForReading(const std::string& path, ReadingFile& file, std::uint64_t& size) {
  const std::wstring widePath = WideFromWindows1252(path);
  // Checked before opening, so that a folder is refused as "is a folder" and not with the access
  // error CreateFileW would give.
  if (FileResult regular = win32::RefuseUnlessRegular(path, InspectPath(widePath)); !regular) {
    return regular;
  }
  // Sharing everything lets other programs write, rename or delete the file while it is being
  // read.
  const HANDLE handle = ::CreateFileW(widePath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return FileFailure(path, ::GetLastError());
  }
  // From here the caller's ReadingFile holds the handle, so a failed size query returns without
  // closing it.
  file.Reset(reinterpret_cast<SystemHandle>(handle));
  LARGE_INTEGER length{};
  if (!::GetFileSizeEx(handle, &length)) {
    return FileFailure(path, ::GetLastError());
  }
  size = static_cast<std::uint64_t>(length.QuadPart);
  return FileResult::Success();
}

// One call may deliver less than the room: 3 GiB asked for gives at most 1 GiB. Success with got
// at 0, when there was room, means the end of the file.
FileResult ReadFromFile(const ReadingFile& file, const std::string& path, char* into,
                        std::size_t room, std::size_t& got) {
  constexpr std::size_t kMaxChunk = std::size_t{1} << 30;  // ReadFile counts in a DWORD
  DWORD read = 0;
  if (!::ReadFile(reinterpret_cast<HANDLE>(file.Handle()), into,
                  static_cast<DWORD>(std::min(room, kMaxChunk)), &read, nullptr)) {
    return FileFailure(path, ::GetLastError());
  }
  got = read;
  return FileResult::Success();
}

}  // namespace quillet::platform
