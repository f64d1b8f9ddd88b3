// The steps of the file-set writer on POSIX systems: exchange renames where the file system has
// them, descriptors flushed with fsync, folders flushed after the renames.
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/system_file_calls.h"
#include "platform/temporary_files.h"

namespace quillet::platform {

namespace {

namespace fs = std::filesystem;

// Who this process is, read once: the same for every file of every set.
struct ProcessCredentials {
  uid_t User = ::geteuid();
  gid_t Group = ::getegid();
  std::vector<gid_t> Groups = SupplementaryGroups();

  static std::vector<gid_t> SupplementaryGroups() {
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count > 0 && ::getgroups(count, groups.data()) != count) {
      groups.clear();
    }
    return groups;
  }
  bool InGroup(gid_t group) const {
    return group == Group || std::find(Groups.begin(), Groups.end(), group) != Groups.end();
  }
};

const ProcessCredentials& Credentials() {
  static const ProcessCredentials credentials;
  return credentials;
}

// Whether the file's mode lets this process write it, judged by the owner, group and other bits
// alone. Root passes any permission check, and a replacing rename needs only the folder's
// permission, so neither says what the user meant by taking a file's write permission away:
// the mode does, for root as for anyone (as Windows' read-only attribute binds administrators).
bool ModeAllowsWriting(const struct stat& info) {
  const ProcessCredentials& self = Credentials();
  if (info.st_uid == self.User) {
    return (info.st_mode & S_IWUSR) != 0;
  }
  if (self.InGroup(info.st_gid)) {
    return (info.st_mode & S_IWGRP) != 0;
  }
  return (info.st_mode & S_IWOTH) != 0;
}

fs::path FolderOf(const fs::path& path) {
  fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

std::string KeyOf(const struct stat& info) {
  return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

std::optional<fs::path> RealPath(const std::string& path) {
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                       &std::free);
  if (resolved == nullptr) {
    return std::nullopt;
  }
  return fs::path(resolved.get());
}

// Renames that either swap two names or refuse to replace one, where the file system can.
enum class RenameKind { Exchange, NoReplace };
enum class RenameDone { Failed, AsAsked, Plain };

RenameDone RenameInPlace(const fs::path& from, const fs::path& to, RenameKind kind) {
#ifdef RENAME_EXCHANGE
  const unsigned flags = kind == RenameKind::Exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0) {
    return RenameDone::AsAsked;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
    return RenameDone::Failed;
  }
#else
  (void)kind;
#endif
  // A file system without these (FAT, some network ones): a plain rename, which replaces the
  // destination but cannot keep its old bytes for putting back.
  return ::rename(from.c_str(), to.c_str()) == 0 ? RenameDone::Plain : RenameDone::Failed;
}

int Descriptor(const TemporaryFile& file) {
  return static_cast<int>(file.Handle);
}

class PosixFileSetSystem final : public FileSetSystem {
 public:
  // Each step works on its own file's descriptor and names, or its own folder; the credentials are
  // read once, safely.
  bool StepsMayRunTogether() const override { return true; }

  std::optional<fs::path> FinalFolderPath(const std::string& folder) override {
    return RealPath(folder);
  }

  FileResult Resolve(const std::string& path, const std::vector<fs::path>* linkFolders,
                     Destination& destination) override {
    if (path.empty()) {
      return FileResult::SystemError(path, ENOENT);
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        return FileResult::SystemError(path, errno);
      }
      destination.Target = path;
      destination.Folder = FolderOf(destination.Target);
      destination.SameFileKey = "new " + path;
      return FileResult::Success();
    }
    destination.Target = path;
    if (S_ISLNK(info.st_mode)) {
      if (FileResult followed = FollowLink(path, linkFolders, destination, info); !followed) {
        return followed;
      }
    } else if (S_ISDIR(info.st_mode)) {
      destination.NotAFile = true;
      return FileResult::Refusal(path, "is a folder");
    } else if (!S_ISREG(info.st_mode)) {
      destination.NotAFile = true;
      return FileResult::Refusal(path, "is not a regular file");
    }
    if (!ModeAllowsWriting(info)) {
      return FileResult::SystemError(path, EACCES);
    }
    destination.Folder = FolderOf(destination.Target);
    destination.SameFileKey = KeyOf(info);
    destination.Existed = true;
    destination.Mode = info.st_mode & 07777;
    destination.Owner = info.st_uid;
    destination.Group = info.st_gid;
    return FileResult::Success();
  }

  void RemoveStaleTemporaries(const fs::path& folder) override {
    platform::RemoveStaleTemporaries(folder.string());
  }

  FileResult CreateTemporary(const Destination& destination, TemporaryFile& file,
                             const std::string& shown) override {
    const int fd = ::open(file.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      return FileResult::SystemError(shown, errno);
    }
    file.Handle = fd;
    // The lock tells a cleaning run in another process namespace that this file is in use.
    ::flock(fd, LOCK_EX | LOCK_NB);
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
      return FileResult::SystemError(shown, errno);
    }
    file.Identity = {static_cast<std::uint64_t>(made.st_dev),
                     static_cast<std::uint64_t>(made.st_ino)};
    if (destination.Existed) {
      // The replacement keeps the old file's permissions and, where allowed, its owner: changed
      // only where what open gave differs.
      if ((made.st_mode & 07777) != destination.Mode) {
        ::fchmod(fd, static_cast<mode_t>(destination.Mode));
      }
      if (made.st_uid != static_cast<uid_t>(destination.Owner) ||
          made.st_gid != static_cast<gid_t>(destination.Group)) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(destination.Owner),
                                                      static_cast<gid_t>(destination.Group));
      }
    }
    return FileResult::Success();
  }

  FileResult Write(const TemporaryFile& file, std::string_view bytes,
                   const std::string& shown) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(Descriptor(file), bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) {
          continue;
        }
        return FileResult::SystemError(shown, errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return FileResult::Success();
  }

  void StartWriteBack(const TemporaryFile& file) override {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(Descriptor(file), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)file;
#endif
  }

  FileResult FlushAndClose(TemporaryFile& file, const std::string& shown) override {
    const bool flushed = ::fsync(Descriptor(file)) == 0;
    const int error = errno;
    const bool closed = ::close(Descriptor(file)) == 0;
    file.Handle = kNoHandle;
    if (!flushed || !closed) {
      return FileResult::SystemError(shown, flushed ? errno : error);
    }
    return FileResult::Success();
  }

  void Close(TemporaryFile& file) override {
    if (file.Handle != kNoHandle) {
      ::close(Descriptor(file));
      file.Handle = kNoHandle;
    }
  }

  FileResult Replace(const fs::path& temporary, const Destination& destination, fs::path& oldBytes,
                     const std::string& shown) override {
    switch (RenameInPlace(temporary, destination.Target, RenameKind::Exchange)) {
      case RenameDone::Failed:
        return FileResult::SystemError(shown, errno);
      case RenameDone::AsAsked:
        oldBytes = temporary;  // swapped: the temporary name holds the old bytes now
        break;
      case RenameDone::Plain:
        break;
    }
    return FileResult::Success();
  }

  FileResult PlaceNew(const fs::path& temporary, const Destination& destination,
                      const std::string& shown) override {
    if (RenameInPlace(temporary, destination.Target, RenameKind::NoReplace) == RenameDone::Failed) {
      return FileResult::SystemError(shown, errno);
    }
    return FileResult::Success();
  }

  FileResult FlushFolder(const fs::path& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      return FileResult::SystemError(folder.string(), errno);
    }
    // Some file systems cannot flush a folder (EINVAL); their renames are as durable as they get.
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    if (!flushed) {
      return FileResult::SystemError(folder.string(), error);
    }
    return FileResult::Success();
  }

  std::optional<FileIdentity> IdentityAt(const fs::path& path) override {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino)};
  }

  bool MoveReplacing(const fs::path& from, const fs::path& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool Remove(const fs::path& path) override {
    return ::unlink(path.c_str()) == 0;
  }

 private:
  // Dotfile managers keep a user's files elsewhere and link them in: the bytes go to the link's
  // final target, in that target's folder, and the link stays a link. info receives the target's
  // status.
  static FileResult FollowLink(const std::string& path, const std::vector<fs::path>* linkFolders,
                               Destination& destination, struct stat& info) {
    std::optional<fs::path> target = RealPath(path);
    if (!target) {
      destination.NotAFile = true;
      return FileResult::Refusal(path, "is a symbolic link that leads to no file");
    }
    if (::stat(target->c_str(), &info) != 0) {
      return FileResult::SystemError(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
      destination.NotAFile = true;
      return FileResult::Refusal(path, "is a symbolic link to something other than a file");
    }
    if (linkFolders != nullptr &&
        std::none_of(linkFolders->begin(), linkFolders->end(),
                     [&](const fs::path& folder) { return PathLiesIn(*target, folder); })) {
      std::string folders;
      for (const fs::path& folder : *linkFolders) {
        folders += (folders.empty() ? "" : " and ") + folder.string();
      }
      return FileResult::Refusal(
          path, "is a symbolic link to " + target->string() + ", which lies outside " + folders);
    }
    destination.Target = std::move(*target);
    return FileResult::Success();
  }
};

}  // namespace

FileSetSystem& NativeFileSetSystem() {
  static PosixFileSetSystem system;
  return system;
}

std::optional<std::string> SystemPathText(const fs::path& path) {
  return path.string();
}

void CloseSystemHandle(SystemHandle handle) {
  ::close(static_cast<int>(handle));
}

}  // namespace quillet::platform
