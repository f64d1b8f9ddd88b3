// The map of a whole game: 256 room files on a 16 by 16 grid, each leading to its neighbours
// (the outer edges nowhere), read and drawn as an SVG file the way
// quillet-gen --map does; against reading the same room files alone, the part every command
// shares, and the layout and drawing alone, in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/write_map.h"
#include "map/map_files.h"
#include "roomfile/room_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSide = 16;

int Neighbour(int number, int dx, int dy) {
  const int x = number % kSide + dx;
  const int y = number / kSide + dy;
  return x < 0 || y < 0 || x >= kSide || y >= kSide ? -1 : y * kSide + x;
}

std::string RoomText(int number) {
  std::ostringstream room;
  room << "LogicNumber = " << number << "\nLogicTitle = 'Room " << number << "'\n"
       << "[EdgeControls.left]\nGotoRoom = " << Neighbour(number, -1, 0) << "\n"
       << "[EdgeControls.right]\nGotoRoom = " << Neighbour(number, 1, 0) << "\n"
       << "[EdgeControls.bottom]\nGotoRoom = " << Neighbour(number, 0, 1) << "\n"
       << "[EdgeControls.horizon]\nGotoRoom = " << Neighbour(number, 0, -1) << "\n"
       << "[AnyOtherRoom]\nPosX = 80\nPosY = 100\n";
  return room.str();
}

class RoomsFixture {
 public:
  RoomsFixture() {
    std::string pattern = (fs::temp_directory_path() / "quillet-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (int number = 0; number < kSide * kSide; ++number) {
      const fs::path file = root_ / ("room" + std::to_string(number) + ".room.toml");
      std::ofstream(file, std::ios::binary) << RoomText(number);
      request_.RoomFiles.push_back(file.string());
    }
    request_.Output = (root_ / "map.svg").string();
    request_.Force = true;
  }
  ~RoomsFixture() { fs::remove_all(root_); }
  RoomsFixture(const RoomsFixture&) = delete;
  RoomsFixture& operator=(const RoomsFixture&) = delete;

  const quillet::cli::MapRequest& Request() const { return request_; }

 private:
  fs::path root_;
  quillet::cli::MapRequest request_;
};

void BM_Read256RoomFiles(benchmark::State& state) {
  const RoomsFixture rooms;
  for (auto _ : state) {
    std::vector<std::string> problems;
    for (const std::string& path : rooms.Request().RoomFiles) {
      quillet::roomfile::RoomFile file;
      quillet::roomfile::ReadRoomFile(path, file, problems);
      benchmark::DoNotOptimize(file);
    }
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_Read256RoomFiles)->Unit(benchmark::kMillisecond);

void BM_MapOf256RoomFilesToSvg(benchmark::State& state) {
  const RoomsFixture rooms;
  std::ostringstream out;
  std::ostringstream errors;
  for (auto _ : state) {
    if (quillet::cli::WriteMap(rooms.Request(), out, errors) != 0) {
      state.SkipWithError(errors.str().c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_MapOf256RoomFilesToSvg)->Unit(benchmark::kMillisecond);

void BM_LayoutAndSvgOf256Rooms(benchmark::State& state) {
  std::vector<quillet::RoomDescription> rooms;
  for (int number = 0; number < kSide * kSide; ++number) {
    quillet::roomfile::RoomFile file;
    std::vector<std::string> problems;
    quillet::roomfile::ParseRoomFile(RoomText(number), "room.toml", file, problems);
    rooms.push_back(file.Room);
  }
  std::vector<quillet::map::MapRoomSource> sources;
  for (const quillet::RoomDescription& room : rooms) {
    sources.push_back({&room, "room.toml"});
  }
  for (auto _ : state) {
    const quillet::map::GameMap map = quillet::map::BuildGameMap(sources, nullptr);
    benchmark::DoNotOptimize(quillet::map::MapSvg(map));
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_LayoutAndSvgOf256Rooms)->Unit(benchmark::kMillisecond);

}  // namespace
