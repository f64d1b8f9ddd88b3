// Generate reading the main window: each range check with its message and focus, what the
// description holds after a refusal, the logic title's escaped quotes, and what is wanted.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "model/range_messages.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;

// These tests fill in the main window through a scripted dialog, trigger Generate, and then
// compare the message shown, the focus and the values left in state_. The usual path opens the
// window, types into fields, queues the expected message, generates, and checks the result. A
// window from OpenFirstRun has already shown one message, so a count of 1 there means that
// Generate itself said nothing, while OpenReady starts at 0. Options switched off for one Generate
// stay off in state_, so later plain clicks in the same test still only check.
class GenerateChecksTest : public MainWindowTest {
 protected:
  // A window whose game folder exists, so that a Generate that got past the checks would write.
  ScriptedDialog& OpenReady() {
    // Kept in the fixture so that a test can look into the folder afterwards. The tests append
    // "src" to it directly, so the path must end with its separator.
    gameFolder_ = MakeGameFolder();
    return OpenWithGamePath(gameFolder_);
  }
  // Generate with both outputs off: it reads and checks everything and then does nothing.
  void GenerateCheckingOnly(ScriptedDialog& window) {
    // Both switches stay at 0 after the call. A test that calls this once can click Generate
    // itself later and still write nothing.
    state_.Options.GenerateSource = 0;
    state_.Options.GenerateCompiledCode = 0;
    window.Click(kIdGenerate);
  }
  void ExpectRefused(std::string_view message, int focus) {
    // An ASSERT leaves only this helper, not the calling test. It is here because the lines below
    // read the last message, which must exist.
    ASSERT_FALSE(ui_.Messages().empty());
    EXPECT_EQ(LastMessage().Text, message);
    EXPECT_EQ(LastMessage().Caption, "Error");
    EXPECT_EQ(LastMessage().OwnerId, kMainDialog);
    EXPECT_EQ(LastMessage().Buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(LastMessage().Icon, platform::MessageIcon::None);
    EXPECT_EQ(ui_.Opened(kMainDialog).Focused(), focus);
    // Focus alone would not be enough: the correction has to overwrite the bad value instead of
    // being added to it.
    EXPECT_TRUE(ui_.Opened(kMainDialog).TextSelected(focus))
        << "the wrong value is selected, so typing replaces it";
  }

  std::string gameFolder_;
};

TEST_F(GenerateChecksTest, LogicNumber300IsRefusedAndKeptAndNothingIsWritten) {
  ScriptedDialog& window = OpenReady();
  window.Type(kIdLogicNumber, "300");
  // Queued before the key press, because the message comes up while PressEnter is still running.
  ui_.ExpectMessage(kLogicNumberRangeMessage);

  window.PressEnter();  // Enter is Generate

  ExpectRefused(kLogicNumberRangeMessage, kIdLogicNumber);
  // The value is stored before it is checked, so a refused 300 stays in the description rather
  // than being rolled back.
  EXPECT_EQ(state_.Room.Logic.LogicNumber, 300);
  EXPECT_TRUE(NothingIn(gameFolder_ + "src"));
  EXPECT_EQ(std::filesystem::directory_iterator(gameFolder_)->path().filename(), "src");
  EXPECT_FALSE(window.Ended());

  // The full field takes the correction: it replaces the selected wrong value.
  EXPECT_TRUE(window.Append(kIdLogicNumber, "25"));
  EXPECT_EQ(window.Text(kIdLogicNumber), "25");
}

TEST_F(GenerateChecksTest, WithRoomNoForPicThePicNumberFieldIsNotRead) {
  ScriptedDialog& window = OpenFirstRun();
  // The box starts on, which keeps the picture field disabled. This click turns it off so that the
  // 7 can be typed and read.
  window.Click(kIdUseRoomNoForPic);
  window.Type(kIdPicNumber, "7");
  GenerateCheckingOnly(window);
  // This first pass stores 7, so the same 7 at the end shows that the second pass left the number
  // alone.
  EXPECT_EQ(state_.Room.Logic.PicNumber, 7);

  window.Click(kIdUseRoomNoForPic);
  // SetText puts the text in directly, as the field is disabled again and a user could not type
  // there.
  window.SetText(kIdPicNumber, "999");  // whatever the field shows, it is not read
  window.Click(kIdGenerate);

  EXPECT_EQ(ui_.Messages().size(), 1u);  // no picture error
  EXPECT_EQ(state_.Room.Logic.UseRoomNoForPic, 1);
  EXPECT_EQ(state_.Room.Logic.PicNumber, 7);
}

TEST_F(GenerateChecksTest, PicNumberOutOfRangeIsRefusedWhenItIsRead) {
  ScriptedDialog& window = OpenFirstRun();
  window.Click(kIdUseRoomNoForPic);
  window.Type(kIdPicNumber, "256");
  ui_.ExpectMessage(kPicNumberRangeMessage);
  GenerateCheckingOnly(window);
  ExpectRefused(kPicNumberRangeMessage, kIdPicNumber);
  // As with the logic number, the refused value is already in the description: 256 is one past the
  // highest allowed number.
  EXPECT_EQ(state_.Room.Logic.PicNumber, 256);
}

TEST_F(GenerateChecksTest, Horizon166PassesAnd167Fails) {
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdHorizon, "166");
  GenerateCheckingOnly(window);
  // The one message is the first-run notice, so 166, the highest horizon allowed, raised none.
  EXPECT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(state_.Room.Logic.HorizonY, 166);

  // Type replaces what the field held, so the window now shows 167 and not 166167.
  window.Type(kIdHorizon, "167");
  ui_.ExpectMessage(kHorizonRangeMessage);
  window.Click(kIdGenerate);
  ExpectRefused(kHorizonRangeMessage, kIdHorizon);
  EXPECT_EQ(state_.Room.Logic.HorizonY, 167);
}

TEST_F(GenerateChecksTest, AFailedCheckKeepsWhatWasReadBeforeItAndNothingAfter) {
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdLogicTitle, "Old title");
  window.Type(kIdLeftEdgeRoom, "3");
  // A first pass that succeeds gives the description known older values. Without it, the later
  // checks could not tell "not read" from "never set".
  GenerateCheckingOnly(window);

  window.Type(kIdLogicNumber, "9");
  window.Click(kIdUseRoomNoForPic);
  window.Type(kIdPicNumber, "8");
  // 200 is past the limit of 166, so reading stops here. The number, the picture choice and the
  // picture number come before it; the ego box, the title and the edge rooms come after.
  window.Type(kIdHorizon, "200");
  window.Click(kIdDrawEgoInitially);
  window.Type(kIdLogicTitle, "New title");
  window.Type(kIdLeftEdgeRoom, "5");
  ui_.ExpectMessage(kHorizonRangeMessage);
  window.Click(kIdGenerate);

  const LogicDescription& logic = state_.Room.Logic;
  EXPECT_EQ(logic.LogicNumber, 9);
  EXPECT_EQ(logic.UseRoomNoForPic, 0);
  EXPECT_EQ(logic.PicNumber, 8);
  EXPECT_EQ(logic.HorizonY, 200);
  EXPECT_EQ(logic.DrawEgoInitially, 1);  // read after the horizon: still the last read's
  EXPECT_EQ(logic.LogicTitle, "Old title");
  // The window shows 5 by now, but the edges are read after the horizon check, so the 3 from the
  // first pass remains.
  EXPECT_EQ(state_.Room.Edges.GotoRoom[kLeftEdge], 3);
}

TEST_F(GenerateChecksTest, EmptyNumberFieldsReadAsZeroAndEmptyGotoRoomsAsNone) {
  ScriptedDialog& window = OpenFirstRun();
  window.Clear(kIdLogicNumber);
  window.Clear(kIdHorizon);
  // 0 and 255 are the two ends of the range. 0 is a real room and must not be confused with an
  // empty field, which gives kNone.
  window.Type(kIdBottomEdgeRoom, "0");
  window.Type(kIdHorizonEdgeRoom, "255");
  GenerateCheckingOnly(window);

  EXPECT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(state_.Room.Logic.LogicNumber, 0);
  EXPECT_EQ(state_.Room.Logic.HorizonY, 0);
  // The order is left, right, bottom, horizon: two untouched fields, then the two that were typed.
  EXPECT_EQ(state_.Room.Edges.GotoRoom, (EdgeArray<std::int32_t>{kNone, kNone, 0, 255}));
}

TEST_F(GenerateChecksTest, EachEdgeOutOfRangeHasItsOwnMessageAndFocus) {
  struct Case {
    int Field;
    std::string_view Message;
  };
  // The texts are spelled out here instead of taken from the shared constants, so a change of
  // wording there makes this test fail.
  const Case cases[] = {
      {kIdLeftEdgeRoom, "The left edge goto room must be between 0 and 255."},
      {kIdRightEdgeRoom, "The right edge goto room must be between 0 and 255."},
      {kIdBottomEdgeRoom, "The bottom edge goto room must be between 0 and 255."},
      {kIdHorizonEdgeRoom, "The horizon edge goto room must be between 0 and 255."},
  };
  ScriptedDialog& window = OpenFirstRun();
  for (const Case& c : cases) {
    window.Type(c.Field, "256");
    ui_.ExpectMessage(c.Message);
    GenerateCheckingOnly(window);
    ExpectRefused(c.Message, c.Field);
    // Only the first failing edge is reported, so a 256 left in the left field would hide the
    // messages of the edges after it.
    window.Clear(c.Field);
  }
}

TEST_F(GenerateChecksTest, OnlyTheFirstFailingEdgeIsReported) {
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdLeftEdgeRoom, "300");
  window.Type(kIdBottomEdgeRoom, "256");
  ui_.ExpectMessage(kGotoRoomRangeMessages[kLeftEdge]);

  GenerateCheckingOnly(window);

  // The first-run notice and a single refusal, although both 300 and 256 are out of range.
  EXPECT_EQ(ui_.Messages().size(), 2u);
  ExpectRefused(kGotoRoomRangeMessages[kLeftEdge], kIdLeftEdgeRoom);
  // All four were read before the check.
  EXPECT_EQ(state_.Room.Edges.GotoRoom, (EdgeArray<std::int32_t>{300, kNone, 256, kNone}));
}

TEST_F(GenerateChecksTest, AnEscapedQuoteInTheTitleLosesItsBackslashUnderPolicyZero) {
  ScriptedDialog& window = OpenFirstRun();
  // Set after the window is open and still obeyed, so the choice is looked up when Generate runs.
  state_.Options.EscapedQuoteReponse = kQuoteFirstAction;
  // In the field this is The \"old\" inn, 15 characters with two backslashes. Dropping them leaves
  // 13.
  window.Type(kIdLogicTitle, "The \\\"old\\\" inn");
  GenerateCheckingOnly(window);

  EXPECT_EQ(ui_.OpenCount(kEscapedQuotesDialog), 0);
  EXPECT_EQ(state_.Room.Logic.LogicTitle, "The \"old\" inn");
  // The corrected title is put back into the window too, so the field and the description agree.
  EXPECT_EQ(window.Text(kIdLogicTitle), "The \"old\" inn");
}

TEST_F(GenerateChecksTest, TheTitleQuestionAsksOverTheMainWindowAndCanStopGenerate) {
  ScriptedDialog& window = OpenReady();
  window.Type(kIdLogicTitle, "The \\\"old\\\" inn");
  // Two handlers are queued and each opening of the dialog uses the next one: the first Generate
  // gets "edit myself", the second gets the second action.
  ui_.OnDialog(kEscapedQuotesDialog, [&](ScriptedDialog& question) {
    EXPECT_EQ(question.Owner(), &window);
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Logic title");
    question.Click(kIdQuoteEditMyself);
    question.PressEnter();
  });
  ui_.OnDialog(kEscapedQuotesDialog, [](ScriptedDialog& question) {
    question.Click(kIdQuoteSecondAction);
    question.PressEnter();
  });

  // The outputs are still on here and the game folder exists, so the empty src folder really shows
  // that the answer stopped Generate.
  window.Click(kIdGenerate);  // "Let me edit": back to the title, nothing generated
  EXPECT_EQ(window.Focused(), kIdLogicTitle);
  EXPECT_TRUE(NothingIn(gameFolder_ + "src"));
  EXPECT_EQ(ui_.Messages().size(), 0u);

  // The title still holds its backslashes, so the question comes up again and meets the second
  // handler.
  GenerateCheckingOnly(window);  // "Leave the backslashes": kept as typed
  EXPECT_EQ(state_.Room.Logic.LogicTitle, "The \\\"old\\\" inn");
  EXPECT_EQ(window.Text(kIdLogicTitle), "The \\\"old\\\" inn");
}

TEST_F(GenerateChecksTest, UnescapedQuotesInTheTitleAreNeverQuestioned) {
  ScriptedDialog& window = OpenFirstRun();
  window.Type(kIdLogicTitle, "The \"old\" inn");
  GenerateCheckingOnly(window);
  // Only a quote with a backslash before it raises the question. The policy is left as it was, the
  // same setting under which the test above does ask.
  EXPECT_EQ(ui_.OpenCount(kEscapedQuotesDialog), 0);
  EXPECT_EQ(state_.Room.Logic.LogicTitle, "The \"old\" inn");
}

TEST_F(GenerateChecksTest, BothOutputsOffPassesEveryCheckAndDoesNothing) {
  ScriptedDialog& window = OpenFirstRun();  // no game path either: nothing is browsed
  GenerateCheckingOnly(window);
  EXPECT_EQ(ui_.Messages().size(), 1u);
  // With no output to write, the missing game path does not matter, and the user is not asked to
  // choose a folder.
  EXPECT_TRUE(ui_.FolderBrowses().empty());
  EXPECT_EQ(clipboard_.PutCount, 0);
  EXPECT_EQ(state_.Room.Logic.HorizonY, 36);  // it did read the window
}

}  // namespace
}  // namespace quillet
