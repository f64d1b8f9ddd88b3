// Emitting the code area and building the whole compiled logic image, for a usual room and for a
// room with everything in it.

#include <benchmark/benchmark.h>

#include <string>

#include "compiled/byte_image.h"
#include "compiled/code_emitter.h"
#include "compiled/logic_resource.h"
#include "compiled/message_table.h"

namespace {

using namespace quillet;

// The forest path room: picture 7, horizon 40, one coming-from room and any other room, two edges
// to rooms, entry and look messages.
RoomDescription ForestPath() {
  RoomDescription room;
  room.Logic.LogicNumber = 5;
  room.Logic.PicNumber = 7;
  room.Logic.HorizonY = 40;
  room.Logic.DrawEgoInitially = 1;
  room.EntryLook.EntryMessage = "You are on a forest path.";
  room.EntryLook.LookMessage = "Tall trees line the path.";
  room.Edges.GotoRoom[kLeftEdge] = 4;
  room.Edges.GotoRoom[kRightEdge] = 6;
  room.EgoPositions.Add({4, 10, 120});
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 80, 100});
  return room;
}

// Everything at once: 99 coming-from rooms and any other room, the first room with a start
// position, status line and input, all four edges with a message and a room, entry and look
// messages, every message 255 characters long.
RoomDescription StressRoom() {
  RoomDescription room;
  room.Logic.LogicNumber = 200;
  room.Logic.PicNumber = 12;
  room.Logic.HorizonY = 50;
  room.Logic.DrawEgoInitially = 1;
  room.Logic.FirstRoom = 1;
  room.FirstRoomSetup = {100, 110, 1, 1};
  for (int i = 0; i < 99; ++i) {
    room.EgoPositions.Add({i + 2, i, i + 1});
  }
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 200, 150});
  for (const Edge edge : kEdges) {
    room.Edges.GotoRoom[edge] = 10 + edge;
    room.Edges.EdgeMessage[edge] = std::string(255, static_cast<char>('a' + edge));
  }
  room.EntryLook.EntryMessage = std::string(255, 'E');
  room.EntryLook.LookMessage = std::string(250, 'L') + "\\\"x\\\"";
  return room;
}

void EmitCode(benchmark::State& state, RoomDescription room) {
  const GeneratorOptions options;
  std::size_t length = 0;
  for (auto _ : state) {
    ByteImage image;
    MessageCounter messages;
    length = EmitLogicCode(image, room, options, messages);
    benchmark::DoNotOptimize(image.Bytes().data());
  }
  state.counters["code_bytes"] = static_cast<double>(length);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(length));
}

void BuildImage(benchmark::State& state, RoomDescription room) {
  const GeneratorOptions options;
  std::size_t size = 0;
  for (auto _ : state) {
    CompiledLogic logic = BuildCompiledLogic(room, options);
    size = logic.Bytes.size();
    benchmark::DoNotOptimize(logic.Bytes.data());
  }
  state.counters["file_bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void BM_EmitLogicCode_ForestPath(benchmark::State& state) {
  EmitCode(state, ForestPath());
}
void BM_EmitLogicCode_StressRoom(benchmark::State& state) {
  EmitCode(state, StressRoom());
}
void BM_BuildCompiledLogic_ForestPath(benchmark::State& state) {
  BuildImage(state, ForestPath());
}
void BM_BuildCompiledLogic_StressRoom(benchmark::State& state) {
  BuildImage(state, StressRoom());
}

BENCHMARK(BM_EmitLogicCode_ForestPath);
BENCHMARK(BM_EmitLogicCode_StressRoom);
BENCHMARK(BM_BuildCompiledLogic_ForestPath);
BENCHMARK(BM_BuildCompiledLogic_StressRoom);

}  // namespace
