#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace quillet::testing {

// Makes a replacement of an existing file fail after the new bytes went out, for as long as it
// lives: on Linux every write past `bytesAllowed` bytes fails, the way a full disk does; on
// Windows the old file is held open by another handle, the way an editor holds it, so it cannot
// be replaced. Either way nothing may be lost: the old file must stay as it was.
class FailingWrites {
 public:
  FailingWrites(const std::string& oldFile, std::size_t bytesAllowed);
  ~FailingWrites();
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

  // False when the failure could not be arranged (the test then proves nothing).
  bool Active() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace quillet::testing
