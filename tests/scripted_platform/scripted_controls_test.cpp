// The scripted dialog keeps the rules of real controls: what the user can put in, and which
// notifications reach the behaviour when the user or the code changes a control.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "scripted_sample_dialog.h"
#include "scripted_ui.h"

namespace quillet::testing {
namespace {

using platform::Notification;
using namespace sample;

class ScriptedControlsTest : public ::testing::Test {
 protected:
  ScriptedDialog& Open() { return ui.Open(kSampleTemplate, log); }

  ScriptedUi ui;
  NotificationLog log;
};

TEST_F(ScriptedControlsTest, StartsAsTheTemplateSaysWithTheFocusOnTheFirstControl) {
  ScriptedDialog& dialog = Open();
  EXPECT_EQ(dialog.Caption(), "Sample Dialog");
  EXPECT_EQ(dialog.Text(kNameLabel), "&Name:");
  EXPECT_EQ(dialog.Text(kNumber), "7");
  EXPECT_EQ(dialog.Text(kShown), "fixed");
  EXPECT_FALSE(dialog.IsEnabled(kLocked));
  EXPECT_FALSE(dialog.IsEnabled(kGreyed));
  EXPECT_FALSE(dialog.IsVisible(kHiddenButton));
  EXPECT_FALSE(dialog.Checked(kTick));
  EXPECT_EQ(dialog.ListSelection(kNotifyingList), -1);
  EXPECT_EQ(dialog.TextLimit(kName), platform::kDefaultEditLimit);
  EXPECT_EQ(dialog.Focused(), kName);
  EXPECT_TRUE(log.Seen.empty());
  // A 260 x 178 template in the 8-point dialog font.
  EXPECT_EQ(dialog.Frame(), (platform::Rect{0, 0, 390, 267}));
}

TEST_F(ScriptedControlsTest, FocusGivenDuringInitStays) {
  log.Init = [](platform::Window& window) { window.Focus(kPush); };
  EXPECT_EQ(Open().Focused(), kPush);
}

TEST_F(ScriptedControlsTest, EveryKeystrokeTakenSendsUpdateThenChange) {
  ScriptedDialog& dialog = Open();
  EXPECT_TRUE(dialog.Type(kName, "abc"));
  EXPECT_EQ(dialog.Text(kName), "abc");
  EXPECT_EQ(log.Seen, EditNotifications(kName, 3));

  // Typing over a text replaces it; the first keystroke already does.
  log.Seen.clear();
  EXPECT_TRUE(dialog.Type(kName, "x"));
  EXPECT_EQ(dialog.Text(kName), "x");
  EXPECT_EQ(log.Seen, EditNotifications(kName));

  log.Seen.clear();
  EXPECT_TRUE(dialog.Append(kName, "yz"));
  EXPECT_EQ(dialog.Text(kName), "xyz");
  EXPECT_EQ(log.Seen, EditNotifications(kName, 2));
}

TEST_F(ScriptedControlsTest, ClearingSendsOnePairAndNothingWhenAlreadyEmpty) {
  ScriptedDialog& dialog = Open();
  EXPECT_TRUE(dialog.Clear(kNumber));
  EXPECT_EQ(dialog.Text(kNumber), "");
  EXPECT_EQ(log.Seen, EditNotifications(kNumber));
  log.Seen.clear();
  EXPECT_TRUE(dialog.Clear(kNumber));
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(ScriptedControlsTest, EditsRefuseWhatRealEditsRefuse) {
  for (const EditRefusal& c : kEditRefusals) {
    SCOPED_TRACE(c.What);
    ScriptedUi caseUi;
    NotificationLog caseLog;
    ScriptedDialog& dialog = caseUi.Open(kSampleTemplate, caseLog);
    if (c.Limit != 0) {
      dialog.LimitText(c.Control, c.Limit);
    }
    EXPECT_FALSE(dialog.Type(c.Control, c.Typed));
    EXPECT_EQ(dialog.Text(c.Control), c.Then);
    EXPECT_EQ(caseLog.Seen, EditNotifications(c.Control, c.Changes));
  }
}

TEST_F(ScriptedControlsTest, ReadOnlyFieldTakesTheFocusDisabledOneDoesNot) {
  ScriptedDialog& dialog = Open();
  dialog.Type(kShown, "x");
  EXPECT_EQ(dialog.Focused(), kShown);
  dialog.Type(kLocked, "x");
  EXPECT_EQ(dialog.Focused(), kShown);
}

TEST_F(ScriptedControlsTest, SetTextNotifiesLikeTypingEvenUnchangedAndDuringInit) {
  log.Init = [](platform::Window& window) { window.SetText(kName, "start"); };
  ScriptedDialog& dialog = Open();
  EXPECT_EQ(log.Seen, EditNotifications(kName));

  log.Seen.clear();
  dialog.SetText(kName, "start");
  EXPECT_EQ(log.Seen, EditNotifications(kName));

  // Code is not bound by digits-only or read-only; a label's text notifies nothing.
  log.Seen.clear();
  dialog.SetText(kNumber, "x1");
  dialog.SetText(kShown, "changed");
  dialog.SetText(kNameLabel, "&Other:");
  EXPECT_EQ(dialog.Text(kNumber), "x1");
  EXPECT_EQ(dialog.Text(kShown), "changed");
  EXPECT_EQ(dialog.Text(kNameLabel), "&Other:");
  std::vector<Notified> expected = EditNotifications(kNumber);
  for (const Notified& n : EditNotifications(kShown)) {
    expected.push_back(n);
  }
  EXPECT_EQ(log.Seen, expected);
}

TEST_F(ScriptedControlsTest, LimitsCutTextFromCodeSilently) {
  ScriptedDialog& dialog = Open();
  dialog.SetText(kName, "abcdef");
  log.Seen.clear();
  dialog.LimitText(kName, 3);
  EXPECT_EQ(dialog.Text(kName), "abc");
  EXPECT_TRUE(log.Seen.empty());
  dialog.SetText(kName, "12345");
  EXPECT_EQ(dialog.Text(kName), "123");
  EXPECT_EQ(dialog.Text(kName, 2), "12");
  dialog.LimitText(kName, 0);
  EXPECT_EQ(dialog.TextLimit(kName), platform::kDefaultEditLimit);
}

TEST_F(ScriptedControlsTest, OnlyTheUsersClickOnACheckBoxNotifies) {
  ScriptedDialog& dialog = Open();
  dialog.SetChecked(kTick, true);
  EXPECT_TRUE(dialog.Checked(kTick));
  EXPECT_TRUE(log.Seen.empty());
  EXPECT_TRUE(dialog.Click(kTick));
  EXPECT_FALSE(dialog.Checked(kTick));
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kTick, Notification::Clicked}}));
  EXPECT_EQ(dialog.Focused(), kTick);
}

TEST_F(ScriptedControlsTest, RadioButtonsExcludeEachOtherWithinTheirGroupOnly) {
  ScriptedDialog& dialog = Open();
  dialog.Click(kRadioX);
  dialog.Click(kRadioA);
  dialog.Click(kRadioB);
  EXPECT_FALSE(dialog.Checked(kRadioA));
  EXPECT_TRUE(dialog.Checked(kRadioB));
  EXPECT_TRUE(dialog.Checked(kRadioX));
  // Clicking the checked one again still reports.
  dialog.Click(kRadioB);
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kRadioX, Notification::Clicked},
                                             {kRadioA, Notification::Clicked},
                                             {kRadioB, Notification::Clicked},
                                             {kRadioB, Notification::Clicked}}));

  // From code: checking one clears its group, unchecking leaves none, and nothing reports.
  log.Seen.clear();
  dialog.SetChecked(kRadioC, true);
  EXPECT_FALSE(dialog.Checked(kRadioB));
  EXPECT_TRUE(dialog.Checked(kRadioX));
  dialog.SetChecked(kRadioC, false);
  EXPECT_FALSE(dialog.Checked(kRadioA) || dialog.Checked(kRadioB) || dialog.Checked(kRadioC));
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(ScriptedControlsTest, DisabledAndHiddenControlsTakeNoInput) {
  ScriptedDialog& dialog = Open();
  EXPECT_FALSE(dialog.Click(kGreyed));
  EXPECT_FALSE(dialog.Click(kHiddenButton));
  dialog.ListAdd(kNotifyingList, "one");
  dialog.Enable(kNotifyingList, false);
  EXPECT_FALSE(dialog.Choose(kNotifyingList, 0));
  dialog.Enable(kTick, false);
  EXPECT_FALSE(dialog.Click(kTick));
  EXPECT_FALSE(dialog.Checked(kTick));
  EXPECT_TRUE(log.Seen.empty());
  EXPECT_EQ(dialog.Focused(), kName);
}

TEST_F(ScriptedControlsTest, DisablingTheFocusedControlLeavesNoFocus) {
  ScriptedDialog& dialog = Open();
  dialog.Click(kPush);
  dialog.Enable(kPush, false);
  EXPECT_EQ(dialog.Focused(), platform::kNoControl);
  dialog.Focus(kPush);  // cannot take it while disabled
  EXPECT_EQ(dialog.Focused(), platform::kNoControl);
  dialog.Focus(kNameLabel);  // a label never takes it
  EXPECT_EQ(dialog.Focused(), platform::kNoControl);
}

TEST_F(ScriptedControlsTest, ListSelectionFollowsItsLineAndIsLostWithIt) {
  ScriptedDialog& dialog = Open();
  for (const char* line : {"a", "b", "c"}) {
    dialog.ListAdd(kNotifyingList, line);
  }
  dialog.ListSelect(kNotifyingList, 1);
  EXPECT_EQ(dialog.ListInsert(kNotifyingList, 0, "first"), 0);
  EXPECT_EQ(dialog.ListSelection(kNotifyingList), 2);
  dialog.ListInsert(kNotifyingList, 3, "after");
  EXPECT_EQ(dialog.ListSelection(kNotifyingList), 2);
  dialog.ListDelete(kNotifyingList, 0);
  EXPECT_EQ(dialog.ListSelection(kNotifyingList), 1);
  EXPECT_EQ(dialog.ListText(kNotifyingList, 1), "b");
  dialog.ListDelete(kNotifyingList, 1);
  EXPECT_EQ(dialog.ListSelection(kNotifyingList), -1);
  EXPECT_EQ(dialog.ListItems(kNotifyingList), (std::vector<std::string>{"a", "after", "c"}));
  dialog.ListReset(kNotifyingList);
  EXPECT_EQ(dialog.ListCount(kNotifyingList), 0);
  EXPECT_TRUE(log.Seen.empty());
}

TEST_F(ScriptedControlsTest, OnlyTheUsersChoiceReportsASelection) {
  ScriptedDialog& dialog = Open();
  for (const int list : {kNotifyingList, kQuietList, kChoice}) {
    dialog.ListAdd(list, "zero");
    dialog.ListAdd(list, "one");
    dialog.ListSelect(list, 0);
  }
  EXPECT_TRUE(log.Seen.empty());

  dialog.Choose(kNotifyingList, 1);
  dialog.Choose(kNotifyingList, "one");  // no change, no report
  dialog.Choose(kQuietList, 1);          // a list box without kNotify never reports
  dialog.Choose(kChoice, "one");
  dialog.Choose(kChoice, 1);  // a drop-down list reports every choice
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kNotifyingList, Notification::SelectionChanged},
                                             {kChoice, Notification::SelectionChanged},
                                             {kChoice, Notification::SelectionChanged}}));
  EXPECT_EQ(dialog.ListSelection(kQuietList), 1);
  EXPECT_EQ(dialog.Text(kChoice, 255), "one");

  log.Seen.clear();
  dialog.DoubleClick(kNotifyingList, 0);
  dialog.DoubleClick(kQuietList, 0);
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kNotifyingList, Notification::SelectionChanged},
                                             {kNotifyingList, Notification::DoubleClicked}}));
}

TEST_F(ScriptedControlsTest, EnterClicksTheDefaultOrFocusedButtonEscSendsCancel) {
  log.EndOnOkAndCancel = false;
  ScriptedDialog& dialog = Open();
  EXPECT_TRUE(dialog.PressEnter());
  dialog.Click(kPush);
  EXPECT_TRUE(dialog.PressEnter());
  dialog.Focus(kName);
  dialog.Enable(kOk, false);
  EXPECT_FALSE(dialog.PressEnter());
  dialog.PressEscape();
  dialog.CloseBox();
  EXPECT_EQ(log.Seen, (std::vector<Notified>{{kOk, Notification::Clicked},
                                             {kPush, Notification::Clicked},
                                             {kPush, Notification::Clicked},
                                             {kCancel, Notification::Clicked},
                                             {kCancel, Notification::Clicked}}));
  EXPECT_FALSE(dialog.Ended());
}

TEST_F(ScriptedControlsTest, FixedPitchFontIsKeptPerControl) {
  ScriptedDialog& dialog = Open();
  dialog.SetFixedPitchFont(kSample, 9);
  EXPECT_EQ(dialog.FixedPitchPoints(kSample), 9);
  EXPECT_EQ(dialog.FixedPitchPoints(kName), 0);
}

TEST_F(ScriptedControlsTest, BehaviourMistakesFailTheTest) {
  ScriptedDialog& dialog = Open();
  EXPECT_NONFATAL_FAILURE(dialog.SetText(4242, "x"), "has no control 4242");
  EXPECT_NONFATAL_FAILURE(dialog.SetChecked(kName, true), "control 10 is not a control to tick");
  EXPECT_NONFATAL_FAILURE(dialog.ListDelete(kChoice, 0), "has no line 0");
  EXPECT_NONFATAL_FAILURE(dialog.ListSelect(kChoice, 3), "has no line 3");
  EXPECT_NONFATAL_FAILURE(dialog.ListInsert(kChoice, 2, "x"), "cannot insert before line 2");
  EXPECT_NONFATAL_FAILURE(dialog.SetText(platform::kUnaddressedControl, "x"), "has no control -1");
}

TEST_F(ScriptedControlsTest, TestMistakesFailTheTest) {
  ScriptedDialog& dialog = Open();
  EXPECT_NONFATAL_FAILURE(dialog.Click(kName), "is not a control to click");
  EXPECT_NONFATAL_FAILURE(dialog.Choose(kChoice, 0), "has no item 0");
  EXPECT_NONFATAL_FAILURE(dialog.Choose(kChoice, "absent"), "has no item \"absent\"");
  EXPECT_NONFATAL_FAILURE(dialog.ChooseSystemMenuEntry(7), "has no system menu entry 7");
  dialog.PressEscape();
  EXPECT_TRUE(dialog.Ended());
  EXPECT_NONFATAL_FAILURE(dialog.Type(kName, "late"), "has closed");
}

}  // namespace
}  // namespace quillet::testing
