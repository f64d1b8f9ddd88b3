// Paths are shown as the file system names them: a game folder with a letter past ASCII shows as
// that letter in the Game Path field (not as its UTF-8 bytes read one by one), and Generate still
// writes into that very folder.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "modal_answerer.h"
#include "platform/files.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"

namespace quillet::testing {
namespace {

using namespace resources;

TEST_F(QtProgramTest, AGameFolderWithAnAccentShowsAsNamedAndReceivesTheFiles) {
  const std::string folder = folder_ / "jeu-caf\xc3\xa9/";  // UTF-8, as the file system has it
  std::filesystem::create_directories(folder + "src");
  {
    QSettings saved(QFile::decodeName(SettingsFile().c_str()), QSettings::IniFormat);
    saved.setValue(QStringLiteral("Version2.0/LastGamePath"), QString::fromUtf8(folder.c_str()));
  }
  ShownMessageBoxes boxes;
  ModalAnswerer user;
  user.Then(kMainCaption, [&folder](QWidget& window) {
    auto* field = ControlOf<QLineEdit>(window, kIdGamePath);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString::fromUtf8(folder.c_str()));
    EXPECT_TRUE(field->text().endsWith(QString::fromUtf8("jeu-caf\u00e9/")));
    ClickControl(window, kIdGenerate);
    QTest::keyClick(&window, Qt::Key_Escape);
  });

  EXPECT_EQ(RunMainWindow(), kIdExit);

  EXPECT_TRUE(user.AllStepsRan());
  EXPECT_TRUE(boxes.Captions().empty());
  EXPECT_TRUE(platform::FileExists(folder + "logic.000"));
  EXPECT_TRUE(platform::FileExists(folder + "src/logic0.txt"));
  EXPECT_EQ(SavedValue(QStringLiteral("LastGamePath")), QString::fromUtf8(folder.c_str()))
      << "the exit saves the folder's own bytes again";
}

}  // namespace
}  // namespace quillet::testing
