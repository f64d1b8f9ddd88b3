#include "sample_rooms.h"

#include <string>

namespace quillet::samples {

RoomDescription ForestPathRoom() {
  RoomDescription room;
  room.Logic = {5, 0, 7, 40, 1, 0, "Forest path"};
  room.EntryLook.EntryMessage = "You are on a forest path.";
  room.EntryLook.LookMessage = "Tall trees line the path.";
  room.EntryLook.LookWordGroup = 20;
  room.Edges.GotoRoom[kLeftEdge] = 4;
  room.Edges.GotoRoom[kRightEdge] = 6;
  room.EgoPositions.Add({4, 10, 120});
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 80, 100});
  return room;
}

RoomDescription StressRoom() {
  RoomDescription room;
  room.Logic = {200, 0, 12, 50, 1, 1, DescriptionText(std::string(255, 't'))};
  room.FirstRoomSetup = {100, 110, 1, 1};
  for (int i = 0; i < 99; ++i) {
    room.EgoPositions.Add({i + 2, i, i + 1});
  }
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 200, 150});
  for (const Edge edge : kEdges) {
    room.Edges.GotoRoom[edge] = 10 + static_cast<int>(edge);
    room.Edges.EdgeMessage[edge] =
        std::string(255, static_cast<char>('a' + static_cast<int>(edge)));
  }
  room.EntryLook.EntryMessage = std::string(255, 'E');
  room.EntryLook.LookMessage = std::string(249, 'L') + "\\\"x\\\"";
  return room;
}

GeneratorOptions BareOptions() {
  GeneratorOptions options;
  options.GenerateHeader = 0;
  options.GenerateBasicComments = 0;
  options.GenerateVerboseComments = 0;
  options.GenerateTODOComments = 0;
  options.GenerateWarningComments = 0;
  options.UseDefineNames = 0;
  return options;
}

}  // namespace quillet::samples
