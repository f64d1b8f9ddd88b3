#include "dialogs/quote_questions.h"

#include <string>

#include "dialogs/number_field.h"
#include "model/quote_rules.h"
#include "model/range_messages.h"
#include "platform/window_placement.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Notification;
using platform::Window;

// Dialogs 109 and 115: which of the two actions, or editing the field oneself; "Don't ask again"
// turns the chosen action into the policy.
class QuoteQuestionDialog : public platform::DialogBehaviour {
 public:
  QuoteQuestionDialog(std::string_view fieldName, std::int32_t& policy)
      : fieldName_(fieldName), policy_(policy) {}

  void OnInit(Window& window) override {
    window.SetText(resources::kIdQuoteFieldName, fieldName_.substr(0, kMaxTextChars));
    CentreWindowOnOwner(window);
    window.SetChecked(resources::kIdQuoteFirstAction, true);
    window.SetChecked(resources::kIdQuoteDontAskAgain, false);
    window.Enable(resources::kIdQuoteDontAskAgain, true);
  }

  void OnCommand(Window& window, int control, Notification notification) override {
    static constexpr platform::CommandRoute<QuoteQuestionDialog> kRoutes[] = {
        {resources::kIdQuoteFirstAction, &QuoteQuestionDialog::OnActionChosen,
         Notification::Clicked},
        {resources::kIdQuoteSecondAction, &QuoteQuestionDialog::OnActionChosen,
         Notification::Clicked},
        {resources::kIdQuoteEditMyself, &QuoteQuestionDialog::OnEditMyselfChosen,
         Notification::Clicked},
        {platform::kOkCommand, &QuoteQuestionDialog::OnOk},
        {platform::kCancelCommand, &QuoteQuestionDialog::OnCancel},
    };
    platform::RouteCommand(*this, kRoutes, window, control, notification);
  }

 private:
  void OnActionChosen(Window& window) { window.Enable(resources::kIdQuoteDontAskAgain, true); }

  void OnEditMyselfChosen(Window& window) {
    window.SetChecked(resources::kIdQuoteDontAskAgain, false);
    window.Enable(resources::kIdQuoteDontAskAgain, false);
  }

  void OnOk(Window& window) {
    const bool dontAskAgain = window.Checked(resources::kIdQuoteDontAskAgain);
    if (window.Checked(resources::kIdQuoteFirstAction)) {
      if (dontAskAgain) {
        policy_ = kQuoteFirstAction;
      }
      window.End(kQuoteAnswerFirstAction);
    } else if (window.Checked(resources::kIdQuoteSecondAction)) {
      if (dontAskAgain) {
        policy_ = kQuoteSecondAction;
      }
      window.End(kQuoteAnswerSecondAction);
    } else {
      window.End(kQuoteAnswerEditMyself);
    }
  }

  void OnCancel(Window& window) { window.End(kQuoteAnswerEditMyself); }

  std::string_view fieldName_;
  std::int32_t& policy_;
};

int Ask(platform::Ui& ui, Window& owner, std::string_view fieldName, std::int32_t& policy,
        int dialog) {
  if (policy == kQuoteFirstAction) {
    return kQuoteAnswerFirstAction;
  }
  if (policy == kQuoteSecondAction) {
    return kQuoteAnswerSecondAction;
  }
  QuoteQuestionDialog question(fieldName, policy);
  return ui.RunModal(resources::DialogTemplateById(dialog), question, &owner);
}

}  // namespace

int AskUnescapedQuotes(platform::Ui& ui, Window& owner, std::string_view fieldName,
                       GeneratorOptions& options) {
  return Ask(ui, owner, fieldName, options.UnescapedQuoteResponse,
             resources::kUnescapedQuotesDialog);
}

int AskEscapedQuotes(platform::Ui& ui, Window& owner, std::string_view fieldName,
                     GeneratorOptions& options) {
  return Ask(ui, owner, fieldName, options.EscapedQuoteReponse, resources::kEscapedQuotesDialog);
}

bool ExamineMessageField(platform::Ui& ui, Window& dialog, int control, std::string_view fieldName,
                         GeneratorOptions& options, DescriptionText& message) {
  message = dialog.Text(control, kMaxTextChars);
  std::string text = message.str();
  if (const int unescaped = CountUnescapedQuotes(text); unescaped > 0) {
    switch (AskUnescapedQuotes(ui, dialog, fieldName, options)) {
      case kQuoteAnswerEditMyself:
        dialog.Focus(control);
        return false;
      case kQuoteAnswerFirstAction:
        if (!EscapeUnescapedQuotes(text)) {
          RefuseField(ui, dialog, control, kEscapedTooBigMessage);
          return false;
        }
        break;
      case kQuoteAnswerSecondAction:
        RemoveUnescapedQuotes(text);
        break;
      default:
        break;
    }
    message = text;
  }
  dialog.SetText(control, message.view());
  if (EndsWithLoneBackslash(message.view())) {
    RefuseField(ui, dialog, control, kTrailingBackslashMessage);
    return false;
  }
  return true;
}

}  // namespace quillet
