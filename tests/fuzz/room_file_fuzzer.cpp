// Any bytes as a room file: reading and preparing it must neither crash nor let a value past
// the ranges the generators rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "roomfile/room_file.h"
#include "roomfile/room_preparation.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  std::vector<std::string> errors;
  roomfile::RoomFile file;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!roomfile::ParseRoomFile(text, "fuzz.toml", file, errors)) {
    Require(!errors.empty());
    return 0;
  }
  roomfile::PreparedRoom prepared;
  const DefineNameTable names;
  if (!roomfile::PrepareRoom(file, GeneratorOptions(), names, prepared, errors)) {
    return 0;
  }
  const RoomDescription& room = prepared.Room;
  Require(room.Logic.LogicNumber >= 0 && room.Logic.LogicNumber <= kMaxRoomNumber);
  Require(room.Logic.HorizonY >= 0 && room.Logic.HorizonY <= kMaxHorizonY);
  for (const Edge edge : kEdges) {
    Require(room.Edges.GotoRoom[edge] >= kNone && room.Edges.GotoRoom[edge] <= kMaxRoomNumber);
    Require(room.Edges.EdgeMessage[edge].size() <= kMaxTextChars);
  }
  for (int i = 0; i < room.EgoPositions.GetCount(); ++i) {
    const EgoPositionItem item = room.EgoPositions.GetAt(i);
    Require(item.FromRoom >= 0 && item.FromRoom <= kMaxRoomNumber);
  }
  return 0;
}
