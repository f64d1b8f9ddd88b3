#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quillet::testing {

// Lowers the largest file this process may write for as long as it lives, so that writes past it
// fail with "File too large" the way they fail on a full disk (the signal that would end the
// process is ignored meanwhile).
class FileSizeLimit {
 public:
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
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool Active() const { return active_; }

 private:
  void (*previousHandler_)(int);
  rlimit saved_{};
  bool active_ = false;
};

}  // namespace quillet::testing
