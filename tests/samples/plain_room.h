#pragma once

#include "model/logic_description.h"

namespace quillet::testing {

// The plainest room: picture from room_no, the interpreter's own horizon, nothing else drawn,
// printed or placed. Its compiled logic is the new-room block with the picture commands.
inline RoomDescription PlainRoom() {
  RoomDescription room;
  room.Logic.LogicNumber = 1;
  room.Logic.UseRoomNoForPic = 1;
  room.Logic.HorizonY = 36;
  return room;
}

}  // namespace quillet::testing
