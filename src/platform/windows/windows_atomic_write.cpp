// Writing a set of files all or nothing on Windows: temporary files first, flushed, then moved
// into place with MoveFileEx, which replaces a file in one step and, with write-through, returns
// only once the new name is on the disk.
#include <cerrno>
#include <set>
#include <vector>

#include "platform/files.h"
#include "platform/temporary_files.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_file_errors.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

using win32::FileFailure;
using win32::FileHandle;
using win32::FolderOf;
using win32::InspectPath;
using win32::JoinPath;
using win32::PathInfo;
using win32::WideFromWindows1252;

constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

// The file that really gets the bytes: the destination itself, or the file a symbolic link at the
// destination leads to.
struct Destination {
  std::wstring Target;  // the path that is replaced
  std::wstring Folder;  // its folder, where the temporary file goes
  bool Existed = false;
};

// The path of the file an open handle stands for, links resolved.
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
    if (length < final.size()) {
      final.resize(length);
      return final;
    }
    final.resize(length + 1);
  }
}

// Names differ on Windows only in more than letter case and the kind of separator: one key per
// file, for telling that a set names one file twice.
std::wstring SameFileKey(const std::wstring& path) {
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
  return full;
}

FileResult Resolve(const std::string& path, Destination& destination) {
  if (path.empty()) {
    return FileResult::SystemError(path, ENOENT);
  }
  const std::wstring wide = WideFromWindows1252(path);
  const PathInfo info = InspectPath(wide);
  destination.Target = wide;
  if (!info.Exists) {
    if (info.Error != ERROR_FILE_NOT_FOUND) {
      return FileFailure(path, info.Error);
    }
    destination.Folder = FolderOf(wide);
    return FileResult::Success();
  }
  if (info.IsLink) {
    // The bytes go to the link's final target, in that target's folder; the link stays a link.
    if (!info.Reachable) {
      return FileResult::Refusal(path, "is a symbolic link that leads to no file");
    }
    if (!info.IsDiskFile) {
      return FileResult::Refusal(path, "is a symbolic link to something other than a file");
    }
    destination.Target = FinalPathOf(wide);
    if (destination.Target.empty()) {
      return FileFailure(path, ::GetLastError());
    }
  } else if (info.IsFolder) {
    return FileResult::Refusal(path, "is a folder");
  } else if (!info.Reachable) {
    return FileFailure(path, info.Error);
  } else if (!info.IsDiskFile) {
    return FileResult::Refusal(path, "is not a regular file");
  }
  if (info.IsReadOnly) {
    // Windows refuses to replace it anyway; refused before anything is written.
    return FileResult::SystemError(path, EACCES);
  }
  // A file another program holds open without letting it go (an editor, a virus scanner) cannot
  // be replaced either: found out now, before anything is written.
  FileHandle replaceable(::CreateFileW(
      destination.Target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!replaceable.IsOpen()) {
    return FileFailure(path, ::GetLastError());
  }
  destination.Folder = FolderOf(destination.Target);
  destination.Existed = true;
  return FileResult::Success();
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  constexpr std::size_t kMaxChunk = std::size_t{1} << 30;  // WriteFile counts in a DWORD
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

// One file of the set on its way: where it goes, the temporary file that holds its new bytes
// until the move, and once it replaced an old file, a second name of the old file's bytes for
// putting them back.
struct Pending {
  const FileToWrite* File;
  Destination Where;
  std::wstring Temporary;
  FileHandle Handle;
  std::wstring OldBytes;
  enum class State { Writing, Moved, Replaced, Done } Stage = State::Writing;
};

class FileSetWriter {
 public:
  explicit FileSetWriter(std::span<const FileToWrite> files) : files_(files) {}
  FileSetWriter(const FileSetWriter&) = delete;
  FileSetWriter& operator=(const FileSetWriter&) = delete;

  // Whatever did not reach its end is undone: replaced files get their old bytes back, new files
  // go again, and so does every temporary file.
  ~FileSetWriter() {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
      Undo(*it);
    }
  }

  FileResult Run() {
    if (FileResult resolved = ResolveAll(); !resolved) {
      return resolved;
    }
    for (const std::wstring& folder : folders_) {
      if (const std::optional<std::string> narrow = win32::Windows1252FromWide(folder)) {
        RemoveStaleTemporaries(*narrow);
      }
    }
    for (Pending& file : pending_) {
      if (FileResult written = WriteTemporary(file); !written) {
        return written;
      }
    }
    // Every file's bytes on the disk before the first name changes.
    for (Pending& file : pending_) {
      const bool flushed = ::FlushFileBuffers(file.Handle.get()) != 0;
      const DWORD error = ::GetLastError();
      const bool closed = file.Handle.Close();
      if (!flushed || !closed) {
        return FileFailure(file.File->Path, flushed ? ::GetLastError() : error);
      }
    }
    for (Pending& file : pending_) {
      if (FileResult moved = MoveIntoPlace(file); !moved) {
        return moved;
      }
    }
    for (Pending& file : pending_) {
      if (!file.OldBytes.empty()) {
        ::DeleteFileW(file.OldBytes.c_str());
      }
      file.Stage = Pending::State::Done;
    }
    return FileResult::Success();
  }

 private:
  FileResult ResolveAll() {
    std::set<std::wstring> targets;
    pending_.reserve(files_.size());
    for (const FileToWrite& file : files_) {
      Pending entry{&file, {}, {}, FileHandle(), {}};
      if (FileResult resolved = Resolve(file.Path, entry.Where); !resolved) {
        return resolved;
      }
      if (!targets.insert(SameFileKey(entry.Where.Target)).second) {
        return FileResult::Refusal(file.Path, "is written twice in one go");
      }
      folders_.insert(entry.Where.Folder);
      pending_.push_back(std::move(entry));
    }
    return FileResult::Success();
  }

  static FileResult WriteTemporary(Pending& file) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts && !file.Handle.IsOpen(); ++attempt) {
      file.Temporary = JoinPath(file.Where.Folder, WideFromWindows1252(NewTemporaryName()));
      // No sharing: nobody else reads, writes or removes it while it is being written.
      file.Handle = FileHandle(::CreateFileW(file.Temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file.Handle.IsOpen()) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
          // The folder's error (read-only, missing, full) is the destination's.
          file.Temporary.clear();
          return FileFailure(file.File->Path, error);
        }
      }
    }
    if (!file.Handle.IsOpen()) {
      file.Temporary.clear();
      return FileResult::SystemError(file.File->Path, EEXIST);
    }
    if (!WriteAll(file.Handle.get(), file.File->Bytes)) {
      return FileFailure(file.File->Path, ::GetLastError());
    }
    return FileResult::Success();
  }

  static FileResult MoveIntoPlace(Pending& file) {
    const std::wstring& target = file.Where.Target;
    if (file.Where.Existed) {
      // A second name for the old bytes (a hard link: nothing is copied) keeps them for putting
      // back. A file system without hard links (FAT) gets a plain replacement, as on Linux
      // where the file system cannot swap two names.
      const std::wstring oldBytes =
          JoinPath(file.Where.Folder, WideFromWindows1252(NewTemporaryName()));
      if (::CreateHardLinkW(oldBytes.c_str(), target.c_str(), nullptr)) {
        file.OldBytes = oldBytes;
      }
      if (!::MoveFileExW(file.Temporary.c_str(), target.c_str(), kReplace)) {
        const DWORD error = ::GetLastError();
        if (!file.OldBytes.empty()) {
          ::DeleteFileW(file.OldBytes.c_str());
          file.OldBytes.clear();
        }
        return FileFailure(file.File->Path, error);
      }
      file.Stage = Pending::State::Replaced;
      file.Temporary.clear();
      return FileResult::Success();
    }
    // Without MOVEFILE_REPLACE_EXISTING: a file that appeared meanwhile is not overwritten.
    if (!::MoveFileExW(file.Temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      return FileFailure(file.File->Path, ::GetLastError());
    }
    file.Stage = Pending::State::Moved;
    file.Temporary.clear();
    return FileResult::Success();
  }

  static void Undo(Pending& file) {
    file.Handle.Close();
    switch (file.Stage) {
      case Pending::State::Replaced:
        if (!file.OldBytes.empty() &&
            ::MoveFileExW(file.OldBytes.c_str(), file.Where.Target.c_str(), kReplace)) {
          file.OldBytes.clear();
        }
        break;
      case Pending::State::Moved:
        ::DeleteFileW(file.Where.Target.c_str());
        break;
      case Pending::State::Writing:
      case Pending::State::Done:
        break;
    }
    if (file.Stage != Pending::State::Done && !file.Temporary.empty()) {
      ::DeleteFileW(file.Temporary.c_str());
    }
  }

  std::span<const FileToWrite> files_;
  std::vector<Pending> pending_;
  std::set<std::wstring> folders_;
};

}  // namespace

FileResult WriteFilesAtomically(std::span<const FileToWrite> files) {
  FileSetWriter writer(files);
  return writer.Run();
}

}  // namespace quillet::platform
