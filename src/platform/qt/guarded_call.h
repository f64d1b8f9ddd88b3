#pragma once

#include <QtGlobal>
#include <exception>

namespace quillet::platform::qt {

// Runs a behaviour's handler. Behaviours must not throw: an exception cannot travel through Qt's
// event loop, so one that escapes ends the program with its text instead of undefined behaviour.
template <class Call>
auto GuardedCall(Call&& call) -> decltype(call()) {
  try {
    return call();
  } catch (const std::exception& error) {
    qFatal("a dialog handler let an exception escape: %s", error.what());
  } catch (...) {
    qFatal("a dialog handler let an exception escape");
  }
}

}  // namespace quillet::platform::qt
