#include "roomfile/toml_nesting.h"

#include <algorithm>
#include <vector>

namespace quillet::roomfile {

namespace {

class NestingScanner {
 public:
  NestingScanner(std::string_view text, std::size_t limit) : text_(text), limit_(limit) {}

  std::size_t Run() {
    std::size_t headerDepth = 0;
    while (!AtEnd() && !Exceeded()) {
      SkipSpace(true);
      if (AtEnd()) {
        break;
      }
      if (Peek() == '[') {
        ++pos_;
        const bool arrayOfTables = Peek() == '[';
        // An array of tables holds one more level: the table inside the array.
        headerDepth = KeyComponents(']') + (arrayOfTables ? 1 : 0);
        Note(headerDepth);
      } else {
        const std::size_t depth = headerDepth + KeyComponents('=');
        Note(depth);
        if (Peek() == '=') {
          ++pos_;
          Value(depth);
        }
      }
      SkipRestOfLine();
    }
    return deepest_;
  }

 private:
  // One value with everything nested in it, without recursion: the open inline tables and arrays
  // are kept on a stack of their own.
  void Value(std::size_t depth) {
    struct Open {
      bool Table;
      std::size_t Depth;  // of the keys' base (a table) or of the elements (an array)
    };
    std::vector<Open> open;
    enum class Want { Value, KeyOrClose, SeparatorOrClose } want = Want::Value;
    while (!Exceeded()) {
      // Arrays may span lines; a value at the top ends at its line's end.
      SkipSpace(!open.empty());
      if (AtEnd() || (open.empty() && want == Want::SeparatorOrClose)) {
        return;
      }
      const char c = Peek();
      if (want == Want::KeyOrClose) {
        if (c == '}') {
          ++pos_;
          open.pop_back();
          want = Want::SeparatorOrClose;
          continue;
        }
        depth = open.back().Depth + KeyComponents('=');
        Note(depth);
        if (Peek() != '=') {
          return;
        }
        ++pos_;
        want = Want::Value;
        continue;
      }
      if (c == ']' || c == '}') {
        // The end of an array or table (also right after its opening, or after a last comma).
        if (open.empty()) {
          return;
        }
        ++pos_;
        open.pop_back();
        want = Want::SeparatorOrClose;
        continue;
      }
      if (want == Want::SeparatorOrClose) {
        if (c != ',') {
          return;
        }
        ++pos_;
        want = open.back().Table ? Want::KeyOrClose : Want::Value;
        depth = open.back().Depth;
        continue;
      }
      if (c == '{') {
        ++pos_;
        open.push_back({true, depth});
        Note(depth + 1);
        want = Want::KeyOrClose;
      } else if (c == '[') {
        ++pos_;
        open.push_back({false, depth + 1});
        depth += 1;
        Note(depth);
      } else {
        SkipScalar();
        want = Want::SeparatorOrClose;
      }
    }
  }

  // The parts of a dotted key (or table header) up to stop; stops there, or at the line's end.
  std::size_t KeyComponents(char stop) {
    std::size_t components = 1;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == stop || c == '\n') {
        break;
      }
      if (c == '"' || c == '\'') {
        SkipString();
      } else {
        components += c == '.' ? 1 : 0;
        ++pos_;
      }
    }
    return components;
  }

  // A string of any of the four kinds; at its opening quote.
  void SkipString() {
    const char quote = Peek();
    const bool escapes = quote == '"';
    if (Peek(1) == quote && Peek(2) == quote) {
      pos_ += 3;
      while (!AtEnd()) {
        if (escapes && Peek() == '\\') {
          pos_ += 2;
        } else if (Peek() == quote && Peek(1) == quote && Peek(2) == quote) {
          pos_ += 3;
          // Up to two more quotes belong to the text: """a"""" is a" and the closing three.
          for (int extra = 0; extra < 2 && Peek() == quote; ++extra) {
            ++pos_;
          }
          return;
        } else {
          ++pos_;
        }
      }
      return;
    }
    ++pos_;
    while (!AtEnd() && Peek() != '\n') {
      if (escapes && Peek() == '\\') {
        pos_ += 2;
        continue;
      }
      if (Peek() == quote) {
        ++pos_;
        return;
      }
      ++pos_;
    }
  }

  // A number, date, boolean or anything else that is not a string or a bracket.
  void SkipScalar() {
    const std::size_t start = pos_;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ',' || c == ']' || c == '}' || c == '#' || c == '\n' || c == '\r' ||
          ((c == ' ' || c == '\t') && !IsDateTimeSpace())) {
        break;
      }
      if (c == '"' || c == '\'') {
        SkipString();
        continue;
      }
      ++pos_;
    }
    pos_ = std::max(pos_, start + 1);  // always move on, even over a stray character
  }

  // A space between a date and its time ("1979-05-27 07:32:00") is part of the value.
  bool IsDateTimeSpace() const {
    return pos_ > 0 && Between(text_[pos_ - 1], '0', '9') && Between(Peek(1), '0', '9');
  }

  void SkipSpace(bool newlines) {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || (newlines && c == '\n')) {
        ++pos_;
      } else if (c == '#') {
        while (!AtEnd() && Peek() != '\n') {
          ++pos_;
        }
      } else {
        break;
      }
    }
  }

  void SkipRestOfLine() {
    while (!AtEnd() && Peek() != '\n') {
      ++pos_;
    }
  }

  static bool Between(char c, char low, char high) { return c >= low && c <= high; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  void Note(std::size_t depth) { deepest_ = std::max(deepest_, depth); }
  bool Exceeded() const { return deepest_ > limit_; }

  std::string_view text_;
  std::size_t limit_;
  std::size_t pos_ = 0;
  std::size_t deepest_ = 0;
};

}  // namespace

bool TomlNestingMayExceed(std::string_view text, std::size_t limit) {
  const auto marks = std::count_if(text.begin(), text.end(),
                                   [](char c) { return c == '.' || c == '[' || c == '{'; });
  return static_cast<std::size_t>(marks) + 1 > limit;
}

std::size_t TomlNestingDepth(std::string_view text, std::size_t limit) {
  return std::min(NestingScanner(text, limit).Run(), limit + 1);
}

}  // namespace quillet::roomfile
