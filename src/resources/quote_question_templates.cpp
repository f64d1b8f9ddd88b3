#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"

// The two questions asked when a text holds quotes: 109 for unescaped quotes in an AGI message,
// 115 for escaped quotes in comment text. They share their layout and control numbers.
namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

// The field name is filled in when the question opens.
constexpr ControlTemplate kUnescapedQuotesControls[] = {
    {kUnaddressedControl, Label, "For the following message field:", 7, 7, 99, 8},
    {kIdQuoteFieldName, Label, "", 7, 20, 173, 8, kCentre},
    {kUnaddressedControl, Label,
     "The message that was entered contains quotes not preceded by a backslash.", 7, 34, 173, 19},
    {kIdQuoteFirstAction, RadioButton, "I&nclude the quotes when the message is printed", 7, 55,
     166, 10, kGroup},
    {kIdQuoteSecondAction, RadioButton, "&Remove the quotes", 7, 68, 78, 10},
    {kIdQuoteEditMyself, RadioButton, "Let me &edit the message field myself", 7, 81, 129, 10},
    {kUnaddressedControl, EtchedLine, "", 7, 97, 173, 1, kGroup},
    {kIdQuoteDontAskAgain, CheckBox, "&Don't ask again", 7, 105, 65, 10},
    {kIdOk, DefaultButton, "OK", 75, 103, 50, 14},
    {kIdCancel, Button, "Cancel", 130, 103, 50, 14},
};

constexpr ControlTemplate kEscapedQuotesControls[] = {
    {kUnaddressedControl, Label, "For the following message field:", 7, 7, 99, 8},
    {kIdQuoteFieldName, Label, "", 7, 20, 173, 8, kCentre},
    {kUnaddressedControl, Label,
     "The message that was entered contains at least one quote preceded by a backslash.", 7, 34,
     173, 19},
    {kIdQuoteFirstAction, RadioButton, "&Remove the backslashes", 7, 55, 96, 10, kGroup},
    {kIdQuoteSecondAction, RadioButton, "&Leave the backslashes as they are", 7, 68, 126, 10},
    {kIdQuoteEditMyself, RadioButton, "Let me &edit the message field myself", 7, 81, 129, 10},
    {kUnaddressedControl, EtchedLine, "", 7, 97, 173, 1, kGroup},
    {kIdQuoteDontAskAgain, CheckBox, "&Don't ask again", 7, 105, 65, 10},
    {kIdOk, DefaultButton, "OK", 75, 103, 50, 14},
    {kIdCancel, Button, "Cancel", 130, 103, 50, 14},
};

constexpr ControlHelp kUnescapedQuotesHelp[] = {
    {kIdQuoteFieldName, "The field whose message holds the quotes."},
    {kIdQuoteFirstAction, "Put a backslash in front of each such quote, so the message prints it."},
    {kIdQuoteSecondAction, "Take out the quotes that have no backslash."},
    {kIdQuoteEditMyself, "Go back to the field and change the message yourself."},
    {kIdQuoteDontAskAgain,
     "Do the same every time without asking (the Quotes page of the options can ask again)."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

constexpr ControlHelp kEscapedQuotesHelp[] = {
    {kIdQuoteFieldName, "The field whose text holds the backslashes."},
    {kIdQuoteFirstAction,
     "Take out the backslash in front of each quote, since a comment shows it as it is."},
    {kIdQuoteSecondAction, "Keep the backslashes in the comment."},
    {kIdQuoteEditMyself, "Go back to the field and change the text yourself."},
    {kIdQuoteDontAskAgain,
     "Do the same every time without asking (the Quotes page of the options can ask again)."},
    {kIdOk, kOkHelp},
    {kIdCancel, kCancelHelp},
};

}  // namespace

constinit const DialogTemplate kUnescapedQuotesDialogTemplate{
    .Id = kUnescapedQuotesDialog,
    .Caption = "Unescaped quotes detected",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 187,
    .Height = 124,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kUnescapedQuotesControls,
    .Help = kUnescapedQuotesHelp,
};

constinit const DialogTemplate kEscapedQuotesDialogTemplate{
    .Id = kEscapedQuotesDialog,
    .Caption = "Escaped Quotes Detected",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = 187,
    .Height = 124,
    .Style = kModalFrame | kSystemMenu,
    .Controls = kEscapedQuotesControls,
    .Help = kEscapedQuotesHelp,
};

}  // namespace quillet::resources::tables
