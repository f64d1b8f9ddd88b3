#include "compiled/message_section.h"

#include <array>
#include <cassert>
#include <string>
#include <utility>

#include "compiled/message_table.h"
#include "model/limits.h"
#include "model/quote_rules.h"

namespace quillet {

std::size_t EncodeMessageText(std::string_view field, MessageCipher& cipher, ByteImage& image) {
  std::string text(field.substr(0, kMaxTextChars));
  RemoveQuoteEscapes(text);
  for (const char c : text) {
    image.Append(cipher.Encrypt(static_cast<std::uint8_t>(c)));
  }
  // The terminator is encrypted too; the length is known already, so a byte that encrypts to 0
  // does not end the text early.
  image.Append(cipher.Encrypt(0));
  return text.size() + 1;
}

void AppendMessageSection(ByteImage& image, const RoomDescription& room,
                          const MessageCounter& messages) {
  const std::size_t messageCount = messages.Count();
  assert(messageCount <= kMaxMessages);
  image.Append(static_cast<std::uint8_t>(messageCount));
  // Distances are counted from the first byte of the end offset field.
  Field16 endOffset = image.ReserveField();
  std::array<Field16, kMaxMessages> offsetSlots;
  for (std::size_t k = 0; k < messageCount; ++k) {
    offsetSlots[k] = image.ReserveField();
  }
  std::size_t distance = 2 + 2 * messageCount;

  MessageCipher cipher;
  for (const RoomMessage message : kRoomMessagesInOrder) {
    const std::int32_t number = messages.Given().Of(message);
    if (number == kNone) {
      continue;
    }
    assert(number >= 1 && static_cast<std::size_t>(number) <= messageCount);
    const std::size_t length = EncodeMessageText(MessageText(room, message), cipher, image);
    image.Fill(std::move(offsetSlots[static_cast<std::size_t>(number - 1)]), distance);
    distance += length;
  }
  image.Fill(std::move(endOffset), distance);
}

}  // namespace quillet
