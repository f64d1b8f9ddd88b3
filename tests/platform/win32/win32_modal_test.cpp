// Modal dialogs, the property sheet and message boxes of the Win32 backend, answered by keys and
// button presses posted into their own modal loops, the way the user's input arrives.
#include <gtest/gtest.h>

#include "platform/windows/windows_api.h"
// After windows.h, whose types it uses.
#include <prsht.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win32/win32_ui.h"
#include "platform/windows/windows_text.h"
#include "resources/dialog_templates.h"
#include "win32_test_dialogs.h"

namespace quillet::testing {
namespace {

using platform::Notification;
using platform::Window;
using platform::win32::Win32Ui;
using platform::win32::Win32Window;
using namespace resources;

// The cast is to a reference, so a window that is not a Win32Window throws std::bad_cast here
// instead of handing a null handle on to the calls that follow.
HWND HandleOf(Window& window) {
  return dynamic_cast<Win32Window&>(window).Handle();
}

// A behaviour that ends its dialog with the first command of OK or Cancel it hears.
class EndOnCommand : public RecordingBehaviour {
 public:
  // Only Command is taken, so a test can still set Init on this behaviour. End receives the
  // control's own number, which lets the result of RunModal tell which command closed the dialog.
  // Other commands pass without effect.
  EndOnCommand() {
    Command = [](Window& window, int control, Notification) {
      if (control == platform::kOkCommand || control == platform::kCancelCommand) {
        window.End(control);
      }
    };
  }
};

// One message to post into the dialog. Result serves twice: as the value RunModal must return and
// as the control number of the last notification, since EndOnCommand ends its dialog with the
// number it heard.
struct KeyCase {
  const char* Name;
  UINT Message;
  WPARAM Key;
  int Result;
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is printed by
// its name and not as raw bytes.
void PrintTo(const KeyCase& key, std::ostream* out) {
  *out << key.Name;
}

class ModalKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Esc and the close box come as Cancel, Enter as the default button: the behaviour decides.
TEST_P(ModalKeyTest, TheKeyReachesTheBehaviourAsItsCommand) {
  const KeyCase& key = GetParam();
  Win32Ui ui(GetModuleHandleW(nullptr));
  EndOnCommand behaviour;
  // The message is posted, not sent, so it waits in the thread's queue until the modal loop
  // fetches it. A sent key would go straight to the edit's window procedure and skip the loop's
  // dialog handling.
  behaviour.Init = [&](Window& window) {
    const HWND dialog = HandleOf(window);
    // A key goes to a control inside the dialog, as real input would, while WM_CLOSE has to go to
    // the dialog's own window.
    PostMessageW(key.Message == WM_CLOSE ? dialog : GetDlgItem(dialog, kIdLookMessage), key.Message,
                 key.Key, 0);
  };
  // For the Escape case the behaviour hears control 2, calls End(2), and RunModal returns 2.
  EXPECT_EQ(ui.RunModal(DialogTemplateById(kEntryLookDialog), behaviour, nullptr), key.Result);
  ASSERT_FALSE(behaviour.Notifications.empty());
  // Just the last entry is compared, so notifications the dialog may give earlier do not affect
  // the case.
  EXPECT_EQ(behaviour.Notifications.back(), (Heard{key.Result, Notification::Clicked}));
}

// The case names become part of the test names as they stand, so they have to be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Keys, ModalKeyTest,
                         ::testing::Values(KeyCase{"Escape", WM_KEYDOWN, VK_ESCAPE, 2},
                                           KeyCase{"Return", WM_KEYDOWN, VK_RETURN, 1},
                                           KeyCase{"CloseBox", WM_CLOSE, 0, 2}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(ModalTest, ABehaviourThatIgnoresCancelKeepsItsDialogOpen) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  RecordingBehaviour behaviour;
  // The close box, which the behaviour lets pass; then OK, which the dialog is still open for.
  behaviour.Init = [](Window& window) { PostMessageW(HandleOf(window), WM_CLOSE, 0, 0); };
  // Cancel does not end the dialog here; it posts the click on OK that will. If the close box had
  // closed the dialog by itself, that click would find no dialog and the result would not be 7, a
  // value chosen by this handler and not a button's number.
  behaviour.Command = [](Window& window, int control, Notification) {
    if (control == kIdCancel) {
      PostMessageW(GetDlgItem(HandleOf(window), kIdOk), BM_CLICK, 0, 0);
    } else if (control == kIdOk) {
      window.End(7);
    }
  };
  EXPECT_EQ(ui.RunModal(DialogTemplateById(kEntryLookDialog), behaviour, nullptr), 7);
  // Both the number and the order count: one Cancel from the close box, then one OK from the
  // posted click.
  EXPECT_EQ(behaviour.Notifications, (std::vector<Heard>{{kIdCancel, Notification::Clicked},
                                                         {kIdOk, Notification::Clicked}}));
}

TEST(ModalTest, ADialogBelongsToItsOwnerWhichWaitsDisabled) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  RecordingBehaviour mainBehaviour;
  // A real window to act as owner. It is declared in the test's scope, so it is still there when
  // RunModal returns and its state is checked again.
  OpenDialog main(DialogTemplateById(kMainDialog), mainBehaviour);
  ASSERT_NE(main.Handle(), nullptr);
  EndOnCommand behaviour;
  HWND owner = nullptr;
  // Starts as true so that the expectation of false below fails if Init never runs.
  bool ownerEnabled = true;
  Window* ownerWindow = nullptr;
  // Owner and enabled state are read inside Init because they hold just while the modal dialog
  // exists; after RunModal the owner is enabled again, which the last expectation checks.
  behaviour.Init = [&](Window& window) {
    owner = GetWindow(HandleOf(window), GW_OWNER);
    ownerEnabled = IsWindowEnabled(main.Handle()) != FALSE;
    ownerWindow = window.Owner();
    // Ending from Init lets the test finish without any posted input.
    window.End(kIdOk);
  };
  EXPECT_EQ(ui.RunModal(DialogTemplateById(kAboutDialog), behaviour, &main.Window()), kIdOk);
  EXPECT_EQ(owner, main.Handle());
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(ownerWindow, &main.Window());
  EXPECT_TRUE(IsWindowEnabled(main.Handle())) << "the owner takes input again";
}

// Ctrl and a letter anywhere in the dialog choose the system-menu entry of that shortcut.
TEST(ModalTest, AShortcutKeyChoosesItsSystemMenuEntry) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  RecordingBehaviour behaviour;
  BYTE keys[256] = {};
  behaviour.Init = [&](Window& window) {
    // The entry's number, 16, comes back through SystemCommand and End as the result of RunModal.
    ui.AppendSystemMenuEntry(window, 16, "&Open room...", platform::Shortcut{'O'});
    // Keeps the thread's key state as it was, for SystemCommand to put back.
    GetKeyboardState(keys);
    BYTE pressed[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(pressed));
    // The high bit marks a key as held down. A posted WM_KEYDOWN does not change the thread's key
    // state, so without this the O would arrive as a plain letter with Ctrl up.
    pressed[VK_CONTROL] = 0x80;
    SetKeyboardState(pressed);
    PostMessageW(GetDlgItem(HandleOf(window), kIdLookMessage), WM_KEYDOWN, 'O', 0);
  };
  behaviour.SystemCommand = [&](Window& window, int command) {
    // Put back before anything else, or Ctrl would still count as held for the tests that run
    // later on this thread.
    SetKeyboardState(keys);
    window.End(command);
  };
  EXPECT_EQ(ui.RunModal(DialogTemplateById(kEntryLookDialog), behaviour, nullptr), 16);
  EXPECT_TRUE(behaviour.Notifications.empty()) << "the key went to the entry, not the edit";
}

TEST(PlacementTest, FrameIsTheWindowsRectangleAndMoveKeepsItsSize) {
  RecordingBehaviour behaviour;
  OpenDialog open(DialogTemplateById(kEntryLookDialog), behaviour);
  ASSERT_NE(open.Handle(), nullptr);
  const platform::Rect before = open.Window().Frame();
  RECT frame{};
  GetWindowRect(open.Handle(), &frame);
  // RECT holds two corners and platform::Rect a corner with a size, so the width is right minus
  // left and the height bottom minus top.
  EXPECT_EQ(before, (platform::Rect{frame.left, frame.top, frame.right - frame.left,
                                    frame.bottom - frame.top}));
  // The negative x checks that positions left of the primary screen's origin survive both the move
  // and the reading back.
  open.Window().Move(-40, 25);
  EXPECT_EQ(open.Window().Frame(), (platform::Rect{-40, 25, before.Width, before.Height}));
}

// --- The property sheet.

class RecordingPage : public platform::PropertyPageBehaviour {
 public:
  // The page keeps a reference to the log, not a copy, so the log has to outlive the page.
  RecordingPage(std::vector<std::string>& log, std::string name) : log_(log), name_(name) {}
  std::function<void(Window&)> Init;
  int RefuseLeaving = 0;                        // how many times OnKillActive still says no
  int FocusWhenStaying = platform::kNoControl;  // where a refusal puts the focus

  // The entry is written before the test's own Init runs, so "init" stands first whatever that
  // function does.
  void OnInit(Window& page) override {
    log_.push_back(name_ + " init");
    if (Init) {
      Init(page);
    }
  }
  void OnSetActive(Window&) override { log_.push_back(name_ + " active"); }
  // Answers whether the page may be left, and logs the answer. RefuseLeaving counts down by one
  // for each refusal: set to 1, the first call gives false and leaves 0, and the second call gives
  // true.
  bool OnKillActive(Window& page) override {
    const bool leave = RefuseLeaving == 0;
    RefuseLeaving = leave ? 0 : RefuseLeaving - 1;
    log_.push_back(name_ + (leave ? " leaves" : " stays"));
    // With a focus control set, a refusal moves the focus there, and the later permitted leave
    // logs where the focus is by then. The log thus shows that the focus placed by the refusal was
    // kept.
    if (FocusWhenStaying != platform::kNoControl) {
      if (!leave) {
        page.Focus(FocusWhenStaying);
      } else {
        log_.push_back(name_ + " focus " + std::to_string(page.Focused()));
      }
    }
    return leave;
  }
  void OnOk(Window&) override { log_.push_back(name_ + " ok"); }

 private:
  // Shared by all pages of one Sheet, which is what makes the order of calls across pages visible.
  std::vector<std::string>& log_;
  std::string name_;
};

// Log is declared before the pages that refer to it, because members are constructed in the order
// of their declaration and destroyed in reverse.
struct Sheet {
  std::vector<std::string> Log;
  RecordingPage Comments{Log, "comments"};
  RecordingPage Source{Log, "source"};
  RecordingPage Compiled{Log, "compiled"};
  RecordingPage Quotes{Log, "quotes"};
  // The order here gives the pages their indexes, so PSM_SETCURSEL with 1 means Source. The
  // entries point to this object's members, so the Sheet has to outlive the returned vector and
  // stay where it is.
  std::vector<platform::PropertyPage> Pages() {
    return {{&DialogTemplateById(kCommentsPage), &Comments},
            {&DialogTemplateById(kSourceCodePage), &Source},
            {&DialogTemplateById(kCompiledCodePage), &Compiled},
            {&DialogTemplateById(kQuotesPage), &Quotes}};
  }
};

// The sheet of the first page, which the user's input is posted to.
HWND SheetOf(Window& page) {
  return GetParent(HandleOf(page));
}

TEST(PropertySheetTest, ARefusedLeaveKeepsThePageAndOkAppliesEveryCreatedPageInOrder) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  Sheet sheet;
  // One refusal only: the first attempt to leave the page fails and the second succeeds.
  sheet.Comments.RefuseLeaving = 1;
  sheet.Comments.FocusWhenStaying = kIdGenerateTODOComments;
  std::wstring caption;
  bool hasApply = true;
  // Runs while the sheet is being set up, when its frame already exists. What it posts is handled
  // once the sheet fetches messages.
  sheet.Comments.Init = [&](Window& page) {
    const HWND frame = SheetOf(page);
    caption = WindowTextOf(frame);
    const HWND apply = GetDlgItem(frame, 0x3021);
    // A button that does not exist and one without the visible style both count as no Apply
    // button. The style is read directly, since IsWindowVisible would also say no while a parent
    // is still hidden.
    hasApply = apply != nullptr && (GetWindowLongPtrW(apply, GWL_STYLE) & WS_VISIBLE) != 0;
    PostMessageW(frame, PSM_SETCURSEL, 1, 0);  // refused
    PostMessageW(frame, PSM_SETCURSEL, 1, 0);
    // Posted messages keep their order, so OK is pressed after the second, permitted change to
    // page 1.
    PostMessageW(frame, PSM_PRESSBUTTON, PSBTN_OK, 0);
  };
  const std::vector<platform::PropertyPage> pages = sheet.Pages();
  EXPECT_EQ(ui.RunPropertySheet("Quillet Options", pages, nullptr), platform::kOkCommand);
  EXPECT_EQ(caption, L"Quillet Options") << "nothing added to the caption";
  EXPECT_FALSE(hasApply);
  // Compiled and Quotes leave no trace: a page is created when it is first shown, and OK reaches
  // the created pages alone. "source leaves" appears because OK first asks the active page whether
  // it may be left; after that the pages apply in their own order.
  EXPECT_EQ(sheet.Log,
            (std::vector<std::string>{
                "comments init", "comments active", "comments stays", "comments leaves",
                "comments focus " + std::to_string(kIdGenerateTODOComments), "source init",
                "source active", "source leaves", "comments ok", "source ok"}));
}

TEST(PropertySheetTest, ARefusedOkKeepsTheSheetOpenAndCancelAppliesNothing) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  Sheet sheet;
  sheet.Comments.RefuseLeaving = 1;
  // The refusal is used up by OK, so a sheet that wrongly closed there would return OK's number
  // and not Cancel's.
  sheet.Comments.Init = [&](Window& page) {
    const HWND frame = SheetOf(page);
    PostMessageW(frame, PSM_PRESSBUTTON, PSBTN_OK, 0);  // refused: the sheet stays
    PostMessageW(frame, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  };
  const std::vector<platform::PropertyPage> pages = sheet.Pages();
  EXPECT_EQ(ui.RunPropertySheet("Quillet Options", pages, nullptr), platform::kCancelCommand);
  // After the refused OK nothing more is logged: Cancel asks no page for permission to leave and
  // calls no OnOk.
  EXPECT_EQ(sheet.Log,
            (std::vector<std::string>{"comments init", "comments active", "comments stays"}));
}

TEST(PropertySheetTest, PagesBelongToTheSheetWhichBelongsToItsOwner) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  RecordingBehaviour mainBehaviour;
  OpenDialog main(DialogTemplateById(kMainDialog), mainBehaviour);
  ASSERT_NE(main.Handle(), nullptr);
  Sheet sheet;
  Window* sheetOwner = nullptr;
  HWND ownerHandle = nullptr;
  bool frameIsTheSheet = false;
  // All of these are read while the sheet is open, as its frame and its owner relation are gone
  // once RunPropertySheet returns. The results are kept in locals and checked afterwards.
  sheet.Comments.Init = [&](Window& page) {
    const HWND frame = SheetOf(page);
    // The owner is checked by two routes: as the backend's Window object here, and as the system's
    // own window handle on the next line.
    sheetOwner = page.TopLevel().Owner();
    ownerHandle = GetWindow(frame, GW_OWNER);
    RECT box{};
    GetWindowRect(frame, &box);
    frameIsTheSheet = page.TopLevel().Frame() ==
                      platform::Rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
    PostMessageW(frame, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  };
  const std::vector<platform::PropertyPage> pages = sheet.Pages();
  ui.RunPropertySheet("Quillet Options", pages, &main.Window());
  EXPECT_EQ(sheetOwner, &main.Window());
  EXPECT_EQ(ownerHandle, main.Handle());
  EXPECT_TRUE(frameIsTheSheet);
}

// --- Message boxes, watched through a hook that sees each box as it is activated.

struct SeenBox {
  // Also tells whether a box has been recorded yet: WatchBoxes takes a box only while this is
  // empty.
  std::wstring Caption;
  std::wstring Text;
  HWND Owner = nullptr;
  std::vector<int> Buttons;
  bool HasIcon = false;
};

// Globals, because the system calls a hook procedure with no pointer of the test's own. A test has
// to reset g_seen and set g_press before it installs the hook.
SeenBox g_seen;
// The control number of the button WatchBoxes clicks to close the box.
int g_press = 0;
HHOOK g_hook = nullptr;

// Called for each child of the box and sorts it by class and style into g_seen. Buttons are
// appended, so a second pass over the same box would list them twice; WatchBoxes prevents that.
BOOL CALLBACK CollectChild(HWND child, LPARAM) {
  const std::wstring kind = ClassNameOf(child);
  const int id = GetDlgCtrlID(child);
  // The box is not shown yet while it is activated: its parts' own visibility is their style's.
  const bool shown = (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0;
  if (kind == L"button" && shown) {
    g_seen.Buttons.push_back(id);
  } else if (kind == L"static") {
    // The icon and the message text are both static controls; the type bits of the style tell them
    // apart.
    if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      // An icon counts only if it is visible and really has an image, so an empty or hidden icon
      // control does not set the flag. A flag once set stays set.
      g_seen.HasIcon = g_seen.HasIcon || (shown && SendMessageW(child, STM_GETICON, 0, 0) != 0);
    } else if (!WindowTextOf(child).empty()) {
      g_seen.Text = WindowTextOf(child);
    }
  }
  // Returning TRUE carries the enumeration on to the next child.
  return TRUE;
}

// Hears each activation on the thread. For HCBT_ACTIVATE, wParam is the window about to become
// active; the box already has its controls by then, so they can be read.
LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const auto box = reinterpret_cast<HWND>(wParam);
    // #32770 is the system's class for dialogs, message boxes included. The test on the caption
    // limits the work to the first such activation, so a test's box must have a non-empty caption,
    // or each activation would record and click again.
    if (ClassNameOf(box) == L"#32770" && g_seen.Caption.empty()) {
      g_seen.Caption = WindowTextOf(box);
      g_seen.Owner = GetWindow(box, GW_OWNER);
      EnumChildWindows(box, &CollectChild, 0);
      // Posted, so the click is handled by the box's own loop after this activation has finished.
      PostMessageW(GetDlgItem(box, g_press), BM_CLICK, 0, 0);
    }
  }
  // Passing the call on lets other hooks see it and returns their answer; a nonzero result of this
  // procedure's own would stop the activation.
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

// One message box to show, the button to press in it and what must be seen. Shown has to be in
// ascending order of the button numbers, since the test sorts the collected ones before comparing.
struct BoxCase {
  const char* Name;
  platform::MessageButtons Buttons;
  platform::MessageIcon Icon;
  int Press;
  std::vector<int> Shown;
  bool ShowsIcon;
  platform::MessageAnswer Answer;
};

void PrintTo(const BoxCase& box, std::ostream* out) {
  *out << box.Name;
}

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, TheBoxHasTheGivenOwnerCaptionTextButtonsAndIcon) {
  const BoxCase& box = GetParam();
  Win32Ui ui(GetModuleHandleW(nullptr));
  RecordingBehaviour mainBehaviour;
  OpenDialog main(DialogTemplateById(kMainDialog), mainBehaviour);
  ASSERT_NE(main.Handle(), nullptr);
  // Clears what an earlier case left behind. A caption still set would make WatchBoxes ignore the
  // new box, and nobody would press its button.
  g_seen = {};
  g_press = box.Press;
  // The hook covers this thread alone and its procedure lies in this program, so no module handle
  // is needed.
  g_hook = SetWindowsHookExW(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
  const platform::MessageAnswer answer =
      ui.ShowMessage(&main.Window(), "The logic number must be between 0 and 255.\n\nTry again.",
                     "Error", box.Buttons, box.Icon);
  // Removed before the checks, so that a failing one cannot leave the hook installed.
  UnhookWindowsHookEx(g_hook);
  EXPECT_EQ(answer, box.Answer);
  EXPECT_EQ(g_seen.Caption, L"Error");
  EXPECT_EQ(g_seen.Text, L"The logic number must be between 0 and 255.\n\nTry again.");
  EXPECT_EQ(g_seen.Owner, main.Handle());
  // The children come in the box's own order. Sorted, the three buttons of YesNoCancel are
  // IDCANCEL, IDYES, IDNO, that is 2, 6, 7.
  std::sort(g_seen.Buttons.begin(), g_seen.Buttons.end());
  EXPECT_EQ(g_seen.Buttons, box.Shown);
  EXPECT_EQ(g_seen.HasIcon, box.ShowsIcon);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MessageBoxTest,
                         ::testing::Values(BoxCase{"OkNoIcon",
                                                   platform::MessageButtons::Ok,
                                                   platform::MessageIcon::None,
                                                   IDOK,
                                                   {IDOK},
                                                   false,
                                                   platform::kAnswerOk},
                                           BoxCase{"YesNoAnsweredNo",
                                                   platform::MessageButtons::YesNo,
                                                   platform::MessageIcon::None,
                                                   IDNO,
                                                   {IDYES, IDNO},
                                                   false,
                                                   platform::kAnswerNo},
                                           BoxCase{"YesNoCancelWithQuestion",
                                                   platform::MessageButtons::YesNoCancel,
                                                   platform::MessageIcon::Question,
                                                   IDCANCEL,
                                                   {IDCANCEL, IDYES, IDNO},
                                                   true,
                                                   platform::kAnswerCancel}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST(MessageBoxTest, ABoxWithoutOwnerHasNone) {
  Win32Ui ui(GetModuleHandleW(nullptr));
  g_seen = {};
  g_press = IDOK;
  g_hook = SetWindowsHookExW(WH_CBT, &WatchBoxes, nullptr, GetCurrentThreadId());
  ui.ShowMessage(nullptr, "could not write the file", "error", platform::MessageButtons::Ok,
                 platform::MessageIcon::None);
  UnhookWindowsHookEx(g_hook);
  // A null owner is also the initial value of g_seen, so this caption is what proves that the hook
  // saw the box.
  EXPECT_EQ(g_seen.Caption, L"error");
  EXPECT_EQ(g_seen.Owner, nullptr);
}

}  // namespace
}  // namespace quillet::testing
