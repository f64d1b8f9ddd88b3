#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <optional>

#include "platform/process_start.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_text.h"

#include <shellapi.h>

namespace quillet::platform {

ProcessStart PrepareProcessForFiles() {
  ProcessStart start;
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  start.StandardOutputWasClosed = output == nullptr || output == INVALID_HANDLE_VALUE;
  // The source text already ends its lines with CR LF: written in text mode, each would get a
  // second CR.
  if (!start.StandardOutputWasClosed) {
    ::_setmode(::_fileno(stdout), _O_BINARY);
  }
  // Files are opened as handles of their own, never in the place of a standard stream, and
  // Windows has no file size limit that ends a process: nothing more to ready.
  return start;
}

ProgramArguments ReadProgramArguments(int argc, char** argv) {
  ProgramArguments arguments;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) {
    arguments.Values.assign(argv, argv + argc);
    return arguments;
  }
  for (int i = 0; i < count; ++i) {
    std::optional<std::string> narrow = win32::Windows1252FromWide(wide[i]);
    if (!narrow) {
      // The narrow argv shows it as near as the console's code page can.
      const std::string shown = i < argc ? argv[i] : std::string();
      arguments.Problem = "argument " + std::to_string(i) + " (\"" + shown +
                          "\") has letters that Windows-1252 cannot hold, and a path must be "
                          "used as it is spelt: rename the file or folder, or give its short name";
      break;
    }
    arguments.Values.push_back(std::move(*narrow));
  }
  ::LocalFree(wide);
  return arguments;
}

}  // namespace quillet::platform
