#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/limits.h"

namespace quillet {

// A double quote is escaped exactly when an odd number of backslashes stands directly in front of
// it. These operations read a text once, left to right, with that rule.

int CountUnescapedQuotes(std::string_view text);
int CountEscapedQuotes(std::string_view text);

// Deletes every unescaped double quote.
void RemoveUnescapedQuotes(std::string& text);
// Puts a backslash in front of every unescaped double quote. Refuses, leaving the text as it was,
// when the result would be longer than maxChars; returns whether it escaped.
bool EscapeUnescapedQuotes(std::string& text, std::size_t maxChars = kMaxTextChars);
// Deletes the backslash in front of every escaped double quote; other backslashes stay.
void RemoveQuoteEscapes(std::string& text);

// True when the text ends in an odd number of backslashes: written between the quotes of a print
// statement, that last backslash would escape the closing quote.
bool EndsWithLoneBackslash(std::string_view text);

}  // namespace quillet
