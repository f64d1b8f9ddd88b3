/*
 * Settles the standard streams and signals before other files are opened, and copies argv.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process_start.h"

namespace quillet::platform {

namespace {

// True when fd was closed (it then stands for /dev/null).
bool ReopenIfClosed(int fd) {
  if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
    return false;
  }
  const int null = ::open("/dev/null", O_RDWR);
  // open takes the lowest free number: with 0 and 1 closed, the call for 1 gets 0, copies it to 1
  // and frees 0 again; with only 1 closed it gets 1 itself.
  if (null >= 0 && null != fd) {
    ::dup2(null, fd);
    ::close(null);
  }
  return true;
}

}  // namespace

ProcessStart PrepareProcessForFiles() {
  ProcessStart start;
  start.StandardOutputWasClosed = ReopenIfClosed(STDOUT_FILENO);
  ReopenIfClosed(STDIN_FILENO);
  ReopenIfClosed(STDERR_FILENO);
  ::signal(SIGXFSZ, SIG_IGN);
  ::signal(SIGPIPE, SIG_IGN);
  return start;
}

ProgramArguments ReadProgramArguments(int argc, char** argv) {
  ProgramArguments arguments;
  arguments.Values.assign(argv, argv + argc);
  return arguments;
}

}  // namespace quillet::platform
