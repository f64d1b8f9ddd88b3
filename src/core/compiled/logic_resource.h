#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compiled/message_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet {

// An AGI resource is at most this long: the header in front of each resource in a volume file
// holds its length in 16 bits.
inline constexpr std::size_t kMaxLogicResourceBytes = 65535;

inline constexpr std::string_view kCompiledLogicTooLargeText =
    "couldn't make compiled logic: the room's code is too large for an AGI logic resource. "
    "Use fewer ego positions.";

// The whole logic resource file, or why there is none.
struct CompiledLogic {
  std::vector<std::uint8_t> Bytes;  // empty when refused
  std::string_view Refusal;         // empty when the bytes are good
  MessageNumbers Messages;          // the number each printed message was given

  bool Refused() const { return !Refusal.empty(); }
};

// Builds the compiled logic resource of the room in memory: the code length, the code area,
// and the message section with the encrypted texts. The messages are numbered in the order the
// code prints them, each run afresh. A room whose code, any block size or else jump, or whole
// resource would not fit the format's fields is refused. Writes no file; throws
// CMallocFailedException when its storage cannot be had.
CompiledLogic BuildCompiledLogic(const RoomDescription& room, const GeneratorOptions& options);

}  // namespace quillet
