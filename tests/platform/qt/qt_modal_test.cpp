// QtUi runs modal dialogs, message boxes, the folder chooser and the system menu; a timer plays
// the user in them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <fstream>

#include "modal_answerer.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/qt_window.h"
#include "scripted_sample_dialog.h"
#include "temp_folder.h"

namespace quillet::testing {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::Notification;
using platform::qt::QtUi;
using namespace sample;

// The whole round trip in one run: keys go to real widgets, the log hears them as notifications,
// and the kOk notification ends the dialog, whose id RunModal then returns.
TEST(QtModalTest, TheUsersInputReachesTheBehaviourAndEndEndsTheDialog) {
  QtUi ui;
  NotificationLog log;
  ModalAnswerer answerer;
  answerer.Then("Sample Dialog", [](QWidget& window) {
    QTest::keyClicks(ControlOf<QLineEdit>(window, kName), "hi");
    QTest::keyClick(ControlOf<QLineEdit>(window, kName), Qt::Key_Return);
  });
  EXPECT_EQ(ui.RunModal(kSampleTemplate, log, nullptr), kOk);
  // The 2 stands for the two characters typed, "h" and "i"; Return then adds the click on kOk. The
  // vectors are compared whole, so an extra notification or another order fails too.
  std::vector<Notified> expected = EditNotifications(kName, 2);
  expected.push_back({kOk, Notification::Clicked});
  EXPECT_EQ(log.Seen, expected);
}

// Esc must arrive as a click on kCancel and must not close the dialog by itself. The second step
// finds the same dialog still visible, and only the behaviour's End(5) finishes it.
TEST(QtModalTest, EscOnlyAsksTheBehaviour) {
  QtUi ui;
  NotificationLog log;
  // With this off, the log leaves the dialog open on kCancel, so it is React alone that decides
  // when it ends.
  log.EndOnOkAndCancel = false;
  log.React = [](platform::Window& window, int control, Notification) {
    if (control == kPush) {
      window.End(5);
    }
  };
  ModalAnswerer answerer;
  answerer
      .Then("Sample Dialog",
            [](QWidget& window) {
              QTest::keyClick(ControlOf<QLineEdit>(window, kName), Qt::Key_Escape);
            })
      .Then("Sample Dialog", [](QWidget& window) {
        EXPECT_TRUE(window.isVisible());
        ControlOf<QPushButton>(window, kPush)->click();
      });
  // The 5 comes from End in React. A result of kCancel would mean that Esc had closed the dialog
  // past the behaviour.
  EXPECT_EQ(ui.RunModal(kSampleTemplate, log, nullptr), 5);
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kCancel, Notification::Clicked},
                                             {kPush, Notification::Clicked}}));
}

// No answerer is set up here, so a dialog that opened in spite of End would find nobody to close
// it.
TEST(QtModalTest, ADialogEndedDuringInitIsNeverShown) {
  QtUi ui;
  NotificationLog log;
  log.Init = [](platform::Window& window) { window.End(3); };
  EXPECT_EQ(ui.RunModal(kSampleTemplate, log, nullptr), 3);
}

// A style that puts pictures on standard buttons, as Fusion does under some desktops.
class PicturesOnButtons : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  // Only the one hint is forced to 1; the other hints go to the wrapped style, so the boxes
  // otherwise look and behave as they do under it.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// The style that asks for button pictures is installed first; without it the check for missing
// icons would pass on a desktop that shows none anyway.
TEST(QtModalTest, MessageBoxesShowExactlyTheirCaptionTextButtonsAndIcon) {
  // The name is kept, not the style: setStyle takes ownership of the new style and deletes the old
  // one, so a pointer to it could not be put back.
  const QString styleName = QApplication::style()->name();
  QApplication::setStyle(new PicturesOnButtons(QStyleFactory::create(styleName)));
  // Buttons and Icon are what the caller asks for; Shown, First and ShownIcon are what the box
  // must then have; Pressed is the user's choice and Answer what ShowMessage must return for it.
  struct Case {
    MessageButtons Buttons;
    MessageIcon Icon;
    QMessageBox::StandardButtons Shown;
    QMessageBox::StandardButton First;
    QMessageBox::Icon ShownIcon;
    QMessageBox::StandardButton Pressed;
    platform::MessageAnswer Answer;
  };
  // In the OkCancel and YesNo cases the user presses the button that is not the default, so an
  // answer taken from the default button instead of the pressed one would fail.
  const Case cases[] = {
      {MessageButtons::Ok, MessageIcon::None, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::NoIcon,
       QMessageBox::Ok, platform::kAnswerOk},
      {MessageButtons::OkCancel, MessageIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Ok, QMessageBox::Information, QMessageBox::Cancel, platform::kAnswerCancel},
      {MessageButtons::YesNo, MessageIcon::Warning, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes, QMessageBox::Warning, QMessageBox::No, platform::kAnswerNo},
      {MessageButtons::YesNoCancel, MessageIcon::Error,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
       QMessageBox::Critical, QMessageBox::Yes, platform::kAnswerYes},
  };
  QtUi ui;
  for (const Case& c : cases) {
    ModalAnswerer answerer;
    answerer.Then("Create Folder", [&](QWidget& window) {
      auto* box = qobject_cast<QMessageBox*>(&window);
      // The ASSERT leaves only this lambda, not the test; it keeps the lines below from using a
      // null box.
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(),
                QString::fromUtf8("The caf\u00e9 folder does not exist.\n\nCreate it?"));
      // Qt's default is to guess whether a text is rich text; as plain text, a message with angle
      // brackets in it is shown as written.
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->standardButtons(), c.Shown);
      // The default button is the leftmost of the names in the set, for example Yes for
      // YesNoCancel.
      EXPECT_EQ(box->defaultButton(), box->button(c.First));
      EXPECT_EQ(box->icon(), c.ShownIcon);
      // PicturesOnButtons asks for pictures on standard buttons, so the box itself has to take
      // them off.
      for (QAbstractButton* button : box->buttons()) {
        EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();
      }
      PressButton(window, c.Pressed);
    });
    // The byte E9 followed by a space is not valid UTF-8, so it is read as Latin-1 and has to show
    // as the one character U+00E9.
    EXPECT_EQ(ui.ShowMessage(nullptr, "The caf\xe9 folder does not exist.\n\nCreate it?",
                             "Create Folder", c.Buttons, c.Icon),
              c.Answer);
  }
  // The style belongs to the whole process, so a plain one of the same name is put back for the
  // tests that run after this one.
  QApplication::setStyle(QStyleFactory::create(styleName));
}

// A box about a file shows its path as the file system names it, caption included; a box whose
// text is no UTF-8 stays Latin-1, one byte per character, as all other text.
TEST(QtModalTest, BoxesShowPathsAsTheFileSystemNamesThem) {
  struct Case {
    const char* Text;
    const char* Caption;
    QString ShownText;
    QString ShownCaption;
  };
  // In the first case the bytes C3 A9 are one UTF-8 character and show as a single U+00E9, in text
  // and caption alike. In the second, E9 before a space is no UTF-8, so it becomes U+00E9 as a
  // Latin-1 byte.
  const Case cases[] = {
      {"The room could not be saved:\n\n/home/ann/jeu-caf\xc3\xa9/room.toml: Permission denied",
       "Quillet 2.0 - jeu-caf\xc3\xa9.toml",
       QString::fromUtf8("The room could not be saved:\n\n/home/ann/jeu-caf\u00e9/room.toml: "
                         "Permission denied"),
       QString::fromUtf8("Quillet 2.0 - jeu-caf\u00e9.toml")},
      {"Caf\xe9 au lait", "Error", QString::fromUtf8("Caf\u00e9 au lait"), "Error"},
  };
  QtUi ui;
  for (const Case& c : cases) {
    ModalAnswerer answerer;
    // The step is named by the expected caption, so this title is what checks the caption; the
    // lambda looks only at the text.
    answerer.Then(c.ShownCaption, [&](QWidget& window) {
      EXPECT_EQ(qobject_cast<QMessageBox*>(&window)->text(), c.ShownText);
      PressButton(window, QMessageBox::Ok);
    });
    ui.ShowMessage(nullptr, c.Text, c.Caption, MessageButtons::Ok, MessageIcon::None);
    // Without this a caption decoded wrongly could go unnoticed, since the text is checked only
    // inside the step.
    EXPECT_TRUE(answerer.AllStepsRan()) << c.Caption;
  }
}

// Message boxes, tool tips and everything else Qt draws for the program use the dialogs' font,
// whatever the desktop's defaults are.
TEST(QtModalTest, TheWholeProgramShowsTheDialogFont) {
  // A font of another family and size is set before QtUi exists, as a desktop would do it. The
  // expectations can then hold only if the backend replaces it.
  QApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 13));
  QtUi ui;
  ModalAnswerer answerer;
  answerer.Then("Settings", [](QWidget& window) {
    // This is the object name Qt itself gives the label with the message text; QMessageBox has no
    // public accessor for that label.
    const auto* text = window.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    // QFontInfo tells the font really used after matching, not the one asked for, so Liberation
    // Sans has to be installed where this test runs.
    EXPECT_EQ(QFontInfo(text->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(text->font()).pixelSize(), 11);
    const auto* button = qobject_cast<QMessageBox*>(&window)->button(QMessageBox::Ok);
    EXPECT_EQ(QFontInfo(button->font()).family(), "Liberation Sans");
    PressButton(window, QMessageBox::Ok);
  });
  ui.ShowMessage(nullptr, "Some Quillet settings could not be loaded.", "Settings",
                 MessageButtons::Ok, MessageIcon::None);
  // Qt keeps the tool tip font apart from the application's font, so each needs its own check.
  EXPECT_EQ(QFontInfo(QToolTip::font()).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
}

// The main window's push button opens the buttons dialog, which centres itself over its owner;
// the buttons dialog's push button asks a question.
TEST(QtModalTest, DialogsAndBoxesBelongToTheirOwnerAndStayWhereTheyArePut) {
  QtUi ui;
  NotificationLog outer;
  NotificationLog inner;
  platform::Window* innerOwner = nullptr;
  platform::Window* outerWindow = nullptr;
  // The main window is moved away from wherever it was first placed, so the centring below is
  // worked out from a position the test chose.
  outer.Init = [&](platform::Window& window) {
    outerWindow = &window;
    window.Move(40, 30);
  };
  outer.React = [&](platform::Window& window, int control, Notification) {
    if (control == kPush) {
      // This runs a second modal dialog from within the first one's notification; the call returns
      // only when the inner dialog has ended.
      EXPECT_EQ(ui.RunModal(kButtonsTemplate, inner, &window), kOk);
    }
  };
  // The centre is found from the frames of both windows: an owner 300 wide at x 40 and a dialog
  // 200 wide give 40 + 150 - 100 = 90. The halves are integer divisions, and the step below
  // repeats the same formula so that odd sizes round alike.
  inner.Init = [&](platform::Window& window) {
    innerOwner = window.Owner();
    const platform::Rect owner = window.Owner()->Frame();
    const platform::Rect self = window.Frame();
    window.Move(owner.X + owner.Width / 2 - self.Width / 2,
                owner.Y + owner.Height / 2 - self.Height / 2);
  };
  inner.React = [&](platform::Window& window, int control, Notification) {
    if (control == kPush) {
      ui.ShowMessage(&window, "Really?", "Question", MessageButtons::Ok, MessageIcon::None);
    }
  };

  ModalAnswerer answerer;
  // The steps follow the nesting: each of the first two opens the next window, then they close
  // from the inside out, the question first, then the buttons dialog, then the main window.
  answerer
      .Then("Sample Dialog",
            [](QWidget& window) { ControlOf<QPushButton>(window, kPush)->click(); })
      .Then("Buttons",
            [](QWidget& window) {
              // The parent in Qt's widget tree is checked here, while innerOwner checks the owner
              // the behaviour is told of; the two are separate paths to the same window.
              EXPECT_EQ(window.parentWidget()->windowTitle(), "Sample Dialog");
              const QRect owner = window.parentWidget()->frameGeometry();
              const QRect self = window.frameGeometry();
              EXPECT_EQ(self.topLeft(), QPoint(owner.x() + owner.width() / 2 - self.width() / 2,
                                               owner.y() + owner.height() / 2 - self.height() / 2));
              ControlOf<QPushButton>(window, kPush)->click();
            })
      .Then("Question",
            [](QWidget& window) {
              EXPECT_EQ(window.parentWidget()->windowTitle(), "Buttons");
              PressButton(window, QMessageBox::Ok);
            })
      .Then("Buttons", [](QWidget& window) { ControlOf<QPushButton>(window, kOk)->click(); })
      .Then("Sample Dialog", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
  EXPECT_EQ(ui.RunModal(kSampleTemplate, outer, nullptr), kCancel);
  // Only the addresses are compared. The dialogs have ended by now, so neither pointer may be
  // followed.
  EXPECT_EQ(innerOwner, outerWindow);
}

// The chooser opens in the folder it is given, else in the home folder: never in the current
// folder, which may be the program's own sources.
TEST(QtModalTest, TheFolderChooserStartsInTheGivenFolderElseAtHome) {
  TempFolder temp;
  const std::string game = temp / "game";
  std::filesystem::create_directory(game);
  QtUi ui;
  // The three starts are a folder that exists, one that does not, and no folder at all; the last
  // two must both fall back to the home folder.
  const struct {
    std::string Start;
    QString Shown;
  } cases[] = {
      {game, QFile::decodeName(game.c_str())},
      {game + "/gone", QDir::homePath()},
      {"", QDir::homePath()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Start);
    ModalAnswerer answerer;
    // The folder is copied out because the chooser is used only inside the step. If the step never
    // runs, this stays empty and the comparison below fails.
    QString shown;
    answerer.Then("Choose your game's folder:", [&](QWidget& window) {
      auto* chooser = qobject_cast<QFileDialog*>(&window);
      ASSERT_NE(chooser, nullptr);
      shown = chooser->directory().absolutePath();
      chooser->reject();
    });
    EXPECT_EQ(ui.BrowseForFolder(nullptr, "Choose your game's folder:", c.Start), std::nullopt);
    // Both sides go through absolutePath, so a different spelling of the same path does not count
    // as a difference.
    EXPECT_EQ(shown, QDir(c.Shown).absolutePath());
  }
}

TEST(QtModalTest, TheFolderChooserGivesTheFileSystemsOwnBytes) {
  TempFolder temp;
  // The name has a space and two characters of two bytes each, so a conversion through another
  // encoding would change the returned string.
  const std::string folder = temp / "Jeux \xc3\xa9t\xc3\xa9";  // UTF-8 on disk
  std::filesystem::create_directory(folder);
  QtUi ui;
  ModalAnswerer answerer;
  answerer
      .Then("Choose your game's folder:",
            [&](QWidget& window) {
              auto* chooser = qobject_cast<QFileDialog*>(&window);
              ASSERT_NE(chooser, nullptr);
              EXPECT_EQ(chooser->fileMode(), QFileDialog::Directory);
              // Nothing is selected in the list: a chooser for directories then accepts the folder
              // it stands in.
              chooser->setDirectory(QFile::decodeName(folder.c_str()));
              // QFileDialog declares accept as protected, so it is called by name through the
              // meta-object.
              QMetaObject::invokeMethod(chooser, "accept");
            })
      .Then("Choose your game's folder:",
            [](QWidget& window) { qobject_cast<QDialog*>(&window)->reject(); });
  // The two calls use up the two steps in order: the first is accepted and gives the folder's
  // bytes, the second is cancelled and gives no value.
  EXPECT_EQ(ui.BrowseForFolder(nullptr, "Choose your game's folder:", ""), folder);
  EXPECT_EQ(ui.BrowseForFolder(nullptr, "Choose your game's folder:", ""), std::nullopt);
}

// What the user types into the file chooser's name field (UTF-8 here).
void TypeFileName(QFileDialog& chooser, const char* name) {
  // This is the object name in Qt's own file dialog. A native desktop dialog has no such widget,
  // so the step relies on the Qt one being used.
  auto* field = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(field, nullptr);
  field->setText(QString::fromUtf8(name));
}

TEST(QtModalTest, TheFileChooserOpensExistingFilesAndSavesWithTheKindsExtension) {
  TempFolder temp;
  const std::string existing = temp / "for\xc3\xaat.toml";  // UTF-8 on disk
  // The file has to be on disk, because a chooser in ExistingFile mode does not accept a name that
  // is missing.
  WriteFileBytes(existing, "LogicNumber = 1\n");
  // The first two members make up the filter line, "Room files (*.toml)"; the last is the
  // extension added to a saved name that has none.
  const platform::FileKind rooms{"Room files", "*.toml", "toml"};
  QtUi ui;
  ModalAnswerer answerer;
  answerer
      .Then("Open Room",
            [&](QWidget& window) {
              auto* chooser = qobject_cast<QFileDialog*>(&window);
              ASSERT_NE(chooser, nullptr);
              EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptOpen);
              EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFile);
              EXPECT_EQ(chooser->nameFilters().first(), "Room files (*.toml)");
              // The start path given here is a folder, so the chooser opens in it and proposes no
              // name; the save below starts from a file instead.
              EXPECT_EQ(chooser->directory().absolutePath(),
                        QFile::decodeName(temp.Path().c_str()));
              TypeFileName(*chooser, "for\xc3\xaat.toml");
              QMetaObject::invokeMethod(chooser, "accept");
            })
      .Then("Save Room As",
            [&](QWidget& window) {
              auto* chooser = qobject_cast<QFileDialog*>(&window);
              ASSERT_NE(chooser, nullptr);
              EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
              // The start path's name is proposed; the user types another without an extension.
              EXPECT_EQ(chooser->selectedFiles().value(0), QFile::decodeName(existing.c_str()));
              // "cave" has to come back as "cave.toml", in the folder of the start path. No such
              // file exists, so no question about overwriting gets in the way.
              TypeFileName(*chooser, "cave");
              QMetaObject::invokeMethod(chooser, "accept");
            })
      .Then("Open Room", [](QWidget& window) { qobject_cast<QDialog*>(&window)->reject(); });
  EXPECT_EQ(ui.ChooseFile(nullptr, platform::FileChoice::Open, "Open Room", rooms, temp.Path()),
            existing);
  EXPECT_EQ(ui.ChooseFile(nullptr, platform::FileChoice::Save, "Save Room As", rooms, existing),
            temp / "cave.toml");
  EXPECT_EQ(ui.ChooseFile(nullptr, platform::FileChoice::Open, "Open Room", rooms, ""),
            std::nullopt);
}

TEST(QtModalTest, SystemMenuShortcutsWorkAnywhereInTheWindow) {
  QtUi ui;
  NotificationLog log;
  // The entries are added during Init, before the dialog is shown. The ids 0x10 and 0x30 are what
  // the log receives in SystemCommands.
  log.Init = [&](platform::Window& window) {
    ui.AppendSystemMenuEntry(window, 1, "&About the Quillet", std::nullopt);
    ui.AppendSystemMenuSeparator(window);
    ui.AppendSystemMenuEntry(window, 0x10, "&Open Room...", platform::Shortcut{'O'});
    // The second member adds Shift: this entry answers to Ctrl+Shift+S, the one above to Ctrl+O.
    ui.AppendSystemMenuEntry(window, 0x30, "Save Room &As...", platform::Shortcut{'S', true});
  };
  ModalAnswerer answerer;
  answerer
      .Then("Sample Dialog",
            [](QWidget& window) {
              window.activateWindow();
              // The keys go to the control that has the focus, not to the window, which shows that
              // a shortcut works while the user is in a field.
              QTest::keyClick(window.focusWidget(), Qt::Key_O, Qt::ControlModifier);
              QTest::keyClick(window.focusWidget(), Qt::Key_S,
                              Qt::ControlModifier | Qt::ShiftModifier);
              // F1 opens the menu as a window of its own with no title, hence the empty name of
              // the next step.
              QTest::keyClick(&window, Qt::Key_F1);
            })
      .Then("",
            [](QWidget& window) {
              auto* menu = qobject_cast<QMenu*>(&window);
              ASSERT_NE(menu, nullptr);
              const QList<QAction*> actions = menu->actions();
              // Three entries and one separator, in the order they were appended, so actions[3] is
              // "Save Room &As...".
              ASSERT_EQ(actions.size(), 4);
              EXPECT_TRUE(actions[1]->isSeparator());
              EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
              menu->setActiveAction(actions[3]);
              QTest::keyClick(menu, Qt::Key_Return);
            })
      .Then("Sample Dialog", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
  ui.RunModal(kSampleTemplate, log, nullptr);
  // The first two come from Ctrl+O and Ctrl+Shift+S, the second 0x30 from the entry chosen in the
  // menu. The About entry was never chosen, so no 1 appears.
  EXPECT_EQ(log.SystemCommands, (std::vector<int>{0x10, 0x30, 0x30}));
}

TEST(QtModalTest, SystemMenuEntriesShowOnF1AndInTheContextMenu) {
  QtUi ui;
  NotificationLog log;
  log.Init = [&](platform::Window& window) {
    ui.AppendSystemMenuEntry(window, 1, "&About the Quillet", std::nullopt);
  };
  // Both ways of opening the menu share this step, so they must show the same single entry and
  // report it alike.
  auto chooseAbout = [](QWidget& window) {
    auto* menu = qobject_cast<QMenu*>(&window);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "&About the Quillet");
    menu->setActiveAction(menu->actions().first());
    QTest::keyClick(menu, Qt::Key_Return);
  };
  ModalAnswerer answerer;
  answerer.Then("Sample Dialog", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_F1); })
      .Then("", chooseAbout)
      .Then("Sample Dialog",
            [](QWidget& window) {
              // The event carries the same point twice, in the window's coordinates and in the
              // screen's. sendEvent delivers it at once and does not take ownership, so it may
              // live on the stack.
              QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                      window.mapToGlobal(QPoint(5, 5)));
              QApplication::sendEvent(&window, &click);
            })
      .Then("", chooseAbout)
      .Then("Sample Dialog", [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
  ui.RunModal(kSampleTemplate, log, nullptr);
  // One command for each menu, the first opened by F1 and the second by the context menu event.
  EXPECT_EQ(log.SystemCommands, (std::vector<int>{1, 1}));
}

// The picture is encoded in memory through a buffer over the byte array, so no image file is
// needed. PNG data holds zero bytes, which toStdString keeps since it copies by length.
std::string RedSquarePng() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// A file is shown through the desktop's opener, xdg-open, here a stand-in that notes what it was
// given; without an opener the call says it failed.
TEST(QtModalTest, OpenInViewerHandsTheFileToTheDesktopsOpener) {
  TempFolder temp;
  const std::string bin = temp / "bin";
  std::filesystem::create_directory(bin);
  const std::string noted = temp / "opened";
  {
    // The inner block closes the stream, so the script is complete on disk before it is made
    // executable and run.
    std::ofstream opener(bin + "/xdg-open");
    opener << "#!/bin/sh\necho \"$1\" >'" << noted << "'\n";
  }
  // A file made by ofstream has no execute permission, and without it the script could not be
  // started as a program.
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  // The space in the name shows that the path arrives as one argument: split in two, the script's
  // "$1" would hold only the part before it.
  const std::string readme = temp / "READ ME.md";
  std::ofstream(readme) << "# Quillet\n";
  const QByteArray oldPath = qgetenv("PATH");
  QtUi ui;

  qputenv("PATH", QByteArray::fromStdString(bin));
  EXPECT_TRUE(ui.OpenInViewer(readme));
  // The opener runs detached: wait until its line is written whole; the bound only stops a hang.
  const auto lineWritten = [&] {
    // The shell creates the file before echo writes to it, so its mere existence proves nothing;
    // the final newline marks the line as complete.
    std::ifstream file(noted);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    return !text.empty() && text.back() == '\n';
  };
  // At 10 ms a turn, 6000 turns give up after about a minute.
  for (int waited = 0; waited < 6000 && !lineWritten(); ++waited) {
    QTest::qWait(10);
  }
  std::ifstream opened(noted);
  std::string argument;
  std::getline(opened, argument);
  EXPECT_EQ(argument, readme);

  // That folder was never made, so no opener can be found.
  qputenv("PATH", QByteArray::fromStdString(temp / "nowhere"));
  EXPECT_FALSE(ui.OpenInViewer(readme));

  // The environment is shared by the whole process, and later tests need the real path.
  qputenv("PATH", oldPath);
}

TEST(QtModalTest, TheClassIconComesFromTheIconSource) {
  const std::string png = RedSquarePng();
  // The source returns a view into png, not a copy, so png is declared before ui and outlives it.
  // Any icon number but 120 gets an empty view.
  QtUi ui([&](int icon) { return icon == 120 ? std::string_view(png) : std::string_view(); });
  NotificationLog log;
  log.Init = [&](platform::Window& window) {
    ui.SetClassIcon(window, 120);
    // Ending during Init keeps the dialog from being shown; setting the icon is all this run is
    // for.
    window.End(kOk);
  };
  ui.RunModal(kSampleTemplate, log, nullptr);
  // The icon is read back from the application, so it applies to the program's windows as a whole,
  // not just to the dialog it was set through.
  const QImage shown = QApplication::windowIcon().pixmap(16, 16).toImage();
  EXPECT_EQ(shown.pixelColor(8, 8), QColor(Qt::red));
}

TEST(QtModalTest, ScreenSizeIsThePrimaryDisplays) {
  const QtUi ui;
  // This is the full geometry of the display, with panels and docks included, not the area left
  // free by them.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(ui.ScreenSize(), (platform::Size{screen.width(), screen.height()}));
}

TEST(QtClipboardTest, TextGoesOnByteForByte) {
  platform::qt::QtClipboard clipboard;
  // The line break must stay CR LF, not be shortened to LF, and the Latin-1 byte E9 must arrive as
  // U+00E9.
  clipboard.PutText("line\r\nnext \xe9");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("line\r\nnext \u00e9"));
}

}  // namespace
}  // namespace quillet::testing
