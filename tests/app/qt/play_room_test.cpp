// Play Room in the real window, from the keyboard: F5, the coming-from room typed into the Play
// Room dialog, Enter. A stand-in for ScummVM named by the ScummVmProgram setting notes how it was
// started and what the scratch copy held; the copy is gone once it has ended.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "agi_game_image.h"
#include "modal_answerer.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"

namespace quillet::testing {
namespace {

using namespace resources;
namespace fs = std::filesystem;

// Only bounds a hang: the stand-in ends at once.
constexpr int kStandInDeadlineMs = 60000;

ModalAnswerer::Step PressKey(Qt::Key key) {
  return [key](QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focus = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyClick(focus, key);
  };
}

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

class QtPlayRoomTest : public QtProgramTest {
 protected:
  QtPlayRoomTest() {
    fs::create_directories(scratch_);
    ::setenv("TMPDIR", scratch_.c_str(), 1);
  }
  ~QtPlayRoomTest() override { ::unsetenv("TMPDIR"); }

  // Written where the program's settings store keeps its values, as an earlier run would have.
  void SaveSetting(const QString& name, const std::string& value) {
    QSettings saved(QFile::decodeName(SettingsFile().c_str()), QSettings::IniFormat);
    saved.setValue("Version2.0/" + name, QFile::decodeName(value.c_str()));
    saved.sync();
    ASSERT_EQ(saved.status(), QSettings::NoError);
  }

  const std::string scratch_ = folder_ / "tmp";
};

TEST_F(QtPlayRoomTest, F5PlaysTheRoomInAStandInOnAScratchCopy) {
  const std::string game = folder_ / "game";
  fs::create_directories(game);
  const std::string logic = {1, 0, 0, 0, 2, 0};  // code: return; no messages
  AgiGameImage().Add(AgiKind::kLogic, 0, logic).Write(game);
  const std::string arguments = folder_ / "arguments";
  const std::string listing = folder_ / "listing";
  const std::string standIn = folder_ / "scummvm-stand-in";
  std::ofstream(standIn) << "#!/bin/sh\n"
                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >'"
                         << arguments
                         << "'\n"
                            "for a in \"$@\"; do case $a in --path=*) ls \"${a#--path=}\" >'"
                         << listing << "';; esac; done\n";
  fs::permissions(standIn, fs::perms::owner_all);
  SaveSetting("ScummVmProgram", standIn);
  SaveSetting("LastGamePath", game + "/");

  ModalAnswerer user;
  user.Then(kMainCaption,
            [](QWidget& window) {
              TypeInto(window, kIdLogicNumber, "5");
              PressKey(Qt::Key_F5)(window);
            })
      .Then("Play Room",
            [](QWidget& dialog) {
              auto* field = ControlOf<QLineEdit>(dialog, kIdPlayFromRoom);
              ASSERT_NE(field, nullptr);
              EXPECT_TRUE(field->hasFocus());
              QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
              QTest::keyClicks(field, "6");
              QTest::keyClick(field, Qt::Key_Return);
            })
      .Then(kMainCaption, [this](QWidget& window) {
        // The window stays usable while the stand-in runs; wait for its end.
        QElapsedTimer waited;
        waited.start();
        while (mainWindow_.PlayRoom().Running().Count() > 0 &&
               waited.elapsed() < kStandInDeadlineMs) {
          QTest::qWait(10);
        }
        PressKey(Qt::Key_Escape)(window);
      });
  EXPECT_EQ(RunMainWindow(), kIdExit);
  EXPECT_TRUE(user.AllStepsRan());

  const std::vector<std::string> started = Lines(arguments);
  ASSERT_EQ(started.size(), 2u);
  const std::string copyPrefix = "--path=" + scratch_ + "/quillet-play-";
  EXPECT_EQ(started[0].substr(0, copyPrefix.size()), copyPrefix);
  EXPECT_EQ(started[1], "--auto-detect");
  EXPECT_EQ(Lines(listing), (std::vector<std::string>{"LOGDIR", "LOGDIR.bak", "PICDIR", "SNDDIR",
                                                      "VIEWDIR", "VOL.0"}));
  EXPECT_TRUE(fs::is_empty(scratch_)) << "the scratch copy is gone";
}

}  // namespace
}  // namespace quillet::testing
