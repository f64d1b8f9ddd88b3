#include "scummvm_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <thread>

namespace quillet::testing {

namespace {

// Debian puts game programs in /usr/games, which the PATH of a service or CI job often lacks.
constexpr std::string_view kDebianGamesFolder = "/usr/games";

// Script: every command run, with its first three argument bytes. Text: every message text as
// the logic holds it. Resources: every resource loaded. Level 3 is the lowest that shows all three.
constexpr std::string_view kDebugChannels = "Scripts,Text,Resources";
constexpr std::string_view kDebugLevel = "3";

constexpr std::chrono::milliseconds kPollInterval{10};

bool IsExecutable(const std::filesystem::path& path) {
  return ::access(path.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(path);
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Ends everything left in the process group; a group that has already gone is fine.
void KillGroup(pid_t group) {
  ::kill(-group, SIGKILL);
}

// Whether a process other than the group's leader is still in its process group.
bool OthersInGroup(pid_t group) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos ||
        name == std::to_string(group)) {
      continue;
    }
    // /proc/<pid>/stat: pid (name) state ppid pgrp ...; the name may hold spaces and brackets.
    // A process that ends between the listing and the read fails the read (ESRCH), which the
    // stream library throws for: it is gone, so it is not in the group.
    std::string stat;
    try {
      stat = ReadAll(entry.path() / "stat");
    } catch (const std::ios_base::failure&) {
      continue;
    }
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
      continue;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    long parent = 0;
    long processGroup = 0;
    if (fields >> state >> parent >> processGroup && processGroup == group) {
      return true;
    }
  }
  return false;
}

int WaitBlocking(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

std::string FindScummVm() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && IsExecutable(std::filesystem::path(folder) / "scummvm")) {
      return (std::filesystem::path(folder) / "scummvm").string();
    }
  }
  const auto debian = std::filesystem::path(kDebianGamesFolder) / "scummvm";
  return IsExecutable(debian) ? debian.string() : std::string();
}

std::vector<std::string> HeadlessScummVmArguments(const std::string& workFolder) {
  const std::filesystem::path work(workFolder);
  return {"--config=" + (work / "scummvm.ini").string(),
          "--logfile=" + (work / "scummvm.log").string(), "--savepath=" + (work / "saves").string(),
          "--debugflags=" + std::string(kDebugChannels),
          "--debuglevel=" + std::string(kDebugLevel)};
}

ScummVmRun RunScummVm(const std::string& program, const std::string& gameFolder,
                      const std::string& workFolder, std::chrono::milliseconds timeout,
                      const OutputIsEnough& enough) {
  std::vector<std::string> commandLine = {program};
  for (const std::string& argument : HeadlessScummVmArguments(workFolder)) {
    commandLine.push_back(argument);
  }
  commandLine.push_back("--path=" + gameFolder);
  commandLine.push_back("--auto-detect");
  return RunHeadless(commandLine, workFolder, timeout, enough);
}

ScummVmRun RunHeadless(const std::vector<std::string>& commandLine, const std::string& workFolder,
                       std::chrono::milliseconds timeout, const OutputIsEnough& enough,
                       const std::vector<std::string>& moreEnvironment) {
  namespace fs = std::filesystem;
  const fs::path work(workFolder);
  const fs::path home = work / "home";
  const fs::path runtime = work / "runtime";
  const fs::path saves = work / "saves";
  fs::create_directories(home);
  fs::create_directories(saves);
  fs::create_directories(runtime);
  // SDL refuses a runtime folder that others can read.
  fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

  ScummVmRun run;
  run.commandLine = commandLine;
  const char* path = std::getenv("PATH");
  // Nothing of the caller's environment but PATH: no display, no user settings, no preloads.
  std::vector<std::string> environment = {
      "PATH=" + std::string(path != nullptr ? path : "/usr/bin:/bin"),
      "HOME=" + home.string(),
      "XDG_RUNTIME_DIR=" + runtime.string(),
      "XDG_CONFIG_HOME=" + (home / ".config").string(),
      "XDG_DATA_HOME=" + (home / ".local/share").string(),
      "XDG_CACHE_HOME=" + (home / ".cache").string(),
      "SDL_VIDEODRIVER=dummy",
      "SDL_AUDIODRIVER=dummy",
      "LC_ALL=C"};
  environment.insert(environment.end(), moreEnvironment.begin(), moreEnvironment.end());
  std::vector<std::string> arguments = run.commandLine;
  std::vector<char*> argv = NullTerminated(arguments);
  std::vector<char*> envp = NullTerminated(environment);

  // Both streams go to one file: ScummVM flushes after every line, so their order is kept, and a
  // file cannot fill up and stall the interpreter the way an unread pipe can.
  const fs::path outputPath = work / "scummvm-output.txt";
  const int output = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (output < 0 || input < 0) {
    for (const int opened : {output, input}) {
      if (opened >= 0) {
        ::close(opened);
      }
    }
    run.output = "cannot open " + outputPath.string() + " or /dev/null";
    return run;
  }

  const pid_t parent = ::getpid();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    // Its own process group, so that killing the group ends whatever it starts; and it dies with
    // this test program, so that even a crashed test leaves nothing behind.
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
      ::_exit(126);
    }
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execve(argv[0], argv.data(), envp.data());
    constexpr std::string_view kFailed = "cannot start scummvm\n";
    [[maybe_unused]] const auto ignored = ::write(STDERR_FILENO, kFailed.data(), kFailed.size());
    ::_exit(127);
  }
  ::close(output);
  ::close(input);
  if (child < 0) {
    run.output = "cannot fork";
    return run;
  }
  // Also from this side, so that the group exists before anything could try to kill it.
  ::setpgid(child, child);

  // The child is only looked at (WNOWAIT) until its group has been killed: while it is an
  // unreaped zombie its number cannot be reused, so the group killed is surely its own.
  std::uintmax_t sizeSeen = 0;
  for (;;) {
    siginfo_t info{};
    const int looked =
        ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT);
    if (looked == 0 && info.si_pid == child) {
      run.endedByItself = true;
      break;
    }
    if (looked < 0 && errno != EINTR) {
      break;
    }
    if (std::chrono::steady_clock::now() - start >= timeout) {
      break;
    }
    if (enough) {
      std::error_code error;
      const std::uintmax_t size = fs::file_size(outputPath, error);
      if (!error && size != sizeSeen) {
        sizeSeen = size;
        if (enough(ReadAll(outputPath))) {
          break;
        }
      }
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  run.leftProcessesBehind = run.endedByItself && OthersInGroup(child);
  KillGroup(child);
  const int status = WaitBlocking(child);
  run.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  if (run.endedByItself && WIFEXITED(status)) {
    run.exitCode = WEXITSTATUS(status);
  } else if (run.endedByItself && WIFSIGNALED(status)) {
    run.deathSignal = WTERMSIG(status);
  }
  run.output = ReadAll(outputPath);
  return run;
}

}  // namespace quillet::testing
