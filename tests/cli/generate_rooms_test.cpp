#include "cli/generate_rooms.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/files.h"
#include "temp_folder.h"

namespace quillet::cli {
namespace {

using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

struct RunResult {
  int status;
  std::string out;
  std::string errors;
};

RunResult Generate(const GenerateRequest& request, const GeneratorOptions& options = {}) {
  std::ostringstream out;
  std::ostringstream errors;
  const int status = GenerateRooms(request, options, DefineNameTable(), out, errors);
  return {status, out.str(), errors.str()};
}

class GenerateRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forestPath_ = folder_ / "forest-path.toml";
    WriteFileBytes(forestPath_, GoldenBytes("forest-path/room.toml"));
  }
  std::string Room(const std::string& name, const std::string& text) {
    const std::string path = folder_ / name;
    WriteFileBytes(path, text);
    return path;
  }

  TempFolder folder_;
  std::string forestPath_;
};

TEST_F(GenerateRoomsTest, NamedOutputsAreTheWindowsBytes) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.SourceOut = folder_ / "a.txt";
  request.CompiledOut = folder_ / "a.bin";
  const RunResult run = Generate(request);
  ASSERT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_EQ(ReadFileBytes(folder_ / "a.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(ReadFileBytes(folder_ / "a.bin"), GoldenBytes("forest-path/logic.005"));
}

TEST_F(GenerateRoomsTest, StdoutTakesTheSourceText) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.SourceToStdout = true;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.out, GoldenBytes("forest-path/logic5.txt"));
}

TEST_F(GenerateRoomsTest, GameFolderGetsBothFilesAndItsSrcFolder) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  request.RoomFiles = {forestPath_, Room("r9.toml", "LogicNumber = 9\n")};
  request.GameFolder = game;
  ASSERT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_EQ(ReadFileBytes(game + "/logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "/src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_TRUE(platform::FileExists(game + "/logic.009"));
  EXPECT_TRUE(platform::FileExists(game + "/src/logic9.txt"));

  // A second run refuses to replace them, unless forced.
  const RunResult again = Generate(request);
  EXPECT_EQ(again.status, kExitBadInput);
  EXPECT_NE(again.errors.find("logic.005: already exists (use --force to replace it)"),
            std::string::npos);
  request.Force = true;
  EXPECT_EQ(Generate(request).status, kExitSuccess);
}

TEST_F(GenerateRoomsTest, OptionsInForceDecideTheGameFolderOutputs) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.GameFolder = game;
  GeneratorOptions noSourceFile;
  noSourceFile.WriteToFile = 0;
  ASSERT_EQ(Generate(request, noSourceFile).status, kExitSuccess);
  EXPECT_TRUE(platform::FileExists(game + "/logic.005"));
  EXPECT_FALSE(platform::PathExists(game + "/src"));  // not created when nothing goes there

  const std::string onlySource =
      Room("only-source.toml", "LogicNumber = 7\n[Options]\nGenerateCompiledCode = false\n");
  request.RoomFiles = {onlySource};
  ASSERT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_TRUE(platform::FileExists(game + "/src/logic7.txt"));
  EXPECT_FALSE(platform::PathExists(game + "/logic.007"));
}

TEST_F(GenerateRoomsTest, OneBadRoomStopsEveryRoom) {
  const std::string game = folder_ / "game";
  ASSERT_TRUE(platform::CreateFolder(game));
  GenerateRequest request;
  request.RoomFiles = {forestPath_, Room("bad.toml", "HorizonY = 200\nColour = 3\n")};
  request.GameFolder = game;
  const RunResult run = Generate(request);
  EXPECT_EQ(run.status, kExitBadInput);
  EXPECT_NE(run.errors.find("bad.toml:1: HorizonY: The horizon value must be between 0 and 166 "
                            "(inclusive)."),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("bad.toml:2: Colour: unknown key"), std::string::npos);
  EXPECT_FALSE(platform::PathExists(game + "/logic.005"));
  EXPECT_FALSE(platform::PathExists(game + "/src"));
}

TEST_F(GenerateRoomsTest, ProblemsWithTheOutputsAreFoundBeforeWriting) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_, Room("same.toml", "LogicNumber = 5\n")};
  request.GameFolder = folder_.Path();
  const RunResult twice = Generate(request);
  EXPECT_EQ(twice.status, kExitBadInput);
  EXPECT_NE(twice.errors.find("would also be written for"), std::string::npos) << twice.errors;
  EXPECT_FALSE(platform::PathExists(folder_ / "logic.005"));

  request.RoomFiles = {forestPath_};
  request.GameFolder = folder_ / "missing";
  EXPECT_NE(Generate(request).errors.find("the game folder does not exist"), std::string::npos);

  request.RoomFiles = {folder_ / "absent.toml"};
  request.GameFolder = folder_.Path();
  EXPECT_NE(Generate(request).errors.find("absent.toml: cannot be read"), std::string::npos);
}

TEST_F(GenerateRoomsTest, CheckWritesNothing) {
  GenerateRequest request;
  request.RoomFiles = {forestPath_};
  request.GameFolder = folder_.Path();
  request.CheckOnly = true;
  EXPECT_EQ(Generate(request).status, kExitSuccess);
  EXPECT_FALSE(platform::PathExists(folder_ / "logic.005"));
  EXPECT_FALSE(platform::PathExists(folder_ / "src"));
}

}  // namespace
}  // namespace quillet::cli
