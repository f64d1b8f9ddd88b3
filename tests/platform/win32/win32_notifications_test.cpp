// What the behaviour hears from real controls, and when: the user's typing, clicks and choices
// notify; code's texts notify exactly like typing; code's ticks and selections say nothing; the
// edits take only what the core can keep.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/windows/windows_text.h"
#include "resources/dialog_templates.h"
#include "win32_test_dialogs.h"

namespace quillet::testing {
namespace {

using platform::Notification;
using platform::Window;
using namespace resources;

// Sends each UTF-16 unit as its own WM_CHAR straight to the control. Being sent, each is fully
// handled before the next, and the notifications are already recorded on return, without a message
// loop.
void Type(HWND control, std::wstring_view text) {
  for (const wchar_t character : text) {
    SendMessageW(control, WM_CHAR, character, 0);
  }
}

// For keys that a control handles on WM_KEYDOWN, such as the arrows. No WM_CHAR arises, because
// nothing translates the message.
void Key(HWND control, WPARAM key) {
  SendMessageW(control, WM_KEYDOWN, key, 0);
  SendMessageW(control, WM_KEYUP, key, 0);
}

// One thing done to a freshly opened dialog and the complete list of notifications it must cause.
// An empty list means that the behaviour must hear nothing.
struct Action {
  const char* Name;
  int Dialog;
  std::function<void(OpenDialog&)> Act;
  std::vector<Heard> Expected;
};

// What an edit reports for one change of its text: first the update, then the change. Typing "42"
// is two changes, so times is 2 and the list has four entries.
std::vector<Heard> EditPair(int control, int times = 1) {
  std::vector<Heard> heard;
  for (int i = 0; i < times; ++i) {
    heard.push_back({control, Notification::EditUpdated});
    heard.push_back({control, Notification::EditChanged});
  }
  return heard;
}

void PrintTo(const Action& action, std::ostream* out) {
  *out << action.Name;
}

class NotificationTest : public ::testing::TestWithParam<Action> {};

TEST_P(NotificationTest, TheBehaviourHearsExactlyWhatARealControlReports) {
  const Action& action = GetParam();
  // Declared before the dialog that uses it, so it is destroyed after the dialog.
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(action.Dialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  action.Act(open);
  // The whole list is compared and it is not cleared after opening, so a notification given during
  // the dialog's start would fail the case as well.
  EXPECT_EQ(behaviour.Notifications, action.Expected);
}

// The names turn into test names once all but letters and digits are dropped, so they must still
// differ from one another after that.
const Action kActions[] = {
    {"code's text in an edit, twice the same", kMainDialog,
     [](OpenDialog& open) {
       // The second call sets the text the edit already has. It is expected to notify again, which
       // makes two pairs.
       open.Window().SetText(kIdLogicTitle, "Forest path");
       open.Window().SetText(kIdLogicTitle, "Forest path");
     },
     EditPair(kIdLogicTitle, 2)},
    {"code's text in the multi-line sample", kCommentsPage,
     [](OpenDialog& open) { open.Window().SetText(kIdCommentSample, "// one\r\n// two\r\n"); },
     EditPair(kIdCommentSample)},
    {"code's text in a read-only edit", kMainDialog,
     [](OpenDialog& open) { open.Window().SetText(kIdGamePath, "C:\\games\\forest\\"); },
     EditPair(kIdGamePath)},
    {"code's text in a disabled edit", kMainDialog,
     [](OpenDialog& open) {
       // Disabling the edit first shows that its notifications depend on the text being set and
       // not on whether the user could type there.
       open.Window().Enable(kIdPicNumber, false);
       open.Window().SetText(kIdPicNumber, "5");
     },
     EditPair(kIdPicNumber)},
    {"typing digits", kMainDialog,
     [](OpenDialog& open) { Type(open.Control(kIdLogicNumber), L"42"); },
     EditPair(kIdLogicNumber, 2)},
    {"typing a letter into a digits-only edit",
     kMainDialog,
     [](OpenDialog& open) { Type(open.Control(kIdLogicNumber), L"x"); },
     {}},
    {"typing a letter outside Windows-1252",
     kMainDialog,
     [](OpenDialog& open) { Type(open.Control(kIdLogicTitle), L"\x0416"); },
     {}},
    {"code ticks a check box and a radio button",
     kQuotesPage,
     [](OpenDialog& open) {
       // Covers ticking in both groups and also clearing a radio button; none of the three calls
       // may be heard.
       open.Window().SetChecked(kIdUnescapedQuoteRemove, true);
       open.Window().SetChecked(kIdEscapedQuotePrompt, true);
       open.Window().SetChecked(kIdEscapedQuotePrompt, false);
     },
     {}},
    {"the user clicks a check box",
     kMainDialog,
     [](OpenDialog& open) { SendMessageW(open.Control(kIdFirstRoom), BM_CLICK, 0, 0); },
     {{kIdFirstRoom, Notification::Clicked}}},
    {"a disabled button's mnemonic does nothing",
     kMainDialog,
     [](OpenDialog& open) {
       // The same letter clicks this button in the next case, so the silence here comes from its
       // being disabled.
       open.Window().Enable(kIdAdvanced, false);
       PressMnemonic(open.Handle(), L'v');
     },
     {}},
    {"a button's mnemonic clicks it",
     kMainDialog,
     [](OpenDialog& open) { PressMnemonic(open.Handle(), L'v'); },
     {{kIdAdvanced, Notification::Clicked}}},
    {"code fills and selects a list",
     kMainDialog,
     [](OpenDialog& open) {
       // Goes through adding, inserting, selecting, deleting another line and emptying the list
       // with a line selected. None of these may be reported, even where the selection moves or is
       // lost.
       open.Window().ListAdd(kIdEgoPositionList, "Coming from room 4");
       open.Window().ListInsert(kIdEgoPositionList, 0, "Coming from room 2");
       open.Window().ListSelect(kIdEgoPositionList, 1);
       open.Window().ListDelete(kIdEgoPositionList, 0);
       open.Window().ListReset(kIdEgoPositionList);
     },
     {}},
    {"the user moves in a list and double-clicks it",
     kMainDialog,
     [](OpenDialog& open) {
       open.Window().ListAdd(kIdEgoPositionList, "Coming from room 2");
       open.Window().ListAdd(kIdEgoPositionList, "Coming from room 4");
       // The lines were added silently and none was selected, so Down makes the first selection,
       // and that is the one SelectionChanged expected.
       Key(open.Control(kIdEgoPositionList), VK_DOWN);
       // The point 4, 4 is in the list's own client coordinates, close to its top left corner and
       // so on a line that is in view.
       SendMessageW(open.Control(kIdEgoPositionList), WM_LBUTTONDBLCLK, MK_LBUTTON,
                    MAKELPARAM(4, 4));
     },
     {{kIdEgoPositionList, Notification::SelectionChanged},
      {kIdEgoPositionList, Notification::DoubleClicked}}},
    {"code fills and selects a drop-down list, then the user chooses",
     kDefineNameEditorDialog,
     [](OpenDialog& open) {
       open.Window().ListAdd(kIdDefineNameType, "Variables");
       open.Window().ListAdd(kIdDefineNameType, "Flags");
       // Gives Down a line to move away from. The call itself is silent, so the single
       // notification expected is the key's.
       open.Window().ListSelect(kIdDefineNameType, 0);
       Key(open.Control(kIdDefineNameType), VK_DOWN);
     },
     {{kIdDefineNameType, Notification::SelectionChanged}}},
};

INSTANTIATE_TEST_SUITE_P(Actions, NotificationTest, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<Action>& test) {
                           // Test names may not hold spaces or punctuation, so only letters and
                           // digits are kept: "typing digits" becomes "typingdigits".
                           std::string name;
                           for (const char* c = test.param.Name; *c != '\0'; ++c) {
                             // isalnum is undefined for negative values, which a plain char may
                             // have, hence the cast.
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                               name.push_back(*c);
                             }
                           }
                           return name;
                         });

TEST(EditTextTest, TextCrossesAsWindows1252BytesBothWays) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  // The euro sign and an accented letter: one byte each in the record, their own letters on
  // the screen.
  Type(open.Control(kIdLogicTitle), L"\x20AC \x00E9t\x00E9");
  // The euro sign U+20AC comes back as byte 80 and each U+00E9 as E9, so five letters typed give
  // five bytes.
  EXPECT_EQ(open.Window().Text(kIdLogicTitle, 255), "\x80 \xE9t\xE9");
  // A hex escape takes in as many hex digits as follow it. It ends here at a space and at q; a
  // letter from a to f in that place would become part of the escape.
  open.Window().SetText(kIdLogicTitle, "Caf\xE9 \x93quoted\x94");
  EXPECT_EQ(WindowTextOf(open.Control(kIdLogicTitle)), L"Caf\x00E9 \x201Cquoted\x201D");
  // The second argument limits the bytes returned: of the 13 in the edit, the first 4 come back,
  // and the edit keeps its text.
  EXPECT_EQ(open.Window().Text(kIdLogicTitle, 4), "Caf\xE9");
}

TEST(EditTextTest, TypingReplacesTheSelectedText) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  open.Window().SetText(kIdHorizon, "167");
  // With all of "167" selected, the typed 4 replaces it and the 0 is added, giving "40". The later
  // 1 must be added in turn, which it would not be if the selection were still in force.
  open.Window().SelectAllText(kIdHorizon);
  Type(open.Control(kIdHorizon), L"40");
  EXPECT_EQ(open.Window().Text(kIdHorizon, 3), "40");
  Type(open.Control(kIdHorizon), L"1");
  EXPECT_EQ(open.Window().Text(kIdHorizon, 3), "401") << "typing ended the selection";
}

TEST(EditTextTest, LimitsBindTypingAndCodeAndCutSilently) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  Window& window = open.Window();
  window.SetText(kIdLogicTitle, "Forest path");
  // Drops the pair that SetText caused, so that the check after the cut sees what LimitText alone
  // produced.
  behaviour.Notifications.clear();

  // The limit applies at once to text already there: the 11 characters of "Forest path" are cut to
  // the 6 of "Forest".
  window.LimitText(kIdLogicTitle, 6);
  EXPECT_EQ(window.Text(kIdLogicTitle, 255), "Forest");
  EXPECT_TRUE(behaviour.Notifications.empty()) << "the cut is not the user's";

  // The edit is already full, so typing may not lengthen it.
  Type(open.Control(kIdLogicTitle), L"xyz");
  EXPECT_EQ(window.Text(kIdLogicTitle, 255).size(), 6u);
  // Text set from code is held to the same limit: the first 6 characters are "A long", the space
  // included.
  window.SetText(kIdLogicTitle, "A longer title");
  EXPECT_EQ(window.Text(kIdLogicTitle, 255), "A long");

  // Zero removes the limit, it does not mean an empty edit; all 14 characters of the title then
  // fit.
  window.LimitText(kIdLogicTitle, 0);
  window.SetText(kIdLogicTitle, "A longer title");
  EXPECT_EQ(window.Text(kIdLogicTitle, 255), "A longer title");
}

TEST(CheckTest, CheckingARadioButtonFromCodeClearsOnlyItsOwnGroup) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kQuotesPage), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  Window& page = open.Window();
  // One button is checked in each of the two groups. The third call then moves the check within
  // the first group, and the second group must not notice.
  page.SetChecked(kIdUnescapedQuoteEscape, true);
  page.SetChecked(kIdEscapedQuoteLeaveBackslash, true);
  page.SetChecked(kIdUnescapedQuotePrompt, true);
  EXPECT_FALSE(page.Checked(kIdUnescapedQuoteEscape));
  EXPECT_TRUE(page.Checked(kIdUnescapedQuotePrompt));
  EXPECT_TRUE(page.Checked(kIdEscapedQuoteLeaveBackslash)) << "the other group keeps its button";
  // Clearing a radio button from code does not check another one in its place.
  page.SetChecked(kIdUnescapedQuotePrompt, false);
  EXPECT_FALSE(page.Checked(kIdUnescapedQuotePrompt)) << "code may leave a group with none";
}

// The checked button of a group is its tab stop, so the focus that Tab or the dialog's start
// brings to the group goes to that button.
TEST(CheckTest, AGroupIsEnteredAtItsCheckedButton) {
  RecordingBehaviour behaviour;
  // Checked during Init, before the dialog's starting focus is read, so the focus has to follow
  // the check.
  behaviour.Init = [](Window& window) { window.SetChecked(kIdQuoteSecondAction, true); };
  OpenDialog open(DialogTemplateById(kUnescapedQuotesDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  EXPECT_EQ(open.Window().Focused(), kIdQuoteSecondAction);
  // Reads the live style bit, because checking a button moves the tab stop within its group at run
  // time.
  const auto tabStop = [&](int control) {
    return (GetWindowLongPtrW(open.Control(control), GWL_STYLE) & WS_TABSTOP) != 0;
  };
  EXPECT_FALSE(tabStop(kIdQuoteFirstAction));
  EXPECT_TRUE(tabStop(kIdQuoteSecondAction));
  EXPECT_FALSE(tabStop(kIdQuoteEditMyself));
  // The next Tab stop after the checked button lies outside the group, because the group's other
  // buttons are no tab stops.
  EXPECT_EQ(
      GetDlgCtrlID(GetNextDlgTabItem(open.Handle(), open.Control(kIdQuoteSecondAction), FALSE)),
      kIdQuoteDontAskAgain);
}

TEST(ListTest, TheSelectionFollowsItsLineAndIsLostWithIt) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  Window& window = open.Window();
  EXPECT_EQ(window.ListAdd(kIdEgoPositionList, "b"), 0);
  EXPECT_EQ(window.ListAdd(kIdEgoPositionList, "c"), 1);
  // Selects "c". From here on the index has to follow that line and not stay at 1.
  window.ListSelect(kIdEgoPositionList, 1);
  EXPECT_EQ(window.ListInsert(kIdEgoPositionList, 0, "a"), 0);
  EXPECT_EQ(window.ListSelection(kIdEgoPositionList), 2);
  EXPECT_EQ(window.ListText(kIdEgoPositionList, 2), "c");
  // Deleting the line above moves the selection back from 2 to 1.
  window.ListDelete(kIdEgoPositionList, 0);
  EXPECT_EQ(window.ListSelection(kIdEgoPositionList), 1);
  // This deletes the selected "c" itself. The selection becomes -1 and does not pass to "b", the
  // one line left.
  window.ListDelete(kIdEgoPositionList, 1);
  EXPECT_EQ(window.ListSelection(kIdEgoPositionList), -1);
  EXPECT_EQ(window.ListCount(kIdEgoPositionList), 1);
}

TEST(FocusTest, FocusGoesOnlyWhereAControlCanTakeIt) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  Window& window = open.Window();
  // Puts the focus at a known place, so that the two attempts that follow can be seen to leave it
  // there.
  window.Focus(kIdHorizon);
  EXPECT_EQ(window.Focused(), kIdHorizon);
  // A disabled control and then a label are asked to take the focus. Both requests are ignored and
  // the horizon edit keeps it.
  window.Enable(kIdLogicTitle, false);
  window.Focus(kIdLogicTitle);
  EXPECT_EQ(window.Focused(), kIdHorizon);
  window.Focus(kIdLogicNumberLabel);
  EXPECT_EQ(window.Focused(), kIdHorizon);
}

TEST(SystemMenuTest, EntriesComeAfterTheSystemsOwnWithSizeAndMaximizeGreyed) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  // FALSE asks for the window's own copy of the system menu, which is the one the entries are
  // added to.
  HMENU menu = GetSystemMenu(open.Handle(), FALSE);
  // Counted before anything is added, so the new positions are worked out from here and no fixed
  // number of system entries is assumed.
  const int systemEntries = GetMenuItemCount(menu);
  // The separator lands at position systemEntries and the three entries after it, which makes the
  // four more that are expected below.
  open.Window().AppendSystemMenuSeparator();
  open.Window().AppendSystemMenuEntry(kAboutSystemCommand, "&About the Quillet", std::nullopt);
  open.Window().AppendSystemMenuEntry(16, "&Open room...", platform::Shortcut{'O'});
  open.Window().AppendSystemMenuEntry(32, "Save room &as...", platform::Shortcut{'S', true});

  ASSERT_EQ(GetMenuItemCount(menu), systemEntries + 4);
  // Reads an entry by its position. The buffer holds 64 characters with the null, so a longer text
  // would be cut.
  const auto text = [&](int position) {
    wchar_t entry[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), entry, 64, MF_BYPOSITION);
    return std::wstring(entry);
  };
  EXPECT_NE(GetMenuState(menu, static_cast<UINT>(systemEntries), MF_BYPOSITION) & MF_SEPARATOR, 0u);
  // An entry without a shortcut has just its text; the others have a tab and the key names
  // appended, which the menu shows in a column of their own.
  EXPECT_EQ(text(systemEntries + 1), L"&About the Quillet");
  EXPECT_EQ(GetMenuItemID(menu, systemEntries + 1), static_cast<UINT>(kAboutSystemCommand));
  EXPECT_EQ(text(systemEntries + 2), L"&Open room...\tCtrl+O");
  EXPECT_EQ(text(systemEntries + 3), L"Save room &as...\tCtrl+Shift+S");
  // Sizing and maximizing are greyed while closing stays available. These entries are looked up by
  // their command numbers, so their positions do not matter.
  EXPECT_NE(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_NE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);

  // Sent straight to the dialog, as the menu would do it. The system uses the low four bits of a
  // WM_SYSCOMMAND number itself, which is why the entries are numbered 16 and 32.
  SendMessageW(open.Handle(), WM_SYSCOMMAND, kAboutSystemCommand, 0);
  SendMessageW(open.Handle(), WM_SYSCOMMAND, 32, 0);
  EXPECT_EQ(behaviour.SystemCommands, (std::vector<int>{kAboutSystemCommand, 32}));
  // A key with its modifiers and the command it must find, or nothing.
  struct Keys {
    WPARAM Key;
    bool Control;
    bool Shift;
    std::optional<int> Command;
  };
  // The modifiers have to match exactly: Ctrl+Shift+S finds 32, but Ctrl+S finds nothing, nor does
  // O without Ctrl. Ctrl+A finds nothing because no entry has that shortcut.
  for (const Keys& keys :
       {Keys{'O', true, false, 16}, Keys{'S', true, true, 32}, Keys{'S', true, false, std::nullopt},
        Keys{'O', false, false, std::nullopt}, Keys{'A', true, false, std::nullopt}}) {
    EXPECT_EQ(open.Window().SystemCommandFor(keys.Key, keys.Control, keys.Shift), keys.Command);
  }
}

}  // namespace
}  // namespace quillet::testing
