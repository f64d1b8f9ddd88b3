#include "platform/user_registry.h"

#include "platform/win32/win32_registry.h"

namespace quillet::platform {

std::unique_ptr<Registry> OpenUserRegistry() {
  return std::make_unique<win32::WindowsRegistry>();
}

// A key that is missing is a first run; one that cannot be opened is told no differently.
std::string UserSettingsFilePath() {
  return {};
}

}  // namespace quillet::platform
