// Play Room (F5): the room as the window holds it, played by a stand-in for ScummVM (a script that
// notes how it was started and what the scratch copy held) named by the ScummVmProgram setting.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "agi_game_image.h"
#include "app/running_room_plays.h"
#include "dialogs/play_room_dialog.h"
#include "main_window_fixture.h"
#include "model/range_messages.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;
namespace fs = std::filesystem;

// Only bounds a hang: the stand-in ends at once.
constexpr std::chrono::seconds kStandInDeadline{60};

// Maps each path under the folder to its bytes, with a fixed word for a folder so that an empty
// one counts too. Comparing two snapshots finds added, removed and changed files, but not a
// rewrite with the same bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().string()] =
        entry.is_regular_file() ? testing::ReadFileBytes(entry.path().string()) : "<folder>";
  }
  return files;
}

class PlayRoomTest : public MainWindowTest {
 protected:
  // The base class and the path members are ready before this body runs, so folder_ is made under
  // the old TMPDIR and only later temporary folders land in scratch_.
  PlayRoomTest() {
    fs::create_directories(scratch_);
    // The scratch copies go where the test can see them, and only there.
    previousTemporary_ = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", scratch_.c_str(), 1);
  }
  // The environment belongs to the whole process, so later tests would otherwise inherit a folder
  // that is gone. A TMPDIR that was set but empty is treated as not set.
  ~PlayRoomTest() override {
    if (previousTemporary_.empty()) {
      ::unsetenv("TMPDIR");
    } else {
      ::setenv("TMPDIR", previousTemporary_.c_str(), 1);
    }
  }

  // A game with a logic 0 that only returns and an old room 5.
  std::string MakeGame() {
    const std::string game = MakeGameFolder("game", false);
    // Built from a list of characters, so the zero bytes are kept; a plain string literal would
    // end at the first one.
    const std::string logic = {1, 0, 0, 0, 2, 0};  // code: return; no messages
    testing::AgiGameImage()
        .Add(testing::AgiKind::kLogic, 0, logic)
        .Add(testing::AgiKind::kLogic, 5, logic)
        .Write(game);
    return game;
  }

  // The stand-in: it writes its arguments, one a line, and the names in the folder --path gives.
  void SaveStandIn() {
    const std::string script = folder_ / "scummvm-stand-in";
    // The first loop writes each argument on its own line; the second finds --path=, cuts that
    // prefix off ("--path=/a/b" gives "/a/b") and lists the folder while the play still runs. The
    // stream is a temporary that closes at the end of this statement, so the script is complete
    // before it can be started. The output paths stand in single quotes and must not contain one.
    std::ofstream(script) << "#!/bin/sh\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >'"
                          << arguments_
                          << "'\n"
                             "for a in \"$@\"; do case $a in --path=*) ls \"${a#--path=}\" >'"
                          << listing_ << "';; esac; done\n";
    fs::permissions(script, fs::perms::owner_all);
    SaveScummVmSetting(script);
  }
  // Works with the window open too: the setting is read when F5 is pressed, which lets one test go
  // through several programs.
  void SaveScummVmSetting(const std::string& program) {
    registry_.SetValue(kSettingsKey, "ScummVmProgram", program);
  }

  // OpenWithGamePath puts the settings key in the store, so no notice is queued. The ego position
  // for room 4 that is added here is the one the dialog offers first.
  ScriptedDialog& OpenForestPath(const std::string& game) {
    ScriptedDialog& window = OpenWithGamePath(game);
    DescribeForestPathDetails();
    TypeForestPath(window);
    return window;
  }

  // The program runs in its own process, so its output files can be relied on only after this
  // returns. When the deadline passes, the assertion leaves just this helper; the calling test
  // goes on.
  void WaitForPlaysToEnd() {
    const auto deadline = std::chrono::steady_clock::now() + kStandInDeadline;
    while (PlayCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(PlayCount(), 0u) << "the stand-in did not end";
  }
  std::size_t PlayCount() const { return mainWindow_.PlayRoom().Running().Count(); }

  // A file that does not exist gives no lines, so a program that never started shows up as a wrong
  // count.
  std::vector<std::string> Lines(const std::string& path) const {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  const std::string scratch_ = folder_ / "tmp";
  const std::string arguments_ = folder_ / "arguments";
  const std::string listing_ = folder_ / "listing";
  std::string previousTemporary_;
};

TEST_F(PlayRoomTest, StartsScummVmOnAScratchCopyThatGoesWhenItEnds) {
  const std::string game = MakeGame();
  SaveStandIn();
  const auto before = Snapshot(game);
  ScriptedDialog& window = OpenForestPath(game);
  ui_.OnDialog(kPlayRoomDialog, [&window](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Owner(), &window);
    EXPECT_EQ(dialog.Text(kIdPlayFromRoom), "4") << "the first ego position's room";
    dialog.Type(kIdPlayFromRoom, "6");
    dialog.Click(kIdOk);
  });

  ASSERT_TRUE(window.PressShortcut(platform::Shortcut::Function(5)));
  WaitForPlaysToEnd();

  const std::vector<std::string> arguments = Lines(arguments_);
  ASSERT_EQ(arguments.size(), 2u);
  const std::string copyPrefix = "--path=" + scratch_ + "/quillet-play-";
  EXPECT_EQ(arguments[0].substr(0, copyPrefix.size()), copyPrefix);
  EXPECT_EQ(arguments[1], "--auto-detect");
  EXPECT_EQ(Lines(listing_), (std::vector<std::string>{"LOGDIR", "LOGDIR.bak", "PICDIR", "SNDDIR",
                                                       "VIEWDIR", "VOL.0"}))
      << "the copy held the game while ScummVM ran";
  EXPECT_TRUE(fs::is_empty(scratch_)) << "the scratch copy is gone";
  EXPECT_EQ(Snapshot(game), before) << "the game folder is only read";
  EXPECT_EQ(ui_.Messages().size(), 0u);
}

// Every stop says why over the main window and starts nothing.
TEST_F(PlayRoomTest, TellsWhyTheRoomCannotBePlayed) {
  const std::string game = MakeGame();
  struct Case {
    std::string name;
    std::string scummVm;
    bool gameThere;
    std::string message;
  };
  const std::string missing = folder_ / "no-scummvm";
  // Each case has one cause: the first pairs a good game folder with a missing program, the second
  // an empty folder with /bin/true, which can be run and so lets the check of the game be reached.
  const std::vector<Case> cases = {
      {"no ScummVM", missing, true,
       "ScummVM was not found: " + missing +
           " (given by the ScummVmProgram setting) is not a program that can be run."},
      {"no game", "/bin/true", false,
       "The room cannot be played:\n\n" + folder_ / "empty/" +
           ": holds no AGI game: neither LOGDIR (version 2) nor an <id>DIR beside its <id>VOL.0 "
           "(version 3)"},
  };
  ScriptedDialog& window = OpenForestPath(game);
  for (const Case& test : cases) {
    SaveScummVmSetting(test.scummVm);
    const std::string folder = test.gameThere ? game : MakeGameFolder("empty", false);
    window.SetText(kIdGamePath, folder);
    ui_.OnDialog(kPlayRoomDialog, [](ScriptedDialog& dialog) { dialog.Click(kIdOk); });
    ui_.ExpectMessage(test.message);
    window.PressShortcut(platform::Shortcut::Function(5));
    EXPECT_EQ(LastMessage().Caption, "Play Room") << test.name;
    EXPECT_EQ(LastMessage().OwnerId, kMainDialog) << test.name;
    EXPECT_TRUE(fs::is_empty(scratch_)) << test.name;
  }
}

// Generate's checks come first, with Generate's message and focus; the dialog refuses a room
// that is none and Cancel plays nothing.
TEST_F(PlayRoomTest, ChecksTheWindowAndTheComingFromRoom) {
  const std::string game = MakeGame();
  SaveStandIn();
  ScriptedDialog& window = OpenForestPath(game);
  // 300 fits the field's three characters but is out of range. The null dialog below shows that
  // this check comes before the question about the room.
  window.Type(kIdLogicNumber, "300");
  ui_.ExpectMessage(kLogicNumberRangeMessage);
  window.PressShortcut(platform::Shortcut::Function(5));
  EXPECT_EQ(window.Focused(), kIdLogicNumber);
  EXPECT_EQ(ui_.LastDialog(kPlayRoomDialog), nullptr);

  window.Type(kIdLogicNumber, "5");
  // OK with 300 is refused and the dialog stays open with the focus on the field, so Cancel is
  // what ends it. The message is queued inside the handler, just before the click that brings it
  // up.
  ui_.OnDialog(kPlayRoomDialog, [this](ScriptedDialog& dialog) {
    dialog.Type(kIdPlayFromRoom, "300");
    ui_.ExpectMessage(kPlayFromRoomRangeMessage);
    dialog.Click(kIdOk);
    EXPECT_EQ(dialog.Focused(), kIdPlayFromRoom);
    dialog.Click(kIdCancel);
  });
  window.PressShortcut(platform::Shortcut::Function(5));
  EXPECT_EQ(PlayCount(), 0u);
  EXPECT_FALSE(fs::exists(arguments_)) << "nothing was started";
  EXPECT_TRUE(fs::is_empty(scratch_));
}

// The window closing before ScummVM ends takes the scratch copy with it; ScummVM runs on.
TEST_F(PlayRoomTest, TheCopyGoesWhenTheWindowClosesFirst) {
  const std::string go = folder_ / "go";
  const std::string standIn = folder_ / "slow-stand-in";
  // It runs until told to go, and only bounds a hang by itself.
  std::ofstream(standIn) << "#!/bin/sh\ni=0; while [ ! -e '" << go
                         << "' ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done\n";
  fs::permissions(standIn, fs::perms::owner_all);
  RoomPlayRequest request;
  request.ScummVm = {standIn, false};
  request.GameFolder = MakeGame();
  request.Logic = {1, 0, 0, 0, 2, 0};
  request.RoomNumber = 5;
  request.FromRoom = 4;
  std::string problem;
  {
    // The plays live in this block so that their destruction, which stands for the window closing,
    // comes before the check on the scratch folder.
    RunningRoomPlays running;
    std::unique_ptr<RoomPlay> play = RoomPlay::Start(request, problem);
    ASSERT_NE(play, nullptr) << problem;
    // Read before the move below, which leaves the pointer empty.
    const std::string copy = play->CopyFolder();
    running.Add(std::move(play));
    EXPECT_TRUE(fs::exists(copy + "/LOGDIR"));
    EXPECT_EQ(running.Count(), 1u) << "the stand-in still runs";
  }
  EXPECT_TRUE(fs::is_empty(scratch_)) << "the scratch copy went with the window";
  std::ofstream(go) << "";
}

TEST_F(PlayRoomTest, IsInTheSystemMenuWithF5) {
  ScriptedDialog& window = OpenFirstRun();
  const auto& menu = window.SystemMenu();
  const auto entry = std::find_if(menu.begin(), menu.end(), [](const testing::SystemMenuEntry& e) {
    return e.Command == kPlayRoomCommand;
  });
  ASSERT_NE(entry, menu.end());
  // Stepping back one entry is valid because the separator and the About entry at the start of the
  // menu keep Play Room from being first.
  EXPECT_TRUE((entry - 1)->IsSeparator()) << "a group of its own";
  EXPECT_EQ(entry->Text, "Play Room");
  EXPECT_EQ(entry->Keys, platform::Shortcut::Function(5));
}

}  // namespace
}  // namespace quillet
