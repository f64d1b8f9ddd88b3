#pragma once

#include <cstddef>

#include "compiled/byte_image.h"
#include "compiled/message_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet {

// Appends the code area of the room's compiled logic to the image: the new-room block (picture,
// horizon, the first-room block, the ego-positioning chain, drawing ego, showing the picture,
// the entry message), one block per edge that needs one, the input block that answers "look",
// and the final return. Blocks with nothing in them are left out unless AllowEmptyCodeBlocks is
// set. Every print takes its message number from messages the moment it is emitted; messages
// keeps which message was given which number. Returns the code's length, the return byte
// included. Block sizes and else jumps that do not fit their fields mark the image as
// overflowed.
std::size_t EmitLogicCode(ByteImage& image, const RoomDescription& room,
                          const GeneratorOptions& options, MessageCounter& messages);

}  // namespace quillet
