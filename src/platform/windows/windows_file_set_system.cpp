// The steps of the file-set writer on Windows: temporary files written through the wide API, then
// moved into place with MoveFileEx, which replaces a file in one step and, with write-through,
// returns only once the new name is on the disk. A second name of the old file (a hard link, so
// nothing is copied) keeps its bytes for putting back.
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/system_file_calls.h"
#include "platform/temporary_files.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

namespace fs = std::filesystem;

using win32::FileFailure;
using win32::FileHandle;
using win32::FinalPathOf;
using win32::InspectPath;
using win32::PathInfo;
using win32::WideFromWindows1252;

constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
// GetFinalPathNameByHandle's prefix for a path of any length on a drive.
constexpr std::wstring_view kLongPathPrefix = L"\\\\?\\";

HANDLE HandleOf(const TemporaryFile& file) {
  return reinterpret_cast<HANDLE>(file.Handle);
}

// Names differ on Windows only in more than letter case and the kind of separator: one key per
// file, for telling that a set names one file twice.
std::string SameFileKey(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  DWORD length =
      ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (length >= full.size()) {
    full.resize(length + 1);
    length =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  full.resize(length == 0 || length >= full.size() ? 0 : length);
  if (full.empty()) {
    full = path;
  }
  for (wchar_t& c : full) {
    if (c == L'/') {
      c = L'\\';
    }
  }
  ::CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  // The UTF-16 units as bytes: a key, never shown.
  return std::string(reinterpret_cast<const char*>(full.data()), full.size() * sizeof(wchar_t));
}

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

std::optional<FileIdentity> IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION details{};
  if (!::GetFileInformationByHandle(file, &details)) {
    return std::nullopt;
  }
  return FileIdentity{
      details.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(details.nFileIndexHigh) << 32) | details.nFileIndexLow};
}

class WindowsFileSetSystem final : public FileSetSystem {
 public:
  std::optional<fs::path> FinalFolderPath(const std::string& folder) override {
    std::wstring final = FinalPathOf(WideFromWindows1252(folder));
    if (final.empty()) {
      return std::nullopt;
    }
    return fs::path(final);
  }

  FileResult Resolve(const std::string& path, const std::vector<fs::path>* linkFolders,
                     Destination& destination) override {
    if (path.empty()) {
      return FileResult::SystemError(path, ENOENT);
    }
    const std::wstring wide = WideFromWindows1252(path);
    const PathInfo info = InspectPath(wide);
    destination.Target = wide;
    if (!info.Exists) {
      // A folder that is not there (yet: a src folder made just before the write) holds no file
      // either; writing into it fails with its own reason, as on POSIX.
      if (info.Error != ERROR_FILE_NOT_FOUND && info.Error != ERROR_PATH_NOT_FOUND) {
        return FileFailure(path, info.Error);
      }
      destination.Folder = FolderOf(destination.Target);
      destination.SameFileKey = SameFileKey(wide);
      return FileResult::Success();
    }
    if (info.IsLink) {
      // The bytes go to the link's final target, in that target's folder; the link stays a link.
      if (!info.Reachable) {
        destination.NotAFile = true;
        return FileResult::Refusal(path, "is a symbolic link that leads to no file");
      }
      if (!info.IsDiskFile) {
        destination.NotAFile = true;
        return FileResult::Refusal(path, "is a symbolic link to something other than a file");
      }
      const std::wstring final = FinalPathOf(wide);
      if (final.empty()) {
        return FileFailure(path, ::GetLastError());
      }
      destination.Target = final;
      if (linkFolders != nullptr && !LiesInAny(destination.Target, *linkFolders)) {
        return FileResult::Refusal(path, "is a symbolic link to " + Shown(destination.Target) +
                                             ", which lies outside " + Listed(*linkFolders));
      }
    } else if (info.IsFolder) {
      destination.NotAFile = true;
      return FileResult::Refusal(path, "is a folder");
    } else if (!info.Reachable) {
      return FileFailure(path, info.Error);
    } else if (!info.IsDiskFile) {
      destination.NotAFile = true;
      return FileResult::Refusal(path, "is not a regular file");
    }
    if (info.IsReadOnly) {
      // Windows refuses to replace it anyway; refused before anything is written.
      return FileResult::SystemError(path, EACCES);
    }
    // A file another program holds open without letting it go (an editor, a virus scanner)
    // cannot be replaced either: found out now, before anything is written.
    FileHandle replaceable(::CreateFileW(
        destination.Target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!replaceable.IsOpen()) {
      return FileFailure(path, ::GetLastError());
    }
    destination.Folder = FolderOf(destination.Target);
    destination.SameFileKey = SameFileKey(destination.Target.native());
    destination.Existed = true;
    return FileResult::Success();
  }

  void RemoveStaleTemporaries(const fs::path& folder) override {
    if (const std::optional<std::string> narrow = SystemPathText(folder)) {
      platform::RemoveStaleTemporaries(*narrow);
    }
  }

  FileResult CreateTemporary(const Destination& /*destination*/, TemporaryFile& file,
                             const std::string& shown) override {
    // No sharing: nobody else reads, writes or removes it while it is being written.
    const HANDLE handle = ::CreateFileW(file.Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      return FileFailure(shown, ::GetLastError());
    }
    file.Handle = reinterpret_cast<SystemHandle>(handle);
    if (const std::optional<FileIdentity> identity = IdentityOf(handle)) {
      file.Identity = *identity;
    }
    return FileResult::Success();
  }

  FileResult Write(const TemporaryFile& file, std::string_view bytes,
                   const std::string& shown) override {
    constexpr std::size_t kMaxChunk = std::size_t{1} << 30;  // WriteFile counts in a DWORD
    while (!bytes.empty()) {
      const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
      DWORD written = 0;
      if (!::WriteFile(HandleOf(file), bytes.data(), chunk, &written, nullptr) || written == 0) {
        return FileFailure(shown, ::GetLastError());
      }
      bytes.remove_prefix(written);
    }
    return FileResult::Success();
  }

  void StartWriteBack(const TemporaryFile& /*file*/) override {}

  FileResult FlushAndClose(TemporaryFile& file, const std::string& shown) override {
    const bool flushed = ::FlushFileBuffers(HandleOf(file)) != 0;
    const DWORD error = ::GetLastError();
    const bool closed = ::CloseHandle(HandleOf(file)) != 0;
    file.Handle = kNoHandle;
    if (!flushed || !closed) {
      return FileFailure(shown, flushed ? ::GetLastError() : error);
    }
    return FileResult::Success();
  }

  void Close(TemporaryFile& file) override {
    if (file.Handle != kNoHandle) {
      ::CloseHandle(HandleOf(file));
      file.Handle = kNoHandle;
    }
  }

  FileResult Replace(const fs::path& temporary, const Destination& destination, fs::path& oldBytes,
                     const std::string& shown) override {
    // A file system without hard links (FAT) gets a plain replacement, as on Linux where the file
    // system cannot swap two names.
    const fs::path backup = destination.Folder / NewTemporaryName();
    const bool kept = ::CreateHardLinkW(backup.c_str(), destination.Target.c_str(), nullptr) != 0;
    if (!::MoveFileExW(temporary.c_str(), destination.Target.c_str(), kReplace)) {
      const DWORD error = ::GetLastError();
      if (kept) {
        ::DeleteFileW(backup.c_str());
      }
      return FileFailure(shown, error);
    }
    if (kept) {
      oldBytes = backup;
    }
    return FileResult::Success();
  }

  FileResult PlaceNew(const fs::path& temporary, const Destination& destination,
                      const std::string& shown) override {
    // Without MOVEFILE_REPLACE_EXISTING: a file that appeared meanwhile is not overwritten.
    if (!::MoveFileExW(temporary.c_str(), destination.Target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      return FileFailure(shown, ::GetLastError());
    }
    return FileResult::Success();
  }

  // MOVEFILE_WRITE_THROUGH made every move durable already.
  FileResult FlushFolder(const fs::path& /*folder*/) override { return FileResult::Success(); }

  std::optional<FileIdentity> IdentityAt(const fs::path& path) override {
    FileHandle file(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.IsOpen()) {
      return std::nullopt;
    }
    return IdentityOf(file.get());
  }

  bool MoveReplacing(const fs::path& from, const fs::path& to) override {
    return ::MoveFileExW(from.c_str(), to.c_str(), kReplace) != 0;
  }

  bool Remove(const fs::path& path) override { return ::DeleteFileW(path.c_str()) != 0; }

 private:
  static bool LiesInAny(const fs::path& target, const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) {
      if (PathLiesIn(target, folder)) {
        return true;
      }
    }
    return false;
  }
  static std::string Shown(const fs::path& path) {
    return SystemPathText(path).value_or(std::string("a path Windows-1252 cannot spell"));
  }
  static std::string Listed(const std::vector<fs::path>& folders) {
    std::string text;
    for (const fs::path& folder : folders) {
      text += (text.empty() ? "" : " and ") + Shown(folder);
    }
    return text;
  }
};

}  // namespace

FileSetSystem& NativeFileSetSystem() {
  static WindowsFileSetSystem system;
  return system;
}

std::optional<std::string> SystemPathText(const fs::path& path) {
  std::wstring_view wide = path.native();
  // Final paths carry the prefix that lifts the length limit; a reader is not shown it.
  if (wide.starts_with(kLongPathPrefix) && wide.size() > kLongPathPrefix.size() + 1 &&
      wide[kLongPathPrefix.size() + 1] == L':') {
    wide.remove_prefix(kLongPathPrefix.size());
  }
  return win32::Windows1252FromWide(wide);
}

void CloseSystemHandle(SystemHandle handle) {
  ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace quillet::platform
