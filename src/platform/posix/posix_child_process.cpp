// Programs started beside this one on POSIX systems: posix_spawn and waitpid.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/child_process.h"

extern char** environ;

namespace quillet::platform {

namespace {

// The program a WaitPassingOnTermination waits for, for the signal handler.
volatile sig_atomic_t passOnTo = 0;

void PassOn(int signal) {
  if (passOnTo != 0) {
    ::kill(static_cast<pid_t>(passOnTo), signal);
  }
}

constexpr int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP};

ProcessEnd EndFromStatus(int status) {
  ProcessEnd end;
  if (WIFEXITED(status)) {
    end.Exited = true;
    end.ExitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.Signal = WTERMSIG(status);
  }
  return end;
}

}  // namespace

std::string ProcessEnd::Describe() const {
  if (Exited) {
    return "ended with exit status " + std::to_string(ExitCode);
  }
  return "was ended by signal " + std::to_string(Signal) + " (" + ::strsignal(Signal) + ")";
}

int ProcessEnd::StatusToPassOn() const {
  // A shell's convention for a program that a signal ended.
  constexpr int kSignalStatusBase = 128;
  return Exited ? ExitCode : kSignalStatusBase + Signal;
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& program,
                                                  const std::vector<std::string>& arguments,
                                                  std::string& problem) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  // The child starts with every signal's default action and none blocked, whatever this
  // process ignores or blocks (a terminal's Ctrl+C must reach it).
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  sigset_t all;
  sigset_t none;
  ::sigfillset(&all);
  ::sigemptyset(&none);
  ::posix_spawnattr_setsigdefault(&attributes, &all);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int error =
      ::posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
  ::posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    problem = program + ": cannot be started: " + std::strerror(error);
    return nullptr;
  }
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

ChildProcess::~ChildProcess() = default;

std::optional<ProcessEnd> ChildProcess::Poll() {
  if (end_) {
    return end_;
  }
  int status = 0;
  const pid_t done = ::waitpid(static_cast<pid_t>(handle_), &status, WNOHANG);
  if (done == static_cast<pid_t>(handle_)) {
    end_ = EndFromStatus(status);
  } else if (done < 0 && errno == ECHILD) {
    end_ = ProcessEnd{};  // reaped elsewhere: its status is lost
  }
  return end_;
}

ProcessEnd ChildProcess::Wait() {
  while (!end_) {
    int status = 0;
    const pid_t done = ::waitpid(static_cast<pid_t>(handle_), &status, 0);
    if (done == static_cast<pid_t>(handle_)) {
      end_ = EndFromStatus(status);
    } else if (done < 0 && errno != EINTR) {
      end_ = ProcessEnd{};
    }
  }
  return *end_;
}

ProcessEnd ChildProcess::WaitPassingOnTermination() {
  passOnTo = static_cast<sig_atomic_t>(handle_);
  struct sigaction passing {};
  passing.sa_handler = PassOn;
  ::sigemptyset(&passing.sa_mask);
  struct sigaction previous[std::size(kPassedOn)] = {};
  for (std::size_t i = 0; i < std::size(kPassedOn); ++i) {
    ::sigaction(kPassedOn[i], &passing, &previous[i]);
  }
  const ProcessEnd end = Wait();
  for (std::size_t i = 0; i < std::size(kPassedOn); ++i) {
    ::sigaction(kPassedOn[i], &previous[i], nullptr);
  }
  passOnTo = 0;
  return end;
}

bool IsRunnableProgram(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

}  // namespace quillet::platform
