// quillet-gen --add-to-game: the rooms generated as always, then their logics in the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "agi_game_image.h"
#include "cli/generate_rooms.h"
#include "game/game.h"
#include "temp_folder.h"

namespace quillet::cli {
namespace {

using testing::AgiGameImage;
using testing::AgiKind;
using testing::GoldenBytes;
using ::testing::HasSubstr;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// Each test starts with a fresh folder holding a game of logic 0 and picture 5, one room file, and
// a request that names both. Tests adjust the request or the game before calling Run.
class AddToGameCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = folder_ / "game";
    std::filesystem::create_directory(game_);
    AgiGameImage(2)
        .Add(AgiKind::kLogic, 0, std::string("logic zero"))
        .Add(AgiKind::kPicture, 5, std::string("\xFF", 1))
        .Write(game_);
    forestPath_ = folder_ / "forest-path.toml";
    WriteFileBytes(forestPath_, GoldenBytes("forest-path/room.toml"));
    request_.RoomFiles = {forestPath_};
    request_.GameFolder = game_;
    request_.AddToGame = true;
  }

  // The streams are new in each call, so out_ and errors_ hold the last run alone.
  int Run() {
    std::ostringstream out;
    std::ostringstream errors;
    const int status = GenerateRooms(request_, GeneratorOptions(), DefineNameTable(), out, errors);
    out_ = out.str();
    errors_ = errors.str();
    return status;
  }

  // Opens the game from disk afresh each time and returns the logic's bytes, or the text of the
  // problem, so a test can compare against either.
  std::string LogicInGame(int number) {
    game::Game game;
    if (game::MaybeProblem problem = game.Open(game_)) {
      return problem->Describe();
    }
    game::StoredResource stored;
    if (game::MaybeProblem problem =
            game.ReadResource(game::ResourceKind::kLogic, number, stored)) {
      return problem->Describe();
    }
    return stored.bytes;
  }

  TempFolder folder_;
  std::string game_;
  std::string forestPath_;
  GenerateRequest request_;
  std::string out_;
  std::string errors_;
};

TEST_F(AddToGameCommand, WritesTheRoomAsAlwaysThenAddsItsLogicAndSaysSo) {
  const std::string compiled = GoldenBytes("forest-path/logic.005");
  ASSERT_EQ(Run(), kExitSuccess) << errors_;
  EXPECT_EQ(out_, "logic 5 added to VOL.0 (" + std::to_string(compiled.size()) + " bytes)\n");
  EXPECT_EQ(ReadFileBytes(game_ + "/logic.005"), compiled);
  EXPECT_EQ(ReadFileBytes(game_ + "/src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(LogicInGame(5), compiled);

  // Again: the logic replaces itself, and -v tells the backup and the space left behind.
  request_.Force = true;
  request_.Verbose = true;
  // The first run's files are in the game folder by now, so this run meets them with Force set.
  ASSERT_EQ(Run(), kExitSuccess) << errors_;
  // The unused space is the old copy of the logic and 5 bytes more: a logic of 100 bytes would
  // leave 105.
  EXPECT_THAT(out_, HasSubstr("logic 5 added to VOL.0 (" + std::to_string(compiled.size()) +
                              " bytes), in place of the old logic 5\n"
                              "kept the directory as it was in LOGDIR.bak\n"
                              "the game's volumes hold " +
                              std::to_string(compiled.size() + 5) + " bytes of unused space\n"));
  EXPECT_EQ(LogicInGame(5), compiled);
}

TEST_F(AddToGameCommand, ABrokenGameStopsTheRunBeforeAnythingIsWritten) {
  // LOGDIR still places logic 0 in VOL.0, so the game's own directory now leads nowhere.
  std::filesystem::remove(game_ + "/VOL.0");
  EXPECT_EQ(Run(), kExitBadInput);
  // The last line: the room checks' warnings about this small game come before it.
  EXPECT_THAT(errors_, ::testing::EndsWith("\nquillet-gen: LOGDIR, logic 0: leads to VOL.0, which "
                                           "is missing; nothing was written\n"));
  // These are the two places where the first test finds the room's output.
  EXPECT_FALSE(std::filesystem::exists(game_ + "/logic.005"));
  EXPECT_FALSE(std::filesystem::exists(game_ + "/src"));
}

TEST_F(AddToGameCommand, TwoRoomsOfOneLogicNumberAreRefusedBeforeWriting) {
  const std::string twin = folder_ / "twin.toml";
  // The same content under another path, so both files carry logic number 5.
  WriteFileBytes(twin, GoldenBytes("forest-path/room.toml"));
  request_.RoomFiles.push_back(twin);
  EXPECT_EQ(Run(), kExitBadInput);
  // The later of the two files is the one named.
  EXPECT_THAT(errors_, HasSubstr("twin.toml: "));
  EXPECT_FALSE(std::filesystem::exists(game_ + "/LOGDIR.bak"));
  // LogicInGame hands back the problem's text here, which shows that the directory gained no entry
  // for logic 5.
  EXPECT_EQ(LogicInGame(5), "LOGDIR, logic 5: the game has no such resource");
}

}  // namespace
}  // namespace quillet::cli
