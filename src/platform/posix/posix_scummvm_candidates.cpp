// Where ScummVM lives on Linux and other POSIX systems.
#include <string>

#include "platform/child_process.h"
#include "platform/files.h"
#include "platform/scummvm_location.h"

namespace quillet::platform {

namespace {

constexpr std::string_view kProgramName = "scummvm";
// Where Debian and Ubuntu install games.
constexpr std::string_view kDebianGames = "/usr/games/scummvm";
// Flatpak applications installed for every user, and for one user under the home folder.
constexpr std::string_view kSystemFlatpaks = "/var/lib/flatpak/app/";
constexpr std::string_view kUserFlatpaks = "/.local/share/flatpak/app/";

std::optional<ScummVmProgram> Program(const std::string& path) {
  if (IsRunnableProgram(path)) {
    return ScummVmProgram{path, false};
  }
  return std::nullopt;
}

// The first runnable file of that name in a folder of the PATH.
std::optional<std::string> OnPath(std::string_view name) {
  const std::string path = EnvironmentValue("PATH").value_or("");
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) {
      end = path.size();
    }
    // An empty entry is the current directory, which is no place to run programs from here.
    if (end > start) {
      const std::string candidate = path.substr(start, end - start) + "/" + std::string(name);
      if (IsRunnableProgram(candidate)) {
        return candidate;
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<ScummVmProgram> Flatpak() {
  const std::optional<std::string> flatpak = OnPath("flatpak");
  if (!flatpak) {
    return std::nullopt;
  }
  const std::string id(kScummVmFlatpakId);
  const std::string home = EnvironmentValue("HOME").value_or("");
  if (FolderExists(std::string(kSystemFlatpaks) + id) ||
      (!home.empty() && FolderExists(home + std::string(kUserFlatpaks) + id))) {
    return ScummVmProgram{*flatpak, true};
  }
  return std::nullopt;
}

}  // namespace

std::vector<ScummVmCandidate> SystemScummVmCandidates() {
  std::vector<ScummVmCandidate> candidates;
  const std::optional<std::string> onPath = OnPath(kProgramName);
  candidates.push_back({"scummvm on the PATH",
                        onPath ? std::optional(ScummVmProgram{*onPath, false}) : std::nullopt});
  candidates.push_back({std::string(kDebianGames), Program(std::string(kDebianGames))});
  candidates.push_back({"the ScummVM Flatpak (" + std::string(kScummVmFlatpakId) + ")", Flatpak()});
  return candidates;
}

}  // namespace quillet::platform
