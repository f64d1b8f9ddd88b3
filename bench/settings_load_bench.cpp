// The four loads of start-up over a real settings file, as the window and the settings fuzzer
// run them: how long they take, and how much heap each round leaves behind (it must be none, or
// a long fuzzing run or a test suite that loads thousands of times grows without end).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QFile>
#include <QSettings>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "options/saved_settings.h"
#include "platform/qt/settings_location.h"
#include "platform/qt/settings_registry.h"
#include "platform/registry.h"

namespace {

using namespace quillet;

// A settings folder of its own, holding the file a usual exit saves.
class SettingsFolder {
 public:
  SettingsFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
      std::abort();
    }
    path_ = folder;
    quillet::platform::UseSettingsStoreFolder(QFile::decodeName(folder.c_str()));
    std::filesystem::create_directories(path_ / "HollowfenSoftware");
    std::string text = "[Version2.0]\n";
    for (const OptionField& field : kOptionFields) {
      text += std::string(field.Name) + "=1\n";
    }
    text += "LookWordGroup=20\nLastGamePath=/home/ann/games/forest/\n";
    text += "DefineNameList=" + (path_ / "___deflist.dat").string() + "\n";
    std::FILE* file = std::fopen((path_ / "HollowfenSoftware/QUILLET.conf").c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  ~SettingsFolder() { std::filesystem::remove_all(path_); }
  SettingsFolder(const SettingsFolder&) = delete;
  SettingsFolder& operator=(const SettingsFolder&) = delete;

 private:
  std::filesystem::path path_;
};

void LoadAll() {
  platform::QtSettingsRegistry registry;
  DefineNameTable names;
  GeneratorOptions options;
  std::int32_t lookWordGroup = 0;
  std::string gamePath;
  TryLoad(LoadDefineNames, registry, names);
  TryLoad(LoadGeneratorOptions, registry, options);
  TryLoad(LoadLookWordGroup, registry, lookWordGroup);
  TryLoad(LoadLastGamePath, registry, gamePath);
  benchmark::DoNotOptimize(gamePath.data());
}

void BM_StartUpLoads(benchmark::State& state) {
  const SettingsFolder folder;
  // Caches fill on the first rounds; what counts is what later rounds add.
  for (int warmUp = 0; warmUp < 200; ++warmUp) {
    LoadAll();
  }
  const std::size_t before = ::mallinfo2().uordblks;
  for (auto _ : state) {
    LoadAll();
  }
  const std::size_t after = ::mallinfo2().uordblks;
  state.counters["heap_growth_bytes_per_round"] =
      (static_cast<double>(after) - static_cast<double>(before)) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartUpLoads)->Iterations(2000);

}  // namespace
