// The Qt backend sends the notifications a classic control sends, when it sends them: the user's
// input notifies, code's changes do not (except an edit's text, which always does).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "qt_sample_fixture.h"

namespace quillet::testing {
namespace {

using platform::Notification;
using namespace sample;

// The first list is taken by value and grown in place, so the caller's vectors stay as they are
// and the result holds all of a, then all of b, in order.
std::vector<Notified> Concat(std::vector<Notified> a, const std::vector<Notified>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Types characters that have no key of their own on a US keyboard, one key press each.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

class QtNotificationsTest : public QtSampleTest {};

TEST_F(QtNotificationsTest, EveryKeystrokeTakenSendsUpdateThenChange) {
  BuildAndShow();
  // keyClicks sends one key press per character, so three letters must log three rounds of edit
  // notifications, not one for the whole string.
  QTest::keyClicks(Control<QLineEdit>(kName), "abc");
  EXPECT_EQ(Window().Text(kName, 255), "abc");
  EXPECT_EQ(log.Seen, EditNotifications(kName, 3));
}

TEST_F(QtNotificationsTest, SetTextNotifiesLikeTypingEvenUnchangedAndDuringInit) {
  // The hook has to be set before Build, because Build calls Initialise at its end and the log is
  // already the dialog's behaviour by then.
  log.Init = [](platform::Window& window) { window.SetText(kName, "start"); };
  Build();
  EXPECT_EQ(log.Seen, EditNotifications(kName));

  log.Seen.clear();
  // The text is the same as before, so this fails if the backend relies on a signal that Qt sends
  // only for a real change.
  Window().SetText(kName, "start");
  EXPECT_EQ(log.Seen, EditNotifications(kName));

  // Code is not bound by digits-only or read-only; a label's text notifies nothing.
  log.Seen.clear();
  Window().SetText(kNumber, "x1");
  Window().SetText(kShown, "changed");
  // The label gives back its text with the ampersand still in it, so the mnemonic marker must not
  // be stripped on the way in or out.
  Window().SetText(kNameLabel, "&Other:");
  EXPECT_EQ(Window().Text(kNumber, 255), "x1");
  EXPECT_EQ(Window().Text(kShown, 255), "changed");
  EXPECT_EQ(Window().Text(kNameLabel, 255), "&Other:");
  EXPECT_EQ(log.Seen, Concat(EditNotifications(kNumber), EditNotifications(kShown)));
}

TEST_F(QtNotificationsTest, EditsRefuseWhatRealEditsRefuse) {
  // As a user does it: select everything, then type over it.
  for (const EditRefusal& c : kEditRefusals) {
    SCOPED_TRACE(c.What);
    log.Seen.clear();
    // Each row gets a newly built dialog, so neither a limit nor a text carries over to the next.
    // The log belongs to the fixture and outlives the dialogs, which is why it is cleared
    // separately.
    BuildAndShow();
    // A limit of 0 in the table means that the row leaves the control's limit as the template set
    // it.
    if (c.Limit != 0) {
      Window().LimitText(c.Control, c.Limit);
    }
    auto* edit = Control<QLineEdit>(c.Control);
    edit->selectAll();
    // The first character taken replaces the whole selection; the log must then show exactly as
    // many changes as the row expects, so a refused key may not notify.
    QTest::keyClicks(edit, c.Typed);
    EXPECT_EQ(Window().Text(c.Control, 255), c.Then);
    EXPECT_EQ(log.Seen, EditNotifications(c.Control, c.Changes));
  }
}

TEST_F(QtNotificationsTest, TextCrossesAsLatin1) {
  BuildAndShow();
  // In Latin-1 this is three bytes, E9 74 E9, and must become three characters in the widget. Read
  // as UTF-8 the two E9 bytes would be malformed.
  Window().SetText(kName, "\xe9t\xe9");
  EXPECT_EQ(Control<QLineEdit>(kName)->text(), QString::fromUtf8("été"));
  Window().SetText(kName, "");
  TypeText(Control<QLineEdit>(kName), QString::fromUtf8("ü€ß"));  // no euro in Latin-1
  // The euro key is refused and not replaced by a question mark: only FC for ü and DF for ß
  // remain.
  EXPECT_EQ(Window().Text(kName, 255), "\xfc\xdf");
  // A limit of n characters is a limit of n bytes.
  Window().LimitText(kName, 3);
  // Two bytes are already held and the limit is 3, so the first é fits as E9 and the second is
  // refused.
  TypeText(Control<QLineEdit>(kName), QString::fromUtf8("éé"));
  EXPECT_EQ(Window().Text(kName, 255), "\xfc\xdf\xe9");
}

TEST_F(QtNotificationsTest, LimitsCutTextFromCodeSilently) {
  Build();
  Window().SetText(kName, "abcdef");
  // SetText has just notified; clearing here leaves the log to show only what LimitText does.
  log.Seen.clear();
  Window().LimitText(kName, 3);
  EXPECT_EQ(Window().Text(kName, 255), "abc");
  EXPECT_TRUE(log.Seen.empty());
  Window().SetText(kName, "12345");
  EXPECT_EQ(Window().Text(kName, 255), "123");
  // The second argument bounds what is returned, not what is stored: the edit holds "123" and a
  // bound of 2 gives "12".
  EXPECT_EQ(Window().Text(kName, 2), "12");
}

TEST_F(QtNotificationsTest, OnlyTheUsersClickOnACheckBoxNotifies) {
  BuildAndShow();
  Window().SetChecked(kTick, true);
  EXPECT_TRUE(log.Seen.empty());
  // The box was checked from code, so one click must bring it back to unchecked. That shows the
  // box toggles by itself, without help from the behaviour.
  QTest::mouseClick(Control<QCheckBox>(kTick), Qt::LeftButton);
  EXPECT_FALSE(Window().Checked(kTick));
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kTick, Notification::Clicked}}));
  EXPECT_EQ(Window().Focused(), kTick);
}

TEST_F(QtNotificationsTest, RadioButtonsExcludeEachOtherWithinTheirGroupOnly) {
  BuildAndShow();
  // kRadioX is clicked first and must still be checked after A and B were clicked, which proves
  // the groups separate. The second click on kRadioB changes no state but is still reported.
  for (const int radio : {kRadioX, kRadioA, kRadioB, kRadioB}) {
    QTest::mouseClick(Control<QRadioButton>(radio), Qt::LeftButton);
  }
  EXPECT_FALSE(Window().Checked(kRadioA));
  EXPECT_TRUE(Window().Checked(kRadioB));
  EXPECT_TRUE(Window().Checked(kRadioX));
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kRadioX, Notification::Clicked},
                                             {kRadioA, Notification::Clicked},
                                             {kRadioB, Notification::Clicked},
                                             {kRadioB, Notification::Clicked}}));

  log.Seen.clear();
  // Checking C from code must uncheck B just as a click would, but without a notification.
  Window().SetChecked(kRadioC, true);
  EXPECT_FALSE(Window().Checked(kRadioB));
  EXPECT_TRUE(Window().Checked(kRadioX));
  // An exclusive group in Qt does not let its checked button be unchecked directly, yet code must
  // be able to leave the group with nothing checked.
  Window().SetChecked(kRadioC, false);
  EXPECT_FALSE(Window().Checked(kRadioA) || Window().Checked(kRadioB) || Window().Checked(kRadioC));
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(QtNotificationsTest, DisabledControlsTakeNoInput) {
  BuildAndShow();
  QTest::mouseClick(Control<QPushButton>(kGreyed), Qt::LeftButton);
  // kTick is disabled by code here, while kGreyed is clicked without any call to disable it, so
  // both ways of being disabled are covered.
  Window().Enable(kTick, false);
  QTest::mouseClick(Control<QCheckBox>(kTick), Qt::LeftButton);
  EXPECT_FALSE(Window().Checked(kTick));
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(QtNotificationsTest, ListSelectionFollowsItsLineAndIsLostWithIt) {
  Build();
  // The list box and the drop-down list run through the same steps, since Window offers one set of
  // list calls for both.
  for (const int list : {kNotifyingList, kChoice}) {
    SCOPED_TRACE(list);
    for (const char* line : {"a", "b", "c"}) {
      Window().ListAdd(list, line);
    }
    // A drop-down list does not pick its first line by itself.
    EXPECT_EQ(Window().ListSelection(list), -1);
    Window().ListSelect(list, 1);
    EXPECT_EQ(Window().ListInsert(list, 0, "first"), 0);
    EXPECT_EQ(Window().ListSelection(list), 2);
    Window().ListInsert(list, 3, "after");
    EXPECT_EQ(Window().ListSelection(list), 2);
    Window().ListDelete(list, 0);
    EXPECT_EQ(Window().ListSelection(list), 1);
    EXPECT_EQ(Window().ListText(list, 1), "b");
    // This deletes the selected line itself. The selection becomes -1 and does not slide to the
    // neighbour "after", which now stands at index 1 of "a", "after", "c".
    Window().ListDelete(list, 1);
    EXPECT_EQ(Window().ListSelection(list), -1);
    EXPECT_EQ(Window().ListCount(list), 3);
    EXPECT_EQ(Window().ListText(list, 1), "after");
    Window().ListReset(list);
    EXPECT_EQ(Window().ListCount(list), 0);
  }
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(QtNotificationsTest, OnlyTheUsersChoiceReportsASelection) {
  BuildAndShow();
  for (const int list : {kNotifyingList, kQuietList, kChoice}) {
    Window().ListAdd(list, "zero");
    Window().ListAdd(list, "one");
    Window().ListSelect(list, 0);
  }
  EXPECT_TRUE(log.Seen.empty());

  // visualItemRect gives viewport coordinates, so the mouse events go to the viewport and not to
  // the list widget itself.
  auto clickLine = [](QListWidget* list, int row, bool twice) {
    const QPoint where = list->visualItemRect(list->item(row)).center();
    // A double click arrives as a click, then the second press as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
    if (twice) {
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
    }
  };
  clickLine(Control<QListWidget>(kNotifyingList), 1, false);
  clickLine(Control<QListWidget>(kQuietList), 1, false);
  // The quiet list does take the click; only its notification is missing from the log below.
  EXPECT_EQ(Window().ListSelection(kQuietList), 1);
  auto* choice = Control<QComboBox>(kChoice);
  choice->setFocus();
  // Down on the closed drop-down list moves the choice from "zero" to "one" without opening the
  // popup.
  QTest::keyClick(choice, Qt::Key_Down);
  EXPECT_EQ(Window().Text(kChoice, 255), "one");
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kNotifyingList, Notification::SelectionChanged},
                                             {kChoice, Notification::SelectionChanged}}));

  log.Seen.clear();
  clickLine(Control<QListWidget>(kNotifyingList), 0, true);
  clickLine(Control<QListWidget>(kQuietList), 0, true);
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kNotifyingList, Notification::SelectionChanged},
                                             {kNotifyingList, Notification::DoubleClicked}}));
}

TEST_F(QtNotificationsTest, EnterClicksTheDefaultOrFocusedButtonEscAndCloseBoxSendCancel) {
  // The dialog has to outlive several OK and Cancel commands here, so the log is told not to end
  // it.
  log.EndOnOkAndCancel = false;
  BuildAndShow();
  QTest::keyClick(Control<QLineEdit>(kName), Qt::Key_Return);
  Control<QPushButton>(kPush)->setFocus();
  QTest::keyClick(Control<QPushButton>(kPush), Qt::Key_Return);
  Control<QLineEdit>(kName)->setFocus();
  // With the default button disabled, the next Return must do nothing. Hence five inputs leave
  // only four entries in the log.
  Window().Enable(kOk, false);
  QTest::keyClick(Control<QLineEdit>(kName), Qt::Key_Return);
  QTest::keyClick(Control<QLineEdit>(kName), Qt::Key_Escape);
  dialog->close();
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kOk, Notification::Clicked},
                                             {kPush, Notification::Clicked},
                                             {kCancel, Notification::Clicked},
                                             {kCancel, Notification::Clicked}}));
  // Only the behaviour closes a dialog.
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(QtNotificationsTest, FocusGoesWhereCodeSaysIfTheControlCanTakeIt) {
  // The focus is set before the dialog is shown and must survive that, although Qt would otherwise
  // pick a first control itself.
  log.Init = [](platform::Window& window) { window.Focus(kPush); };
  BuildAndShow();
  EXPECT_EQ(Window().Focused(), kPush);
  // Neither a disabled control nor a label can take the focus, so both requests must leave it on
  // kPush.
  Window().Focus(kGreyed);
  Window().Focus(kNameLabel);
  EXPECT_EQ(Window().Focused(), kPush);
  Window().Focus(kNumber);
  EXPECT_EQ(Window().Focused(), kNumber);
}

TEST_F(QtNotificationsTest, MultiLineTextUsesCrLfAndCanBeFixedPitch) {
  Build();
  Window().SetText(kSample, "first\r\nsecond");
  // The widget holds bare line feeds; the carriage return is dropped on the way in and put back by
  // Text.
  EXPECT_EQ(Control<QPlainTextEdit>(kSample)->toPlainText(), "first\nsecond");
  EXPECT_EQ(Window().Text(kSample, 500), "first\r\nsecond");
  Window().SetFixedPitchFont(kSample, 9);
  // QFontInfo describes the font Qt really matched, not the one asked for, so this needs that
  // family to be installed.
  const QFontInfo font(Control<QPlainTextEdit>(kSample)->font());
  EXPECT_EQ(font.family(), "Liberation Mono");
  EXPECT_EQ(font.pixelSize(), 12);
}

TEST_F(QtNotificationsTest, WindowsMoveWithoutChangingSize) {
  BuildAndShow();
  Window().Move(-20, 35);
  const platform::Rect frame = Window().Frame();
  EXPECT_EQ(frame.X, -20);
  EXPECT_EQ(frame.Y, 35);
  // The frame includes the window's decoration, while the size checked next is the client area
  // alone; the move may change neither.
  EXPECT_EQ(frame.Width, dialog->frameGeometry().width());
  EXPECT_EQ(dialog->size(), QSize(390, 267));
}

}  // namespace
}  // namespace quillet::testing
