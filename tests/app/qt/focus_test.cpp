// Where the keyboard focus goes in the real window, and what typing then does: a range error
// hands back its field with the wrong value selected; a page that refuses to be left keeps the
// focus where it put it; Ctrl+Tab changes the sheet's page from any control; a radio group is
// entered at its checked button.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "modal_answerer.h"
#include "model/range_messages.h"
#include "qt_program.h"
#include "resources/dialog_templates.h"

namespace quillet::testing {
namespace {

using namespace resources;

// The number of the control that has the keyboard focus, or 0.
int FocusedControl() {
  const QWidget* focus = QApplication::focusWidget();
  for (const QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->objectName().startsWith(QStringLiteral("control"))) {
      return widget->objectName().mid(7).toInt();
    }
  }
  return 0;
}

QTabWidget& TabsOf(QWidget& sheet) {
  auto* tabs = sheet.findChild<QTabWidget*>();
  if (tabs == nullptr) {
    throw std::logic_error("the sheet has no tabs");
  }
  return *tabs;
}

void PressKeysOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the focus";
  QTest::keyClick(focus, key, modifiers);
}

TEST_F(QtProgramTest, ARangeErrorSelectsTheWrongValueSoTheCorrectionReplacesIt) {
  ModalAnswerer user;
  user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); })
      .Then(kMainCaption,
            [](QWidget& window) {
              TypeInto(window, kIdLogicNumber, "999");
              ClickControl(window, kIdGenerate);
            })
      .Then("Error",
            [](QWidget& box) {
              EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->text(), Latin1(kLogicNumberRangeMessage));
              PressButton(box, QMessageBox::Ok);
            })
      .Then(kMainCaption, [](QWidget& window) {
        EXPECT_EQ(FocusedControl(), kIdLogicNumber);
        auto* field = ControlOf<QLineEdit>(window, kIdLogicNumber);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->selectedText(), "999");
        QTest::keyClicks(QApplication::focusWidget(), "25");
        EXPECT_EQ(field->text(), "25") << "the full field took the correction";
        QTest::keyClick(&window, Qt::Key_Escape);
      });
  EXPECT_EQ(RunMainWindow(), kIdExit);
  EXPECT_TRUE(user.AllStepsRan());
}

// No to "generate source with no destination?" keeps the Source Code page with the focus on
// "Write to file", whether the user chose another tab or pressed OK.
TEST_F(QtProgramTest, NoToTheSourceDestinationQuestionPutsTheFocusOnWriteToFile) {
  enum class Leave { OtherTab, Ok };
  for (const Leave leave : {Leave::OtherTab, Leave::Ok}) {
    SCOPED_TRACE(leave == Leave::Ok ? "OK" : "another tab");
    ModalAnswerer user;
    if (leave == Leave::OtherTab) {
      user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); });
    }
    user.Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdOptions); })
        .Then("Quillet Options",
              [leave](QWidget& sheet) {
                ChooseTab(sheet, "Source Code");
                ClickControl(sheet, kIdWriteToFile);  // off: the source has nowhere to go
                if (leave == Leave::Ok) {
                  PressSheetOk(sheet);
                } else {
                  QTabBar* bar = TabsOf(sheet).tabBar();
                  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
                }
              })
        .Then("Question", [](QWidget& box) { PressButton(box, QMessageBox::No); })
        .Then("Quillet Options",
              [](QWidget& sheet) {
                EXPECT_EQ(TabsOf(sheet).tabText(TabsOf(sheet).currentIndex()), "Source Code");
                EXPECT_EQ(FocusedControl(), kIdWriteToFile);
                QTest::keyClick(&sheet, Qt::Key_Escape);
              })
        .Then(kMainCaption, [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
    EXPECT_EQ(RunMainWindow(), kIdExit);
    EXPECT_TRUE(user.AllStepsRan());
  }
}

// Ctrl+Tab goes to the next page even from a drop-down list, which would otherwise take the keys
// for its own search; the focus lands on the new page's first control, and on the Quotes page
// that is the checked button of its first group. Ctrl+Shift+Tab goes back.
TEST_F(QtProgramTest, CtrlTabChangesThePageFromAnyControlAndEntersRadioGroupsAtTheCheckedButton) {
  state_.Options.UnescapedQuoteResponse = kQuoteSecondAction;
  ModalAnswerer user;
  user.Then("Settings", [](QWidget& box) { PressButton(box, QMessageBox::Ok); })
      .Then(kMainCaption, [](QWidget& window) { ClickControl(window, kIdOptions); })
      .Then("Quillet Options", [](QWidget& sheet) {
        QTabWidget& tabs = TabsOf(sheet);
        auto* style = ControlOf<QComboBox>(sheet, kIdHeaderCommentStyle);
        ASSERT_NE(style, nullptr);
        style->setFocus();
        PressKeysOnFocus(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs.currentIndex(), 1);
        EXPECT_EQ(FocusedControl(), kIdTabsOrSpaces) << "a drop-down list, which is passed too";
        EXPECT_EQ(style->currentIndex(), GeneratorOptions().HeaderCommentStyle);
        PressKeysOnFocus(Qt::Key_Tab, Qt::ControlModifier);
        PressKeysOnFocus(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs.currentIndex(), 3);
        EXPECT_EQ(FocusedControl(), kIdUnescapedQuoteRemove);
        PressKeysOnFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(tabs.currentIndex(), 2);
        PressKeysOnFocus(Qt::Key_Tab, Qt::ControlModifier);
        PressKeysOnFocus(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(tabs.currentIndex(), 0) << "past the last page comes the first";
        QTest::keyClick(&sheet, Qt::Key_Escape);
      });
  user.Then(kMainCaption, [](QWidget& window) { QTest::keyClick(&window, Qt::Key_Escape); });
  EXPECT_EQ(RunMainWindow(), kIdExit);
  EXPECT_TRUE(user.AllStepsRan());
}

}  // namespace
}  // namespace quillet::testing
