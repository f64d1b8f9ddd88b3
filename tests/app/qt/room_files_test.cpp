// Room files through the real window: the forest path room opened with Ctrl+O and the real file
// chooser generates its two files byte for byte; saved with Ctrl+Shift+S, the file passes
// quillet-gen's check and gives quillet-gen the same bytes, and a program started on it does too;
// a file with problems shows them and leaves the window as it was.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "modal_answerer.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"
#include "roomfile/room_file.h"

namespace quillet::testing {
namespace {

using namespace resources;

// The user types the file's name into the chooser, in its folder, and accepts it.
ModalAnswerer::Step ChooseFile(const std::string& path) {
  return [path](QWidget& window) {
    auto* chooser = qobject_cast<QFileDialog*>(&window);
    ASSERT_NE(chooser, nullptr);
    const std::filesystem::path file(path);
    chooser->setDirectory(QFile::decodeName(file.parent_path().c_str()));
    auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QFile::decodeName(file.filename().c_str()));
    QMetaObject::invokeMethod(chooser, "accept");
  };
}

ModalAnswerer::Step ChooseFolder(const std::string& folder) {
  return [folder](QWidget& window) { ChooseFolderIn(window, folder); };
}

// Keys pressed where the keyboard focus is, as the user presses them.
ModalAnswerer::Step PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return [key, modifiers](QWidget& window) {
    // A shortcut works in the active window only; after a chooser closes, the window manager
    // (none here) would give the activation back.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focus = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QTest::keyClick(focus, key, modifiers);
  };
}

QString FieldText(QWidget& window, int control) {
  auto* field = ControlOf<QLineEdit>(window, control);
  return field == nullptr ? QString() : field->text();
}

std::string MakeGame(const std::string& game) {
  std::filesystem::create_directories(game + "/src");
  return game;
}

void ExpectForestPathFiles(const std::string& game) {
  EXPECT_EQ(ReadFileBytes(game + "/src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(ReadFileBytes(game + "/logic.005"), GoldenBytes("forest-path/logic.005"));
}

// quillet-gen on a room file, with the default settings; its exit status.
int RunQuilletGen(const QStringList& arguments) {
  QProcess gen;
  gen.start(QStringLiteral(QUILLET_GEN), QStringList{"--no-saved-settings"} + arguments);
  if (!gen.waitForFinished(30000)) {
    ADD_FAILURE() << "quillet-gen did not finish";
    return -1;
  }
  // Nothing but the checks' warnings and notes (the test's game folder is no AGI game).
  for (const QByteArray& line : gen.readAllStandardError().split('\n')) {
    EXPECT_TRUE(line.isEmpty() || line.startsWith("quillet-gen: warning: ") ||
                line.startsWith("quillet-gen: note: "))
        << line.toStdString();
  }
  return gen.exitCode();
}

TEST_F(QtProgramTest, TheForestPathRoomFileOpensGeneratesAndSavesInTheRealWindow) {
  const std::string room = folder_ / "forest-path.toml";
  WriteFileBytes(room, GoldenBytes("forest-path/room.toml"));
  const std::string saved = folder_ / "saved room.toml";
  const std::string game = MakeGame(folder_ / "game");

  ModalAnswerer user;
  user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); })
      .Then(kMainCaption, PressKeys(Qt::Key_O, Qt::ControlModifier))
      .Then("Open Room", ChooseFile(room))
      .Then("Quillet 2.0 - forest-path.toml",
            [](QWidget& window) {
              EXPECT_EQ(FieldText(window, kIdLogicNumber), "5");
              EXPECT_EQ(FieldText(window, kIdPicNumber), "7");
              ClickControl(window, kIdBrowse);
            })
      .Then("Choose your game's folder:", ChooseFolder(game))
      .Then("Quillet 2.0 - forest-path.toml",
            [](QWidget& window) { ClickControl(window, kIdGenerate); })
      .Then("Quillet 2.0 - forest-path.toml",
            PressKeys(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier))
      .Then("Save Room As", ChooseFile(saved))
      // Nothing changed since the save: Esc asks nothing.
      .Then("Quillet 2.0 - saved room.toml", PressKeys(Qt::Key_Escape, Qt::NoModifier));

  EXPECT_EQ(RunMainWindow(), kIdExit);
  EXPECT_TRUE(user.AllStepsRan());
  ExpectForestPathFiles(game);
  EXPECT_EQ(ReadFileBytes(room), GoldenBytes("forest-path/room.toml"));

  // The saved file passes quillet-gen's check and gives it the same bytes.
  const QString savedName = QFile::decodeName(saved.c_str());
  EXPECT_EQ(RunQuilletGen({"--check", savedName}), 0);
  const std::string genGame = MakeGame(folder_ / "gen game");
  EXPECT_EQ(RunQuilletGen({"--game", QFile::decodeName(genGame.c_str()), savedName}), 0);
  ExpectForestPathFiles(genGame);

  // The program started on the saved file generates the same bytes again.
  const std::string again = MakeGame(folder_ / "again");
  AppState state;
  MainWindow window(ui_, registry_, clipboard_, state);
  window.OpenAtStart(saved);
  ModalAnswerer secondRun;
  secondRun
      .Then("Quillet 2.0 - saved room.toml", [](QWidget& main) { ClickControl(main, kIdBrowse); })
      .Then("Choose your game's folder:", ChooseFolder(again))
      .Then("Quillet 2.0 - saved room.toml", [](QWidget& main) { ClickControl(main, kIdGenerate); })
      .Then("Quillet 2.0 - saved room.toml", PressKeys(Qt::Key_Escape, Qt::NoModifier));
  EXPECT_EQ(ui_.RunModal(DialogTemplateById(kMainDialog), window, nullptr), kIdExit);
  EXPECT_TRUE(secondRun.AllStepsRan());
  ExpectForestPathFiles(again);
}

TEST_F(QtProgramTest, ARoomFileWithProblemsShowsThemAndTheWindowKeepsItsRoom) {
  const std::string bad = folder_ / "bad.toml";
  const std::string text = "LogicNumber = 300\nHorizonY = 'high'\n";
  WriteFileBytes(bad, text);
  std::vector<std::string> problems;
  roomfile::RoomFile file;
  ASSERT_FALSE(roomfile::ParseRoomFile(text, bad, file, problems));
  ASSERT_EQ(problems.size(), 2u);

  ModalAnswerer user;
  user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); })
      .Then(kMainCaption,
            [](QWidget& window) {
              TypeInto(window, kIdLogicNumber, "12");
              TypeInto(window, kIdHorizon, "50");
              PressKeys(Qt::Key_O, Qt::ControlModifier)(window);
            })
      .Then("Open Room", ChooseFile(bad))
      .Then("Error",
            [&](QWidget& box) {
              const QString shown = qobject_cast<QMessageBox*>(&box)->text();
              for (const std::string& problem : problems) {
                EXPECT_TRUE(shown.contains(QString::fromStdString(problem))) << problem;
              }
              PressButton(box, QMessageBox::Ok);
            })
      .Then(kMainCaption, [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), kMainCaption);
        EXPECT_EQ(FieldText(window, kIdLogicNumber), "12");
        EXPECT_EQ(FieldText(window, kIdPicNumber), "12");
        EXPECT_EQ(FieldText(window, kIdHorizon), "50");
        PressKeys(Qt::Key_Escape, Qt::NoModifier)(window);
      });
  EXPECT_EQ(RunMainWindow(), kIdExit);
  EXPECT_TRUE(user.AllStepsRan());
}

}  // namespace
}  // namespace quillet::testing
