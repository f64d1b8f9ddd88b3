#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/message_box.h"

namespace quillet {

inline constexpr std::string_view kCompiledLogicOpenFailedText =
    "couldn't open file for compiled logic";

// "<game folder>logic.NNN": the folder (ending with the separator) and the logic number in at
// least three digits, with leading zeros.
std::string CompiledLogicFileName(const std::string& gameFolder, std::int32_t logicNumber);

// Builds the room's compiled logic and writes it, with one write, over logic.NNN in the game
// folder. The old file is replaced whole or left as it was. A refused room or a file that cannot
// be written is reported in a box with no owner; the caller goes on either way. True when the
// file was written.
bool WriteCompiledLogic(const RoomDescription& room, const GeneratorOptions& options,
                        const std::string& gameFolder, platform::MessageBoxes& boxes);

}  // namespace quillet
