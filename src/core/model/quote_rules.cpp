#include "model/quote_rules.h"

namespace quillet {

namespace {

// Walks the text with the escape state and calls onQuote(index, escaped) at every double quote.
template <class OnQuote>
void ScanQuotes(std::string_view text, OnQuote&& onQuote) {
  bool escaping = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      escaping = !escaping;
    } else {
      if (c == '"') {
        onQuote(i, escaping);
      }
      escaping = false;
    }
  }
}

}  // namespace

int CountUnescapedQuotes(std::string_view text) {
  int count = 0;
  ScanQuotes(text, [&](std::size_t, bool escaped) { count += escaped ? 0 : 1; });
  return count;
}

int CountEscapedQuotes(std::string_view text) {
  int count = 0;
  ScanQuotes(text, [&](std::size_t, bool escaped) { count += escaped ? 1 : 0; });
  return count;
}

void RemoveUnescapedQuotes(std::string& text) {
  // Removing a quote lets the character after it be read with the state off, which is exactly the
  // state a quote leaves behind, so one scan of the original text gives the same result.
  std::string result;
  result.reserve(text.size());
  bool escaping = false;
  for (const char c : text) {
    if (c == '\\') {
      escaping = !escaping;
      result += c;
      continue;
    }
    if (c != '"' || escaping) {
      result += c;
    }
    escaping = false;
  }
  text = std::move(result);
}

bool EscapeUnescapedQuotes(std::string& text, std::size_t maxChars) {
  const auto unescaped = static_cast<std::size_t>(CountUnescapedQuotes(text));
  if (text.size() + unescaped > maxChars) {
    return false;
  }
  std::string result;
  result.reserve(text.size() + unescaped);
  std::size_t copied = 0;
  ScanQuotes(text, [&](std::size_t index, bool escaped) {
    if (!escaped) {
      result.append(text, copied, index - copied);
      result += '\\';
      copied = index;
    }
  });
  result.append(text, copied, std::string::npos);
  text = std::move(result);
  return true;
}

void RemoveQuoteEscapes(std::string& text) {
  std::string result;
  result.reserve(text.size());
  std::size_t copied = 0;
  ScanQuotes(text, [&](std::size_t index, bool escaped) {
    if (escaped) {
      result.append(text, copied, index - 1 - copied);  // everything up to the escaping backslash
      copied = index;
    }
  });
  result.append(text, copied, std::string::npos);
  text = std::move(result);
}

bool EndsWithLoneBackslash(std::string_view text) {
  std::size_t backslashes = 0;
  while (backslashes < text.size() && text[text.size() - 1 - backslashes] == '\\') {
    ++backslashes;
  }
  return backslashes % 2 == 1;
}

}  // namespace quillet
