// Ranges, sizes, folder listings and appends over POSIX calls.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/file_ranges.h"

namespace quillet::platform {

namespace {

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = fd;
  }
  // The close reports what a delayed write failure would; false with errno set then.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileResult RefuseUnlessRegular(const std::string& path, const struct stat& info) {
  if (S_ISDIR(info.st_mode)) {
    return FileResult::Refusal(path, "is a folder");
  }
  if (!S_ISREG(info.st_mode)) {
    return FileResult::Refusal(path, "is not a regular file");
  }
  return FileResult::Success();
}

// Opens a regular file; O_NONBLOCK so that a pipe put in a file's place is never waited on.
FileResult OpenRegular(const std::string& path, int flags, OpenFile& file, struct stat& info) {
  file.Reset(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
  if (file.get() < 0) {
    return FileResult::SystemError(path, errno);
  }
  if (::fstat(file.get(), &info) != 0) {
    return FileResult::SystemError(path, errno);
  }
  return RefuseUnlessRegular(path, info);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind(kPathSeparator);
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? std::string(1, kPathSeparator) : path.substr(0, slash);
}

FileResult FlushFolder(const std::string& path) {
  const std::string folder = FolderOf(path);
  OpenFile handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.get() < 0) {
    return FileResult::SystemError(folder, errno);
  }
  if (::fsync(handle.get()) != 0 && errno != EINVAL) {
    return FileResult::SystemError(folder, errno);
  }
  return FileResult::Success();
}

// Writes all of bytes at offset on, however many calls it takes.
FileResult WriteAllAt(const OpenFile& file, const std::string& path, std::string_view bytes,
                      std::uint64_t offset) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t put = ::pwrite(file.get(), bytes.data() + written, bytes.size() - written,
                                 static_cast<off_t>(offset + written));
    if (put < 0) {
      if (errno == EINTR) {
        continue;
      }
      return FileResult::SystemError(path, errno);
    }
    if (put == 0) {
      return FileResult::SystemError(path, EIO);
    }
    written += static_cast<std::size_t>(put);
  }
  return FileResult::Success();
}

}  // namespace

FileResult FileSize(const std::string& path, std::uint64_t& size) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return FileResult::SystemError(path, errno);
  }
  if (FileResult regular = RefuseUnlessRegular(path, info); !regular) {
    return regular;
  }
  size = static_cast<std::uint64_t>(info.st_size);
  return FileResult::Success();
}

FileResult ReadFileRange(const std::string& path, std::uint64_t offset, std::size_t count,
                         std::string& bytes) {
  bytes.clear();
  OpenFile file(-1);
  struct stat info {};
  if (FileResult opened = OpenRegular(path, O_RDONLY, file, info); !opened) {
    return opened;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (offset >= size) {
    return FileResult::Success();
  }
  bytes.assign(static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset)), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::pread(file.get(), bytes.data() + filled, bytes.size() - filled,
                                static_cast<off_t>(offset + filled));
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return FileResult::SystemError(path, errno);
    }
    if (got == 0) {
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return FileResult::Success();
}

FileResult ListFolderFiles(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) {
    return FileResult::SystemError(folder, errno);
  }
  const std::string prefix =
      !folder.empty() && folder.back() == kPathSeparator ? folder : folder + kPathSeparator;
  errno = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    // The listing tells most entries' kind itself; a link, or a file system that does not tell,
    // is looked at through the name, so that a link to a file counts as the file.
    bool file = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      file = name != "." && name != ".." && ::stat((prefix + name).c_str(), &info) == 0 &&
             S_ISREG(info.st_mode);
    }
    if (file) {
      names.push_back(name);
    }
    errno = 0;
  }
  const int error = errno;
  ::closedir(listing);
  if (error != 0) {
    return FileResult::SystemError(folder, error);
  }
  return FileResult::Success();
}

FileResult AppendToFile(const std::string& path, std::string_view bytes, std::uint64_t expectedSize,
                        bool createNew) {
  OpenFile file(-1);
  struct stat info {};
  const int flags = O_WRONLY | (createNew ? O_CREAT | O_EXCL : 0);
  if (FileResult opened = OpenRegular(path, flags, file, info); !opened) {
    if (createNew && file.get() >= 0) {
      ::unlink(path.c_str());
    }
    return opened;
  }
  if (static_cast<std::uint64_t>(info.st_size) != expectedSize) {
    return FileResult::Refusal(path, "changed since it was read (another program is writing it)");
  }
  FileResult result = WriteAllAt(file, path, bytes, expectedSize);
  if (result && ::fsync(file.get()) != 0) {
    result = FileResult::SystemError(path, errno);
  }
  if (result && !file.Close()) {
    result = FileResult::SystemError(path, errno);
  }
  if (result && createNew) {
    result = FlushFolder(path);
  }
  if (!result) {
    // Whatever part of the bytes reached the file goes again; the old bytes were never touched.
    if (createNew) {
      ::unlink(path.c_str());
    } else if (file.get() >= 0) {
      (void)::ftruncate(file.get(), static_cast<off_t>(expectedSize));
      (void)::fsync(file.get());
    } else {
      (void)TruncateFile(path, expectedSize);
    }
  }
  return result;
}

FileResult TruncateFile(const std::string& path, std::uint64_t size) {
  if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
    return FileResult::SystemError(path, EFBIG);
  }
  OpenFile file(-1);
  struct stat info {};
  if (FileResult opened = OpenRegular(path, O_WRONLY, file, info); !opened) {
    return opened;
  }
  if (::ftruncate(file.get(), static_cast<off_t>(size)) != 0 || ::fsync(file.get()) != 0) {
    return FileResult::SystemError(path, errno);
  }
  return FileResult::Success();
}

FileResult RemoveFile(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    return FileResult::SystemError(path, errno);
  }
  if (S_ISDIR(info.st_mode)) {
    return FileResult::Refusal(path, "is a folder");
  }
  if (::unlink(path.c_str()) != 0) {
    return FileResult::SystemError(path, errno);
  }
  return FileResult::Success();
}

}  // namespace quillet::platform
