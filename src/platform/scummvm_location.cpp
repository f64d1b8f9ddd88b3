#include "platform/scummvm_location.h"

#include "platform/child_process.h"

namespace quillet::platform {

namespace {

constexpr std::string_view kInstallAdvice =
    "Install ScummVM (on Debian and Ubuntu: apt install scummvm; elsewhere from "
    "https://www.scummvm.org/downloads/)";

}  // namespace

ScummVmSearch FindScummVm(const std::optional<std::string>& chosenProgram,
                          std::string_view chosenOrigin, std::string_view howToName) {
  ScummVmSearch search;
  if (chosenProgram && !chosenProgram->empty()) {
    if (IsRunnableProgram(*chosenProgram)) {
      search.Found = ScummVmProgram{*chosenProgram, false};
    } else {
      search.Problem = "ScummVM was not found: " + *chosenProgram + " (given by " +
                       std::string(chosenOrigin) + ") is not a program that can be run.";
    }
    return search;
  }
  std::string lookedFor;
  for (ScummVmCandidate& candidate : SystemScummVmCandidates()) {
    if (candidate.Program) {
      search.Found = std::move(candidate.Program);
      return search;
    }
    lookedFor += "\n  " + candidate.Shown;
  }
  search.Problem = "ScummVM was not found. Looked for:" + lookedFor + "\n" +
                   std::string(kInstallAdvice) + ", or " + std::string(howToName) + ".";
  return search;
}

std::vector<std::string> ScummVmCommandLine(const ScummVmProgram& scummVm,
                                            const std::string& gameFolder,
                                            const std::vector<std::string>& extraArguments) {
  std::vector<std::string> line{scummVm.Program};
  if (scummVm.Flatpak) {
    // The Flatpak's sandbox sees only what it is given; the scratch copy is in the temporary
    // folder, which is the sandbox's own.
    line.insert(line.end(), {"run", "--filesystem=" + gameFolder, std::string(kScummVmFlatpakId)});
  }
  line.insert(line.end(), extraArguments.begin(), extraArguments.end());
  line.push_back("--path=" + gameFolder);
  line.push_back("--auto-detect");
  return line;
}

}  // namespace quillet::platform
