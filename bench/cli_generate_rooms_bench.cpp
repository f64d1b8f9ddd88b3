// quillet-gen's work for a whole game: 256 room files read, checked and written into a game
// folder (logic.NNN and src/logicN.txt each) in one run, on every core and on one; the same run
// paired with a minimal writer of the same 512 files in the same durable order and with a plain
// writer (each file flushed in turn), reporting the ratios; --check of 4,096 rooms, on every core,
// on four and on one; and the 512 files of that game written as one set (temporaries first, flushed
// together) against one file after the other, each flushed before the next.
//
// The rooms and the game go into a scratch folder under QUILLET_BENCH_DIR (default: the system's
// temporary folder), so that one run can measure a disk (ext4) and another a tmpfs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

fs::path ScratchParent() {
  const char* chosen = std::getenv("QUILLET_BENCH_DIR");
  return chosen != nullptr && *chosen != '\0' ? fs::path(chosen) : fs::temp_directory_path();
}

class GameFixture {
 public:
  explicit GameFixture(int rooms = 256) {
    std::string pattern = (ScratchParent() / "quillet-bench-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directory(root_ / "game");
    for (int room = 0; room < rooms; ++room) {
      const fs::path file = root_ / ("room" + std::to_string(room) + ".toml");
      std::ofstream(file, std::ios::binary) << RoomText(room % 256);
      request_.RoomFiles.push_back(file.string());
    }
    request_.GameFolder = (root_ / "game").string();
    request_.Force = true;
  }
  ~GameFixture() { fs::remove_all(root_); }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  const quillet::cli::GenerateRequest& Request() const { return request_; }
  quillet::cli::GenerateRequest& Request() { return request_; }
  fs::path Game() const { return root_ / "game"; }

 private:
  fs::path root_;
  quillet::cli::GenerateRequest request_;
};

// The thread limit of a run from the benchmark's argument: 0 is one a core, 1 one core.
void BM_GenerateGameOf256Rooms(benchmark::State& state) {
  GameFixture game;
  game.Request().Threads = static_cast<std::size_t>(state.range(0));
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
BENCHMARK(BM_GenerateGameOf256Rooms)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_CheckRooms(benchmark::State& state) {
  GameFixture rooms(4096);
  rooms.Request().CheckOnly = true;
  rooms.Request().GameFolder.reset();
  rooms.Request().Threads = static_cast<std::size_t>(state.range(0));
  const quillet::GeneratorOptions options;
  const quillet::DefineNameTable names;
  std::ostringstream out;
  std::ostringstream errors;
  for (auto _ : state) {
    if (quillet::cli::GenerateRooms(rooms.Request(), options, names, out, errors) !=
        quillet::cli::kExitSuccess) {
      state.SkipWithError(errors.str().c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_CheckRooms)->ArgName("threads")->Arg(0)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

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

// The least a program can do to put the same files in place as durably and in the same order as
// quillet-gen: every file to a temporary beside it, every temporary's write-back started, each
// flushed and closed, each renamed into place, and the folders flushed.
bool WriteLikeQuilletGen(const GameFiles& files) {
  std::vector<std::string> temporaries;
  std::vector<int> descriptors;
  temporaries.reserve(files.Files.size());
  descriptors.reserve(files.Files.size());
  for (const quillet::platform::FileToWrite& file : files.Files) {
    temporaries.push_back(file.Path + ".new");
    const int fd =
        ::open(temporaries.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, file.Bytes.data(), file.Bytes.size()) !=
                      static_cast<ssize_t>(file.Bytes.size())) {
      return false;
    }
    descriptors.push_back(fd);
  }
  for (const int fd : descriptors) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  for (const int fd : descriptors) {
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
      return false;
    }
  }
  std::set<std::string> folders;
  for (std::size_t i = 0; i < files.Files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files.Files[i].Path.c_str()) != 0) {
      return false;
    }
    folders.insert(fs::path(files.Files[i].Path).parent_path().string());
  }
  for (const std::string& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
      return false;
    }
  }
  return true;
}

// The plain writer: each file written over in place and flushed, one after the other, with no
// temporaries and nothing kept for putting back.
bool WriteEachInTurn(const GameFiles& files) {
  for (const quillet::platform::FileToWrite& file : files.Files) {
    const int fd = ::open(file.Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 ||
        ::write(fd, file.Bytes.data(), file.Bytes.size()) !=
            static_cast<ssize_t>(file.Bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0) {
      return false;
    }
  }
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// quillet-gen's whole path (read, check, build, probe, write) against the minimal writer of its
// bytes in its durable order and against the plain writer, paired in each iteration so that all
// three meet the same state of the machine and the disk. The time shown is quillet-gen's; the
// counters are the writers' median times and the medians of the paired ratios (quillet-gen /
// writer).
void BM_GenerateBesideMinimalWriter(benchmark::State& state) {
  GameFixture game;
  const GameFiles files = WrittenGame(game);
  const quillet::GeneratorOptions options;
  const quillet::DefineNameTable names;
  std::ostringstream out;
  std::ostringstream errors;
  std::vector<double> ratios;
  std::vector<double> writerSeconds;
  std::vector<double> plainRatios;
  std::vector<double> plainSeconds;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    const int status = quillet::cli::GenerateRooms(game.Request(), options, names, out, errors);
    const Clock::time_point generated = Clock::now();
    const bool written = WriteLikeQuilletGen(files);
    const Clock::time_point end = Clock::now();
    const bool writtenPlainly = WriteEachInTurn(files);
    const Clock::time_point plainEnd = Clock::now();
    if (status != quillet::cli::kExitSuccess || !written || !writtenPlainly) {
      state.SkipWithError("a run failed");
      break;
    }
    const double generateTime = std::chrono::duration<double>(generated - start).count();
    const double writeTime = std::chrono::duration<double>(end - generated).count();
    const double plainTime = std::chrono::duration<double>(plainEnd - end).count();
    state.SetIterationTime(generateTime);
    ratios.push_back(generateTime / writeTime);
    writerSeconds.push_back(writeTime);
    plainRatios.push_back(generateTime / plainTime);
    plainSeconds.push_back(plainTime);
  }
  if (!ratios.empty()) {
    state.counters["writer_ms"] = Median(writerSeconds) * 1000;
    state.counters["ratio"] = Median(ratios);
    state.counters["plain_ms"] = Median(plainSeconds) * 1000;
    state.counters["plain_ratio"] = Median(plainRatios);
  }
}
BENCHMARK(BM_GenerateBesideMinimalWriter)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
