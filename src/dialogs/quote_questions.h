#pragma once

#include <string_view>

#include "model/generator_options.h"
#include "model/logic_description.h"
#include "platform/ui.h"

namespace quillet {

// What a quote question answers.
inline constexpr int kQuoteAnswerFirstAction = 100;   // escape the quotes / remove the escapes
inline constexpr int kQuoteAnswerSecondAction = 101;  // remove the quotes / leave the escapes
inline constexpr int kQuoteAnswerEditMyself = 2;      // the user edits the field (also Cancel)

// Asks what to do with the unescaped quotes of an AGI message, unless UnescapedQuoteResponse
// already says (0: 100 at once, 1: 101 at once). The question is dialog 109 over the owner;
// "Don't ask again" makes the answer the policy from now on.
int AskUnescapedQuotes(platform::Ui& ui, platform::Window& owner, std::string_view fieldName,
                       GeneratorOptions& options);
// The same for escaped quotes in comment text (the logic title): EscapedQuoteReponse, dialog 115.
int AskEscapedQuotes(platform::Ui& ui, platform::Window& owner, std::string_view fieldName,
                     GeneratorOptions& options);

// Reads an AGI message field of a dialog that is being confirmed into message, deals with its
// unescaped quotes as the user or the policy says, and shows the stored text in the field again.
// False when the dialog must stay open: the user wants to edit the field, escaping would make it
// too long, or it ends in a lone backslash (which would escape its print statement's closing
// quote); the focus is then in the field.
bool ExamineMessageField(platform::Ui& ui, platform::Window& dialog, int control,
                         std::string_view fieldName, GeneratorOptions& options,
                         DescriptionText& message);

}  // namespace quillet
