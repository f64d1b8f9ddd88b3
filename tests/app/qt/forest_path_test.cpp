// The forest path room typed into the real window and its real dialogs on a first run: Generate
// writes the forest path room's two files byte for byte, and Esc saves the settings where they were
// sent.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <filesystem>

#include "dialog_picture.h"
#include "modal_answerer.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"

namespace quillet::testing {
namespace {

using namespace resources;

// The user picks the folder in the chooser and accepts it.
ModalAnswerer::Step ChooseFolder(const std::string& folder) {
  // The folder is captured by value because the step runs later, inside RunMainWindow, when this
  // call has long returned.
  return [folder](QWidget& window) { ChooseFolderIn(window, folder); };
}

void TypeForestPathFields(QWidget& window) {
  TypeInto(window, kIdLogicNumber, "5");
  // This click has to come before the picture number is typed: the field is disabled while the box
  // is checked, and TypeInto reports a disabled field and types nothing.
  ClickControl(window, kIdUseRoomNoForPic);  // off: the picture has its own number
  TypeInto(window, kIdPicNumber, "7");
  TypeInto(window, kIdHorizon, "40");
  TypeInto(window, kIdLogicTitle, "Forest path");
  TypeInto(window, kIdLeftEdgeRoom, "4");
  TypeInto(window, kIdRightEdgeRoom, "6");
}

void EnterEntryAndLook(QWidget& dialog) {
  TypeInto(dialog, kIdEntryMessage, "You are on a forest path.");
  TypeInto(dialog, kIdLookMessage, "Tall trees line the path.");
  // The same value as the default, so the "20" saved at the end does not by itself prove that this
  // field was read.
  TypeInto(dialog, kIdLookWordGroup, "20");
  ClickControl(dialog, kIdOk);
}

void AddComingFromRoom4(QWidget& dialog) {
  TypeInto(dialog, kIdComingFromRoom, "4");
  TypeInto(dialog, kIdEgoPosX, "10");
  TypeInto(dialog, kIdEgoPosY, "120");
  ClickControl(dialog, kIdOk);
}

void AddAnyOtherRoom(QWidget& dialog) {
  // Takes the place of a room number: the entry then stands for any room without an entry of its
  // own, so kIdComingFromRoom is left alone.
  ClickControl(dialog, kIdIgnorePreviousRoom);
  TypeInto(dialog, kIdEgoPosX, "80");
  TypeInto(dialog, kIdEgoPosY, "100");
  ClickControl(dialog, kIdOk);
}

// A missing control, or one that is not a list, gives no lines, so the caller's comparison fails
// instead of the test crashing.
QStringList ListLines(QWidget& window, int control) {
  QStringList lines;
  if (auto* list = ControlOf<QListWidget>(window, control)) {
    for (int i = 0; i < list->count(); ++i) {
      lines << list->item(i)->text();
    }
  }
  return lines;
}

TEST_F(QtProgramTest, TheForestPathTypedIntoTheRealWindowWritesItsGoldenFiles) {
  const std::string game = folder_ / "game";
  // The source goes into src and the compiled file into the game folder itself, with the logic
  // number padded to three digits: 5 gives logic.005.
  std::filesystem::create_directories(game + "/src");
  const std::string source = game + "/src/logic5.txt";
  const std::string compiled = game + "/logic.005";

  // Set up before the program runs, or the settings notice at the start would go unrecorded.
  ShownMessageBoxes boxes;
  ModalAnswerer user;
  // The steps are only queued here and run in this order once the main window is up. A click that
  // opens a dialog ends its step, and the next step names the dialog it opens.
  user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); })
      .Then(kMainCaption, TypeForestPathFields)
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdBrowse); })
      .Then("Choose your game's folder:", ChooseFolder(game))
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdEntryAndLooking); })
      .Then("Entry and Looking Controls", EnterEntryAndLook)
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdAddEgoPosition); })
      .Then("Add Ego Position Control", AddComingFromRoom4)
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdAddEgoPosition); })
      .Then("Add Ego Position Control", AddAnyOtherRoom)
      .Then(kMainCaption,
            [&](QWidget& window) {
              EXPECT_EQ(ControlOf<QLineEdit>(window, kIdGamePath)->text(),
                        QFile::decodeName(game.c_str()) + "/");
              // The lines stand in the order the positions were added, with the entry for any
              // other room last.
              EXPECT_EQ(ListLines(window, kIdEgoPositionList),
                        (QStringList{"Coming from room 4, position ego at (10, 120)",
                                     "Coming from any other room, position ego at (80, 100)"}));
              WriteWidgetPicture(window, "main-window-forest-path");
              ClickControl(window, kIdGenerate);
              // The file is there as soon as the click returns, so generating is finished within
              // the click.
              EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(source.c_str())));
              EXPECT_TRUE(window.isVisible()) << "Generate leaves the window open";
            })
      .Then(kMainCaption, [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });

  // Blocks until the last step's Esc ends the window; the files and settings are compared only
  // after that.
  EXPECT_EQ(RunMainWindow(), kIdExit);

  EXPECT_TRUE(user.AllStepsRan());
  // Just the first-run notice: no range error and no question about replacing a file, as the game
  // folder starts out empty.
  EXPECT_EQ(boxes.Captions(), std::vector<std::string>{"Settings"});
  EXPECT_EQ(ReadFileBytes(source), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(ReadFileBytes(compiled), GoldenBytes("forest-path/logic.005"));
  // Esc saved the settings in the folder they were sent to, the game folder among them.
  EXPECT_EQ(SavedValue("LastGamePath"), QFile::decodeName(game.c_str()) + "/");
  EXPECT_EQ(SavedValue("LookWordGroup"), "20");
}

}  // namespace
}  // namespace quillet::testing
