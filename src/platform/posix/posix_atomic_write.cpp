// Writing a set of files all or nothing: temporary files first, flushed together, renamed into
// place, folders flushed last.
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "platform/files.h"
#include "platform/temporary_files.h"

namespace quillet::platform {

namespace {

// The file that really gets the bytes: the destination itself, or the regular file a symbolic
// link at the destination leads to.
struct Destination {
  std::string Target;  // the path that is replaced
  std::string Folder;  // its folder, where the temporary file goes
  bool Existed = false;
  mode_t Mode = 0;
  uid_t Owner = 0;
  gid_t Group = 0;
};

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind(kPathSeparator);
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? std::string(1, kPathSeparator) : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder.back() == kPathSeparator ? folder + name : folder + kPathSeparator + name;
}

FileResult Resolve(const std::string& path, Destination& destination) {
  if (path.empty()) {
    return FileResult::SystemError(path, ENOENT);
  }
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      return FileResult::SystemError(path, errno);
    }
    destination.Target = path;
    destination.Folder = FolderOf(path);
    return FileResult::Success();
  }
  destination.Target = path;
  if (S_ISLNK(info.st_mode)) {
    // Dotfile managers keep a user's files elsewhere and link them in: the bytes go to the link's
    // final target, in that target's folder, and the link stays a link.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (resolved == nullptr) {
      return FileResult::Refusal(path, "is a symbolic link that leads to no file");
    }
    destination.Target = resolved.get();
    if (::stat(destination.Target.c_str(), &info) != 0) {
      return FileResult::SystemError(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
      return FileResult::Refusal(path, "is a symbolic link to something other than a file");
    }
  } else if (S_ISDIR(info.st_mode)) {
    return FileResult::Refusal(path, "is a folder");
  } else if (!S_ISREG(info.st_mode)) {
    return FileResult::Refusal(path, "is not a regular file");
  }
  destination.Folder = FolderOf(destination.Target);
  destination.Existed = true;
  destination.Mode = info.st_mode & 07777;
  destination.Owner = info.st_uid;
  destination.Group = info.st_gid;
  return FileResult::Success();
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Renames that either swap two names or refuse to replace one, where the file system can.
enum class RenameKind { Exchange, NoReplace };

int RenameInPlace(const std::string& from, const std::string& to, RenameKind kind) {
#ifdef RENAME_EXCHANGE
  const unsigned flags = kind == RenameKind::Exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0) {
    return 0;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
    return -1;
  }
#else
  (void)kind;
#endif
  // A file system without these (FAT, some network ones): a plain rename, which replaces the
  // destination but cannot keep its old bytes for putting back.
  return ::rename(from.c_str(), to.c_str());
}

// One file of the set on its way: where it goes and the temporary file that holds its bytes until
// the rename, and after an exchange the old bytes.
struct Pending {
  const FileToWrite* File;
  Destination Where;
  std::string Temporary;
  int Fd = -1;
  enum class State { Writing, Renamed, Exchanged, Done } Stage = State::Writing;
};

class FileSetWriter {
 public:
  explicit FileSetWriter(std::span<const FileToWrite> files) : files_(files) {}
  FileSetWriter(const FileSetWriter&) = delete;
  FileSetWriter& operator=(const FileSetWriter&) = delete;

  // Whatever did not reach its end is undone: renamed files get their old bytes back, and every
  // temporary file goes.
  ~FileSetWriter() {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
      Undo(*it);
    }
  }

  FileResult Run() {
    if (FileResult resolved = ResolveAll(); !resolved) {
      return resolved;
    }
    for (const std::string& folder : folders_) {
      RemoveStaleTemporaries(folder);
    }
    for (Pending& file : pending_) {
      if (FileResult written = WriteTemporary(file); !written) {
        return written;
      }
    }
    if (FileResult flushed = FlushTemporaries(); !flushed) {
      return flushed;
    }
    for (Pending& file : pending_) {
      if (FileResult renamed = RenameIntoPlace(file); !renamed) {
        return renamed;
      }
    }
    if (FileResult flushed = FlushFolders(); !flushed) {
      return flushed;
    }
    for (Pending& file : pending_) {
      // An exchanged file's temporary name now holds the old bytes.
      if (file.Stage == Pending::State::Exchanged) {
        ::unlink(file.Temporary.c_str());
      }
      file.Stage = Pending::State::Done;
    }
    return FileResult::Success();
  }

 private:
  FileResult ResolveAll() {
    std::set<std::string> targets;
    pending_.reserve(files_.size());
    for (const FileToWrite& file : files_) {
      Pending entry{&file, {}, {}};
      if (FileResult resolved = Resolve(file.Path, entry.Where); !resolved) {
        return resolved;
      }
      if (!targets.insert(entry.Where.Target).second) {
        return FileResult::Refusal(file.Path, "is written twice in one go");
      }
      folders_.insert(entry.Where.Folder);
      pending_.push_back(std::move(entry));
    }
    return FileResult::Success();
  }

  static FileResult WriteTemporary(Pending& file) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts && file.Fd < 0; ++attempt) {
      file.Temporary = Join(file.Where.Folder, NewTemporaryName());
      file.Fd = ::open(file.Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (file.Fd < 0 && errno != EEXIST) {
        // The folder's error (read-only, no space for a name) is the destination's.
        const int error = errno;
        file.Temporary.clear();
        return FileResult::SystemError(file.File->Path, error);
      }
    }
    if (file.Fd < 0) {
      file.Temporary.clear();
      return FileResult::SystemError(file.File->Path, EEXIST);
    }
    // The lock tells a cleaning run in another process namespace that this file is in use.
    ::flock(file.Fd, LOCK_EX | LOCK_NB);
    if (file.Where.Existed) {
      // The replacement keeps the old file's permissions and, where allowed, its owner.
      ::fchmod(file.Fd, file.Where.Mode);
      if (file.Where.Owner != ::geteuid() || file.Where.Group != ::getegid()) {
        [[maybe_unused]] const int ignored = ::fchown(file.Fd, file.Where.Owner, file.Where.Group);
      }
    }
    if (!WriteAll(file.Fd, file.File->Bytes)) {
      return FileResult::SystemError(file.File->Path, errno);
    }
    return FileResult::Success();
  }

  // One flush round trip per file, one after the other, is what makes many small files slow:
  // every file's write-back is started first, so that the flushes that follow mostly find their
  // data already on its way.
  FileResult FlushTemporaries() {
#ifdef SYNC_FILE_RANGE_WRITE
    for (const Pending& file : pending_) {
      ::sync_file_range(file.Fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
#endif
    for (Pending& file : pending_) {
      const bool flushed = ::fsync(file.Fd) == 0;
      const int error = errno;
      const bool closed = ::close(file.Fd) == 0;
      file.Fd = -1;
      if (!flushed || !closed) {
        return FileResult::SystemError(file.File->Path, flushed ? errno : error);
      }
    }
    return FileResult::Success();
  }

  static FileResult RenameIntoPlace(Pending& file) {
    const std::string& target = file.Where.Target;
    if (file.Where.Existed) {
      if (RenameInPlace(file.Temporary, target, RenameKind::Exchange) != 0) {
        return FileResult::SystemError(file.File->Path, errno);
      }
      file.Stage = Pending::State::Exchanged;
      struct stat info {};
      // Without an exchange the temporary name is gone; nothing is left to put back.
      if (::lstat(file.Temporary.c_str(), &info) != 0) {
        file.Stage = Pending::State::Renamed;
        file.Temporary.clear();
      }
      return FileResult::Success();
    }
    if (RenameInPlace(file.Temporary, target, RenameKind::NoReplace) != 0) {
      return FileResult::SystemError(file.File->Path, errno);
    }
    file.Stage = Pending::State::Renamed;
    file.Temporary.clear();
    return FileResult::Success();
  }

  FileResult FlushFolders() {
    for (const std::string& folder : folders_) {
      const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) {
        return FileResult::SystemError(folder, errno);
      }
      // Some file systems cannot flush a folder (EINVAL); their renames are as durable as they get.
      const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
      const int error = errno;
      ::close(fd);
      if (!flushed) {
        return FileResult::SystemError(folder, error);
      }
    }
    return FileResult::Success();
  }

  static void Undo(Pending& file) {
    if (file.Fd >= 0) {
      ::close(file.Fd);
      file.Fd = -1;
    }
    switch (file.Stage) {
      case Pending::State::Exchanged:
        // Swap back: the old bytes return to the destination, the new ones to the temporary.
        RenameInPlace(file.Temporary, file.Where.Target, RenameKind::Exchange);
        break;
      case Pending::State::Renamed:
        if (!file.Where.Existed) {
          ::unlink(file.Where.Target.c_str());
        }
        break;
      case Pending::State::Writing:
      case Pending::State::Done:
        break;
    }
    if (file.Stage != Pending::State::Done && !file.Temporary.empty()) {
      ::unlink(file.Temporary.c_str());
    }
  }

  std::span<const FileToWrite> files_;
  std::vector<Pending> pending_;
  std::set<std::string> folders_;
};

}  // namespace

FileResult WriteFilesAtomically(std::span<const FileToWrite> files) {
  FileSetWriter writer(files);
  return writer.Run();
}

}  // namespace quillet::platform
