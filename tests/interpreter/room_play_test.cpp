// quillet-gen --play run for real: a game the test builds, the forest path room played in it
// through ScummVM with its dummy drivers and script trace, entered from the room each case names.
// The user's game folder must come out byte for byte as it went in, and no scratch copy and no
// ScummVM may be left behind; a play that cannot happen says why and writes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "agi_trace.h"
#include "game_builder.h"
#include "room_run.h"
#include "scummvm_runner.h"
#include "temp_folder.h"

namespace quillet::testing::agi {
namespace {

namespace fs = std::filesystem;

// The game's own first room, which the hop skips: its stub logic would lead into the room.
constexpr int kGameFirstRoom = 2;
constexpr int kForestPath = 5;

// Every file of a folder and its bytes, subfolders included.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_regular_file() ? ReadFileBytes(entry.path().string()) : std::string("<folder>");
  }
  return files;
}

// The forest path room file, with one more rule: from room 6 ego enters at (140, 120).
std::string ForestPathRoomFile() {
  return GoldenBytes("forest-path/room.toml") +
         "\n[[EgoPositions]]\nFromRoom = 6\nPosX = 140\nPosY = 120\n";
}

class RoomPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(game_);
    fs::create_directories(work_);
    fs::create_directories(scratch_);
    WriteFileBytes(room_, ForestPathRoomFile());
  }

  // A game whose logic 0 enters kGameFirstRoom at start, with an old logic 5 of its own; logic 0
  // quits after the cycles in the room under test.
  void WriteUserGame(const Code& oldRoomCode = Code().Do("return")) {
    Scenario scenario;
    scenario.roomNumber = kForestPath;
    scenario.previousRoom = kGameFirstRoom;
    scenario.cyclesInRoom = 20;
    WriteGame(game_, LogicResource(oldRoomCode), scenario);
  }

  ScummVmRun Play(std::vector<std::string> arguments, const std::string& scummVm) {
    std::vector<std::string> line = {
        QUILLET_GEN_PROGRAM, "--no-saved-settings", "--game", game_, "--play", room_};
    line.insert(line.end(), arguments.begin(), arguments.end());
    line.insert(line.end(), {"--scummvm", scummVm, "--"});
    for (const std::string& argument : HeadlessScummVmArguments(work_)) {
      line.push_back(argument);
    }
    return RunHeadless(line, work_, kInterpreterHangDeadline, {}, {"TMPDIR=" + scratch_});
  }

  // No scratch copy left, no process of the run still going.
  void ExpectNothingLeft(const ScummVmRun& run) {
    EXPECT_TRUE(fs::is_empty(scratch_)) << "a scratch copy was left behind";
    EXPECT_TRUE(run.endedByItself) << run.output;
    EXPECT_FALSE(run.leftProcessesBehind) << "ScummVM was still running";
  }

  const TempFolder temp_;
  const std::string game_ = temp_ / "game";
  const std::string work_ = temp_ / "work";
  const std::string scratch_ = temp_ / "tmp";
  const std::string room_ = temp_ / "forest-path.toml";
};

TEST_F(RoomPlay, EntersTheRoomFromTheRoomAsked) {
  const std::string scummVm = FindScummVm();
  if (scummVm.empty()) {
    GTEST_SKIP() << "scummvm is not installed";
  }
  WriteUserGame();
  const std::map<std::string, std::string> before = Snapshot(game_);
  struct Case {
    std::vector<std::string> arguments;
    std::string position;
    std::string told;
  };
  const std::vector<Case> cases = {
      {{"--from", "4"}, "position(0 10 120)", "as if ego came from room 4 (as --from says)"},
      {{"--from", "6"}, "position(0 140 120)", "as if ego came from room 6 (as --from says)"},
      {{"--from", "9"}, "position(0 80 100)", "as if ego came from room 9 (as --from says)"},
      {{}, "position(0 10 120)", "as if ego came from room 4 (the first ego position's room)"},
  };
  for (const Case& test : cases) {
    const std::string name = test.arguments.empty() ? "no --from" : test.arguments.back();
    const ScummVmRun run = Play(test.arguments, scummVm);
    EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.output;
    EXPECT_NE(run.output.find(test.told), std::string::npos) << name << "\n" << run.output;
    const ScriptTrace trace = ParseScriptTrace(run.output);
    EXPECT_TRUE(trace.complaints.empty()) << name << ": " << trace.complaints.front();
    const auto roomRuns = trace.RunsOf(kForestPath);
    ASSERT_FALSE(roomRuns.empty()) << name << ": the room never ran\n" << run.output;
    const std::vector<std::string>& entry = roomRuns.front()->steps;
    EXPECT_NE(std::find(entry.begin(), entry.end(), test.position), entry.end()) << name;
    EXPECT_NE(std::find(entry.begin(), entry.end(), "message 'You are on a forest path.'"),
              entry.end())
        << name;
    EXPECT_TRUE(trace.RunsOf(kGameFirstRoom).empty()) << name << ": the game's first room ran";
    EXPECT_EQ(Snapshot(game_), before) << name << ": the user's game folder changed";
    ExpectNothingLeft(run);
  }
}

// Each refusal comes before anything is made: the game as it was, no scratch copy.
TEST_F(RoomPlay, RefusesWhatCannotBePlayedAndWritesNothing) {
  struct Case {
    std::string name;
    Code oldRoom;
    bool game;
    std::string scummVm;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no ScummVM", Code().Do("return"), true, temp_ / "no-scummvm",
       "ScummVM was not found: " + (temp_ / "no-scummvm") +
           " (given by --scummvm) is not a program that can be run."},
      {"no game", Code().Do("return"), false, "/bin/true", "holds no AGI game"},
      {"no free flag", Code().Do("set.v", {30}).Do("return"), true, "/bin/true",
       "sets or tests flags through a variable (set.v, reset.v, toggle.v or isset.v), so any flag "
       "may be in use and none is free for the hop to the room"},
  };
  for (const Case& test : cases) {
    fs::remove_all(game_);
    fs::create_directories(game_);
    if (test.game) {
      // The old room 5 is replaced by the room played; logic 7 keeps what the old room did.
      Scenario scenario;
      scenario.roomNumber = 7;
      WriteGame(game_, LogicResource(test.oldRoom), scenario);
    }
    const std::map<std::string, std::string> before = Snapshot(game_);
    const ScummVmRun run = Play({"--from", "4"}, test.scummVm);
    EXPECT_EQ(run.exitCode, 2) << test.name << "\n" << run.output;
    EXPECT_NE(run.output.find(test.message), std::string::npos) << test.name << "\n" << run.output;
    EXPECT_EQ(Snapshot(game_), before) << test.name;
    ExpectNothingLeft(run);
  }
}

}  // namespace
}  // namespace quillet::testing::agi
