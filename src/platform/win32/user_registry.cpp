#include "platform/user_registry.h"

#include "platform/win32/windows_registry.h"

namespace quillet::platform {

std::unique_ptr<Registry> OpenUserRegistry() {
  return std::make_unique<win32::WindowsRegistry>();
}

}  // namespace quillet::platform
