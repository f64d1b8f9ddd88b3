// The options sheet opened from the real window: the header comment style and the brace style
// chosen on its pages shape the source that Generate puts on the system clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>

#include "dialog_picture.h"
#include "modal_answerer.h"
#include "model/generator_options.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"
#include "sourcegen/logic_source.h"

namespace quillet::testing {
namespace {

using namespace resources;

// Header comments line by line, braces on the line they open, and the source alone, to the
// clipboard only.
void ChooseClipboardSourceInSlashedSameLineStyle(QWidget& sheet) {
  ChooseInDropDown(sheet, kIdHeaderCommentStyle, "Start each line with //");
  ChooseTab(sheet, "Source Code");
  ChooseInDropDown(sheet, kIdCurlyBraceStyle, "same line");
  ClickControl(sheet, kIdWriteToClipboard);  // on first: the source always has somewhere to go
  ClickControl(sheet, kIdWriteToFile);       // off
  ChooseTab(sheet, "Compiled Code");
  ClickControl(sheet, kIdGenerateCompiledCode);  // off
  WriteWidgetPicture(sheet, "options-sheet-compiled-code");
  PressSheetOk(sheet);
}

TEST_F(QtProgramTest, StylesChosenInTheOptionsSheetShapeTheSourceOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  ShownMessageBoxes boxes;
  ModalAnswerer user;
  user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); })
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdOptions); })
      .Then("Quillet Options", ChooseClipboardSourceInSlashedSameLineStyle)
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdGenerate); })
      .Then(kMainCaption, [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });

  EXPECT_EQ(RunMainWindow(), kIdExit);

  EXPECT_TRUE(user.AllStepsRan());
  EXPECT_EQ(boxes.Captions(), std::vector<std::string>{"Settings"});
  GeneratorOptions chosen;
  chosen.HeaderCommentStyle = kHeaderEachLineSlashes;
  chosen.CurlyBraceStyle = kBraceOnSameLine;
  chosen.WriteToFile = 0;
  chosen.WriteToClipboard = 1;
  chosen.GenerateCompiledCode = 0;
  EXPECT_EQ(state_.Options, chosen) << "the sheet changed exactly what the user changed";

  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  // Every header line starts with "//", and no rule of slashes bounds it.
  EXPECT_EQ(text.rfind("//\r\n//\r\n// Logic 0", 0), 0u) << text;
  EXPECT_EQ(text.find("//////"), std::string::npos);
  // The brace that opens a block stands at the end of its if line, never on a line of its own.
  EXPECT_NE(text.find("if (new_room) {\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("\r\n{\r\n"), std::string::npos);
  EXPECT_EQ(text, BuildLogicSource(state_.Room, chosen, state_.Names));
}

}  // namespace
}  // namespace quillet::testing
