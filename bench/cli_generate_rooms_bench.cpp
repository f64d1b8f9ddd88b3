// quillet-gen's work for a whole game: 256 room files read, checked and written into a game
// folder (logic.NNN and src/logicN.txt each) in one run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/generate_rooms.h"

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

}  // namespace
