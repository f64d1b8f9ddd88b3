#pragma once

#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet::samples {

// The forest path room, as the main window would hold it: logic 5 "Forest path", picture 7,
// horizon 40, from room 4 ego at (10, 120) and from any other room at (80, 100), entry and look
// messages (look word group 20), the left edge to room 4 and the right edge to room 6.
RoomDescription ForestPathRoom();

// Everything a room can say at once: the first room with a start position, status line and
// input, 99 coming-from rooms and any other room, all four edges with a message and a room, entry
// and look messages (the look message with escaped quotes), every message 255 characters long.
RoomDescription StressRoom();

// Options with every comment kind, the header and define names off: the barest output.
GeneratorOptions BareOptions();

}  // namespace quillet::samples
