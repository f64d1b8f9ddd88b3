// Where ScummVM lives on Windows: the PATH, its installer's folders, the registry's App Paths.
#include <string>

#include "platform/child_process.h"
#include "platform/scummvm_location.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

// Looks for a runnable scummvm.exe in the places an installation can be found from, and lists each
// place with the program found there or with nothing, so that the caller can also tell where the
// search came up empty. Each lookup builds a path and leaves the verdict to Program. A hit in one
// place does not stop the search of the others.
constexpr std::string_view kProgramName = "scummvm.exe";
// The installer's folder below Program Files (64-bit or 32-bit).
constexpr std::string_view kInstallFolder = "\\ScummVM\\scummvm.exe";
// The shell finds programs by name here; ScummVM's installer may register itself.
constexpr wchar_t kAppPathsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\scummvm.exe";

std::optional<ScummVmProgram> Program(const std::string& path) {
  if (!path.empty() && IsRunnableProgram(path)) {
    return ScummVmProgram{path, false};
  }
  return std::nullopt;
}

std::optional<ScummVmProgram> OnPath() {
  const std::string path = EnvironmentValue("PATH").value_or("");
  std::size_t start = 0;
  // For "A;B" the entries start at 0 and 2, then start becomes 4, past the size of 3, and the loop
  // ends.
  while (start <= path.size()) {
    std::size_t end = path.find(';', start);
    if (end == std::string::npos) {
      end = path.size();
    }
    std::string folder = path.substr(start, end - start);
    // Quotes around an entry are not part of the folder's name. The size check keeps a lone quote
    // from counting as both ends.
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"') {
      folder = folder.substr(1, folder.size() - 2);
    }
    if (!folder.empty()) {
      if (auto found = Program(folder + "\\" + std::string(kProgramName))) {
        return found;
      }
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<ScummVmProgram> InstallFolder(const char* variable) {
  const std::optional<std::string> base = EnvironmentValue(variable);
  // An empty base would turn the path into one below the current drive's root.
  if (!base || base->empty()) {
    return std::nullopt;
  }
  return Program(*base + std::string(kInstallFolder));
}

std::optional<ScummVmProgram> AppPath(HKEY root) {
  wchar_t value[MAX_PATH + 1] = {};
  // The size is in bytes, not letters. A value too long for it makes the call fail, and the place
  // counts as empty.
  DWORD size = sizeof(value) - sizeof(wchar_t);
  if (::RegGetValueW(root, kAppPathsKey, nullptr, RRF_RT_REG_SZ, nullptr, value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring path(value);
  if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') {
    path = path.substr(1, path.size() - 2);
  }
  const std::optional<std::string> narrow = win32::Windows1252FromWide(path);
  return narrow ? Program(*narrow) : std::nullopt;
}

}  // namespace

std::vector<ScummVmCandidate> SystemScummVmCandidates() {
  std::vector<ScummVmCandidate> candidates;
  candidates.push_back({"scummvm.exe on the PATH", OnPath()});
  candidates.push_back({"%ProgramFiles%\\ScummVM\\scummvm.exe", InstallFolder("ProgramFiles")});
  candidates.push_back(
      {"%ProgramFiles(x86)%\\ScummVM\\scummvm.exe", InstallFolder("ProgramFiles(x86)")});
  // The current user's entry wins only if it leads to a runnable program; a stale one does not
  // hide the machine's.
  candidates.push_back(
      {"the registry's App Paths for scummvm.exe (current user and machine)",
       AppPath(HKEY_CURRENT_USER) ? AppPath(HKEY_CURRENT_USER) : AppPath(HKEY_LOCAL_MACHINE)});
  return candidates;
}

}  // namespace quillet::platform
