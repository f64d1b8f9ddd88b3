// Stand-in until the ego positioning commands are written: the buttons do nothing.
#include "app/ego_positioning.h"

namespace quillet {

void EgoPositionCommands::OnAdd(platform::Window&) {}
void EgoPositionCommands::OnEdit(platform::Window&) {}
void EgoPositionCommands::OnDelete(platform::Window&) {}
void EgoPositionCommands::OnDeleteAll(platform::Window&) {}
void EgoPositionCommands::OnListNotification(platform::Window&, platform::Notification) {}

}  // namespace quillet
