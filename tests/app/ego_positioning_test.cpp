// The main window's ego positioning commands: the list box and the list kept in step by Add,
// Edit, Delete and Delete All, with their questions, and the buttons that depend on the list.
#include "app/ego_positioning.h"

#include <gtest/gtest.h>

#include "ego_main_window.h"

namespace quillet::testing {
namespace {

using namespace resources;
using platform::MessageButtons;
using platform::MessageIcon;
using ListLines = std::vector<std::string>;

constexpr std::string_view kReplaceQuestion =
    "An absolute positioning item already exists for this logic and there can\n"
    "only be one per logic. Do you want to discard the old one and replace\n"
    "it with the new one?";
// One unbroken line of text, unlike the question above, where the line breaks are part of what is
// compared.
constexpr std::string_view kDeleteAllQuestion =
    "This command will delete ALL the ego positioning information that you have entered. Are "
    "you sure?";

// No coordinate occurs twice among the three rules, so a line or item that got the wrong rule's
// numbers, or had x and y swapped, would not match.
constexpr TypedRule kRoom5{"5", "10", "20"};
constexpr TypedRule kAnyOther{std::nullopt, "30", "40"};
constexpr TypedRule kRoom7{"7", "1", "2"};

// The list box text of a rule. The delete question words the same rule differently, over two lines
// and with a capital P, so these strings cannot be reused there.
const std::string kRoom5Line = "Coming from room 5, position ego at (10, 20)";
const std::string kRoom7Line = "Coming from room 7, position ego at (1, 2)";
const std::string kAnyOtherLine = "Coming from any other room, position ego at (30, 40)";

// The box a list command showed last: owned by the main window, with these buttons and icon.
void ExpectMainWindowBox(const ScriptedUi& ui, std::string_view caption, MessageButtons buttons,
                         MessageIcon icon) {
  // Guards the back() below, which is undefined on an empty vector. The assertion leaves only this
  // helper; the calling test goes on.
  ASSERT_FALSE(ui.Messages().empty());
  const ScriptedMessage& box = ui.Messages().back();
  EXPECT_EQ(box.OwnerId, kMainDialog);
  EXPECT_EQ(box.Caption, caption);
  EXPECT_EQ(box.Buttons, buttons);
  EXPECT_EQ(box.Icon, icon);
}

// A main window of its own with its own list, for a table of cases.
struct FreshMainWindow {
  // The ScriptedUi comes from the fixture, so scripts and answers queued there also reach this
  // window, while its rules are its own.
  explicit FreshMainWindow(ScriptedUi& ui)
      : commands(ui, list),
        behaviour(commands),
        main(ui.Open(DialogTemplateById(kMainDialog), behaviour)) {}
  // Members are constructed in the order declared here: commands refers to list, behaviour to
  // commands, and Open is handed behaviour. Moving main up would open the window with a behaviour
  // that is not yet constructed.
  EgoPositionList list;
  EgoPositionCommands commands;
  EgoMainWindow behaviour;
  ScriptedDialog& main;
};

class EgoPositioningTest : public EgoMainWindowTest {
 protected:
  // AddRule for a window other than the fixture's. The rule is queued on the shared ui_, so the
  // next Ego Position Control dialog takes it, whichever window opens it.
  void AddRuleIn(ScriptedDialog& main, const TypedRule& rule) {
    NextDialogEnters(rule);
    main.Click(kIdAddEgoPosition);
  }
  // Room 5, any other room, room 7: the lines read room 5, room 7, any other room.
  void AddThreeRules() {
    // Room 7 is added after the any-other-room rule, so its line has to go in above the last one
    // rather than at the end.
    AddRule(kRoom5);
    AddRule(kAnyOther);
    AddRule(kRoom7);
  }
};

TEST_F(EgoPositioningTest, RoomRulesAreListedInTheirOrderWithTheAnyOtherRoomRuleLast) {
  // No rule exists yet, so the button is still as EgoMainWindow::OnInit left it; the first Add is
  // what enables it.
  EXPECT_FALSE(Enabled(kIdDeleteAllEgoPositions));
  AddRule(kRoom5);
  EXPECT_TRUE(Enabled(kIdDeleteAllEgoPositions));
  AddRule(kAnyOther);
  AddRule(kRoom7);

  EXPECT_EQ(Lines(), (ListLines{kRoom5Line, kRoom7Line, kAnyOtherLine}));
  // The count covers room rules only: three lines, but 2 here. It is asserted because GetAt(1)
  // below needs a second room rule.
  ASSERT_EQ(list_.GetCount(), 2);
  EXPECT_EQ(list_.GetAt(0), (EgoPositionItem{5, 10, 20}));
  EXPECT_EQ(list_.GetAt(1), (EgoPositionItem{7, 1, 2}));
  EXPECT_EQ(list_.GetAnyOther(), (EgoPositionItem{-1, 30, 40}));
  // Adding selects nothing, so Edit and Delete stay as they were.
  EXPECT_EQ(Selection(), -1);
  EXPECT_FALSE(Enabled(kIdEditEgoPosition));
  EXPECT_FALSE(Enabled(kIdDeleteEgoPosition));
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(EgoPositioningTest, TwoRulesForTheSamePreviousRoomAreBothKept) {
  AddRule(kRoom5);
  AddRule({"5", "99", "98"});
  // Room rules are not matched by room number, so the second one for room 5 follows the first and
  // no question is asked. Only the any-other-room rule is limited to one.
  EXPECT_EQ(Lines(), (ListLines{kRoom5Line, "Coming from room 5, position ego at (99, 98)"}));
  EXPECT_EQ(list_.GetCount(), 2);
}

TEST_F(EgoPositioningTest, CancellingTheDialogAddsNothing) {
  NextDialogCancels();
  main_.Click(kIdAddEgoPosition);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(list_.GetCount(), 0);
  EXPECT_FALSE(Enabled(kIdDeleteAllEgoPositions));
}

TEST_F(EgoPositioningTest, AddingASecondAnyOtherRoomRuleAsksFirst) {
  struct Case {
    platform::MessageAnswer Answer;
    ListLines LinesAfter;
    EgoPositionItem RuleAfter;
  };
  const std::string replacedLine = "Coming from any other room, position ego at (50, 60)";
  const Case cases[] = {
      {platform::kAnswerNo, {kRoom5Line, kRoom7Line, kAnyOtherLine}, {-1, 30, 40}},
      {platform::kAnswerYes, {kRoom5Line, kRoom7Line, replacedLine}, {-1, 50, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Answer == platform::kAnswerYes ? "Yes" : "No");
    // Each case needs a new window, since a Yes replaces the rule and the next case would start
    // from (50, 60) instead of (30, 40).
    FreshMainWindow window(ui_);
    for (const TypedRule& rule : {kRoom5, kAnyOther, kRoom7}) {
      AddRuleIn(window.main, rule);
    }
    ui_.ExpectMessage(kReplaceQuestion, c.Answer);
    AddRuleIn(window.main, {std::nullopt, "50", "60"});
    ExpectMainWindowBox(ui_, "Question", MessageButtons::YesNo, MessageIcon::None);
    EXPECT_EQ(window.main.ListItems(kIdEgoPositionList), c.LinesAfter);
    EXPECT_EQ(window.list.GetAnyOther(), c.RuleAfter);
    // Either answer leaves the two room rules alone; only the rule held apart can change.
    EXPECT_EQ(window.list.GetCount(), 2);
  }
}

TEST_F(EgoPositioningTest, EditingARoomRuleChangesItInPlaceAndSelectsIt) {
  AddThreeRules();
  // A script of its own instead of EditLine, because the starting values have to be seen before
  // EnterRule types over them.
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edit Ego Position Control");
    EXPECT_EQ(dialog.Text(kIdComingFromRoom), "7");
    EXPECT_EQ(dialog.Text(kIdEgoPosX), "1");
    EXPECT_EQ(dialog.Text(kIdEgoPosY), "2");
    EnterRule(dialog, {"8", "3", "4"});
  });
  // Choosing the line comes first: it tells Edit which rule is meant, and it is also what enables
  // the button.
  main_.Choose(kIdEgoPositionList, 1);
  main_.Click(kIdEditEgoPosition);
  EXPECT_EQ(Lines(),
            (ListLines{kRoom5Line, "Coming from room 8, position ego at (3, 4)", kAnyOtherLine}));
  EXPECT_EQ(Selection(), 1);
  EXPECT_EQ(list_.GetAt(1), (EgoPositionItem{8, 3, 4}));
}

TEST_F(EgoPositioningTest, CancellingAnEditChangesNothing) {
  AddThreeRules();
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdEgoPosX, "99");
    dialog.PressEscape();
  });
  main_.Choose(kIdEgoPositionList, 0);
  main_.Click(kIdEditEgoPosition);
  EXPECT_EQ(Lines(), (ListLines{kRoom5Line, kRoom7Line, kAnyOtherLine}));
  EXPECT_EQ(list_.GetAt(0), (EgoPositionItem{5, 10, 20}));
  // The line chosen for the edit is still selected after the cancel, so Edit or Delete can be
  // pressed again straight away.
  EXPECT_EQ(Selection(), 0);
}

TEST_F(EgoPositioningTest, TheAnyOtherRoomRuleEditedIntoARoomRuleKeepsItsLine) {
  AddThreeRules();
  // EnterRule has to untick the box before it types the 9, since the room field is disabled while
  // the box is ticked.
  EditLine(2, {"9", "30", "40"});
  EXPECT_EQ(Lines(),
            (ListLines{kRoom5Line, kRoom7Line, "Coming from room 9, position ego at (30, 40)"}));
  EXPECT_EQ(Selection(), 2);
  // The rule left its separate place and joined the room rules as the last of them: the count goes
  // from 2 to 3, and its index 2 is the line it already had.
  EXPECT_EQ(list_.GetCount(), 3);
  EXPECT_EQ(list_.GetAt(2), (EgoPositionItem{9, 30, 40}));
  EXPECT_FALSE(list_.GetAnyOther());

  // And a room rule edited into the any-other-room rule moves to the end; with none there to
  // replace, nothing is asked.
  EditLine(0, {std::nullopt, "10", "20"});
  const std::string movedLine = "Coming from any other room, position ego at (10, 20)";
  EXPECT_EQ(Lines(),
            (ListLines{kRoom7Line, "Coming from room 9, position ego at (30, 40)", movedLine}));
  EXPECT_EQ(Selection(), 2);
  EXPECT_EQ(list_.GetCount(), 2);
  EXPECT_EQ(list_.GetAnyOther(), (EgoPositionItem{-1, 10, 20}));
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(EgoPositioningTest, TheAnyOtherRoomRuleEditedStaysAtTheEnd) {
  AddThreeRules();
  // The only any-other-room rule is the one being edited, so there is no second one to ask about
  // and no answer is queued. Its new coordinates are the two limits, 0 and 255.
  EditLine(2, {std::nullopt, "0", "255"});
  EXPECT_EQ(Lines(), (ListLines{kRoom5Line, kRoom7Line,
                                "Coming from any other room, position ego at (0, 255)"}));
  EXPECT_EQ(Selection(), 2);
  EXPECT_EQ(list_.GetAnyOther(), (EgoPositionItem{-1, 0, 255}));
  EXPECT_EQ(list_.GetCount(), 2);
}

TEST_F(EgoPositioningTest, ARoomRuleEditedIntoASecondAnyOtherRoomRuleAsksFirst) {
  AddThreeRules();
  // No drops the whole edit, not just the replacement: room 5 keeps its line and its rule.
  ui_.ExpectMessage(kReplaceQuestion, platform::kAnswerNo);
  EditLine(0, {std::nullopt, "10", "20"});
  ExpectMainWindowBox(ui_, "Question", MessageButtons::YesNo, MessageIcon::None);
  EXPECT_EQ(Lines(), (ListLines{kRoom5Line, kRoom7Line, kAnyOtherLine}));
  EXPECT_EQ(list_.GetCount(), 2);
  EXPECT_EQ(list_.GetAnyOther(), (EgoPositionItem{-1, 30, 40}));

  ui_.ExpectMessage(kReplaceQuestion, platform::kAnswerYes);
  EditLine(0, {std::nullopt, "10", "20"});
  EXPECT_EQ(Lines(),
            (ListLines{kRoom7Line, "Coming from any other room, position ego at (10, 20)"}));
  EXPECT_EQ(Selection(), 1);
  ASSERT_EQ(list_.GetCount(), 1);
  EXPECT_EQ(list_.GetAt(0), (EgoPositionItem{7, 1, 2}));
  EXPECT_EQ(list_.GetAnyOther(), (EgoPositionItem{-1, 10, 20}));
}

TEST_F(EgoPositioningTest, ADoubleClickOpensTheLineForEditing) {
  AddThreeRules();
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edit Ego Position Control");
    EXPECT_TRUE(dialog.Checked(kIdIgnorePreviousRoom));
    EXPECT_EQ(dialog.Text(kIdEgoPosX), "30");
    EXPECT_EQ(dialog.Text(kIdEgoPosY), "40");
    EnterRule(dialog, {std::nullopt, "31", "41"});
  });
  // This arrives as a list box notification, not through the Edit button, and must lead to the
  // same dialog with the same rule.
  ASSERT_TRUE(main_.DoubleClick(kIdEgoPositionList, 2));
  EXPECT_EQ(Lines().back(), "Coming from any other room, position ego at (31, 41)");
  // Three openings for the Adds and one for the double click.
  EXPECT_EQ(ui_.OpenCount(kEgoPositionDialog), 4);
}

TEST_F(EgoPositioningTest, DeleteAsksWithTheRuleAndRemovesItOnlyOnYes) {
  struct Case {
    int Line;
    std::string_view Question;
    platform::MessageAnswer Answer;
    ListLines LinesAfter;
    int RoomRulesAfter;
    bool AnyOtherAfter;
  };
  const Case cases[] = {
      {0,
       "Are you sure you want to delete this item:\nComing from room 5\nPosition ego at (10, 20)",
       platform::kAnswerNo, ListLines{kRoom5Line, kAnyOtherLine}, 1, true},
      {0,
       "Are you sure you want to delete this item:\nComing from room 5\nPosition ego at (10, 20)",
       platform::kAnswerYes, ListLines{kAnyOtherLine}, 0, true},
      {1,
       "Are you sure you want to delete this item:\nComing from any other room\nPosition ego at "
       "(30, 40)",
       platform::kAnswerNo, ListLines{kRoom5Line, kAnyOtherLine}, 1, true},
      {1,
       "Are you sure you want to delete this item:\nComing from any other room\nPosition ego at "
       "(30, 40)",
       platform::kAnswerYes, ListLines{kRoom5Line}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "line " << c.Line << ", answer " << c.Answer);
    FreshMainWindow window(ui_);
    ScriptedDialog& main = window.main;
    AddRuleIn(main, kRoom5);
    AddRuleIn(main, kAnyOther);
    main.Choose(kIdEgoPositionList, c.Line);
    // The text is compared whole, so the question has to name the chosen rule and not just any
    // rule in the list.
    ui_.ExpectMessage(c.Question, c.Answer);
    main.Click(kIdDeleteEgoPosition);
    ExpectMainWindowBox(ui_, "Confirm Delete", MessageButtons::YesNo, MessageIcon::Warning);
    EXPECT_EQ(main.ListItems(kIdEgoPositionList), c.LinesAfter);
    EXPECT_EQ(window.list.GetCount(), c.RoomRulesAfter);
    EXPECT_EQ(window.list.GetAnyOther().has_value(), c.AnyOtherAfter);
    // Yes removes the selected line and selects no neighbour in its place; No leaves the selection
    // alone.
    EXPECT_EQ(main.ListSelection(kIdEgoPositionList),
              c.Answer == platform::kAnswerYes ? -1 : c.Line);
    // A line remains, so the buttons keep their state.
    EXPECT_TRUE(main.IsEnabled(kIdEditEgoPosition));
    EXPECT_TRUE(main.IsEnabled(kIdDeleteEgoPosition));
    EXPECT_TRUE(main.IsEnabled(kIdDeleteAllEgoPositions));
  }
}

TEST_F(EgoPositioningTest, DeletingARoomRuleKeepsTheOthersInOrder) {
  AddThreeRules();
  main_.Choose(kIdEgoPositionList, 0);
  ui_.ExpectMessage(
      "Are you sure you want to delete this item:\nComing from room 5\nPosition ego at (10, 20)",
      platform::kAnswerYes);
  main_.Click(kIdDeleteEgoPosition);
  EXPECT_EQ(Lines(), (ListLines{kRoom7Line, kAnyOtherLine}));
  // Room 7 moves from index 1 to index 0 in the list, as its line did in the list box. If only one
  // of the two moved, the next Edit or Delete would hit the wrong rule.
  ASSERT_EQ(list_.GetCount(), 1);
  EXPECT_EQ(list_.GetAt(0), (EgoPositionItem{7, 1, 2}));

  // The any-other-room line is now line 1, right after the one room line.
  main_.Choose(kIdEgoPositionList, 1);
  ui_.ExpectMessage(
      "Are you sure you want to delete this item:\nComing from any other room\nPosition ego at "
      "(30, 40)",
      platform::kAnswerYes);
  main_.Click(kIdDeleteEgoPosition);
  EXPECT_EQ(Lines(), (ListLines{kRoom7Line}));
  EXPECT_FALSE(list_.GetAnyOther());
}

TEST_F(EgoPositioningTest, EditOrDeleteWithNothingSelectedAsksForASelection) {
  AddRule(kRoom5);
  AddRule(kRoom7);
  // Deleting a line leaves the list without a selection and Edit and Delete enabled.
  main_.Choose(kIdEgoPositionList, 0);
  ui_.ExpectMessage(
      "Are you sure you want to delete this item:\nComing from room 5\nPosition ego at (10, 20)",
      platform::kAnswerYes);
  // The delete is needed to get here: at the start nothing is selected either, but Edit and Delete
  // are disabled and could not be clicked.
  main_.Click(kIdDeleteEgoPosition);
  ASSERT_EQ(Selection(), -1);

  ui_.ExpectMessage("Please select an item before clicking Edit.");
  // The click succeeds because the button is enabled; the missing selection is noticed by the
  // command, which shows the box and opens no dialog.
  EXPECT_TRUE(main_.Click(kIdEditEgoPosition));
  ExpectMainWindowBox(ui_, "Select An Item", MessageButtons::Ok, MessageIcon::None);
  ui_.ExpectMessage("Please select an item before clicking Delete.");
  EXPECT_TRUE(main_.Click(kIdDeleteEgoPosition));
  ExpectMainWindowBox(ui_, "Select An Item", MessageButtons::Ok, MessageIcon::None);

  EXPECT_EQ(Lines(), (ListLines{kRoom7Line}));
  EXPECT_EQ(ui_.OpenCount(kEgoPositionDialog), 2);  // the two Adds only
}

TEST_F(EgoPositioningTest, DeletingTheLastLineDisablesTheButtonsAndHandsTheFocusToGenerate) {
  // With this rule alone GetCount() is 0 before the delete as well as after it, so the count of
  // room rules cannot tell whether the list is empty.
  AddRule(kAnyOther);
  main_.Choose(kIdEgoPositionList, 0);
  ui_.ExpectMessage(
      "Are you sure you want to delete this item:\nComing from any other room\nPosition ego at "
      "(30, 40)",
      platform::kAnswerYes);
  main_.Click(kIdDeleteEgoPosition);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(list_.GetAnyOther());
  EXPECT_FALSE(Enabled(kIdEditEgoPosition));
  EXPECT_FALSE(Enabled(kIdDeleteEgoPosition));
  EXPECT_FALSE(Enabled(kIdDeleteAllEgoPositions));
  // The Delete button that was just clicked is now disabled, so the focus must not remain on it.
  EXPECT_EQ(main_.Focused(), kIdGenerate);
}

TEST_F(EgoPositioningTest, DeleteAllAsksAndEmptiesEverythingOnlyOnYes) {
  AddThreeRules();
  // The selection enables Edit and Delete, which makes their being disabled after the Yes
  // something that can be seen.
  main_.Choose(kIdEgoPositionList, 1);

  ui_.ExpectMessage(kDeleteAllQuestion, platform::kAnswerNo);
  main_.Click(kIdDeleteAllEgoPositions);
  ExpectMainWindowBox(ui_, "Confirm Delete", MessageButtons::YesNo, MessageIcon::Warning);
  EXPECT_EQ(Lines(), (ListLines{kRoom5Line, kRoom7Line, kAnyOtherLine}));
  EXPECT_EQ(list_.GetCount(), 2);
  EXPECT_TRUE(list_.GetAnyOther());
  EXPECT_TRUE(Enabled(kIdDeleteAllEgoPositions));
  // After No the button stays enabled and keeps the focus that the click gave it.
  EXPECT_EQ(main_.Focused(), kIdDeleteAllEgoPositions);

  ui_.ExpectMessage(kDeleteAllQuestion, platform::kAnswerYes);
  main_.Click(kIdDeleteAllEgoPositions);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(list_.GetCount(), 0);
  EXPECT_FALSE(list_.GetAnyOther());
  EXPECT_FALSE(Enabled(kIdEditEgoPosition));
  EXPECT_FALSE(Enabled(kIdDeleteEgoPosition));
  EXPECT_FALSE(Enabled(kIdDeleteAllEgoPositions));
  EXPECT_EQ(main_.Focused(), kIdGenerate);

  // The any-other-room rule went too: a new one is added without a question.
  AddRule(kAnyOther);
  // Had the old rule survived in the list behind an empty list box, this Add would have brought up
  // the replace question.
  EXPECT_EQ(Lines(), (ListLines{kAnyOtherLine}));
}

TEST_F(EgoPositioningTest, ChoosingALineEnablesEditAndDeleteButNotDeleteAll) {
  AddRule(kRoom5);
  // Delete All off by other means, to see that a selection leaves it alone.
  main_.Enable(kIdDeleteAllEgoPositions, false);
  main_.Choose(kIdEgoPositionList, 0);
  EXPECT_TRUE(Enabled(kIdEditEgoPosition));
  EXPECT_TRUE(Enabled(kIdDeleteEgoPosition));
  EXPECT_FALSE(Enabled(kIdDeleteAllEgoPositions));
  EXPECT_EQ(main_.Focused(), kIdEgoPositionList);
}

TEST_F(EgoPositioningTest, AButtonLosingItsStateHandsItsFocusToGenerateFirst) {
  AddRule(kRoom5);
  main_.Choose(kIdEgoPositionList, 0);
  for (const int button : {kIdEditEgoPosition, kIdDeleteEgoPosition, kIdDeleteAllEgoPositions}) {
    SCOPED_TRACE(button);
    // Gives each pass the same start, an enabled button that has the focus, whatever the passes
    // before it did.
    main_.Enable(button, true);
    main_.Focus(button);
    // A control that is disabled while it has the focus leaves the keyboard without a target, so
    // the focus has to move on. The call is static and needs only the window, not the commands
    // object.
    EgoPositionCommands::SetListButtonEnabled(main_, button, false);
    EXPECT_FALSE(main_.IsEnabled(button));
    EXPECT_EQ(main_.Focused(), kIdGenerate);
  }
  // The focus elsewhere stays where it is.
  main_.Focus(kIdEgoPositionList);
  // Enabling a button does not draw the focus to it, and disabling one that lacks the focus does
  // not send it to Generate.
  EgoPositionCommands::SetListButtonEnabled(main_, kIdEditEgoPosition, true);
  EgoPositionCommands::SetListButtonEnabled(main_, kIdDeleteEgoPosition, false);
  EXPECT_TRUE(main_.IsEnabled(kIdEditEgoPosition));
  EXPECT_FALSE(main_.IsEnabled(kIdDeleteEgoPosition));
  EXPECT_EQ(main_.Focused(), kIdEgoPositionList);
}

}  // namespace
}  // namespace quillet::testing
