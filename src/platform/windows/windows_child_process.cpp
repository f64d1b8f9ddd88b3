// Programs started beside this one on Windows: CreateProcessW and the process handle.
#include <optional>
#include <string>

#include "platform/child_process.h"
#include "platform/windows/windows_api.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform {

namespace {

HANDLE AsHandle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// One argument as the C runtime's command-line parser reads it back: in quotes when it has a
// space, a tab or a quote (or is empty), a quote escaped with a backslash, and the backslashes in
// front of a quote or of the closing quote doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  // Outside quotes a backslash is an ordinary character unless a quote follows, so an argument
  // like C:\games\level1 can go in unchanged.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line += L'"';
  // Backslashes are held back and counted until the next character shows whether they have to be
  // doubled.
  std::size_t backslashes = 0;
  for (const wchar_t character : argument) {
    if (character == L'\\') {
      ++backslashes;
      continue;
    }
    if (character == L'"') {
      // One backslash before a quote becomes 1 * 2 + 1 = 3 backslashes and the quote: the first
      // two read back as one backslash, the third escapes the quote.
      line.append(backslashes * 2 + 1, L'\\');
    } else {
      line.append(backslashes, L'\\');
    }
    backslashes = 0;
    line += character;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores a pointer to its own buffer in text,
  // hence the cast; LocalFree releases that buffer. When the call fails, text stays null and
  // length is 0, so the message comes out empty and the bare error number is reported instead.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  ::LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L'.' || message.back() == L' ')) {
    message.pop_back();
  }
  return message.empty() ? "error " + std::to_string(error)
                         : win32::Windows1252FromWideLossy(message);
}

// Call it only once a wait has shown that the process is over: for a running one
// GetExitCodeProcess succeeds too and yields STILL_ACTIVE (259). Codes above the int range turn
// negative, so 0xC0000005 becomes -1073741819.
ProcessEnd EndOf(HANDLE process) {
  ProcessEnd end;
  DWORD code = 0;
  if (::GetExitCodeProcess(process, &code) != 0) {
    end.Exited = true;
    end.ExitCode = static_cast<int>(code);
  }
  return end;
}

}  // namespace

std::string ProcessEnd::Describe() const {
  if (Exited) {
    return "ended with exit status " + std::to_string(ExitCode);
  }
  return "ended without an exit status";
}

// A process whose exit code could not be read counts as failed, so 1 is passed on rather than 0.
int ProcessEnd::StatusToPassOn() const {
  return Exited ? ExitCode : 1;
}

// Only arguments form the command line; program just names the file to run. The started program
// therefore sees the first element of arguments as its own name. problem is set only when the
// result is null.
std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& program,
                                                  const std::vector<std::string>& arguments,
                                                  std::string& problem) {
  std::wstring line;
  for (const std::string& argument : arguments) {
    // Even an empty first argument leaves a pair of quotes in line, so an empty line can only mean
    // that no argument has been added yet.
    if (!line.empty()) {
      line += L' ';
    }
    AppendQuoted(line, win32::WideFromWindows1252(argument));
  }
  const std::wstring path = win32::WideFromWindows1252(program);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  // CreateProcessW may write into the command line, so it gets line's own buffer and not a
  // constant string. Naming the program separately avoids a search along PATH. TRUE lets the child
  // inherit this program's inheritable handles.
  if (::CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &started) == 0) {
    problem = program + ": cannot be started: " + SystemMessage(::GetLastError());
    return nullptr;
  }
  ::CloseHandle(started.hThread);
  // The process handle now belongs to the ChildProcess, whose destructor closes it.
  return std::unique_ptr<ChildProcess>(
      new ChildProcess(reinterpret_cast<std::intptr_t>(started.hProcess)));
}

// Closing the handle does not end the process; one that is still running carries on by itself.
ChildProcess::~ChildProcess() {
  ::CloseHandle(AsHandle(handle_));
}

// Never blocks, because the timeout is 0. The end is kept in end_ once seen, so later calls to
// Poll or Wait return the same answer without asking the system again.
std::optional<ProcessEnd> ChildProcess::Poll() {
  if (!end_ && ::WaitForSingleObject(AsHandle(handle_), 0) == WAIT_OBJECT_0) {
    end_ = EndOf(AsHandle(handle_));
  }
  return end_;
}

ProcessEnd ChildProcess::Wait() {
  if (!end_) {
    ::WaitForSingleObject(AsHandle(handle_), INFINITE);
    end_ = EndOf(AsHandle(handle_));
  }
  return *end_;
}

namespace {

// Ctrl+C and a closed console reach every program on the console, the started one too: this one
// only stays to tidy up after it.
BOOL WINAPI StayForTheStartedProgram(DWORD) {
  // TRUE reports the event as handled, which keeps the default handler from ending this process on
  // Ctrl+C.
  return TRUE;
}

}  // namespace

// The handler is in place only during the wait; once it is removed, Ctrl+C acts on this program as
// it did before.
ProcessEnd ChildProcess::WaitPassingOnTermination() {
  ::SetConsoleCtrlHandler(StayForTheStartedProgram, TRUE);
  const ProcessEnd end = Wait();
  ::SetConsoleCtrlHandler(StayForTheStartedProgram, FALSE);
  return end;
}

// Tells only that something other than a folder is there, not that Windows can execute it.
bool IsRunnableProgram(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(win32::WideFromWindows1252(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
  const std::wstring wideName = win32::WideFromWindows1252(name);
  // Asked without a buffer, the call returns the size including the closing null; the second call
  // returns the length without it. For the value abc that is 4, then 3, and the resize drops the
  // extra character.
  const DWORD size = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) {
    return std::nullopt;
  }
  std::wstring value(size, L'\0');
  const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  value.resize(length);
  return win32::Windows1252FromWide(value);
}

}  // namespace quillet::platform
