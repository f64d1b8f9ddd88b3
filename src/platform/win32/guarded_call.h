#pragma once

#include "platform/windows/windows_api.h"

#include <exception>
#include <string>

#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

// Ends the program with a message box naming what went wrong: the only way out of a dialog
// procedure for an exception, which must not unwind through the system's own frames.
[[noreturn]] inline void EndWithFatalError(std::string_view what) {
  const std::wstring text =
      L"A dialog handler let an exception escape: " + WideFromWindows1252(what);
  FatalAppExitW(0, text.c_str());
  std::terminate();
}

// Runs a behaviour's handler, which must not throw (see DialogBehaviour).
template <class Call>
auto GuardedCall(Call&& call) -> decltype(call()) {
  try {
    return call();
  } catch (const std::exception& error) {
    EndWithFatalError(error.what());
  } catch (...) {
    EndWithFatalError("an exception of unknown type");
  }
}

}  // namespace quillet::platform::win32
