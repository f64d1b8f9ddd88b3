#include "failing_writes.h"

#include <fstream>

#include "file_size_limit.h"

namespace quillet::testing {

// Windows: the C runtime opens a file for reading and writing by others, never for deleting or
// replacing it. Elsewhere: a file size limit.
struct FailingWrites::State {
  std::ifstream held;
  FileSizeLimit limit;
  explicit State(std::size_t bytesAllowed) : limit(bytesAllowed) {}
};

FailingWrites::FailingWrites(const std::string& oldFile, std::size_t bytesAllowed)
    : state_(std::make_unique<State>(bytesAllowed)) {
  if (!kHasFileSizeLimit) {
    state_->held.open(oldFile, std::ios::binary);
  }
}

FailingWrites::~FailingWrites() = default;

bool FailingWrites::Active() const {
  return kHasFileSizeLimit ? state_->limit.Active() : state_->held.is_open();
}

}  // namespace quillet::testing
