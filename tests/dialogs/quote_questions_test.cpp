#include "dialogs/quote_questions.h"

#include <gtest/gtest.h>

#include "model/range_messages.h"
#include "resources/dialog_templates.h"
#include "scripted_ui.h"

namespace quillet {
namespace {

using namespace resources;
using platform::Notification;
using testing::ScriptedDialog;
using testing::ScriptedUi;

// A dialog that owns one message field (the entry message of the entry dialog's template) and
// examines it on OK, as the room detail dialogs do.
class MessageHost : public platform::DialogBehaviour {
 public:
  MessageHost(platform::Ui& ui, GeneratorOptions& options) : ui_(ui), options_(options) {}
  void OnCommand(platform::Window& window, int control, Notification) override {
    if (control == platform::kOkCommand &&
        ExamineMessageField(ui_, window, kIdEntryMessage, "Room entry print message", options_,
                            Message)) {
      window.End(platform::kOkCommand);
    } else if (control == platform::kCancelCommand) {
      window.End(platform::kCancelCommand);
    }
  }
  DescriptionText Message;

 private:
  platform::Ui& ui_;
  GeneratorOptions& options_;
};

class QuoteQuestionsTest : public ::testing::Test {
 protected:
  ScriptedDialog& OpenHost(std::string_view typed) {
    ScriptedDialog& dialog = ui_.Open(DialogTemplateById(kEntryLookDialog), host_);
    dialog.Type(kIdEntryMessage, typed);
    return dialog;
  }

  ScriptedUi ui_;
  GeneratorOptions options_;
  MessageHost host_{ui_, options_};
};

TEST_F(QuoteQuestionsTest, StandingPoliciesAnswerWithoutAsking) {
  options_.UnescapedQuoteResponse = kQuoteFirstAction;
  ScriptedDialog& escaped = OpenHost("say \"hi\"");
  EXPECT_TRUE(escaped.PressEnter());
  EXPECT_EQ(host_.Message, "say \\\"hi\\\"");
  EXPECT_EQ(escaped.Text(kIdEntryMessage), "say \\\"hi\\\"");  // the field shows what is stored

  options_.UnescapedQuoteResponse = kQuoteSecondAction;
  ScriptedDialog& removed = OpenHost("say \"hi\"");
  removed.PressEnter();
  EXPECT_EQ(host_.Message, "say hi");
  EXPECT_EQ(ui_.OpenCount(kUnescapedQuotesDialog), 0);
}

TEST_F(QuoteQuestionsTest, OnlyEscapedQuotesNeedNoQuestion) {
  ScriptedDialog& dialog = OpenHost("say \\\"hi\\\"");
  dialog.PressEnter();
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(host_.Message, "say \\\"hi\\\"");
}

TEST_F(QuoteQuestionsTest, TheQuestionOpensWithTheFirstActionAndDontAskAgainChangesThePolicy) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Caption(), "Unescaped quotes detected");
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Room entry print message");
    EXPECT_TRUE(question.Checked(kIdQuoteFirstAction));
    EXPECT_FALSE(question.Checked(kIdQuoteDontAskAgain));
    EXPECT_TRUE(question.IsEnabled(kIdQuoteDontAskAgain));
    question.Click(kIdQuoteSecondAction);
    question.Click(kIdQuoteDontAskAgain);
    question.PressEnter();
  });
  ScriptedDialog& dialog = OpenHost("a\"b");
  dialog.PressEnter();
  EXPECT_TRUE(dialog.Ended());
  EXPECT_EQ(host_.Message, "ab");
  EXPECT_EQ(options_.UnescapedQuoteResponse, kQuoteSecondAction);

  // The next examination in the same run no longer asks.
  ScriptedDialog& again = OpenHost("c\"d");
  again.PressEnter();
  EXPECT_EQ(host_.Message, "cd");
  EXPECT_EQ(ui_.OpenCount(kUnescapedQuotesDialog), 1);
}

TEST_F(QuoteQuestionsTest, EditingItMyselfKeepsTheOwnerOpenWithTheFocusInTheField) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    question.Click(kIdQuoteDontAskAgain);
    question.Click(kIdQuoteEditMyself);
    EXPECT_FALSE(question.Checked(kIdQuoteDontAskAgain));
    EXPECT_FALSE(question.IsEnabled(kIdQuoteDontAskAgain));
    question.Click(kIdQuoteFirstAction);
    EXPECT_TRUE(question.IsEnabled(kIdQuoteDontAskAgain));
    question.Click(kIdQuoteEditMyself);
    question.PressEnter();
  });
  ScriptedDialog& dialog = OpenHost("a\"b");
  dialog.Focus(platform::kOkCommand);
  dialog.PressEnter();
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(dialog.Focused(), kIdEntryMessage);
  EXPECT_EQ(ui_.Outcomes().back().Result, kQuoteAnswerEditMyself);
  EXPECT_EQ(options_.UnescapedQuoteResponse, kQuoteAsk);
}

TEST_F(QuoteQuestionsTest, CancelKeepsThePolicyEvenWithDontAskAgainTicked) {
  ui_.OnDialog(kUnescapedQuotesDialog, [](ScriptedDialog& question) {
    question.Click(kIdQuoteDontAskAgain);
    question.PressEscape();
  });
  ScriptedDialog& dialog = OpenHost("a\"b");
  dialog.PressEnter();
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(options_.UnescapedQuoteResponse, kQuoteAsk);
  EXPECT_EQ(dialog.Text(kIdEntryMessage), "a\"b");
}

TEST_F(QuoteQuestionsTest, EscapingBeyond255CharactersIsRefused) {
  options_.UnescapedQuoteResponse = kQuoteFirstAction;
  const std::string tooBig = std::string(244, 'a') + "\"\"\"\"\"\"";
  ui_.ExpectMessage(kEscapedTooBigMessage);
  ScriptedDialog& dialog = OpenHost(tooBig);
  dialog.Focus(platform::kOkCommand);
  dialog.PressEnter();
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(ui_.Messages().back().Caption, "Error");
  EXPECT_EQ(ui_.Messages().back().OwnerId, kEntryLookDialog);
  EXPECT_EQ(dialog.Focused(), kIdEntryMessage);
  EXPECT_EQ(dialog.Text(kIdEntryMessage), tooBig);

  ScriptedDialog& fits = OpenHost(std::string(245, 'a') + "\"\"\"\"\"");
  fits.PressEnter();
  EXPECT_TRUE(fits.Ended());
  EXPECT_EQ(host_.Message.size(), 255u);
}

TEST_F(QuoteQuestionsTest, AMessageEndingInALoneBackslashIsRefused) {
  ui_.ExpectMessage(kTrailingBackslashMessage);
  ScriptedDialog& dialog = OpenHost("C:\\");
  dialog.Focus(platform::kOkCommand);
  dialog.PressEnter();
  EXPECT_FALSE(dialog.Ended());
  EXPECT_EQ(ui_.Messages().back().Caption, "Error");
  EXPECT_EQ(dialog.Focused(), kIdEntryMessage);

  ScriptedDialog& doubled = OpenHost("C:\\\\");
  doubled.PressEnter();
  EXPECT_TRUE(doubled.Ended());
}

TEST_F(QuoteQuestionsTest, EscapedQuotesInCommentTextAskWithTheirOwnDialogAndPolicy) {
  ScriptedDialog& owner = ui_.Open(DialogTemplateById(kEntryLookDialog), host_);
  ui_.OnDialog(kEscapedQuotesDialog, [](ScriptedDialog& question) {
    EXPECT_EQ(question.Caption(), "Escaped Quotes Detected");
    EXPECT_EQ(question.Text(kIdQuoteFieldName), "Logic title");
    question.Click(kIdQuoteDontAskAgain);
    question.PressEnter();
  });
  EXPECT_EQ(AskEscapedQuotes(ui_, owner, "Logic title", options_), kQuoteAnswerFirstAction);
  EXPECT_EQ(options_.EscapedQuoteReponse, kQuoteFirstAction);
  EXPECT_EQ(options_.UnescapedQuoteResponse, kQuoteAsk);
  EXPECT_EQ(AskEscapedQuotes(ui_, owner, "Logic title", options_), kQuoteAnswerFirstAction);
  options_.EscapedQuoteReponse = kQuoteSecondAction;
  EXPECT_EQ(AskEscapedQuotes(ui_, owner, "Logic title", options_), kQuoteAnswerSecondAction);
  EXPECT_EQ(ui_.OpenCount(kEscapedQuotesDialog), 1);
  owner.PressEscape();
}

}  // namespace
}  // namespace quillet
