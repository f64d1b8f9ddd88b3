#pragma once

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif
#include <cstdint>

namespace quillet::testing {

// Whether this system can limit the size of the files one process writes (Windows cannot): a test
// that needs FileSizeLimit skips without it.
#ifdef _WIN32
inline constexpr bool kHasFileSizeLimit = false;
#else
inline constexpr bool kHasFileSizeLimit = true;
#endif

// Lowers the largest file this process may write for as long as it lives, so that writes past it
// fail with "File too large" the way they fail on a full disk (the signal that would end the
// process is ignored meanwhile).
class FileSizeLimit {
 public:
#ifdef _WIN32
  explicit FileSizeLimit(std::uint64_t /*bytes*/) {}
  bool Active() const {
    return false;
  }
#else
  explicit FileSizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  bool Active() const {
    return active_;
  }
#endif
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
#ifndef _WIN32
  void (*previousHandler_)(int);
  rlimit saved_{};
  bool active_ = false;
#endif
};

}  // namespace quillet::testing
