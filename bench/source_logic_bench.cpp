// How long one room's source text takes to build, for a usual room and for the largest
// description the dialogs allow in practice.
#include <benchmark/benchmark.h>

#include "sample_rooms.h"

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "model/logic_description.h"
#include "sourcegen/comment_sample.h"
#include "sourcegen/logic_source.h"

namespace {

using namespace quillet;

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
  Run(state, samples::ForestPathRoom(), GeneratorOptions{});
}
BENCHMARK(BM_ForestPath);

void BM_ForestPathPlainNames(benchmark::State& state) {
  GeneratorOptions options;
  options.UseDefineNames = 0;  // builds the plain table every time
  Run(state, samples::ForestPathRoom(), options);
}
BENCHMARK(BM_ForestPathPlainNames);

void BM_StressRoom(benchmark::State& state) {
  Run(state, samples::StressRoom(), GeneratorOptions{});
}
BENCHMARK(BM_StressRoom);

// The widest indentation: the text grows well past its initial reserve.
void BM_StressRoomWidestIndent(benchmark::State& state) {
  GeneratorOptions options;
  options.TabsOrSpaces = kIndentWithTabs;
  options.IndenterCount = 31;
  Run(state, samples::StressRoom(), options);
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
