#pragma once

#include <string_view>

#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/ui.h"

namespace quillet {

// What the escaped-quote question calls the logic title.
inline constexpr std::string_view kLogicTitleFieldName = "Logic title";

// The first half of Generate: reads the main window's fields into the room description in the
// window's order, storing each value as soon as it is read and checking it afterwards. The logic
// title's escaped quotes are dealt with as EscapedQuoteReponse or the user says, and the title
// field then shows the stored title. False when a check failed or the user wants to edit the
// title: the user has been told (or chose so), the focus is in the field at fault, and the fields
// read before it keep their new values.
bool ReadMainWindowIntoDescription(platform::Ui& ui, platform::Window& mainWindow,
                                   RoomDescription& room, GeneratorOptions& options);

}  // namespace quillet
