#include "compiled/message_table.h"

namespace quillet {

std::string_view MessageText(const RoomDescription& room, RoomMessage message) {
  switch (message) {
    case RoomMessage::Entry:
      return room.EntryLook.EntryMessage.view();
    case RoomMessage::LeftEdge:
      return room.Edges.EdgeMessage[kLeftEdge].view();
    case RoomMessage::RightEdge:
      return room.Edges.EdgeMessage[kRightEdge].view();
    case RoomMessage::BottomEdge:
      return room.Edges.EdgeMessage[kBottomEdge].view();
    case RoomMessage::HorizonEdge:
      return room.Edges.EdgeMessage[kHorizonEdge].view();
    case RoomMessage::Look:
      return room.EntryLook.LookMessage.view();
  }
  return {};
}

}  // namespace quillet
