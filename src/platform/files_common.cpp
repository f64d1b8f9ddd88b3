// What a file operation reports, and the separators of a path, the same on every system.
#include <algorithm>
#include <system_error>

#include "platform/files.h"

namespace quillet::platform {

FileResult FileResult::SystemError(std::string path, int error) {
  FileResult result;
  result.failed_ = true;
  result.error_ = error;
  result.path_ = std::move(path);
  result.reason_ = std::error_code(error, std::generic_category()).message();
  return result;
}

FileResult FileResult::Refusal(std::string path, std::string reason) {
  FileResult result;
  result.failed_ = true;
  result.path_ = std::move(path);
  result.reason_ = std::move(reason);
  return result;
}

std::string WithNativeSeparators(std::string path) {
  if (kPathSeparator != '/') {
    std::replace(path.begin(), path.end(), '/', kPathSeparator);
  }
  return path;
}

std::string ByteSizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  if (bytes != 0 && bytes % (kKiB * kKiB) == 0) {
    return std::to_string(bytes / (kKiB * kKiB)) + " MiB";
  }
  if (bytes != 0 && bytes % kKiB == 0) {
    return std::to_string(bytes / kKiB) + " KiB";
  }
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace quillet::platform
