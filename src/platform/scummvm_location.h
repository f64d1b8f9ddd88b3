#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::platform {

// How to start ScummVM once it is found: a program of its own, or the ScummVM Flatpak through the
// flatpak program.
struct ScummVmProgram {
  std::string Program;
  bool Flatpak = false;
};

// The Flatpak's application id, as "flatpak run" takes it.
inline constexpr std::string_view kScummVmFlatpakId = "org.scummvm.ScummVM";

// A place where ScummVM may be, in the order the search tries them.
struct ScummVmCandidate {
  std::string Shown;  // how the not-found message names it ("/usr/games/scummvm")
  std::optional<ScummVmProgram> Program;  // the program there, when there is one
};

// The places this system keeps ScummVM, in order, each probed: the PATH, then where Debian puts
// it and the Flatpak; on Windows the PATH, its usual install folders and the registry's
// application paths.
std::vector<ScummVmCandidate> SystemScummVmCandidates();

struct ScummVmSearch {
  std::optional<ScummVmProgram> Found;
  // Empty when found; otherwise the whole message: what was looked for and how to install it.
  std::string Problem;
};

// Finds ScummVM. A program the user named (chosenOrigin says how: "--scummvm", "the ScummVM
// setting") is the only one tried, and when it cannot be run that is the problem: a named program
// is never replaced by another one behind the user's back. Otherwise the system's places are tried
// in order.
ScummVmSearch FindScummVm(const std::optional<std::string>& chosenProgram,
                          std::string_view chosenOrigin, std::string_view howToName);

// The command line that starts ScummVM on a game folder: the program (or the Flatpak, allowed to
// read the folder), the extra arguments, and the game folder with auto-detection.
std::vector<std::string> ScummVmCommandLine(const ScummVmProgram& scummVm,
                                            const std::string& gameFolder,
                                            const std::vector<std::string>& extraArguments);

}  // namespace quillet::platform
