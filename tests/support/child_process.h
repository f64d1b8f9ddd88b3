#pragma once

// Runs a piece of a test in a child process of its own (POSIX only): for what must not happen to
// the test program itself, such as being killed in the middle of a write, or dropping root's
// rights.

#include <functional>

namespace quillet::testing {

// The child's exit status when it could not arrange what it was to test (the test proves nothing).
inline constexpr int kChildCannotArrange = 77;

struct ChildEnd {
  int exitCode = -1;  // -1 when it died of a signal
  int signal = 0;     // the signal it died of, or 0
};

// Forks, runs body in the child and ends the child with the status body returns (1 when it
// throws); waits for it.
ChildEnd RunInChild(const std::function<int()>& body);

}  // namespace quillet::testing
