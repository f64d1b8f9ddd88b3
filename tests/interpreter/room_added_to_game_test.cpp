// Rooms added to games of the builder's, version 2 and 3, through the game layer, and then played
// in ScummVM: the room the directory leads to is the one that runs.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "child_process.h"
#include "compiled/logic_resource.h"
#include "file_size_limit.h"
#include "game/add_to_game.h"
#include "room_run.h"
#include "temp_folder.h"

namespace quillet::testing::agi {
namespace {

using Steps = std::vector<std::string>;

// The forest path room (logic 5 as an outside compiler wrote it): entered from room 4 it puts ego
// at (10, 120) and says so; typing "look" describes it.
std::string ForestPath() {
  return GoldenBytes("forest-path/logic.005");
}

// ScummVM's version 3 loader does not trace the pictures it loads.
Steps ForestPathEntry(int version, int x, int y) {
  Steps steps = {"assignn(255 7 0)",
                 "load.pic(255 0 0)",
                 "picture 7 loaded",
                 "draw.pic(255 0 0)",
                 "discard.pic(255 0 0)",
                 "set.horizon(40 0 0)",
                 "position(0 " + std::to_string(x) + " " + std::to_string(y) + ")",
                 "draw(0 0 0)",
                 "show.pic(0 0 0)",
                 "print(1 0 0)",
                 "message 'You are on a forest path.'"};
  if (version == 3) {
    steps.erase(steps.begin() + 2);
  }
  return steps;
}

// Another room at the same place, with its own entry message, to tell the two apart.
std::string OldRoom() {
  RoomDescription room;
  room.Logic = {5, 0, 7, 40, 1, 0, "Old path"};
  room.EntryLook.EntryMessage = "The old path.";
  const CompiledLogic compiled = BuildCompiledLogic(room, GeneratorOptions());
  return std::string(compiled.Bytes.begin(), compiled.Bytes.end());
}

class RoomAddedToGame : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (FindScummVm().empty()) {
      GTEST_SKIP() << "scummvm is not installed";
    }
    options_.version = GetParam();
    // The entry is all these tests look at: the game quits a few cycles later.
    options_.cyclesInRoom = 3;
    game_ = temp_ / "game";
    std::filesystem::create_directories(game_);
  }

  void WriteGameWith(const std::string& room, int number, int previous) {
    WriteGame(game_, Bytes(room.begin(), room.end()), ScenarioFor(number, previous, options_));
  }

  ::testing::AssertionResult Add(int number, const std::string& logic) {
    game::AddReport report;
    if (game::MaybeProblem problem = game::AddLogicToGame(game_, {number, logic}, report)) {
      return ::testing::AssertionFailure() << problem->Describe();
    }
    return ::testing::AssertionSuccess();
  }

  // The game's entry message on entering room number, or what went wrong.
  std::string EntryMessage(int number, int previous) {
    const RoomTrace trace = RunGameInScummVM(game_, number, previous, options_);
    for (const std::string& step : trace.EntrySteps()) {
      if (step.rfind("message '", 0) == 0) {
        return step;
      }
    }
    return "no message; the interpreter said: " + trace.run.output.substr(0, 2000);
  }

  RoomRunOptions options_;
  TempFolder temp_;
  std::string game_;
};

TEST_P(RoomAddedToGame, RunsWithItsEntryMessageAndAgainAfterASecondAdd) {
  WriteGameWith("", 5, 4);
  const std::map<std::string, std::string> before = [&] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(game_)) {
      files[entry.path().filename().string()] = ReadFileBytes(entry.path().string());
    }
    return files;
  }();
  ASSERT_TRUE(Add(5, ForestPath()));
  // Every old file is as it was, or its old bytes begin the new one; only the directory changed.
  const std::string directory = GetParam() == 3 ? "qtdir" : "logdir";
  for (const auto& [name, bytes] : before) {
    if (name != directory) {
      EXPECT_EQ(ReadFileBytes(game_ + "/" + name).substr(0, bytes.size()), bytes) << name;
    }
  }
  const RoomTrace trace = RunGameInScummVM(game_, 5, 4, options_);
  EXPECT_TRUE(RoomRanAsExpected(trace, {ForestPathEntry(GetParam(), 10, 120), {}}));

  ASSERT_TRUE(Add(5, ForestPath()));
  EXPECT_TRUE(RoomRanAsExpected(RunGameInScummVM(game_, 5, 4, options_),
                                {ForestPathEntry(GetParam(), 10, 120), {}}));
}

TEST_P(RoomAddedToGame, Logic120GrowsADirectoryOf7EntriesAndRuns) {
  options_.logicEntries = 7;
  WriteGameWith("", 120, 0);
  ASSERT_TRUE(Add(120, ForestPath()));
  EXPECT_TRUE(RoomRanAsExpected(RunGameInScummVM(game_, 120, 0, options_),
                                {ForestPathEntry(GetParam(), 80, 100), {}}));
}

TEST_P(RoomAddedToGame, AnAddKilledAtAnyMomentLeavesAGameThatPlaysTheOldOrTheNewRoom) {
  struct Case {
    game::AddStep killedAt;
    std::string message;
  };
  for (const Case& c :
       {Case{game::AddStep::kChecked, "message 'The old path.'"},
        Case{game::AddStep::kAppended, "message 'The old path.'"},
        Case{game::AddStep::kDirectoryReplaced, "message 'You are on a forest path.'"}}) {
    SCOPED_TRACE(static_cast<int>(c.killedAt));
    std::filesystem::remove_all(game_);
    std::filesystem::create_directories(game_);
    WriteGameWith(OldRoom(), 5, 4);
    const ChildEnd end = RunInChild([&] {
      game::AddReport report;
      (void)game::AddLogicToGame(game_, {5, ForestPath()}, report, [&](game::AddStep step) {
        if (step == c.killedAt) {
          ::raise(SIGKILL);
        }
      });
      return 0;
    });
    ASSERT_EQ(end.signal, SIGKILL);
    EXPECT_EQ(EntryMessage(5, 4), c.message);
  }
}

TEST_P(RoomAddedToGame, AnAddStoppedByAFileSizeLimitLeavesTheOldRoomPlaying) {
  WriteGameWith(OldRoom(), 5, 4);
  game::MaybeProblem problem;
  {
    // The volume may not grow by a whole logic: the append fails part way.
    const std::uint64_t volume =
        std::filesystem::file_size(game_ + (GetParam() == 3 ? "/qtvol.0" : "/vol.0"));
    const FileSizeLimit limit(volume + 20);
    ASSERT_TRUE(limit.Active());
    game::AddReport report;
    problem = game::AddLogicToGame(game_, {5, ForestPath()}, report);
  }
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->Describe().find("File too large; the game is as it was"), std::string::npos)
      << problem->Describe();
  EXPECT_EQ(EntryMessage(5, 4), "message 'The old path.'");
}

INSTANTIATE_TEST_SUITE_P(Versions, RoomAddedToGame, ::testing::Values(2, 3),
                         [](const ::testing::TestParamInfo<int>& version) {
                           return "Version" + std::to_string(version.param);
                         });

}  // namespace
}  // namespace quillet::testing::agi
