// Any room file that reads without a problem is written back, and the written text must read
// again as the same room with the same options and define names, and write the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "roomfile/room_file.h"
#include "roomfile/room_file_writer.h"

namespace {

using namespace quillet;

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The options and define names a room file puts in force over the defaults.
struct InForce {
  GeneratorOptions Options;
  DefineNameTable Names;
};

InForce Apply(const roomfile::RoomFile& file) {
  InForce inForce;
  for (const roomfile::OptionOverride& option : file.Options) {
    inForce.Options.*option.Field->Field = option.Value;
  }
  for (const roomfile::DefineNameOverride& name : file.DefineNames) {
    inForce.Names.SetName(name.Type, name.Number, name.Name);
  }
  return inForce;
}

bool SameEgoPositions(const EgoPositionList& a, const EgoPositionList& b) {
  if (a.GetCount() != b.GetCount() || a.GetAnyOther() != b.GetAnyOther()) {
    return false;
  }
  for (std::int32_t index = 0; index < a.GetCount(); ++index) {
    if (!(a.GetAt(index) == b.GetAt(index))) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> errors;
  roomfile::RoomFile file;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!roomfile::ParseRoomFile(text, "fuzz.toml", file, errors)) {
    return 0;
  }
  const InForce inForce = Apply(file);
  const GeneratorOptions savedOptions;
  const DefineNameTable savedNames;
  const std::string written =
      roomfile::RoomFileText(file.Room, {inForce.Options, savedOptions, inForce.Names, savedNames});

  roomfile::RoomFile again;
  Require(roomfile::ParseRoomFile(written, "written.toml", again, errors));
  const RoomDescription& a = file.Room;
  const RoomDescription& b = again.Room;
  Require(a.Logic == b.Logic && a.Edges == b.Edges && a.EntryLook == b.EntryLook &&
          a.FirstRoomSetup == b.FirstRoomSetup && SameEgoPositions(a.EgoPositions, b.EgoPositions));
  const InForce inForceAgain = Apply(again);
  Require(inForceAgain.Options == inForce.Options && inForceAgain.Names.NamesEqual(inForce.Names));
  Require(roomfile::RoomFileText(
              b, {inForceAgain.Options, savedOptions, inForceAgain.Names, savedNames}) == written);
  return 0;
}
