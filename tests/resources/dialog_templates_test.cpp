#include "resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;

struct ExpectedDialog {
  int Id;
  std::string_view Caption;
  int Width;
  int Height;
  std::set<int> ControlIds;  // every control the behaviours address
};

const std::vector<ExpectedDialog>& ExpectedDialogs() {
  static const std::vector<ExpectedDialog> dialogs = {
      {101, "Quillet 2.0", 370, 238, {1,    2,    1000, 1001, 1002, 1003, 1004, 1005, 1006,
                                      1007, 1008, 1010, 1011, 1012, 1013, 1014, 1015, 1019,
                                      1020, 1021, 1022, 1023, 1024, 1055, 1084, 1085, 1086}},
      {102, "Ego Position Control", 233, 71, {1, 2, 1025, 1026, 1027, 1028}},
      {103,
       "Edge Code Advanced Controls",
       270,
       230,
       {1, 2, 1029, 1030, 1031, 1032, 1033, 1034, 1035, 1036}},
      {104, "Define Name Editor", 296, 254, {1, 2, 1038, 1039, 1042}},
      {105, "Edit Define Name", 186, 105, {1, 2, 1044, 1045}},
      {107, "Entry and Looking Controls", 205, 126, {1, 2, 1046, 1047, 1048}},
      {109, "Unescaped quotes detected", 187, 124, {1, 2, 1056, 1057, 1058, 1059, 1060}},
      {110, "First Room Controls", 195, 102, {1, 2, 1061, 1062, 1063, 1064}},
      {111, "Comments", 292, 220, {1049, 1050, 1051, 1079, 1080, 1081, 1082, 1083}},
      {112, "Source Code", 292, 220, {1037, 1052, 1053, 1054, 1066, 1067, 1069, 1070}},
      {113, "Compiled Code", 292, 220, {1071, 1087}},
      {114, "Quotes", 292, 220, {1073, 1074, 1075, 1076, 1077, 1078}},
      {115, "Escaped Quotes Detected", 187, 124, {1, 2, 1056, 1057, 1058, 1059, 1060}},
      {119, "About the Quillet", 283, 81, {1}},
      {140, "Play Room", 165, 55, {1, 2, 1140}},
  };
  return dialogs;
}

bool IsPropertyPage(const DialogTemplate& dialog) {
  return (dialog.Style & platform::kPropertyPage) != 0;
}

bool TakesFocus(const ControlTemplate& control) {
  switch (control.Kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::EtchedLine:
    case ControlKind::EtchedFrame:
    case ControlKind::Icon:
      return false;
    default:
      return true;
  }
}

const ControlTemplate* FindControl(const DialogTemplate& dialog, int id) {
  for (const ControlTemplate& control : dialog.Controls) {
    if (control.Id == id) {
      return &control;
    }
  }
  return nullptr;
}

// The letter after a single '&', lower-cased, or 0 when the text has none.
char Mnemonic(std::string_view text) {
  const auto at = text.find('&');
  if (at == std::string_view::npos || at + 1 >= text.size()) {
    return 0;
  }
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
}

TEST(DialogTemplates, EveryDialogHasItsNumberCaptionSizeFontAndControls) {
  std::vector<int> expectedIds;
  for (const ExpectedDialog& expected : ExpectedDialogs()) {
    SCOPED_TRACE(expected.Id);
    expectedIds.push_back(expected.Id);
    const DialogTemplate& dialog = DialogTemplateById(expected.Id);
    EXPECT_EQ(dialog.Id, expected.Id);
    EXPECT_EQ(dialog.Caption, expected.Caption);
    EXPECT_EQ(dialog.Width, expected.Width);
    EXPECT_EQ(dialog.Height, expected.Height);
    EXPECT_EQ(dialog.FontName, "MS Sans Serif");
    EXPECT_EQ(dialog.FontPointSize, 8);
    std::set<int> ids;
    for (const ControlTemplate& control : dialog.Controls) {
      if (control.Id != platform::kUnaddressedControl) {
        ids.insert(control.Id);
      }
    }
    EXPECT_EQ(ids, expected.ControlIds);
  }
  const auto all = AllDialogTemplateIds();
  EXPECT_EQ(std::vector<int>(all.begin(), all.end()), expectedIds);
}

TEST(DialogTemplates, UnknownNumberIsRefused) {
  for (int id : {0, 100, 106, 108, 116, 120}) {
    EXPECT_THROW(DialogTemplateById(id), std::out_of_range) << id;
  }
}

TEST(DialogTemplates, WindowStylesFitTheirRoles) {
  EXPECT_EQ(DialogTemplateById(kMainDialog).Style, platform::kMinimizeBox | platform::kSystemMenu);
  for (int id : AllDialogTemplateIds()) {
    const DialogTemplate& dialog = DialogTemplateById(id);
    const bool page = id >= kCommentsPage && id <= kQuotesPage;
    EXPECT_EQ(IsPropertyPage(dialog), page) << id;
    if (!page && id != kMainDialog) {
      EXPECT_EQ(dialog.Style, platform::kModalFrame | platform::kSystemMenu) << id;
    }
  }
}

TEST(DialogTemplates, ControlIdsAreUniqueWithinADialog) {
  for (int id : AllDialogTemplateIds()) {
    std::map<int, int> seen;
    for (const ControlTemplate& control : DialogTemplateById(id).Controls) {
      if (control.Id != platform::kUnaddressedControl) {
        EXPECT_EQ(++seen[control.Id], 1) << "dialog " << id << " control " << control.Id;
      }
    }
  }
}

TEST(DialogTemplates, EveryControlLiesInsideItsDialog) {
  for (int id : AllDialogTemplateIds()) {
    const DialogTemplate& dialog = DialogTemplateById(id);
    for (const ControlTemplate& control : dialog.Controls) {
      SCOPED_TRACE(testing::Message() << "dialog " << id << " control " << control.Id << " \""
                                      << control.Text << "\"");
      EXPECT_GT(control.Width, 0);
      EXPECT_GT(control.Height, 0);
      EXPECT_GE(control.X, 0);
      EXPECT_GE(control.Y, 0);
      EXPECT_LE(control.X + control.Width, dialog.Width);
      EXPECT_LE(control.Y + control.Height, dialog.Height);
    }
  }
}

// A run of radio buttons is one group: its first button starts it, no other button in it does,
// and the control after it starts a new group so that arrow keys stay inside the run.
TEST(DialogTemplates, RadioGroupsStartAndEndWithAGroupMark) {
  int runs = 0;
  for (int id : AllDialogTemplateIds()) {
    const auto controls = DialogTemplateById(id).Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].Kind != ControlKind::RadioButton) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << "dialog " << id << " control " << controls[i].Id);
      const bool first = i == 0 || controls[i - 1].Kind != ControlKind::RadioButton;
      const bool grouped = (controls[i].Style & platform::kGroup) != 0;
      EXPECT_EQ(grouped, first);
      runs += first ? 1 : 0;
      const bool last =
          i + 1 == controls.size() || controls[i + 1].Kind != ControlKind::RadioButton;
      if (last && i + 1 < controls.size()) {
        EXPECT_NE(controls[i + 1].Style & platform::kGroup, 0u);
      }
    }
  }
  EXPECT_EQ(runs, 4);  // one in each quote question, two on the Quotes page
}

TEST(DialogTemplates, EachModalDialogHasOneDefaultButtonNumberedOne) {
  for (int id : AllDialogTemplateIds()) {
    const DialogTemplate& dialog = DialogTemplateById(id);
    std::vector<int> defaults;
    for (const ControlTemplate& control : dialog.Controls) {
      if (control.Kind == ControlKind::DefaultButton) {
        defaults.push_back(control.Id);
      }
    }
    // A property page leaves OK to its sheet.
    EXPECT_EQ(defaults, IsPropertyPage(dialog) ? std::vector<int>{} : std::vector<int>{kIdOk})
        << id;
  }
}

// Two controls with one mnemonic would leave one of them unreachable by keyboard, and a label's
// mnemonic moves the focus to the next control in tab order, so that must be one it labels.
TEST(DialogTemplates, MnemonicsAreDistinctAndLabelsLeadToAField) {
  for (int id : AllDialogTemplateIds()) {
    const auto controls = DialogTemplateById(id).Controls;
    std::map<char, std::string_view> owners;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const char letter = Mnemonic(controls[i].Text);
      if (letter == 0) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << "dialog " << id << " \"" << controls[i].Text << "\"");
      const auto [owner, added] = owners.emplace(letter, controls[i].Text);
      EXPECT_TRUE(added) << "shares its mnemonic with \"" << owner->second << "\"";
      if (controls[i].Kind != ControlKind::Label) {
        continue;
      }
      std::size_t next = i + 1;
      while (next < controls.size() && !TakesFocus(controls[next])) {
        ++next;
      }
      ASSERT_LT(next, controls.size());
      const ControlKind target = controls[next].Kind;
      EXPECT_TRUE(target == ControlKind::Edit || target == ControlKind::ListBox ||
                  target == ControlKind::DropDownList)
          << "leads to control " << controls[next].Id;
    }
  }
}

struct ExpectedText {
  int Dialog;
  int Control;
  std::string_view Text;
};

TEST(DialogTemplates, SampleTextsMatchExactly) {
  const ExpectedText samples[] = {
      {101, 1004, "&Use room_no for pic"},
      {101, 1014, "Dra&w ego initially"},
      {101, 1019, "Entr&y and looking..."},
      {101, 1020, "First roo&m controls..."},
      {101, 1024, "Dele&te All"},
      {101, 1, "&Generate"},
      {101, 2, "E&xit"},
      {101, 1086, "Brow&se..."},
      {102, 1028, "I&gnore ego's previous room"},
      {103, 1030, "In&clude empty code for right edge"},
      {103, 1032, "Include em&pty code for horizon edge"},
      {104, 1042, "&Edit..."},
      {109, 1057, "I&nclude the quotes when the message is printed"},
      {109, 1060, "&Don't ask again"},
      {115, 1058, "&Leave the backslashes as they are"},
      {110, 1063, "Turn on the &status bar"},
      {110, 1064, "&Accept player input"},
      {111, 1082, "&TODO comments"},
      {112, 1037, "Edit define n&ames..."},
      {112, 1069, "Write to &file"},
      {113, 1071, "Allow em&pty code blocks in compiled logics"},
      {114, 1073, "Always put a &backslash in front of the quote for me"},
      {114, 1078, "Promp&t me each time it happens"},
  };
  for (const ExpectedText& sample : samples) {
    const ControlTemplate* control = FindControl(DialogTemplateById(sample.Dialog), sample.Control);
    ASSERT_NE(control, nullptr) << sample.Dialog << "/" << sample.Control;
    EXPECT_EQ(control->Text, sample.Text) << sample.Dialog << "/" << sample.Control;
  }
}

// Labels the code never addresses are found by their text; their mnemonics matter as much.
TEST(DialogTemplates, SampleLabelsMatchExactly) {
  const std::pair<int, std::string_view> labels[] = {
      {101, "Logi&c title:"},
      {101, "Ego Pos&itioning"},
      {101, "Hori&zon edge"},
      {101, "Game Path:"},
      {102, "Position ego at &y:"},
      {103, "When ego touches &horizon edge, print:"},
      {104, "Defined &names:"},
      {105, "&New name:"},
      {107, "&WORDS.TOK group number for \"look\":"},
      {110, "&x position:"},
      {111, "Hea&der comment:"},
      {112, "&Number per level of indention:"},
      {119, "Build date: August 31, 2002"},
  };
  for (const auto& [dialog, text] : labels) {
    bool found = false;
    for (const ControlTemplate& control : DialogTemplateById(dialog).Controls) {
      found = found || (control.Kind == ControlKind::Label && control.Text == text);
    }
    EXPECT_TRUE(found) << dialog << " \"" << text << "\"";
  }
}

// What the user can type: digits only, read-only, and fields that scroll to take long texts.
TEST(DialogTemplates, EditStylesMatchWhatTheFieldsHold) {
  std::set<int> digitsOnly;
  std::set<int> readOnly;
  std::set<int> scrolling;
  for (int id : AllDialogTemplateIds()) {
    for (const ControlTemplate& control : DialogTemplateById(id).Controls) {
      if (control.Kind != ControlKind::Edit) {
        continue;
      }
      if (control.Style & platform::kDigitsOnly) {
        digitsOnly.insert(control.Id);
      }
      if (control.Style & platform::kReadOnly) {
        readOnly.insert(control.Id);
      }
      if (control.Style & platform::kAutoHScroll) {
        scrolling.insert(control.Id);
      }
    }
  }
  EXPECT_EQ(digitsOnly, (std::set<int>{1001, 1003, 1005, 1007, 1008, 1011, 1012, 1025, 1026, 1027,
                                       1048, 1053, 1061, 1062, 1140}));
  EXPECT_EQ(readOnly, (std::set<int>{1051, 1085}));
  EXPECT_EQ(scrolling, (std::set<int>{1033, 1034, 1035, 1036, 1044, 1046, 1047, 1084, 1085}));
}

TEST(DialogTemplates, ListsNotifyAndKeepTheirOrder) {
  for (int id : AllDialogTemplateIds()) {
    for (const ControlTemplate& control : DialogTemplateById(id).Controls) {
      if (control.Kind == ControlKind::ListBox) {
        EXPECT_NE(control.Style & platform::kNotify, 0u) << control.Id;
      }
      if (control.Kind == ControlKind::ListBox || control.Kind == ControlKind::DropDownList) {
        EXPECT_EQ(control.Style & platform::kSorted, 0u) << control.Id;
      }
    }
  }
}

TEST(DialogTemplates, SpecialControlsCarryTheirStyles) {
  const ControlTemplate* sample = FindControl(DialogTemplateById(kCommentsPage), kIdCommentSample);
  ASSERT_NE(sample, nullptr);
  const auto sampleStyle = platform::kMultiline | platform::kReadOnly | platform::kVScroll |
                           platform::kFixedPitch | platform::kSunken;
  EXPECT_EQ(sample->Style & sampleStyle, sampleStyle);

  for (int id : {kUnescapedQuotesDialog, kEscapedQuotesDialog}) {
    const ControlTemplate* name = FindControl(DialogTemplateById(id), kIdQuoteFieldName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Kind, ControlKind::Label);
    EXPECT_NE(name->Style & platform::kCentre, 0u);
  }

  const ControlTemplate* edit =
      FindControl(DialogTemplateById(kDefineNameEditorDialog), kIdEditSelectedDefineName);
  ASSERT_NE(edit, nullptr);
  EXPECT_NE(edit->Style & platform::kDisabled, 0u);

  const ControlTemplate* oldName =
      FindControl(DialogTemplateById(kEditDefineNameDialog), kIdOldDefineName);
  ASSERT_NE(oldName, nullptr);
  EXPECT_EQ(oldName->Kind, ControlKind::Label);
  EXPECT_NE(oldName->Style & platform::kSunken, 0u);
}

TEST(DialogTemplates, AboutBoxShowsTheProgramIcon) {
  int icons = 0;
  for (const ControlTemplate& control : DialogTemplateById(kAboutDialog).Controls) {
    if (control.Kind == ControlKind::Icon) {
      ++icons;
      EXPECT_EQ(control.Text, "120");
    }
  }
  EXPECT_EQ(icons, 1);
}

// Every control the user can reach, and every value a dialog shows, says what it is for; help
// never names a control its dialog lacks.
TEST(DialogTemplates, EveryControlWithANumberHasHelp) {
  for (const int id : AllDialogTemplateIds()) {
    const DialogTemplate& dialog = DialogTemplateById(id);
    SCOPED_TRACE(dialog.Caption);
    for (const ControlTemplate& control : dialog.Controls) {
      // A label with its own text says it all; one that shows a value (empty here) needs help.
      const bool textLabel = control.Kind == ControlKind::Label && !control.Text.empty();
      if (control.Id == platform::kUnaddressedControl || textLabel) {
        continue;
      }
      const auto help =
          std::find_if(dialog.Help.begin(), dialog.Help.end(),
                       [&](const platform::ControlHelp& h) { return h.Id == control.Id; });
      ASSERT_NE(help, dialog.Help.end()) << "control " << control.Id << " has no help";
      EXPECT_GE(help->Text.size(), 10u) << control.Id;
      EXPECT_EQ(help->Text.find('&'), std::string_view::npos) << "help is no label";
    }
    for (const platform::ControlHelp& help : dialog.Help) {
      EXPECT_NE(FindControl(dialog, help.Id), nullptr) << "help for a missing control " << help.Id;
    }
  }
}

// The About box holds its four lines in their frame and nothing more: help lives in the system
// menu's "Read Me", where it can point to a file that exists on this system.
TEST(DialogTemplates, AboutBoxHoldsItsFourLinesInItsFrame) {
  struct Line {
    std::string_view Text;
    int Y;
  };
  std::vector<Line> lines;
  const ControlTemplate* frame = nullptr;
  for (const ControlTemplate& control : DialogTemplateById(kAboutDialog).Controls) {
    if (control.Kind == ControlKind::Label) {
      EXPECT_EQ(control.X, 41) << control.Text;
      lines.push_back({control.Text, control.Y});
    } else if (control.Kind == ControlKind::EtchedFrame) {
      frame = &control;
    }
  }
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Text, "Quillet");
  EXPECT_EQ(lines[1].Text, "Version 2.0");
  EXPECT_EQ(lines[2].Text, "Build date: August 31, 2002");
  EXPECT_FALSE(lines[3].Text.empty());  // the credit line
  EXPECT_EQ((std::vector<int>{lines[0].Y, lines[1].Y, lines[2].Y, lines[3].Y}),
            (std::vector<int>{15, 29, 42, 55}));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ((std::vector<int>{frame->X, frame->Y, frame->Width, frame->Height}),
            (std::vector<int>{7, 7, 214, 63}));
}

}  // namespace
}  // namespace quillet::resources
