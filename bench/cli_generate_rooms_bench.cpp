// quillet-gen's work for a whole game: 256 room files read, checked and written into a game
// folder (logic.NNN and src/logicN.txt each) in one run; and the 512 files of that game written
// as one set (temporaries first, flushed together) against one file after the other, each
// flushed before the next.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/generate_rooms.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

std::string RoomText(int number) {
  std::ostringstream room;
  room << "LogicNumber = " << number << "\nLogicTitle = 'Room " << number << "'\n"
       << "UseRoomNoForPic = 0\nPicNumber = " << number << "\nHorizonY = 40\n"
       << "[EntryLookControls]\nEntryMessage = 'You are in room " << number << ".'\n"
       << "LookMessage = 'Tall trees line the path.'\n"
       << "[EdgeControls.left]\nGotoRoom = " << (number + 255) % 256 << "\n"
       << "[EdgeControls.right]\nGotoRoom = " << (number + 1) % 256 << "\n"
       << "[[EgoPositions]]\nFromRoom = " << (number + 255) % 256 << "\nPosX = 10\nPosY = 120\n"
       << "[[EgoPositions]]\nFromRoom = " << (number + 1) % 256 << "\nPosX = 140\nPosY = 120\n"
       << "[AnyOtherRoom]\nPosX = 80\nPosY = 100\n";
  return room.str();
}

class GameFixture {
 public:
  GameFixture() {
    std::string pattern = (fs::temp_directory_path() / "quillet-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directory(root_ / "game");
    for (int number = 0; number < 256; ++number) {
      const fs::path file = root_ / ("room" + std::to_string(number) + ".toml");
      std::ofstream(file, std::ios::binary) << RoomText(number);
      request_.RoomFiles.push_back(file.string());
    }
    request_.GameFolder = (root_ / "game").string();
    request_.Force = true;
  }
  ~GameFixture() { fs::remove_all(root_); }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  const quillet::cli::GenerateRequest& Request() const { return request_; }
  fs::path Game() const { return root_ / "game"; }

 private:
  fs::path root_;
  quillet::cli::GenerateRequest request_;
};

void BM_GenerateGameOf256Rooms(benchmark::State& state) {
  GameFixture game;
  const quillet::GeneratorOptions options;
  const quillet::DefineNameTable names;
  std::ostringstream out;
  std::ostringstream errors;
  for (auto _ : state) {
    const int status = quillet::cli::GenerateRooms(game.Request(), options, names, out, errors);
    if (status != quillet::cli::kExitSuccess) {
      state.SkipWithError(errors.str().c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_GenerateGameOf256Rooms)->Unit(benchmark::kMillisecond);

// The files one run writes: the game is generated once, and its files are read back.
struct GameFiles {
  std::vector<std::string> Bytes;
  std::vector<quillet::platform::FileToWrite> Files;
};

GameFiles WrittenGame(const GameFixture& game) {
  std::ostringstream out;
  std::ostringstream errors;
  quillet::cli::GenerateRooms(game.Request(), quillet::GeneratorOptions(),
                              quillet::DefineNameTable(), out, errors);
  GameFiles files;
  for (const auto& entry : fs::recursive_directory_iterator(game.Game())) {
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      files.Bytes.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
      files.Files.push_back({entry.path().string(), {}});
    }
  }
  for (std::size_t i = 0; i < files.Files.size(); ++i) {
    files.Files[i].Bytes = files.Bytes[i];
  }
  return files;
}

void BM_WriteGameAsOneSet(benchmark::State& state) {
  const GameFixture game;
  const GameFiles files = WrittenGame(game);
  for (auto _ : state) {
    if (!quillet::platform::WriteFilesAtomically(files.Files)) {
      state.SkipWithError("the set was not written");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.Files.size()));
}
BENCHMARK(BM_WriteGameAsOneSet)->Unit(benchmark::kMillisecond);

void BM_WriteGameFileByFile(benchmark::State& state) {
  const GameFixture game;
  const GameFiles files = WrittenGame(game);
  for (auto _ : state) {
    for (const quillet::platform::FileToWrite& file : files.Files) {
      if (!quillet::platform::WriteFileAtomically(file.Path, file.Bytes)) {
        state.SkipWithError("a file was not written");
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.Files.size()));
}
BENCHMARK(BM_WriteGameFileByFile)->Unit(benchmark::kMillisecond);

}  // namespace
