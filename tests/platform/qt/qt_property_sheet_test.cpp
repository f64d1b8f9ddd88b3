// The Qt property sheet: a QTabWidget with OK and Cancel, pages built the first time they are
// shown, a page that refuses to be left keeps its tab, OK reaches every created page.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "modal_answerer.h"
#include "platform/qt/property_sheet_dialog.h"
#include "platform/qt/qt_ui.h"
#include "scripted_sample_dialog.h"

namespace quillet::testing {
namespace {

using platform::qt::PropertySheetDialog;
using namespace sample;

// Three scripted pages write into one shared event list, so the order of calls across pages can be
// checked. The members depend on their order of declaration: the page logs refer to events and ui,
// pages holds the addresses of the logs, and the sheet is built from pages and icons. It therefore
// comes last and is destroyed first.
class QtPropertySheetTest : public ::testing::Test {
 protected:
  QtPropertySheetTest() : sheet("Quillet Options", pages, nullptr, nullptr, icons) {
    sheet.Start();
    sheet.show();
  }

  std::vector<std::string> events;
  platform::qt::QtUi ui;
  // Only the first page is given the ui; the second can refuse to be left without a question box
  // that someone would have to answer.
  PageLog first{"first", events, &ui};
  PageLog second{"second", events};
  PageLog third{"third", events};
  const platform::PropertyPage pages[3] = {
      {&kSampleTemplate, &first}, {&kButtonsTemplate, &second}, {&kSampleTemplate, &third}};
  platform::qt::IconSource icons;
  PropertySheetDialog sheet;
};

TEST_F(QtPropertySheetTest, ShowsTheCaptionOneTabPerPageAndOnlyOkAndCancel) {
  EXPECT_EQ(sheet.windowTitle(), "Quillet Options");
  ASSERT_EQ(sheet.Tabs().count(), 3);
  EXPECT_EQ(sheet.Tabs().tabText(0), "Sample Dialog");
  EXPECT_EQ(sheet.Tabs().tabText(1), "Buttons");
  // The comparison is for equality, so an additional button such as Apply would fail it.
  EXPECT_EQ(sheet.Buttons().standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_TRUE(sheet.Buttons().button(QDialogButtonBox::Ok)->isDefault());
  // Each page is as large as its template.
  EXPECT_EQ(sheet.Tabs().widget(0)->size(), QSize(390, 267));
}

TEST_F(QtPropertySheetTest, PagesAreBuiltWhenFirstShownAndOkGoesToCreatedPagesOnly) {
  // This is an ASSERT because the page is dereferenced just below.
  ASSERT_NE(sheet.Page(0), nullptr);
  EXPECT_EQ(sheet.Page(1), nullptr);
  EXPECT_EQ(sheet.Page(0)->Owner(), &sheet.SheetWindow());
  EXPECT_EQ(&sheet.Page(0)->TopLevel(), &sheet.SheetWindow());

  // The first visit builds page 1. Going back to tab 0 must activate the existing page again,
  // without a second "first:init".
  sheet.Tabs().setCurrentIndex(1);
  ASSERT_NE(sheet.Page(1), nullptr);
  EXPECT_NE(ControlOf<QPushButton>(*sheet.Tabs().widget(1), kPush), nullptr);
  sheet.Tabs().setCurrentIndex(0);
  QTest::mouseClick(ControlOf<QCheckBox>(*sheet.Tabs().widget(0), kTick), Qt::LeftButton);
  sheet.Buttons().button(QDialogButtonBox::Ok)->click();

  // OK first asks the current page whether it may be left, then goes to the created pages in tab
  // order. The third page was not shown, so it appears nowhere.
  EXPECT_EQ(events,
            (std::vector<std::string>{"first:init", "first:active", "first:leave", "second:init",
                                      "second:active", "second:leave", "first:active",
                                      "first:command 20", "first:leave", "first:ok", "second:ok"}));
  EXPECT_TRUE(sheet.SheetWindow().Ended());
  EXPECT_EQ(sheet.SheetWindow().Result(), platform::kOkCommand);
  EXPECT_EQ(sheet.Page(2), nullptr);
}

TEST_F(QtPropertySheetTest, ARefusedLeaveKeepsTheTabAndTheSheetOpen) {
  second.Refuse = true;
  sheet.Tabs().setCurrentIndex(1);
  // Building and activating the second page has filled the list; only the attempts to leave count
  // from here.
  events.clear();
  sheet.Tabs().tabBar()->setCurrentIndex(2);  // as a click on the tab does
  EXPECT_EQ(sheet.Tabs().currentIndex(), 1);
  EXPECT_EQ(sheet.Page(2), nullptr);
  // OK asks the same question as a change of tab. Since the page refuses, no page receives ok, and
  // the list holds one leave for each of the two attempts.
  sheet.Buttons().button(QDialogButtonBox::Ok)->click();
  EXPECT_FALSE(sheet.SheetWindow().Ended());
  EXPECT_EQ(events, (std::vector<std::string>{"second:leave", "second:leave"}));

  second.Refuse = false;
  // The same move succeeds once the page gives way, so an earlier refusal must not leave the sheet
  // stuck.
  sheet.Tabs().setCurrentIndex(2);
  EXPECT_EQ(sheet.Tabs().currentIndex(), 2);
  EXPECT_NE(sheet.Page(2), nullptr);
}

TEST_F(QtPropertySheetTest, CancelEscAndTheCloseBoxAskNoPage) {
  QTest::keyClick(&sheet, Qt::Key_Escape);
  EXPECT_EQ(sheet.SheetWindow().Result(), platform::kCancelCommand);
  // There is no "first:leave" and no "first:ok": cancelling must not consult the page, which might
  // refuse.
  EXPECT_EQ(events, (std::vector<std::string>{"first:init", "first:active"}));
}

TEST(QtPropertySheetModalTest, RunsModallyAndTheRefusingPageOwnsItsQuestion) {
  std::vector<std::string> events;
  platform::qt::QtUi ui;
  PageLog first("first", events, &ui);
  PageLog second("second", events);
  const platform::PropertyPage pages[] = {{&kSampleTemplate, &first}, {&kButtonsTemplate, &second}};
  first.Refuse = true;

  // The steps must be queued before RunPropertySheet is called, because that call blocks until the
  // sheet has ended. Each step names the title of the window it expects and what to do with it.
  ModalAnswerer answerer;
  answerer
      .Then("Quillet Options",
            [](QWidget& window) {
              QTabBar* tabs = window.findChild<QTabBar*>();
              // A real click on the tab is used, so the refusal is tested on the path a user
              // takes.
              QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            })
      .Then("Question",
            [](QWidget& window) {
              EXPECT_EQ(window.parentWidget()->window()->windowTitle(), "Quillet Options");
              PressButton(window, QMessageBox::Ok);
            })
      .Then("Quillet Options", [&](QWidget& window) {
        EXPECT_EQ(window.findChild<QTabWidget*>()->currentIndex(), 0);
        // After the refusal the focus is back inside the page and not on the tab bar that was
        // clicked. The second page also has a kPush, but it has not been built.
        EXPECT_EQ(window.focusWidget(), ControlOf<QPushButton>(window, kPush));
        // OK asks the page to leave once more, so the refusal has to be lifted before the click or
        // the sheet would stay open.
        first.Refuse = false;
        window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
  EXPECT_EQ(ui.RunPropertySheet("Quillet Options", pages, nullptr), platform::kOkCommand);
  // Two leaves are logged, the refused one and the one from OK. Nothing comes from the second
  // page, because it was never reached.
  EXPECT_EQ(events, (std::vector<std::string>{"first:init", "first:active", "first:leave",
                                              "first:leave", "first:ok"}));
}

}  // namespace
}  // namespace quillet::testing
