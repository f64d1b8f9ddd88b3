#include "dialogs/entry_look_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/quote_questions.h"
#include "model/range_messages.h"
#include "model/working_copy.h"
#include "room_dialog_fixture.h"

namespace quillet {
namespace {

using namespace resources;
using testing::ScriptedDialog;

constexpr std::string_view kNeedGroupQuestion =
    "If you specify look text, you must also specify a word group for the word \"look\".\n\n Do "
    "you want to use the default word group?";

class EntryLookDialogTest : public testing::RoomDialogTest {
 protected:
  EntryLookDialogTest() {
    record_.EntryMessage = "You are in a forest.";
    record_.LookMessage = "Tall trees.";
    record_.LookWordGroup = 33;
    before_ = record_;
  }

  int Run(std::function<void(ScriptedDialog&)> script) {
    ui_.OnDialog(kEntryLookDialog, std::move(script));
    return EditEntryLookControls(ui_, owner_, record_, options_);
  }

  GeneratorOptions options_;
  EntryLookControls record_;
  EntryLookControls before_;
};

TEST_F(EntryLookDialogTest, OpensCentredOverItsOwnerWithTheRecordInItsFields) {
  Run([](ScriptedDialog& dialog) {
    EXPECT_EQ(dialog.Caption(), "Entry and Looking Controls");
    EXPECT_EQ(dialog.Text(kIdEntryMessage), "You are in a forest.");
    EXPECT_EQ(dialog.Text(kIdLookMessage), "Tall trees.");
    EXPECT_EQ(dialog.Text(kIdLookWordGroup), "33");
    EXPECT_EQ(dialog.TextLimit(kIdEntryMessage), 255u);
    EXPECT_EQ(dialog.TextLimit(kIdLookMessage), 255u);
    EXPECT_EQ(dialog.TextLimit(kIdLookWordGroup), 5u);
    dialog.PressEscape();
  });
  ExpectCentredOverOwner(ui_.Opened(kEntryLookDialog), DialogTemplateById(kEntryLookDialog));
  EXPECT_EQ(ui_.Opened(kEntryLookDialog).Owner(), &owner_);
}

TEST_F(EntryLookDialogTest, OkStoresBothMessagesAndTheGroup) {
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Type(kIdEntryMessage, "A clearing.");
              dialog.Type(kIdLookMessage, "Sunlight.");
              dialog.Type(kIdLookWordGroup, "00021");  // leading zeros are digits like any
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_.EntryMessage, "A clearing.");
  EXPECT_EQ(record_.LookMessage, "Sunlight.");
  EXPECT_EQ(record_.LookWordGroup, 21);
}

TEST_F(EntryLookDialogTest, BothMessagesEmptyAndTheGroupEmptiedLeavesTheGroup) {
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Clear(kIdEntryMessage);
              dialog.Clear(kIdLookMessage);
              dialog.Clear(kIdLookWordGroup);
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(record_.EntryMessage, "");
  EXPECT_EQ(record_.LookMessage, "");
  EXPECT_EQ(record_.LookWordGroup, 33);
}

TEST_F(EntryLookDialogTest, ALookMessageWithoutAGroupAnsweredYesTakesTheDefaultGroup) {
  ui_.ExpectMessage(kNeedGroupQuestion, platform::kAnswerYes);
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Clear(kIdLookWordGroup);
              dialog.PressEnter();
            }),
            kDialogOk);
  ExpectLastBox("Need group number", kEntryLookDialog, platform::MessageButtons::YesNo);
  EXPECT_EQ(record_.LookWordGroup, 20);
  EXPECT_EQ(ui_.Opened(kEntryLookDialog).Text(kIdLookWordGroup), "");  // not filled in
}

TEST_F(EntryLookDialogTest, ALookMessageWithoutAGroupAnsweredNoGoesBackToTheGroup) {
  ui_.ExpectMessage(kNeedGroupQuestion, platform::kAnswerNo);
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Clear(kIdLookWordGroup);
              dialog.PressEnter();
              EXPECT_FALSE(dialog.Ended());
              EXPECT_EQ(dialog.Focused(), kIdLookWordGroup);
              dialog.PressEscape();
            }),
            kDialogCancel);
  ExpectLastBox("Need group number", kEntryLookDialog, platform::MessageButtons::YesNo);
  EXPECT_EQ(record_, before_);
}

TEST_F(EntryLookDialogTest, TheGroupMustLieWithin0To65535) {
  struct Case {
    std::string_view Typed;
    bool Accepted;
  };
  for (const Case& c :
       {Case{"0", true}, Case{"65535", true}, Case{"65536", false}, Case{"99999", false}}) {
    SCOPED_TRACE(c.Typed);
    record_ = before_;
    if (!c.Accepted) {
      ui_.ExpectMessage(kLookWordGroupRangeMessage);
    }
    const int result = Run([&](ScriptedDialog& dialog) {
      dialog.Type(kIdLookWordGroup, c.Typed);
      dialog.Focus(kIdOk);
      dialog.PressEnter();
      if (!c.Accepted) {
        EXPECT_FALSE(dialog.Ended());
        EXPECT_EQ(dialog.Focused(), kIdLookWordGroup);
        EXPECT_TRUE(dialog.TextSelected(kIdLookWordGroup));
        dialog.PressEscape();
      }
    });
    if (c.Accepted) {
      EXPECT_EQ(result, kDialogOk);
      EXPECT_EQ(record_.LookWordGroup, std::stoi(std::string(c.Typed)));
    } else {
      EXPECT_EQ(result, kDialogCancel);
      ExpectLastBox("Error", kEntryLookDialog);
      EXPECT_EQ(record_, before_);
    }
  }
}

TEST_F(EntryLookDialogTest, ARefusedGroupThenEmptiedWithoutALookMessageKeepsTheGroupFromBefore) {
  ui_.ExpectMessage(kLookWordGroupRangeMessage);
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Clear(kIdLookMessage);
              dialog.Type(kIdLookWordGroup, "70000");
              dialog.PressEnter();
              dialog.Clear(kIdLookWordGroup);
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(record_.LookMessage, "");
  EXPECT_EQ(record_.LookWordGroup, 33);
}

TEST_F(EntryLookDialogTest, TheEntryMessageIsExaminedBeforeTheLookMessage) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Caption(), "Unescaped quotes detected");
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Room entry print message");
    question.Click(kIdQuoteEditMyself);
    question.PressEnter();
  });
  // Back in the field, the user answers again: now both are asked, in the dialog's order.
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Room entry print message");
    question.PressEnter();  // escape them
  });
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "\"Look\" response");
    question.Click(kIdQuoteSecondAction);  // remove them
    question.PressEnter();
  });
  EXPECT_EQ(Run([this](ScriptedDialog& dialog) {
              dialog.Type(kIdEntryMessage, "A sign: \"Keep out\".");
              dialog.Type(kIdLookMessage, "It says \"Keep out\".");
              dialog.Focus(kIdOk);
              dialog.PressEnter();
              // The look message, which has quotes too, was not asked about.
              EXPECT_EQ(ui_.OpenCount(kUnescapedQuotesDialog), 1);
              EXPECT_FALSE(dialog.Ended());
              EXPECT_EQ(dialog.Focused(), kIdEntryMessage);
              dialog.PressEnter();
            }),
            kDialogOk);
  EXPECT_EQ(ui_.OpenCount(kUnescapedQuotesDialog), 3);
  EXPECT_EQ(record_.EntryMessage, "A sign: \\\"Keep out\\\".");
  EXPECT_EQ(record_.LookMessage, "It says Keep out.");
}

TEST_F(EntryLookDialogTest, CancelLeavesTheRecordAsItWasAlsoAfterAnInterruptedOk) {
  options_.UnescapedQuoteResponse = kQuoteFirstAction;
  ui_.ExpectMessage(kLookWordGroupRangeMessage);
  EXPECT_EQ(Run([](ScriptedDialog& dialog) {
              dialog.Type(kIdEntryMessage, "Say \"hi\"");
              dialog.Clear(kIdLookMessage);
              dialog.Type(kIdLookWordGroup, "99999");
              dialog.PressEnter();  // both messages examined, then the group refused
              EXPECT_EQ(dialog.Text(kIdEntryMessage), "Say \\\"hi\\\"");
              dialog.PressEscape();
            }),
            kDialogCancel);
  EXPECT_EQ(record_, before_);
}

}  // namespace
}  // namespace quillet
