#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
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

bool CreateFolder(const std::string& path) {
  std::error_code error;
  return fs::create_directory(fs::path(path), error) && !error;
}

std::string CurrentDirectory() {
  std::error_code error;
  fs::path current = fs::current_path(error);
  return error ? std::string() : current.string();
}

namespace {

// Closes a descriptor and removes the temporary file unless the write was committed.
class TemporaryFile {
 public:
  TemporaryFile(int descriptor, std::string path) : fd_(descriptor), path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    Close();
    if (!committed_) {
      ::unlink(path_.c_str());
    }
  }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  bool Close() {
    if (fd_ < 0) {
      return true;
    }
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }
  void Commit() { committed_ = true; }

 private:
  int fd_;
  std::string path_;
  bool committed_ = false;
};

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

std::string TemporaryPathFor(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) {
    return false;
  }
  struct stat existing {};
  const bool exists = ::lstat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    return false;  // never swap a folder, device or link for a plain file
  }

  int fd = -1;
  std::string temporaryPath;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporaryPath = TemporaryPathFor(path);
    fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) {
      return false;
    }
  }
  if (fd < 0) {
    return false;
  }
  TemporaryFile temporary(fd, temporaryPath);
  if (exists) {
    // The replacement keeps the old file's permissions.
    ::fchmod(temporary.fd(), existing.st_mode & 07777);
  }
  if (!WriteAll(temporary.fd(), bytes) || ::fsync(temporary.fd()) != 0 || !temporary.Close()) {
    return false;
  }
  if (::rename(temporary.path().c_str(), path.c_str()) != 0) {
    return false;
  }
  temporary.Commit();
  return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  if (FolderExists(path)) {
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace quillet::platform
