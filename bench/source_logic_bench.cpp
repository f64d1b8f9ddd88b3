// How long one room's source text takes to build, for a usual room and for the largest
// description the dialogs allow in practice.
#include <benchmark/benchmark.h>

#include "definenames/define_name_table.h"
#include "model/logic_description.h"
#include "options/generator_options.h"
#include "sourcegen/comment_sample.h"
#include "sourcegen/logic_source.h"

namespace {

using namespace quillet;

RoomDescription ForestPathRoom() {
  RoomDescription room;
  room.Logic.LogicNumber = 5;
  room.Logic.LogicTitle = "Forest path";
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

// Every part of the text at once, with a chain of 101 entries nested 101 levels deep.
RoomDescription StressRoom() {
  RoomDescription room;
  room.Logic.LogicNumber = 200;
  room.Logic.LogicTitle = std::string(255, 't');
  room.Logic.PicNumber = 12;
  room.Logic.HorizonY = 50;
  room.Logic.DrawEgoInitially = 1;
  room.Logic.FirstRoom = 1;
  room.FirstRoomSetup = {80, 120, 1, 1};
  room.EntryLook.EntryMessage = std::string(255, 'e');
  room.EntryLook.LookMessage = std::string(255, 'l');
  for (const Edge edge : kEdges) {
    room.Edges.GotoRoom[edge] = 100 + edge;
    room.Edges.EdgeMessage[edge] = std::string(255, 'm');
  }
  for (std::int32_t i = 0; i < 99; ++i) {
    room.EgoPositions.Add({i + 1, i, 100 + i});
  }
  room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 80, 100});
  return room;
}

void Run(benchmark::State& state, const RoomDescription& room, const GeneratorOptions& options) {
  const DefineNameTable names;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = BuildLogicSource(room, options, names);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["text_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_ForestPath(benchmark::State& state) {
  Run(state, ForestPathRoom(), GeneratorOptions{});
}
BENCHMARK(BM_ForestPath);

void BM_ForestPathPlainNames(benchmark::State& state) {
  GeneratorOptions options;
  options.UseDefineNames = 0;  // builds the plain table every time
  Run(state, ForestPathRoom(), options);
}
BENCHMARK(BM_ForestPathPlainNames);

void BM_StressRoom(benchmark::State& state) {
  Run(state, StressRoom(), GeneratorOptions{});
}
BENCHMARK(BM_StressRoom);

// The widest indentation: the text grows well past its initial reserve.
void BM_StressRoomWidestIndent(benchmark::State& state) {
  GeneratorOptions options;
  options.TabsOrSpaces = kIndentWithTabs;
  options.IndenterCount = 31;
  Run(state, StressRoom(), options);
}
BENCHMARK(BM_StressRoomWidestIndent);

void BM_CommentSample(benchmark::State& state) {
  for (auto _ : state) {
    std::string sample = BuildCommentSample(kHeaderEachLineSlashStar, kOneLineSlashStar);
    benchmark::DoNotOptimize(sample.data());
  }
}
BENCHMARK(BM_CommentSample);

}  // namespace
