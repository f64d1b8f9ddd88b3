#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/logic_description.h"
#include "options/generator_options.h"
#include "platform/message_box.h"

namespace quillet {

// An AGI resource is at most this long: the header in front of each resource in a volume file
// holds its length in 16 bits.
inline constexpr std::size_t kMaxLogicResourceBytes = 65535;

inline constexpr std::string_view kCompiledLogicErrorCaption = "error";
inline constexpr std::string_view kCompiledLogicOpenFailedText =
    "couldn't open file for compiled logic";
inline constexpr std::string_view kCompiledLogicTooLargeText =
    "couldn't make compiled logic: the room's code is too large for an AGI logic resource. "
    "Use fewer ego positions.";

// The whole logic resource file, or why there is none.
struct CompiledLogic {
  std::vector<std::uint8_t> Bytes;  // empty when refused
  std::string_view Refusal;         // empty when the bytes are good

  bool Refused() const { return !Refusal.empty(); }
};

// Builds the compiled logic resource of the room in memory: the code length, the code area,
// and the message section with the encrypted texts. Numbers the messages afresh (all six number
// fields are reset first, then set for the messages this run prints). A room whose code, any
// block size or else jump, or whole resource would not fit the format's fields is refused.
// Writes no file; throws CMallocFailedException when its storage cannot be had.
CompiledLogic BuildCompiledLogic(RoomDescription& room, const GeneratorOptions& options);

// "<game folder>logic.NNN": the folder (ending with the separator) and the logic number in at
// least three digits, with leading zeros.
std::string CompiledLogicFileName(const std::string& gameFolder, std::int32_t logicNumber);

// Builds the room's compiled logic and writes it, with one write, over logic.NNN in the game
// folder. The old file is replaced whole or left as it was. A refused room or a file that cannot
// be written is reported in a box with no owner; the caller goes on either way. True when the
// file was written.
bool WriteCompiledLogic(RoomDescription& room, const GeneratorOptions& options,
                        const std::string& gameFolder, platform::MessageBoxes& boxes);

}  // namespace quillet
