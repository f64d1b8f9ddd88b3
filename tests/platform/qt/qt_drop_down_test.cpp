// A drop-down list tells its behaviour of every choice the user makes, the item it already shows
// included, as a classic drop-down list does; only code's selections stay silent. Choosing the
// shown item again is the one choice that changes nothing, so it is the one that shows whether
// the backend hears the choice itself or only a change of the current item.
#include <gtest/gtest.h>

#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "qt_sample_fixture.h"

namespace quillet::testing {
namespace {

using platform::Notification;
using namespace sample;

class QtDropDownTest : public QtSampleTest {
 protected:
  // The drop-down with two items, the first shown; code's filling notifies nothing.
  QComboBox* ShowChoice() {
    BuildAndShow();
    Window().ListAdd(kChoice, "zero");
    Window().ListAdd(kChoice, "one");
    Window().ListSelect(kChoice, 0);
    EXPECT_TRUE(log.Seen.empty());
    return Control<QComboBox>(kChoice);
  }

  // Opens the list as a click does, moves to the row and takes it with Enter.
  static void Choose(QComboBox* choice, int row) {
    choice->showPopup();
    QAbstractItemView* list = choice->view();
    list->setCurrentIndex(choice->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
  }
};

TEST_F(QtDropDownTest, ChoosingTheShownItemAgainIsAChoiceToo) {
  QComboBox* choice = ShowChoice();
  Choose(choice, 0);
  EXPECT_EQ(Window().ListSelection(kChoice), 0);
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kChoice, Notification::SelectionChanged}}));

  log.Seen.clear();
  Choose(choice, 1);
  Choose(choice, 1);
  EXPECT_EQ(Window().Text(kChoice, 255), "one");
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kChoice, Notification::SelectionChanged},
                                             {kChoice, Notification::SelectionChanged}}));
}

TEST_F(QtDropDownTest, CodeChangingTheShownItemStaysSilent) {
  ShowChoice();
  Window().ListSelect(kChoice, 1);
  Window().ListSelect(kChoice, 0);
  Window().ListDelete(kChoice, 0);  // the shown item: none is shown after it
  EXPECT_EQ(Window().ListSelection(kChoice), -1);
  EXPECT_TRUE(log.Seen.empty());
}

}  // namespace
}  // namespace quillet::testing
