#include "platform/user_registry.h"

#include "platform/qt/settings_location.h"
#include "platform/qt/settings_registry.h"

namespace quillet::platform {

std::unique_ptr<Registry> OpenUserRegistry() {
  return std::make_unique<QtSettingsRegistry>();
}

std::string UserSettingsFilePath() {
  return SavedSettingsFilePath();
}

}  // namespace quillet::platform
