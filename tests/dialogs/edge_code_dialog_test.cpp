#include "dialogs/edge_code_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/quote_questions.h"
#include "model/working_copy.h"
#include "room_dialog_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;

constexpr int kLeftBox = kIdIncludeEmptyCodeLeft;
constexpr int kRightBox = kIdIncludeEmptyCodeRight;
constexpr int kBottomBox = kIdIncludeEmptyCodeBottom;
constexpr int kHorizonBox = kIdIncludeEmptyCodeHorizon;
constexpr int kLeftField = kIdEdgeMessageLeft;
constexpr int kRightField = kIdEdgeMessageRight;
constexpr int kBottomField = kIdEdgeMessageBottom;
constexpr int kHorizonField = kIdEdgeMessageHorizon;

class EdgeCodeDialogTest : public testing::RoomDialogTest {
 protected:
  // A room with a way out to the right, an empty test asked for at the bottom and a message at
  // the horizon; the left edge has nothing.
  EdgeCodeDialogTest() {
    record_.GotoRoom = {kNone, 12, kNone, kNone};
    record_.IncludeEmptyCode = {0, 0, 1, 0};
    record_.EdgeMessage[kHorizonEdge] = "A wall blocks the way.";
    before_ = record_;
  }

  int Run(std::function<void(ScriptedDialog&)> script) {
    ui_.OnDialog(kEdgeCodeAdvancedDialog, std::move(script));
    return EditEdgeControls(ui_, owner_, record_, options_);
  }

  GeneratorOptions options_;
  EdgeControls record_;
  EdgeControls before_;
};

TEST_F(EdgeCodeDialogTest, OpensCentredOverItsOwnerWithEachEdgeAsTheRecordHasIt) {
  Run([](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Caption(), "Edge Code Advanced Controls");
    for (const int field : {kLeftField, kRightField, kBottomField, kHorizonField}) {
      EXPECT_EQ(dialog.TextLimit(field), 255u) << field;
    }
    // Left: nothing yet, so the empty test may be asked for.
    EXPECT_TRUE(dialog.IsEnabled(kLeftBox));
    EXPECT_FALSE(dialog.Checked(kLeftBox));
    EXPECT_TRUE(dialog.IsEnabled(kLeftField));
    // Horizon: its message gives it code anyway.
    EXPECT_EQ(dialog.Text(kHorizonField), "A wall blocks the way.");
    EXPECT_FALSE(dialog.IsEnabled(kHorizonBox));
    EXPECT_FALSE(dialog.Checked(kHorizonBox));
    dialog.PressEscape();
  });
  ExpectCentredOverOwner(ui_.Opened(kEdgeCodeAdvancedDialog),
                         DialogTemplateById(kEdgeCodeAdvancedDialog));
}

TEST_F(EdgeCodeDialogTest, AnEdgeWithAGotoRoomHasItsBoxDisabledAndItsMessageTypable) {
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              EXPECT_FALSE(dialog.IsEnabled(kRightBox));
              EXPECT_FALSE(dialog.Checked(kRightBox));
              EXPECT_TRUE(dialog.Type(kRightField, "x"));
              EXPECT_TRUE(dialog.Clear(kRightField));
              EXPECT_FALSE(dialog.IsEnabled(kRightBox));  // the goto room still gives it code
              EXPECT_TRUE(dialog.Type(kRightField, "Off to the meadow."));
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_.EdgeMessage[kRightEdge], "Off to the meadow.");
  EXPECT_EQ(record_.IncludeEmptyCode[kRightEdge], 0);
  EXPECT_EQ(record_.GotoRoom, before_.GotoRoom);
}

TEST_F(EdgeCodeDialogTest,
       AnEdgeAskedForEmptyCodeOpensWithItsFieldEmptyAndDisabledAndItsBoxTicked) {
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              EXPECT_EQ(dialog.Text(kBottomField), "");
              EXPECT_FALSE(dialog.IsEnabled(kBottomField));
              EXPECT_TRUE(dialog.IsEnabled(kBottomBox));
              EXPECT_TRUE(dialog.Checked(kBottomBox));
              EXPECT_FALSE(dialog.Type(kBottomField, "x"));
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_, before_);
}

TEST_F(EdgeCodeDialogTest, TickingEmptiesAndDisablesTheFieldAndUntickingEnablesItStillEmpty) {
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Type(kLeftField, "a");
              dialog.Clear(kLeftField);
              dialog.Click(kLeftBox);
              EXPECT_FALSE(dialog.IsEnabled(kLeftField));
              EXPECT_EQ(dialog.Text(kLeftField), "");
              dialog.Click(kLeftBox);
              EXPECT_TRUE(dialog.IsEnabled(kLeftField));
              EXPECT_EQ(dialog.Text(kLeftField), "");
              EXPECT_TRUE(dialog.IsEnabled(kLeftBox));
              // Unticking the bottom box gives its field back, empty.
              dialog.Click(kBottomBox);
              EXPECT_TRUE(dialog.IsEnabled(kBottomField));
              EXPECT_EQ(dialog.Text(kBottomField), "");
              dialog.Click(kLeftBox);
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_.IncludeEmptyCode, (EdgeArray<std::int32_t>{1, 0, 0, 0}));
  EXPECT_EQ(record_.EdgeMessage[kLeftEdge], "");
}

TEST_F(EdgeCodeDialogTest, TypingTheFirstCharacterDisablesTheBoxAndErasingItEnablesItAgain) {
  Run([](ScriptedDialog& dialog) {
    dialog.Type(kLeftField, "a");
    EXPECT_FALSE(dialog.IsEnabled(kLeftBox));
    dialog.Clear(kLeftField);
    EXPECT_TRUE(dialog.IsEnabled(kLeftBox));
    // Erasing the horizon's message offers its box; it stays unticked.
    dialog.Clear(kHorizonField);
    EXPECT_TRUE(dialog.IsEnabled(kHorizonBox));
    EXPECT_FALSE(dialog.Checked(kHorizonBox));
    dialog.PressEscape();
  });
  EXPECT_EQ(record_, before_);
}

TEST_F(EdgeCodeDialogTest, EditingTheRightMessageMyselfKeepsTheLeftOneEscapedAndTheDialogOpen) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Left edge code message");
    question.PressEnter();  // 100: escape them
  });
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Caption(), "Unescaped quotes detected");
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Right edge code message");
    question.Click(kIdQuoteEditMyself);
    question.PressEnter();
  });
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Type(kLeftField, "A sign: \"West\".");
              dialog.Type(kRightField, "A sign: \"East\".");
              dialog.Focus(kIdOk);
              dialog.PressEnter();
              EXPECT_FALSE(dialog.Ended());
              EXPECT_EQ(dialog.Focused(), kRightField);
              EXPECT_EQ(dialog.Text(kLeftField), "A sign: \\\"West\\\".");
              EXPECT_EQ(dialog.Text(kRightField), "A sign: \"East\".");
              dialog.PressEscape();
            }),
            kDialogCancel);
  EXPECT_EQ(ui_.OpenCount(kUnescapedQuotesDialog), 2);
}

TEST_F(EdgeCodeDialogTest, CancelAfterAnInterruptedOkLeavesTheRecordExactlyAsItWas) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    question.PressEnter();  // the right one is escaped
  });
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    question.PressEscape();  // the horizon's is left to the user
  });
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Click(kLeftBox);    // a tick, stored before the messages are examined
              dialog.Click(kBottomBox);  // and an untick
              dialog.Type(kRightField, "Say \"east\"");
              dialog.Type(kHorizonField, "Say \"north\"");
              dialog.Focus(kIdOk);
              dialog.PressEnter();
              EXPECT_FALSE(dialog.Ended());
              EXPECT_EQ(dialog.Focused(), kHorizonField);
              EXPECT_EQ(dialog.Text(kRightField), "Say \\\"east\\\"");
              dialog.PressEscape();
            }),
            kDialogCancel);
  EXPECT_EQ(record_, before_);
}

TEST_F(EdgeCodeDialogTest, OkAfterAnInterruptedOkStoresEveryEdge) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) { question.PressEscape(); });
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    question.Click(kIdQuoteSecondAction);
    question.PressEnter();
  });
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Click(kLeftBox);
              dialog.Type(kHorizonField, "Say \"north\"");
              dialog.PressEnter();
              dialog.Click(kLeftBox);  // changed mind after the interruption
              dialog.Type(kLeftField, "West.");
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_.IncludeEmptyCode, (EdgeArray<std::int32_t>{0, 0, 1, 0}));
  EXPECT_EQ(record_.EdgeMessage[kLeftEdge], "West.");
  EXPECT_EQ(record_.EdgeMessage[kHorizonEdge], "Say north");
}

}  // namespace
}  // namespace quillet
