#pragma once

#include <cstddef>
#include <string_view>

#include "compiled/byte_image.h"
#include "compiled/message_cipher.h"
#include "compiled/message_table.h"
#include "model/logic_description.h"

namespace quillet {

// Appends one message field's text as the text area holds it: the text without its quote
// escapes (a backslash in front of an escaped double quote is dropped, every other backslash
// stays) and a 0 terminator, all encrypted, the cipher running on from the text before.
// Returns the number of bytes appended, terminator included. The field itself is not changed.
std::size_t EncodeMessageText(std::string_view field, MessageCipher& cipher, ByteImage& image);

// Appends the message section after the code: the message count, the end offset, the offset
// table and the texts of every message the run numbered, in number order: messages says how many
// the code prints and which number each was given.
void AppendMessageSection(ByteImage& image, const RoomDescription& room,
                          const MessageCounter& messages);

}  // namespace quillet
