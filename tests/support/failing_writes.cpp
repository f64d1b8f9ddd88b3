#include "failing_writes.h"

#ifdef _WIN32
#include <fstream>
#else
#include <sys/resource.h>

#include <csignal>
#endif

namespace quillet::testing {

#ifdef _WIN32

// The C runtime opens files for reading and writing by others, never for deleting or replacing.
struct FailingWrites::State {
  std::ifstream held;
};

FailingWrites::FailingWrites(const std::string& oldFile, std::size_t /*bytesAllowed*/)
    : state_(std::make_unique<State>()) {
  state_->held.open(oldFile, std::ios::binary);
}

FailingWrites::~FailingWrites() = default;

bool FailingWrites::Active() const {
  return state_->held.is_open();
}

#else

struct FailingWrites::State {
  rlimit saved{};
  void (*previousHandler)(int) = SIG_DFL;
  bool active = false;
};

FailingWrites::FailingWrites(const std::string& /*oldFile*/, std::size_t bytesAllowed)
    : state_(std::make_unique<State>()) {
  if (::getrlimit(RLIMIT_FSIZE, &state_->saved) != 0) {
    return;
  }
  // A write past the limit fails with EFBIG instead of ending the process.
  state_->previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = state_->saved;
  limited.rlim_cur = static_cast<rlim_t>(bytesAllowed);
  state_->active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FailingWrites::~FailingWrites() {
  ::setrlimit(RLIMIT_FSIZE, &state_->saved);
  std::signal(SIGXFSZ, state_->previousHandler);
}

bool FailingWrites::Active() const {
  return state_->active;
}

#endif

}  // namespace quillet::testing
