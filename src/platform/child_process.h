#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillet::platform {

// How a program this one started came to its end.
struct ProcessEnd {
  // It exited by itself (with ExitCode); false when a signal ended it (POSIX), Signal says which.
  bool Exited = false;
  int ExitCode = 0;
  int Signal = 0;

  bool Succeeded() const { return Exited && ExitCode == 0; }
  // "ended with exit status 3", "was ended by signal 9 (Killed)".
  std::string Describe() const;
  // The status to hand on as this program's own: the exit code, or 128 and the signal as a shell
  // gives it.
  int StatusToPassOn() const;
};

// A program started beside this one, with the same standard streams and environment. It runs on
// when the object is destroyed: only Wait or a Poll that saw its end reaps it.
class ChildProcess {
 public:
  // Starts the program at a path (it is not looked up on the PATH) with its arguments, the first
  // of which is the program's own name. None when it could not be started; problem says why.
  static std::unique_ptr<ChildProcess> Start(const std::string& program,
                                             const std::vector<std::string>& arguments,
                                             std::string& problem);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Its end when it has ended, without waiting; none while it runs.
  std::optional<ProcessEnd> Poll();
  // Waits for its end.
  ProcessEnd Wait();
  // Waits for its end; meanwhile a request to end this program (SIGINT, SIGTERM, SIGHUP; on
  // Windows a console's Ctrl+C or close) does not end it but is passed on to the started program
  // (on Windows the console gives it to every program on it), so that this one can tidy up after
  // it. Only one such wait may run at a time.
  ProcessEnd WaitPassingOnTermination();

 private:
  explicit ChildProcess(std::intptr_t handle) : handle_(handle) {}
  // The process id on POSIX, the process handle on Windows.
  std::intptr_t handle_;
  std::optional<ProcessEnd> end_;
};

// Whether a regular file at the path may be run as a program by this user.
bool IsRunnableProgram(const std::string& path);

// The value of an environment variable; none when it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);

}  // namespace quillet::platform
