// Adding a room's logic to a game whose volume is nearly full (1000 KiB): the whole game checked,
// the logic appended, the directory replaced with its backup and the logic read back. Beside it,
// in the same run, the baseline of writing the room's own file (logic.005, one all-or-nothing
// write), and what copying the volume whole would cost: the add must cost about the baseline,
// not the copy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/add_to_game.h"
#include "platform/file_ranges.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kVolumeBytes = 1000 * 1024;
constexpr std::size_t kLogicBytes = 145;
// Resources of the game: a hundred logics spread over the volume, and its filling.
constexpr int kLogics = 100;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A version 2 game: LOGDIR with kLogics logics in VOL.0, which bytes no entry leads to fill up.
class NearlyFullGame {
 public:
  NearlyFullGame() {
    std::string pattern = (fs::temp_directory_path() / "quillet-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::string volume;
    std::string directory;
    const std::string logic(kLogicBytes, 'L');
    for (int number = 0; number < kLogics; ++number) {
      const std::size_t offset = volume.size();
      directory += {static_cast<char>(offset >> 16), static_cast<char>((offset >> 8) & 0xFF),
                    static_cast<char>(offset & 0xFF)};
      volume += {'\x12', '\x34', '\0', static_cast<char>(kLogicBytes & 0xFF),
                 static_cast<char>(kLogicBytes >> 8)};
      volume += logic;
      volume.append(kVolumeBytes / kLogics - kLogicBytes - 5, '\0');
    }
    for (const char* name : {"PICDIR", "VIEWDIR", "SNDDIR"}) {
      Write(root_ / name, "");
    }
    Write(root_ / "LOGDIR", directory);
    Write(root_ / "VOL.0", volume);
    directory_ = directory;
  }
  ~NearlyFullGame() { fs::remove_all(root_); }
  NearlyFullGame(const NearlyFullGame&) = delete;
  NearlyFullGame& operator=(const NearlyFullGame&) = delete;

  std::string Folder() const { return root_.string(); }
  fs::path Path(const char* name) const { return root_ / name; }
  // Back as it was built, so that every add appends to the same volume.
  void Reset() const {
    quillet::platform::TruncateFile((root_ / "VOL.0").string(), kVolumeBytes);
    Write(root_ / "LOGDIR", directory_);
  }

 private:
  fs::path root_;
  std::string directory_;
};

void BM_AddRoomToNearlyFullVolume(benchmark::State& state) {
  const NearlyFullGame game;
  const quillet::game::LogicToAdd logic{5, std::string(kLogicBytes, 'N')};
  for (auto _ : state) {
    quillet::game::AddReport report;
    if (quillet::game::MaybeProblem problem =
            quillet::game::AddLogicToGame(game.Folder(), logic, report)) {
      state.SkipWithError(problem->Describe().c_str());
      break;
    }
    state.PauseTiming();
    game.Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddRoomToNearlyFullVolume)->Unit(benchmark::kMillisecond);

void BM_WriteRoomFile(benchmark::State& state) {
  const NearlyFullGame game;
  const std::string logic(kLogicBytes, 'N');
  const std::string path = game.Path("logic.005").string();
  for (auto _ : state) {
    if (!quillet::platform::WriteFileAtomically(path, logic)) {
      state.SkipWithError("logic.005 could not be written");
      break;
    }
  }
}
BENCHMARK(BM_WriteRoomFile)->Unit(benchmark::kMillisecond);

void BM_CopyWholeVolume(benchmark::State& state) {
  const NearlyFullGame game;
  const std::string volume = Read(game.Path("VOL.0")) + std::string(kLogicBytes + 5, 'N');
  const std::string path = game.Path("VOL.0").string();
  for (auto _ : state) {
    if (!quillet::platform::WriteFileAtomically(path, volume)) {
      state.SkipWithError("VOL.0 could not be written");
      break;
    }
  }
}
BENCHMARK(BM_CopyWholeVolume)->Unit(benchmark::kMillisecond);

}  // namespace
