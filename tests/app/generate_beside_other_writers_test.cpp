// The window's Generate as one of several writers of one game folder: quillet-gen runs write the
// same files at the same moment, one of them failing, round after round. They take turns: the
// game afterwards holds one writer's whole pair of files, never a mix, and no temporary file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "main_window_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::ScriptedDialog;
using testing::WriteFileBytes;

constexpr int kRounds = 50;
constexpr int kOtherRuns = 3;  // quillet-gen runs beside the window each round, one failing

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

bool HoldsTemporaries(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".quillet-")) {
      return true;
    }
  }
  return false;
}

// Marks a file immutable for as long as it lives, where the user and the file system can.
class ImmutableWhileAlive {
 public:
  explicit ImmutableWhileAlive(std::string path)
      : path_(std::move(path)),
        active_(std::system(("chattr +i " + Quoted(path_) + " 2>/dev/null").c_str()) == 0) {}
  ~ImmutableWhileAlive() {
    if (active_) {
      [[maybe_unused]] const int ignored = std::system(("chattr -i " + Quoted(path_)).c_str());
    }
  }
  ImmutableWhileAlive(const ImmutableWhileAlive&) = delete;
  ImmutableWhileAlive& operator=(const ImmutableWhileAlive&) = delete;
  bool Active() const { return active_; }

 private:
  std::string path_;
  bool active_;
};

TEST_F(MainWindowTest, GenerateTakesTurnsWithQuilletGenRunsWritingTheSameGame) {
  const std::string gen = Quoted(QUILLET_GEN_PROGRAM) + " --no-saved-settings";
  const std::string game = MakeGameFolder();
  // Each quillet-gen run writes logic 5 with a title of its own; its reference pair is made first.
  std::vector<std::pair<std::string, std::string>> pairs = {
      {GoldenBytes("forest-path/logic.005"), GoldenBytes("forest-path/logic5.txt")}};
  for (int k = 1; k <= kOtherRuns; ++k) {
    const std::string room = folder_ / ("room-" + std::to_string(k) + ".toml");
    WriteFileBytes(room, "LogicNumber = 5\nLogicTitle = \"Run " + std::to_string(k) + "\"\n");
    const std::string reference = MakeGameFolder("reference-" + std::to_string(k));
    ASSERT_EQ(std::system((gen + " --game " + Quoted(reference) + " " + Quoted(room)).c_str()), 0);
    pairs.emplace_back(ReadFileBytes(reference + "logic.005"),
                       ReadFileBytes(reference + "src/logic5.txt"));
  }
  // The failing run's last room, logic 200, has a source of several KiB (past a file size limit).
  std::string lastRoom = "LogicNumber = 200\n";
  for (int n = 1; n <= 40; ++n) {
    lastRoom += "[[EgoPositions]]\nFromRoom = " + std::to_string(n) + "\nPosX = 10\nPosY = 20\n";
  }
  WriteFileBytes(folder_ / "last-room.toml", lastRoom);
  WriteFileBytes(game + "logic.005", "old compiled");
  WriteFileBytes(game + "src/logic5.txt", "old source");
  // An immutable logic.200 fails the failing run's last rename, after its others were renamed
  // into place (the hardest put-back); where no file can be marked, a file size limit fails it
  // while it writes its temporary files.
  WriteFileBytes(game + "logic.200", "old logic 200");
  const ImmutableWhileAlive immutable(game + "logic.200");
  const std::string failingLimit = immutable.Active() ? "" : "trap '' XFSZ; ulimit -f 1; ";

  // The other runs, all at once; each leaves its exit status in a file of its own.
  std::string others = "(";
  for (int k = 1; k <= kOtherRuns; ++k) {
    const std::string run = gen + " --force --game " + Quoted(game) + " " +
                            Quoted(folder_ / ("room-" + std::to_string(k) + ".toml"));
    const std::string status = Quoted(folder_ / ("status-" + std::to_string(k)));
    if (k == 1) {
      others += "(" + failingLimit + run + " " + Quoted(folder_ / "last-room.toml") +
                " 2>/dev/null; echo $? >" + status + ") & ";
    } else {
      others += "(" + run + " 2>/dev/null; echo $? >" + status + ") & ";
    }
  }
  others += "wait)";

  DescribeForestPathDetails();
  ScriptedDialog& window = OpenWithGamePath(game);
  TypeForestPath(window);
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Every writer writes both files, so both are always there to be asked about.
    ui_.ExpectMessage(kReplaceSourceQuestion, platform::kAnswerYes);
    ui_.ExpectMessage(kReplaceCompiledQuestion, platform::kAnswerYes);
    auto otherRuns = std::async(std::launch::async, [&] { return std::system(others.c_str()); });
    // Pressed at a different moment of the other runs each round: before they start, while they
    // check, while they write.
    std::this_thread::sleep_for(std::chrono::milliseconds(round % 10 * 10));
    window.Click(kIdGenerate);
    ASSERT_EQ(otherRuns.get(), 0);

    EXPECT_EQ(ReadFileBytes(folder_ / "status-1"), "2\n");
    for (int k = 2; k <= kOtherRuns; ++k) {
      EXPECT_EQ(ReadFileBytes(folder_ / ("status-" + std::to_string(k))), "0\n");
    }
    const std::pair<std::string, std::string> now = {ReadFileBytes(game + "logic.005"),
                                                     ReadFileBytes(game + "src/logic5.txt")};
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), now), pairs.end())
        << "the game holds no one writer's pair of files";
    EXPECT_EQ(ReadFileBytes(game + "logic.200"), "old logic 200");
    EXPECT_FALSE(platform::PathExists(game + "src/logic200.txt"));
    EXPECT_FALSE(HoldsTemporaries(game));
    EXPECT_FALSE(HoldsTemporaries(game + "src"));
    if (::testing::Test::HasFailure()) {
      break;
    }
  }
}

}  // namespace
}  // namespace quillet
