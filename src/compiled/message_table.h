#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/logic_description.h"

namespace quillet {

// A compiled logic has at most this many messages: the entry message, one per edge, and the look
// response.
inline constexpr std::size_t kMaxMessages = 6;

// One message of the room: its text and the field that records the number the run gave it.
struct MessageField {
  const DescriptionText* Text;
  std::int32_t* Number;
};

// The six message fields in the order the message section stores them: entry, left, right,
// bottom and horizon edge, look.
std::array<MessageField, kMaxMessages> MessageFieldsInOrder(RoomDescription& room);

// Sets all six number fields to none, so that numbers from an earlier run never reach the file.
void ResetMessageNumbers(RoomDescription& room);

// Hands out message numbers 1, 2, 3 ... in the order the print commands are emitted.
class MessageCounter {
 public:
  // Gives the next number to a message: records it in the message's number field and returns it.
  std::int32_t Take(std::int32_t& numberField) {
    numberField = next_;
    return next_++;
  }
  // How many numbers were given.
  std::size_t Count() const { return static_cast<std::size_t>(next_ - 1); }

 private:
  std::int32_t next_ = 1;
};

}  // namespace quillet
