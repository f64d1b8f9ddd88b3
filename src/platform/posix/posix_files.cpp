/*
 * Answers questions about paths and opens and reads files. The yes-or-no queries and the folder
 * lookups turn an error into false or an empty string, while steps whose failure needs a reason
 * return a FileResult. Reading takes two steps: OpenFileForReading fills the ReadingFile, then
 * ReadFromFile takes one piece per call.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/system_file_calls.h"

namespace quillet::platform {

namespace fs = std::filesystem;

const char kPathSeparator = '/';

// Links are followed: one to a regular file gives true, a dangling one false.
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
  // symlink_status looks at the link itself, so a dangling link counts as present here though
  // FileExists says false.
  return fs::exists(fs::symlink_status(fs::path(path), error));
}

FileResult CreateFolder(const std::string& path) {
  // The umask narrows 0777; an existing name fails with EEXIST.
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

// TMPDIR (or TMP, TEMP, TEMPDIR), else /tmp, as the standard library looks for it.
std::string TemporaryFolder() {
  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error);
  return error ? std::string() : folder.string();
}

FileResult OpenFileForReading(const std::string& path, ReadingFile& file, std::uint64_t& size) {
  // O_NONBLOCK: opening a pipe with no writer would otherwise wait for one. It changes nothing
  // for a regular file.
  file.Reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Handle() == kNoHandle) {
    return FileResult::SystemError(path, errno);
  }
  struct stat info {};
  // Asking the descriptor, not the path, checks the very file that will be read, even if the name
  // is replaced meanwhile.
  if (::fstat(static_cast<int>(file.Handle()), &info) != 0) {
    return FileResult::SystemError(path, errno);
  }
  if (S_ISDIR(info.st_mode)) {
    return FileResult::Refusal(path, "is a folder");
  }
  if (!S_ISREG(info.st_mode)) {
    return FileResult::Refusal(path, "is not a regular file");
  }
  size = static_cast<std::uint64_t>(info.st_size);
  return FileResult::Success();
}

FileResult ReadFromFile(const ReadingFile& file, const std::string& path, char* into,
                        std::size_t room, std::size_t& got) {
  for (;;) {
    const ssize_t read = ::read(static_cast<int>(file.Handle()), into, room);
    if (read >= 0) {
      // May be less than room; for a nonzero room, 0 means the end of the file.
      got = static_cast<std::size_t>(read);
      return FileResult::Success();
    }
    if (errno != EINTR) {
      return FileResult::SystemError(path, errno);
    }
  }
}

}  // namespace quillet::platform
