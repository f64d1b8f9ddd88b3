#include "compiled/message_table.h"

namespace quillet {

std::array<MessageField, kMaxMessages> MessageFieldsInOrder(RoomDescription& room) {
  EntryLookControls& entryLook = room.EntryLook;
  EdgeControls& edges = room.Edges;
  return {{
      {&entryLook.EntryMessage, &entryLook.EntryMessageNumber},
      {&edges.EdgeMessage[kLeftEdge], &edges.EdgeMessageNumber[kLeftEdge]},
      {&edges.EdgeMessage[kRightEdge], &edges.EdgeMessageNumber[kRightEdge]},
      {&edges.EdgeMessage[kBottomEdge], &edges.EdgeMessageNumber[kBottomEdge]},
      {&edges.EdgeMessage[kHorizonEdge], &edges.EdgeMessageNumber[kHorizonEdge]},
      {&entryLook.LookMessage, &entryLook.LookMessageNumber},
  }};
}

void ResetMessageNumbers(RoomDescription& room) {
  for (const MessageField& field : MessageFieldsInOrder(room)) {
    *field.Number = kNone;
  }
}

}  // namespace quillet
