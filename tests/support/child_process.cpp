#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <iostream>

namespace quillet::testing {

ChildEnd RunInChild(const std::function<int()>& body) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t child = ::fork();
  if (child == 0) {
    int code = 1;
    try {
      code = body();
    } catch (const std::exception& error) {
      std::cerr << "child: " << error.what() << '\n';
    }
    std::cerr.flush();
    ::_exit(code);
  }
  ChildEnd end;
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) {
    return end;
  }
  if (WIFEXITED(status)) {
    end.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.signal = WTERMSIG(status);
  }
  return end;
}

}  // namespace quillet::testing
