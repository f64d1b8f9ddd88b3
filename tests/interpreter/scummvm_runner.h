#pragma once

// Runs ScummVM, a real AGI interpreter, on a game folder: headless, with its script trace on, in a
// private home so that no user's configuration is read or touched, for a bounded time.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quillet::testing {

// The scummvm program: the first one on the PATH, else where Debian installs games; empty when
// there is none.
std::string FindScummVm();

struct ScummVmRun {
  std::vector<std::string> commandLine;
  // Everything it wrote to standard output and standard error, in the order written.
  std::string output;
  // False when it was still running at the timeout and was killed.
  bool endedByItself = false;
  // Its exit status when it exited; -1 when it was killed or died of a signal.
  int exitCode = -1;
  // The signal that ended it when it died of one by itself (a crash); 0 otherwise.
  int deathSignal = 0;
  std::chrono::milliseconds elapsed{0};
  // Once the program ended by itself, others it started were still running (in its process group).
  bool leftProcessesBehind = false;
};

// Starts program on the game in gameFolder with auto-detection, its AGI script, text and resource
// debug channels on, SDL's dummy video and audio drivers, and HOME, XDG folders, configuration,
// log and saves under workFolder (which must exist). It runs in a process group of its own; when
// this returns, that whole group has ended, killed at the timeout if need be.
//
// enough, when given, is asked about the output so far whenever it has grown; once it holds, the
// interpreter is ended there (endedByItself stays false). It lets a run whose game never quits stop
// on what it was waiting to see rather than at a fixed time.
using OutputIsEnough = std::function<bool(const std::string& outputSoFar)>;
ScummVmRun RunScummVm(const std::string& program, const std::string& gameFolder,
                      const std::string& workFolder, std::chrono::milliseconds timeout,
                      const OutputIsEnough& enough = {});

// The arguments that make ScummVM headless and private to workFolder (configuration, log, saves)
// with the script trace on; the game folder and --auto-detect are not among them.
std::vector<std::string> HeadlessScummVmArguments(const std::string& workFolder);

// Runs a whole command line the way RunScummVm runs ScummVM: the same private environment
// (plus moreEnvironment, "NAME=value" each), its own process group, output collected, killed at
// the timeout. For a program that starts ScummVM itself.
ScummVmRun RunHeadless(const std::vector<std::string>& commandLine, const std::string& workFolder,
                       std::chrono::milliseconds timeout, const OutputIsEnough& enough = {},
                       const std::vector<std::string>& moreEnvironment = {});

}  // namespace quillet::testing
