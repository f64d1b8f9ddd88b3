#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/logic_description.h"

namespace quillet {

// A compiled logic has at most this many messages: the entry message, one per edge, and the look
// response.
inline constexpr std::size_t kMaxMessages = 6;

// The room's messages, in the order the message section stores them.
enum class RoomMessage : int { Entry, LeftEdge, RightEdge, BottomEdge, HorizonEdge, Look };
inline constexpr std::array<RoomMessage, kMaxMessages> kRoomMessagesInOrder = {
    RoomMessage::Entry,      RoomMessage::LeftEdge,    RoomMessage::RightEdge,
    RoomMessage::BottomEdge, RoomMessage::HorizonEdge, RoomMessage::Look};

// The message each edge's block prints, indexed like the description's edges.
inline constexpr EdgeArray<RoomMessage> kEdgeMessages = {
    RoomMessage::LeftEdge, RoomMessage::RightEdge, RoomMessage::BottomEdge,
    RoomMessage::HorizonEdge};

// The text of one of the room's messages, as the description stores it.
std::string_view MessageText(const RoomDescription& room, RoomMessage message);

// The number each message was given in one run: kNone for a message the code does not print.
class MessageNumbers {
 public:
  std::int32_t Of(RoomMessage message) const { return numbers_[Index(message)]; }
  void Set(RoomMessage message, std::int32_t number) { numbers_[Index(message)] = number; }

  friend bool operator==(const MessageNumbers&, const MessageNumbers&) = default;

 private:
  static std::size_t Index(RoomMessage message) { return static_cast<std::size_t>(message); }

  std::array<std::int32_t, kMaxMessages> numbers_ = {kNone, kNone, kNone, kNone, kNone, kNone};
};

// Hands out message numbers 1, 2, 3 ... in the order the print commands are emitted, and keeps
// which message was given which.
class MessageCounter {
 public:
  // Gives the next number to the message and returns it.
  std::int32_t Take(RoomMessage message) {
    given_.Set(message, next_);
    return next_++;
  }
  // How many numbers were given.
  std::size_t Count() const { return static_cast<std::size_t>(next_ - 1); }
  const MessageNumbers& Given() const { return given_; }

 private:
  std::int32_t next_ = 1;
  MessageNumbers given_;
};

}  // namespace quillet
