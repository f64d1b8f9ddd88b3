// The define name editor and its rename dialog, opened over a window as the Source Code page
// opens them.
#include "definenames/define_name_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definenames/define_name_editor_rename.h"
#include "idle_window.h"
#include "model/define_name_table.h"
#include "model/working_copy.h"
#include "resources/dialog_templates.h"
#include "same_names.h"
#include "scripted_ui.h"

namespace quillet::definenames_test {
namespace {

using namespace resources;
using testing::IdleWindow;
using testing::ScriptedDialog;
using testing::ScriptedUi;

// Runs the editor over a scripted user interface. Scripts must be registered before the dialog
// they drive opens, and each opening uses up one script for its dialog, in the order they were
// added.
class DefineNameEditorTest : public ::testing::Test {
 protected:
  DefineNameEditorTest() { owner_.SetFrame({40, 30, 500, 400}); }

  // Showing the editor plays the script to its end before returning, so the result and names_ can
  // be checked right after this call. A script has to close its dialog by OK, Cancel or the close
  // box.
  int RunEditor(ScriptedUi::DialogScript script) {
    ui_.OnDialog(kDefineNameEditorDialog, std::move(script));
    return ShowDefineNameEditor(ui_, owner_, names_);
  }

  // The user renames the selected line (or the line double-clicked) to this name.
  void RenameTo(std::string name) {
    // The name is captured by value because the script runs later, when this function has long
    // returned.
    ui_.OnDialog(kEditDefineNameDialog, [name](ScriptedDialog& rename) {
      rename.Type(kIdNewDefineName, name);
      rename.PressEnter();
    });
  }

  // The order of these members matters: owner_ is opened through ui_ with idle_ as its handler, so
  // both must be constructed before it.
  ScriptedUi ui_;
  IdleWindow idle_;
  ScriptedDialog& owner_ = ui_.Open(DialogTemplateById(kMainDialog), idle_);
  DefineNameTable names_;
};

TEST_F(DefineNameEditorTest, OpensCentredOnTheVariablesWithEditDisabled) {
  const int result = RunEditor([](ScriptedDialog& editor) {
    const platform::Rect frame = editor.Frame();
    // The owner's middle is 40 + 500 / 2 across and 30 + 400 / 2 down; the editor starts half its
    // own size before that point.
    EXPECT_EQ(frame.X, 40 + 250 - frame.Width / 2);
    EXPECT_EQ(frame.Y, 30 + 200 - frame.Height / 2);
    EXPECT_EQ(editor.ListItems(kIdDefineNameType),
              (std::vector<std::string>{"Vars", "Flags", "Strings", "Constants", "Objects"}));
    EXPECT_EQ(editor.ListSelection(kIdDefineNameType), 0);
    const std::vector<std::string> vars = editor.ListItems(kIdDefineNameList);
    ASSERT_EQ(vars.size(), 27U);
    EXPECT_EQ(vars[0], "room_no");
    EXPECT_EQ(vars[26], "video_mode");
    EXPECT_FALSE(editor.IsEnabled(kIdEditSelectedDefineName));
    editor.PressEscape();
  });
  EXPECT_EQ(result, kDialogCancel);
}

TEST_F(DefineNameEditorTest, EachTypeShowsItsEntriesAndEditWaitsForASelection) {
  RunEditor([](ScriptedDialog& editor) {
    const struct {
      const char* Type;
      std::vector<std::string> FirstAndLast;
      std::size_t Lines;
    } kCases[] = {
        {"Flags", {"ego_on_water", "windows_remain"}, 16},
        {"Strings", {"prompt_char", "prompt_char"}, 1},
        {"Constants", {"no_edge", "VGA"}, 19},
        {"Objects", {"ego", "ego"}, 1},
    };
    for (const auto& c : kCases) {
      SCOPED_TRACE(c.Type);
      // Selecting a line first turns Edit on, so finding it off after the type change shows that
      // the change itself cleared the selection. Without this step the check would pass on a
      // button that was never enabled.
      editor.Choose(kIdDefineNameList, 0);
      EXPECT_TRUE(editor.IsEnabled(kIdEditSelectedDefineName));
      editor.Choose(kIdDefineNameType, c.Type);
      EXPECT_FALSE(editor.IsEnabled(kIdEditSelectedDefineName));
      const std::vector<std::string> lines = editor.ListItems(kIdDefineNameList);
      ASSERT_EQ(lines.size(), c.Lines);
      EXPECT_EQ(lines.front(), c.FirstAndLast[0]);
      EXPECT_EQ(lines.back(), c.FirstAndLast[1]);
      EXPECT_EQ(editor.ListSelection(kIdDefineNameList), -1);
    }
    editor.PressEscape();
  });
}

TEST_F(DefineNameEditorTest, ARenameSurvivesSwitchingTypesAndOkWritesTheTable) {
  // A path is set so that the end of the test can tell whether OK leaves it alone while storing
  // the names.
  names_.SetListFilePath("deflist");
  RenameTo("points");
  RenameTo("points");  // two entries may share a name
  const int result = RunEditor([](ScriptedDialog& editor) {
    editor.Choose(kIdDefineNameList, 3);
    editor.Click(kIdEditSelectedDefineName);
    EXPECT_EQ(editor.ListText(kIdDefineNameList, 3), "points");
    EXPECT_EQ(editor.ListSelection(kIdDefineNameList), 3);  // the renamed line stays selected
    // Going to another type and back refills the list, so the new name must have been kept outside
    // the list box.
    editor.Choose(kIdDefineNameType, "Flags");
    editor.Choose(kIdDefineNameType, "Vars");
    EXPECT_EQ(editor.ListText(kIdDefineNameList, 3), "points");
    EXPECT_EQ(editor.ListCount(kIdDefineNameList), 27);

    editor.Choose(kIdDefineNameType, "Constants");
    // A double click opens the rename dialog without the Edit button and uses the second script,
    // so this entry gets the same name as variable 3.
    editor.DoubleClick(kIdDefineNameList, 12);
    editor.PressEnter();  // OK stores the type shown, without another type change
  });
  EXPECT_EQ(result, kDialogOk);
  EXPECT_EQ(names_.VariableName(3), "points");
  EXPECT_EQ(names_.ConstantName(12), "points");
  // The neighbour of the renamed entry shows that the name went to the right line.
  EXPECT_EQ(names_.VariableName(2), "ego_edge_code");
  EXPECT_EQ(names_.ListFilePath(), "deflist");
}

TEST_F(DefineNameEditorTest, CancelDropsEveryRenameAndTheNextOpeningShowsTheOldNames) {
  RenameTo("points");
  RenameTo("here");
  const int result = RunEditor([](ScriptedDialog& editor) {
    editor.DoubleClick(kIdDefineNameList, 3);
    // The first rename is already behind a type change and the second is still on show when the
    // box is closed, so Cancel has to drop both kinds.
    editor.Choose(kIdDefineNameType, "Flags");
    editor.DoubleClick(kIdDefineNameList, 0);
    editor.CloseBox();
  });
  EXPECT_EQ(result, kDialogCancel);
  EXPECT_TRUE(testing::SameNames(names_, DefineNameTable{}));

  // A fresh editor must read names_ again: variable 3 shows its default, not the "points" typed
  // before.
  RunEditor([](ScriptedDialog& editor) {
    EXPECT_EQ(editor.ListText(kIdDefineNameList, 3), "score");
    editor.PressEscape();
  });
}

TEST_F(DefineNameEditorTest, TheRenameDialogShowsTheOldNameOverTheEditor) {
  ScriptedDialog* editorWindow = nullptr;
  // The pointer is captured by reference, as it is still null here. The editor's script fills it
  // in before the double click that opens this dialog.
  ui_.OnDialog(kEditDefineNameDialog, [&](ScriptedDialog& rename) {
    EXPECT_EQ(rename.Owner(), editorWindow);
    const platform::Rect editor = editorWindow->Frame();
    const platform::Rect frame = rename.Frame();
    EXPECT_EQ(frame.X, editor.X + editor.Width / 2 - frame.Width / 2);
    EXPECT_EQ(frame.Y, editor.Y + editor.Height / 2 - frame.Height / 2);
    EXPECT_EQ(rename.Text(kIdOldDefineName), "input_recieved");
    EXPECT_EQ(rename.Text(kIdNewDefineName), "input_recieved");
    // The limit equals the length at which the table cuts names, so nothing typed here is
    // shortened later.
    EXPECT_EQ(rename.TextLimit(kIdNewDefineName), 100U);
    rename.Type(kIdNewDefineName, "input_received");
    rename.PressEscape();
  });
  RunEditor([&](ScriptedDialog& editor) {
    editorWindow = &editor;
    editor.Choose(kIdDefineNameType, "Flags");
    editor.DoubleClick(kIdDefineNameList, 2);
    EXPECT_EQ(editor.ListText(kIdDefineNameList, 2), "input_recieved");  // cancelled
    // The editor is closed with OK on purpose: only the rename was cancelled, and the old name
    // must still be what gets stored.
    editor.PressEnter();
  });
  EXPECT_EQ(names_.FlagName(2), "input_recieved");
}

TEST_F(DefineNameEditorTest, ANameBreakingTheRuleIsRefusedAndTheDialogStaysOpen) {
  // One opening of the dialog goes through all three refusals and then the good name, which works
  // only if a refusal leaves it open.
  ui_.OnDialog(kEditDefineNameDialog, [&](ScriptedDialog& rename) {
    for (const char* refused : {"", "my var", "a-b"}) {
      SCOPED_TRACE(refused);
      // The message box comes up while Enter is being handled, so it has to be announced
      // beforehand.
      ui_.ExpectMessage(kDefineNameRuleMessage);
      rename.Type(kIdNewDefineName, refused);
      rename.PressEnter();
      EXPECT_FALSE(rename.Ended());
      // The focus returns to the input field so the user can correct the name at once.
      EXPECT_EQ(rename.Focused(), kIdNewDefineName);
      const testing::ScriptedMessage& box = ui_.Messages().back();
      EXPECT_EQ(box.Caption, "Define name error");
      EXPECT_EQ(box.OwnerId, kEditDefineNameDialog);
      EXPECT_EQ(box.Buttons, platform::MessageButtons::Ok);
      EXPECT_EQ(box.Icon, platform::MessageIcon::Warning);
    }
    rename.Type(kIdNewDefineName, "my.var_9");
    rename.PressEnter();
  });
  RunEditor([](ScriptedDialog& editor) {
    editor.DoubleClick(kIdDefineNameList, 0);
    editor.PressEnter();
  });
  EXPECT_EQ(names_.VariableName(0), "my.var_9");
}

// Names the rule allows but a compiler would take for something else are kept as typed, and the
// editor shows no box beyond its own two: such warnings are Check Room's and quillet-gen's.
TEST_F(DefineNameEditorTest, ANameACompilerWouldMistakeIsKeptWithoutABox) {
  // Variable 6 is renamed before the editor opens, so that POINTS has a twin differing only in
  // letter case.
  names_.SetVariableName(6, "points");
  // The three scripts are used in this order by the double clicks below, giving 42 to entry 3, Ego
  // to 4 and POINTS to 5.
  for (const char* name : {"42", "Ego", "POINTS"}) {
    RenameTo(name);
  }
  RunEditor([](ScriptedDialog& editor) {
    editor.DoubleClick(kIdDefineNameList, 3);  // 42
    editor.DoubleClick(kIdDefineNameList, 4);  // Ego, against Objects 0 "ego"
    editor.DoubleClick(kIdDefineNameList, 5);  // POINTS, against Vars 6 "points"
    editor.PressEnter();
  });
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(names_.VariableName(3), "42");
  EXPECT_EQ(names_.VariableName(4), "Ego");
  EXPECT_EQ(names_.VariableName(5), "POINTS");
}

}  // namespace
}  // namespace quillet::definenames_test
