#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialog_behaviour.h"
#include "platform/dialog_template.h"
#include "platform/ui.h"

// A small dialog with one control of every kind and style the platform layer knows, and a
// behaviour that writes down every notification: what the tests of both backends build and
// compare against the same rules.
namespace quillet::testing::sample {

inline constexpr int kSampleDialog = 900;

inline constexpr int kNameLabel = 9;
inline constexpr int kName = 10;    // plain edit, scrolls horizontally
inline constexpr int kNumber = 11;  // digits only, starts "7"
inline constexpr int kShown = 12;   // read-only, starts "fixed"
inline constexpr int kLocked = 13;  // starts disabled
inline constexpr int kTick = 20;    // check box
inline constexpr int kRadioA = 30;  // first radio group: A, B, C
inline constexpr int kRadioB = 31;
inline constexpr int kRadioC = 32;
inline constexpr int kRadioX = 33;  // second radio group: X, Y
inline constexpr int kRadioY = 34;
inline constexpr int kNotifyingList = 40;  // list box that reports
inline constexpr int kQuietList = 41;      // list box that does not
inline constexpr int kChoice = 50;         // drop-down list
inline constexpr int kPush = 60;
inline constexpr int kGreyed = 61;        // starts disabled
inline constexpr int kHiddenButton = 62;  // starts hidden
inline constexpr int kSample = 70;        // read-only sunken multi-line edit, fixed-pitch font
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

namespace detail {
using enum platform::ControlKind;
using namespace platform;  // the style bits
inline constexpr ControlTemplate kControls[] = {
    {kNameLabel, Label, "&Name:", 7, 9, 36, 8},
    {kName, Edit, "", 46, 7, 90, 14, kAutoHScroll},
    {kUnaddressedControl, Label, "N&umber:", 7, 27, 36, 8},
    {kNumber, Edit, "7", 46, 25, 30, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "Shown:", 7, 45, 36, 8},
    {kShown, Edit, "fixed", 46, 43, 90, 14, kReadOnly | kAutoHScroll},
    {kLocked, Edit, "", 46, 61, 90, 14, kDisabled},
    {kTick, CheckBox, "&Tick me", 7, 80, 60, 10},
    {kUnaddressedControl, GroupBox, "First group", 7, 94, 64, 50},
    {kRadioA, RadioButton, "Radio &A", 13, 105, 50, 10, kGroup},
    {kRadioB, RadioButton, "Radio &B", 13, 117, 50, 10},
    {kRadioC, RadioButton, "Radio &C", 13, 129, 50, 10},
    {kUnaddressedControl, GroupBox, "Second group", 76, 94, 60, 50},
    {kRadioX, RadioButton, "Radio &X", 82, 105, 50, 10, kGroup},
    {kRadioY, RadioButton, "Radio &Y", 82, 117, 50, 10},
    {kUnaddressedControl, EtchedLine, "", 7, 150, 246, 1},
    {kUnaddressedControl, Label, "&Lines:", 145, 9, 40, 8, kGroup},
    {kNotifyingList, ListBox, "", 145, 19, 108, 40, kNotify | kVScroll},
    {kQuietList, ListBox, "", 145, 62, 108, 30},
    {kUnaddressedControl, Label, "C&hoice:", 145, 97, 30, 8, kRight},
    {kChoice, DropDownList, "", 178, 95, 75, 12},
    {kSample, Edit, "", 145, 110, 108, 34,
     kMultiline | kReadOnly | kVScroll | kFixedPitch | kSunken},
    {kPush, Button, "&Push", 7, 157, 50, 14},
    {kGreyed, Button, "&Greyed", 62, 157, 50, 14, kDisabled},
    {kHiddenButton, Button, "Hidden", 117, 157, 20, 14, kHidden},
    {kOk, DefaultButton, "OK", 148, 157, 50, 14},
    {kCancel, Button, "Cancel", 203, 157, 50, 14},
};
}  // namespace detail

inline constexpr platform::DialogTemplate kSampleTemplate{
    kSampleDialog,
    "Sample Dialog",
    "MS Sans Serif",
    8,
    260,
    178,
    platform::kModalFrame | platform::kSystemMenu,
    detail::kControls};

// The same dialog, but with no controls that take the focus before the push buttons.
namespace detail {
inline constexpr ControlTemplate kButtonsOnly[] = {
    {kUnaddressedControl, Label, "Only buttons here", 7, 7, 100, 8},
    {kPush, Button, "&Push", 7, 20, 50, 14},
    {kOk, DefaultButton, "OK", 62, 20, 50, 14},
};
}  // namespace detail

inline constexpr platform::DialogTemplate kButtonsTemplate{
    kSampleDialog + 1,     "Buttons",           "MS Sans Serif", 8, 120, 42,
    platform::kModalFrame, detail::kButtonsOnly};

// One notification as the behaviour received it.
struct Notified {
  int Control;
  platform::Notification What;
  friend bool operator==(const Notified&, const Notified&) = default;
};

inline const char* NotificationName(platform::Notification notification) {
  switch (notification) {
    case platform::Notification::Clicked:
      return "Clicked";
    case platform::Notification::EditUpdated:
      return "EditUpdated";
    case platform::Notification::EditChanged:
      return "EditChanged";
    case platform::Notification::SelectionChanged:
      return "SelectionChanged";
    case platform::Notification::DoubleClicked:
      return "DoubleClicked";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& out, const Notified& notified) {
  return out << "{" << notified.Control << ", " << NotificationName(notified.What) << "}";
}

// The two notifications one change of an edit's text sends.
inline std::vector<Notified> EditNotifications(int control, int changes = 1) {
  std::vector<Notified> expected;
  for (int i = 0; i < changes; ++i) {
    expected.push_back({control, platform::Notification::EditUpdated});
    expected.push_back({control, platform::Notification::EditChanged});
  }
  return expected;
}

// Records every notification and system command, then runs the test's own reaction, if any.
// It ends the dialog on OK and Cancel unless told otherwise.
class NotificationLog : public platform::PropertyPageBehaviour {
 public:
  void OnInit(platform::Window& window) override {
    if (Init) {
      Init(window);
    }
  }
  void OnCommand(platform::Window& window, int control,
                 platform::Notification notification) override {
    Seen.push_back({control, notification});
    if (React) {
      React(window, control, notification);
    }
    if (EndOnOkAndCancel && (control == kOk || control == kCancel)) {
      window.End(control);
    }
  }
  void OnSystemCommand(platform::Window& /*window*/, int command) override {
    SystemCommands.push_back(command);
  }

  std::vector<Notified> Seen;
  std::vector<int> SystemCommands;
  std::function<void(platform::Window&)> Init;
  std::function<void(platform::Window&, int, platform::Notification)> React;
  bool EndOnOkAndCancel = true;
};

// Writes down the page events of every page into one shared log, as "<page>:<event>". A page
// told to refuse being left asks first when it has a Ui (as the options sheet's Source Code page
// does), then puts the focus on its push button.
class PageLog : public platform::PropertyPageBehaviour {
 public:
  PageLog(std::string name, std::vector<std::string>& events, platform::Ui* ui = nullptr)
      : name_(std::move(name)), events_(events), ui_(ui) {}

  void OnInit(platform::Window& /*page*/) override { events_.push_back(name_ + ":init"); }
  void OnCommand(platform::Window& /*page*/, int control, platform::Notification) override {
    events_.push_back(name_ + ":command " + std::to_string(control));
  }
  void OnSetActive(platform::Window& /*page*/) override { events_.push_back(name_ + ":active"); }
  bool OnKillActive(platform::Window& page) override {
    events_.push_back(name_ + ":leave");
    if (!Refuse) {
      return true;
    }
    if (ui_ != nullptr) {
      ui_->ShowMessage(&page, "Stay here?", "Question", platform::MessageButtons::Ok,
                       platform::MessageIcon::None);
    }
    page.Focus(kPush);
    return false;
  }
  void OnOk(platform::Window& /*page*/) override { events_.push_back(name_ + ":ok"); }

  bool Refuse = false;

 private:
  std::string name_;
  std::vector<std::string>& events_;
  platform::Ui* ui_;
};

// What edits refuse, the same in both backends. The user selects the field's text and types over
// it; Then is the text afterwards and Changes the number of notification pairs sent.
struct EditRefusal {
  const char* What;
  int Control;
  std::size_t Limit;  // 0: leave the template's
  const char* Typed;
  const char* Then;
  int Changes;
};

inline constexpr EditRefusal kEditRefusals[] = {
    {"keystrokes past the limit", kName, 3, "abcde", "abc", 3},
    {"letters in a digits-only field", kNumber, 0, "1a2-3", "123", 3},
    {"a full digits-only field", kNumber, 3, "3004", "300", 3},
    {"a read-only field", kShown, 0, "abc", "fixed", 0},
    {"a disabled field", kLocked, 0, "abc", "", 0},
};

}  // namespace quillet::testing::sample
