// Emitting the code area and building the whole compiled logic image, for a usual room and for a
// room with everything in it.

#include <benchmark/benchmark.h>

#include "sample_rooms.h"

#include <string>

#include "compiled/byte_image.h"
#include "compiled/code_emitter.h"
#include "compiled/logic_resource.h"
#include "compiled/message_table.h"

namespace {

using namespace quillet;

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
  EmitCode(state, samples::ForestPathRoom());
}
void BM_EmitLogicCode_StressRoom(benchmark::State& state) {
  EmitCode(state, samples::StressRoom());
}
void BM_BuildCompiledLogic_ForestPath(benchmark::State& state) {
  BuildImage(state, samples::ForestPathRoom());
}
void BM_BuildCompiledLogic_StressRoom(benchmark::State& state) {
  BuildImage(state, samples::StressRoom());
}

BENCHMARK(BM_EmitLogicCode_ForestPath);
BENCHMARK(BM_EmitLogicCode_StressRoom);
BENCHMARK(BM_BuildCompiledLogic_ForestPath);
BENCHMARK(BM_BuildCompiledLogic_StressRoom);

}  // namespace
