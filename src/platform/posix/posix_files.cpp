#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quillet::platform {

namespace fs = std::filesystem;

const char kPathSeparator = '/';

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(fs::path(path), error);
}

bool FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(fs::path(path), error);
}

bool PathExists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(fs::path(path), error));
}

FileResult CreateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) {
    return FileResult::SystemError(path, errno);
  }
  return FileResult::Success();
}

bool RemoveEmptyFolder(const std::string& path) {
  return ::rmdir(path.c_str()) == 0;
}

std::string CurrentDirectory() {
  std::error_code error;
  fs::path current = fs::current_path(error);
  return error ? std::string() : current.string();
}

namespace {

// What a path names, in the words a refusal uses.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) {
    return "is a folder";
  }
  return "is not a regular file";
}

class Descriptor {
 public:
  Descriptor() = default;
  ~Descriptor() { Reset(-1); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void Reset(int fd) {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

// Opens `path` for reading when it names a regular file; `info` receives its status.
FileResult OpenRegularFile(const std::string& path, Descriptor& file, struct stat& info) {
  // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one. It changes nothing
  // for a regular file.
  file.Reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    return FileResult::SystemError(path, errno);
  }
  if (::fstat(file.get(), &info) != 0) {
    return FileResult::SystemError(path, errno);
  }
  if (!S_ISREG(info.st_mode)) {
    return FileResult::Refusal(path, KindOf(info.st_mode));
  }
  return FileResult::Success();
}

// Reads into bytes[filled, size()) until it is full or the file ends; `filled` counts the bytes.
FileResult FillFrom(const Descriptor& file, const std::string& path, std::string& bytes,
                    std::size_t& filled) {
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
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
  return FileResult::Success();
}

}  // namespace

FileResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  Descriptor file;
  struct stat info {};
  if (FileResult opened = OpenRegularFile(path, file, info); !opened) {
    return opened;
  }
  const auto tooLarge = [&] {
    return FileResult::Refusal(path, "is larger than " + ByteSizeText(maxBytes) +
                                         ", the most that is read of such a file");
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return tooLarge();
  }
  // The file may grow while it is read: read one byte past the limit to notice.
  bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (true) {
    if (FileResult read = FillFrom(file, path, bytes, filled); !read) {
      return read;
    }
    if (filled < bytes.size()) {
      break;
    }
    if (bytes.size() > maxBytes) {
      return tooLarge();
    }
    bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
  }
  if (filled > maxBytes) {
    return tooLarge();
  }
  bytes.resize(filled);
  return FileResult::Success();
}

FileResult ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& bytes) {
  Descriptor file;
  struct stat info {};
  if (FileResult opened = OpenRegularFile(path, file, info); !opened) {
    return opened;
  }
  bytes.assign(std::min(maxBytes, static_cast<std::size_t>(info.st_size)), '\0');
  std::size_t filled = 0;
  if (FileResult read = FillFrom(file, path, bytes, filled); !read) {
    return read;
  }
  bytes.resize(filled);
  return FileResult::Success();
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadRegularFile(path, bytes.max_size() - 1, bytes);
}

}  // namespace quillet::platform
