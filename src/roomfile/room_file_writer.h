#pragma once

#include <string>
#include <string_view>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"

namespace quillet::roomfile {

// The options and define names a room is generated with, and the ones in force without it (the
// saved settings): a room file keeps only where the room's own differ.
struct RoomSettings {
  const GeneratorOptions& Options;
  const GeneratorOptions& SavedOptions;
  const DefineNameTable& Names;
  const DefineNameTable& SavedNames;
};

// The room file of a room, in the layout the README shows: the main keys, then the tables in a
// fixed order, keys within each in a fixed order, comments where the README's example has them.
// Texts are written as UTF-8 (the room holds Latin-1) in TOML quotes that give back exactly the
// same characters. Empty edges, an absent first-room set-up, options and define names equal to
// the saved ones are left out: the reader gives back the same values for what is absent. Reading
// the text gives back the same room, options and define names, provided every text passes
// IsRoomFileText.
std::string RoomFileText(const RoomDescription& room, const RoomSettings& settings);

// Whether a room file can keep this Latin-1 text: no line breaks or other control characters,
// which a window's one-line field never holds and the reader refuses.
bool IsRoomFileText(std::string_view latin1);

}  // namespace quillet::roomfile
