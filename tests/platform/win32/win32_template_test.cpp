// Every dialog and page as the dialog manager builds it from the in-memory template: the controls
// in template order with their classes, numbers, texts, styles and places in dialog units, the
// dialog's size and frame, the tab order, and the mnemonics that move the focus or click.
#include <gtest/gtest.h>

#include "platform/windows/windows_api.h"
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <string>

#include "platform/control_rules.h"
#include "platform/windows/windows_text.h"
#include "resources/dialog_templates.h"
#include "win32_test_dialogs.h"

namespace quillet::testing {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using namespace resources;

// The window class a kind of control is built from. Several kinds share a class, five of them
// "button", so the class alone does not prove the kind and HasKindStyle checks the rest. The
// default covers the kinds made as static controls.
std::wstring ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return L"edit";
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::GroupBox:
      return L"button";
    case ControlKind::DropDownList:
      return L"combobox";
    case ControlKind::ListBox:
      return L"listbox";
    default:
      return L"static";
  }
}

// The control's kind as the system sees it in its style.
bool HasKindStyle(const ControlTemplate& control, LONG_PTR style) {
  // The button type is a number in the low bits of the style and not a set of flags, so it is
  // masked out and compared as a whole. For other classes those bits mean something else, and the
  // value is not used.
  const LONG_PTR buttonType = style & BS_TYPEMASK;
  switch (control.Kind) {
    case ControlKind::CheckBox:
      return buttonType == BS_AUTOCHECKBOX;
    case ControlKind::RadioButton:
      return buttonType == BS_AUTORADIOBUTTON;
    case ControlKind::Button:
      return buttonType == BS_PUSHBUTTON;
    case ControlKind::DefaultButton:
      return buttonType == BS_DEFPUSHBUTTON;
    case ControlKind::GroupBox:
      return buttonType == BS_GROUPBOX;
    case ControlKind::DropDownList:
      // CBS_DROPDOWNLIST is 3, so both low bits must be set; testing for any bit would also accept
      // the two other combo box types.
      return (style & 0x3) == CBS_DROPDOWNLIST;
    case ControlKind::Icon:
      return (style & SS_TYPEMASK) == SS_ICON;
    case ControlKind::EtchedLine:
      return (style & SS_TYPEMASK) == SS_ETCHEDHORZ;
    case ControlKind::EtchedFrame:
      return (style & SS_TYPEMASK) == SS_ETCHEDFRAME;
    // The remaining kinds have no type of their own to check here, so their class and the other
    // style checks must do.
    default:
      return true;
  }
}

// The control's rectangle in the dialog's client coordinates. GetWindowRect gives screen
// coordinates, and the RECT is then converted as the two points, its corners, that it consists of.
RECT InDialog(HWND dialog, HWND control) {
  RECT box{};
  GetWindowRect(control, &box);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

// The dialog manager turns a control's corner and its size into pixels each on its own.
RECT DialogUnitsToPixels(HWND dialog, int x, int y, int width, int height) {
  // The size travels in the right and bottom fields, so it is rounded apart from the corner and
  // added afterwards. With a base unit 6 pixels wide, x 1 and width 1 each give 1.5, rounded to 2,
  // and so a right edge of 4; converting the edge 2 itself would give 3.
  RECT corner{x, y, width, height};
  MapDialogRect(dialog, &corner);
  return {corner.left, corner.top, corner.left + corner.right, corner.top + corner.bottom};
}

// The parameter is a dialog template's number; each test of this fixture looks the template up and
// opens it anew.
class TemplateTest : public ::testing::TestWithParam<int> {};

TEST_P(TemplateTest, TheDialogManagerBuildsEveryControlAsTheTemplateSays) {
  const DialogTemplate& dialog = DialogTemplateById(GetParam());
  RecordingBehaviour behaviour;
  OpenDialog open(dialog, behaviour);
  ASSERT_NE(open.Handle(), nullptr);

  const std::vector<HWND> children = open.Children();
  // Stops the test on a mismatch, because the loop uses one index for both the children and the
  // template's controls.
  ASSERT_EQ(children.size(), dialog.Controls.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ControlTemplate& control = dialog.Controls[i];
    const HWND child = children[i];
    // Names the control in each failure message, since the checks below are the same for all of
    // them.
    SCOPED_TRACE("control " + std::to_string(i) + " (" + std::string(control.Text) + ", " +
                 std::to_string(control.Id) + ")");
    EXPECT_EQ(GetDlgCtrlID(child), control.Id);
    EXPECT_EQ(ClassNameOf(child), ClassOf(control.Kind));
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    EXPECT_TRUE(HasKindStyle(control, style));
    // A tab stop needs a kind that can have the focus and a template that does not opt out with
    // kNoTabStop. The template states the exception, the window style the fact.
    const bool tabStop =
        platform::CanHaveFocus(control.Kind) && (control.Style & platform::kNoTabStop) == 0;
    EXPECT_EQ((style & WS_TABSTOP) != 0, tabStop);
    EXPECT_EQ((style & WS_GROUP) != 0, (control.Style & platform::kGroup) != 0);
    EXPECT_EQ((style & WS_DISABLED) != 0, (control.Style & platform::kDisabled) != 0);
    // Read for edits alone: the low style bits belong to each window class, so the same bit means
    // something else elsewhere. ES_NUMBER, for example, has the value that BS_MULTILINE has for
    // buttons.
    if (control.Kind == ControlKind::Edit) {
      EXPECT_EQ((style & ES_NUMBER) != 0, (control.Style & platform::kDigitsOnly) != 0);
      EXPECT_EQ((style & ES_READONLY) != 0, (control.Style & platform::kReadOnly) != 0);
      EXPECT_EQ((style & ES_AUTOHSCROLL) != 0, (control.Style & platform::kAutoHScroll) != 0);
      EXPECT_EQ((style & ES_MULTILINE) != 0, (control.Style & platform::kMultiline) != 0);
    }
    // Like the edit's, these style bits have their meaning in this class only.
    if (control.Kind == ControlKind::ListBox) {
      EXPECT_EQ((style & LBS_NOTIFY) != 0, (control.Style & platform::kNotify) != 0);
      EXPECT_EQ((style & LBS_SORT) != 0, (control.Style & platform::kSorted) != 0);
    }
    if (control.Kind != ControlKind::Icon && control.Kind != ControlKind::DropDownList &&
        control.Kind != ControlKind::ListBox && control.Kind != ControlKind::Edit) {
      EXPECT_EQ(WindowTextOf(child), platform::win32::WideFromWindows1252(control.Text));
    }
    // A drop-down list's height is its open list's, a list box keeps whole lines, and an icon and
    // an etched line take the size the system draws them in: their corners are the template's.
    const RECT expected =
        DialogUnitsToPixels(open.Handle(), control.X, control.Y, control.Width, control.Height);
    const RECT actual = InDialog(open.Handle(), child);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    const bool sizedBySystem =
        control.Kind == ControlKind::Icon || control.Kind == ControlKind::EtchedLine;
    // Drop-down lists and list boxes still have their width checked here; it is just their bottom
    // edge that the next condition leaves out.
    if (!sizedBySystem) {
      EXPECT_EQ(actual.right, expected.right);
    }
    if (!sizedBySystem && control.Kind != ControlKind::DropDownList &&
        control.Kind != ControlKind::ListBox) {
      EXPECT_EQ(actual.bottom, expected.bottom);
    }
  }
}

TEST_P(TemplateTest, TheDialogHasTheTemplatesSizeCaptionAndFrame) {
  const DialogTemplate& dialog = DialogTemplateById(GetParam());
  RecordingBehaviour behaviour;
  OpenDialog open(dialog, behaviour);
  ASSERT_NE(open.Handle(), nullptr);

  RECT client{};
  GetClientRect(open.Handle(), &client);
  // The template's size is that of the client area, whose corner is always 0, 0, so right and
  // bottom can be compared directly as width and height.
  const RECT expected = DialogUnitsToPixels(open.Handle(), 0, 0, dialog.Width, dialog.Height);
  EXPECT_EQ(client.right, expected.right);
  EXPECT_EQ(client.bottom, expected.bottom);

  const LONG_PTR style = GetWindowLongPtrW(open.Handle(), GWL_STYLE);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0) << "no sizing border, no maximize box";
  // A property page is a child window without a caption or frame buttons of its own, so the checks
  // below do not apply to it.
  if ((dialog.Style & platform::kPropertyPage) != 0) {
    EXPECT_NE(style & WS_CHILD, 0);
    return;
  }
  EXPECT_EQ(WindowTextOf(open.Handle()), platform::win32::WideFromWindows1252(dialog.Caption));
  EXPECT_EQ((style & WS_MINIMIZEBOX) != 0, (dialog.Style & platform::kMinimizeBox) != 0);
  EXPECT_EQ((style & WS_SYSMENU) != 0, (dialog.Style & platform::kSystemMenu) != 0);
}

// A label wraps its words on the lines its height holds, as the static control draws it; one that
// needs more would lose its last words.
TEST_P(TemplateTest, EveryLabelShowsItsWholeTextInTheDialogFont) {
  const DialogTemplate& dialog = DialogTemplateById(GetParam());
  RecordingBehaviour behaviour;
  OpenDialog open(dialog, behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  const std::vector<HWND> children = open.Children();
  ASSERT_EQ(children.size(), dialog.Controls.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const ControlTemplate& control = dialog.Controls[i];
    // Other kinds and empty labels have no wrapped text to measure.
    if (control.Kind != ControlKind::Label || control.Text.empty()) {
      continue;
    }
    RECT room{};
    GetClientRect(children[i], &room);
    // DrawTextW starts from the label's own width, wraps the words in it and changes the rectangle
    // to what the text needs. The height grows with the lines; the width grows only when a single
    // word is wider than the label, so both edges are checked.
    RECT needed = room;
    HDC context = GetDC(children[i]);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(children[i], WM_GETFONT, 0, 0));
    // A fresh device context has the system's default font, so the label's own has to be selected
    // or the text would be measured in the wrong one.
    const HGDIOBJ previous = SelectObject(context, font);
    const std::wstring text = platform::win32::WideFromWindows1252(control.Text);
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    // The former font goes back before the context is released, so the label's font is no longer
    // selected into it.
    SelectObject(context, previous);
    ReleaseDC(children[i], context);
    EXPECT_LE(needed.right, room.right) << control.Text;
    EXPECT_LE(needed.bottom, room.bottom) << control.Text;
  }
}

TEST_P(TemplateTest, TabVisitsTheTabStopsInTemplateOrder) {
  const DialogTemplate& dialog = DialogTemplateById(GetParam());
  RecordingBehaviour behaviour;
  OpenDialog open(dialog, behaviour);
  ASSERT_NE(open.Handle(), nullptr);

  std::vector<int> expected;
  for (const ControlTemplate& control : dialog.Controls) {
    // Disabled and hidden controls are tab stops by style but Tab skips them, so they are left out
    // here, unlike in the style check of the first test.
    if (platform::CanHaveFocus(control.Kind) &&
        (control.Style & (platform::kNoTabStop | platform::kDisabled | platform::kHidden)) == 0) {
      expected.push_back(control.Id);
    }
  }
  std::vector<int> visited;
  // With no starting control the search begins at the dialog's first tab stop.
  const HWND first = GetNextDlgTabItem(open.Handle(), nullptr, FALSE);
  // The search is circular and so ends when it is back at the first item. The bound on the size
  // stops it if that never happens: with 3 expected it collects 4 at most, enough for the
  // comparison to fail.
  for (HWND item = first; item != nullptr && visited.size() <= expected.size();) {
    visited.push_back(GetDlgCtrlID(item));
    item = GetNextDlgTabItem(open.Handle(), item, FALSE);
    if (item == first) {
      break;
    }
  }
  EXPECT_EQ(visited, expected);
}

// Carries the wanted owner into the enumeration callback and the window found back out, through
// the callback's one LPARAM.
struct ToolTipSearch {
  HWND Dialog;
  HWND Found = nullptr;
};

BOOL CALLBACK FindToolTips(HWND window, LPARAM search) {
  auto& wanted = *reinterpret_cast<ToolTipSearch*>(search);
  // The class alone is not enough, as the thread may have other tool tip windows; the owner picks
  // out this dialog's.
  if (ClassNameOf(window) == L"tooltips_class32" && GetWindow(window, GW_OWNER) == wanted.Dialog) {
    wanted.Found = window;
    // Returning FALSE ends the enumeration at the first match.
    return FALSE;
  }
  return TRUE;
}

// The help of every numbered control is its tool tip.
TEST_P(TemplateTest, EveryControlWithHelpHasItAsItsToolTip) {
  const DialogTemplate& dialog = DialogTemplateById(GetParam());
  // A dialog without help has no tool tips to look for, so the case is skipped and not failed.
  if (dialog.Help.empty()) {
    GTEST_SKIP() << "no help in this dialog";
  }
  RecordingBehaviour behaviour;
  OpenDialog open(dialog, behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  // A popup's owner is a top-level window: a page's tips belong to its sheet (here its host).
  ToolTipSearch search{GetAncestor(open.Handle(), GA_ROOT)};
  // A tool tip is a popup and not a child of the dialog, so it is searched for among the thread's
  // windows.
  EnumThreadWindows(GetCurrentThreadId(), &FindToolTips, reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.Found, nullptr);
  // As many tools as help texts: together with the loop below, this rules out a tip that the
  // template does not list.
  EXPECT_EQ(SendMessageW(search.Found, TTM_GETTOOLCOUNT, 0, 0),
            static_cast<LRESULT>(dialog.Help.size()));
  for (const platform::ControlHelp& help : dialog.Help) {
    wchar_t text[1024] = {};
    // A tool is identified by the window that holds it and its number together. The number here is
    // the control's handle, so both must be filled in as they were when the tool was added.
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = open.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(open.Control(help.Id));
    tool.lpszText = text;
    // The control writes the tip's text into the buffer that lpszText points to. The buffer starts
    // zeroed, so a tool that is not found gives an empty text and the comparison fails.
    SendMessageW(search.Found, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::wstring(text), platform::win32::WideFromWindows1252(help.Text)) << help.Id;
  }
}

// Runs each test of the fixture once for each template number. The two ends come from separate
// calls, so AllDialogTemplateIds has to give the same sequence both times.
INSTANTIATE_TEST_SUITE_P(EveryDialog, TemplateTest,
                         ::testing::ValuesIn(AllDialogTemplateIds().begin(),
                                             AllDialogTemplateIds().end()));

// A label's mnemonic moves the focus to the control after it; a check box's clicks it, which
// the behaviour hears, as the user's own click.
TEST(MnemonicTest, TheMainWindowsMnemonicsReachTheirControls) {
  // A letter and the number of the control that must have the focus after it.
  struct Case {
    wchar_t Letter;
    int Focused;
  };
  const Case cases[] = {
      {L'n', kIdLogicNumber},  {L'h', kIdHorizon},         {L'c', kIdLogicTitle},
      {L'l', kIdLeftEdgeRoom}, {L'z', kIdHorizonEdgeRoom}, {L'u', kIdUseRoomNoForPic},
  };
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kMainDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  // All letters are pressed in the same dialog, one after the other, so each starts from the focus
  // the previous one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, static_cast<char>(c.Letter)));
    PressMnemonic(open.Handle(), c.Letter);
    EXPECT_EQ(open.Window().Focused(), c.Focused);
  }
  EXPECT_TRUE(open.Window().Checked(kIdUseRoomNoForPic));
  // One click in all: the letters of the labels only move the focus and are not reported, while u
  // ticks its check box once.
  EXPECT_EQ(behaviour.Notifications,
            (std::vector<Heard>{{kIdUseRoomNoForPic, platform::Notification::Clicked}}));
}

}  // namespace
}  // namespace quillet::testing
