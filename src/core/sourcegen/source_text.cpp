#include "sourcegen/source_text.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

struct CommentMarks {
  std::string_view Open;
  std::string_view Close;
};

// By OneLineCommentStyle.
constexpr std::array<CommentMarks, 3> kOneLineCommentMarks = {{
    {"// ", ""},
    {"[ ", ""},
    {"/* ", " */"},
}};

enum class HeaderTextLine { Prefixed, Boxed, OneLineComment };

// A header is five lines: Top, Inner, the text line, Inner, Bottom. The "One line" style is just
// the one-line comment of the text.
struct HeaderLayout {
  std::string_view Top;
  std::string_view Inner;
  std::string_view TextPrefix;
  std::string_view Bottom;
  HeaderTextLine TextLine;
};

// By HeaderCommentStyle.
constexpr std::array<HeaderLayout, 7> kHeaderLayouts = {{
    {kSlashRule, "//", "// ", kSlashRule, HeaderTextLine::Prefixed},
    {"/*", "", "", "*/", HeaderTextLine::Prefixed},
    {kStarRule, "//", "// ", kStarRule, HeaderTextLine::Prefixed},
    {"//", "//", "// ", "//", HeaderTextLine::Prefixed},
    {"[", "[", "[ ", "[", HeaderTextLine::Prefixed},
    {kBoxedRule, kBoxedRule, "/* ", kBoxedRule, HeaderTextLine::Boxed},
    {"", "", "", "", HeaderTextLine::OneLineComment},
}};

// "/* " + text + padding + "*/" is as long as the boxed rule when the padding is at least one
// space, which leaves this much room for the text.
constexpr std::size_t kBoxedTextRoom =
    kBoxedRule.size() - std::string_view("/* ").size() - std::string_view(" */").size();

template <std::size_t Count>
std::int32_t KnownOr(std::int32_t value, std::int32_t fallback) {
  return value >= 0 && static_cast<std::size_t>(value) < Count ? value : fallback;
}

const CommentMarks& MarksFor(std::int32_t oneLineCommentStyle) {
  const std::int32_t style =
      KnownOr<kOneLineCommentMarks.size()>(oneLineCommentStyle, kOneLineSlashes);
  return kOneLineCommentMarks[static_cast<std::size_t>(style)];
}

}  // namespace

std::string OneLineCommentText(std::int32_t oneLineCommentStyle, std::string_view text) {
  const CommentMarks& marks = MarksFor(oneLineCommentStyle);
  std::string line;
  line.reserve(marks.Open.size() + text.size() + marks.Close.size());
  line.append(marks.Open).append(text).append(marks.Close);
  return line;
}

SourceText::SourceText(const GeneratorOptions& options, std::size_t reserve)
    : tabsOrSpaces_(options.TabsOrSpaces),
      indenterCount_(options.IndenterCount),
      curlyBraceStyle_(KnownOr<2>(options.CurlyBraceStyle, kBraceOnNextLine)),
      oneLineCommentStyle_(
          KnownOr<kOneLineCommentMarks.size()>(options.OneLineCommentStyle, kOneLineSlashes)),
      headerCommentStyle_(
          KnownOr<kHeaderLayouts.size()>(options.HeaderCommentStyle, kHeaderBoundedBySlashes)) {
  text_.reserve(reserve);
  BuildIndentUnit();
}

void SourceText::BuildIndentUnit() {
  const char unit = tabsOrSpaces_ == kIndentWithTabs ? '\t' : ' ';
  const std::int32_t count = std::clamp(indenterCount_, std::int32_t{0}, kMaxIndenterCount);
  indentUnit_.assign(static_cast<std::size_t>(count), unit);
}

void SourceText::AppendIndent(int level) {
  if (level <= 0 || indentUnit_.empty()) {
    return;
  }
  // The unit is one character repeated, so a level is that character repeated level times over.
  text_.append(static_cast<std::size_t>(level) * indentUnit_.size(), indentUnit_.front());
}

void SourceText::AppendOpenBrace(int level) {
  if (curlyBraceStyle_ == kBraceOnSameLine) {
    text_.append(" {").append(kLineEnd);
    return;
  }
  text_.append(kLineEnd);
  AppendIndent(level);
  text_.append("{").append(kLineEnd);
}

void SourceText::AppendOneLineComment(std::string_view text, int level) {
  const CommentMarks& marks = MarksFor(oneLineCommentStyle_);
  AppendIndent(level);
  text_.append(marks.Open).append(text).append(marks.Close).append(kLineEnd);
}

void SourceText::AppendHeaderComment(std::string_view text) {
  const HeaderLayout& layout = kHeaderLayouts[static_cast<std::size_t>(headerCommentStyle_)];
  if (layout.TextLine == HeaderTextLine::OneLineComment) {
    AppendOneLineComment(text, 0);
    return;
  }
  text_.append(layout.Top).append(kLineEnd);
  text_.append(layout.Inner).append(kLineEnd);
  if (layout.TextLine == HeaderTextLine::Boxed) {
    AppendBoxedTextLine(text);
  } else {
    text_.append(layout.TextPrefix).append(text).append(kLineEnd);
  }
  text_.append(layout.Inner).append(kLineEnd);
  text_.append(layout.Bottom).append(kLineEnd);
}

void SourceText::AppendBoxedTextLine(std::string_view text) {
  text_.append("/* ").append(text);
  if (text.size() <= kBoxedTextRoom) {
    // Pad so that the closing "*/" stands under the rules' own.
    text_.append(kBoxedTextRoom + 1 - text.size(), ' ').append("*/");
  } else {
    text_.append(" */");
  }
  text_.append(kLineEnd);
}

void SourceText::AppendLine(int level, std::initializer_list<std::string_view> pieces) {
  AppendIndent(level);
  for (const std::string_view piece : pieces) {
    text_.append(piece);
  }
  text_.append(kLineEnd);
}

void SourceText::AppendCondition(int level, std::initializer_list<std::string_view> pieces) {
  AppendIndent(level);
  for (const std::string_view piece : pieces) {
    text_.append(piece);
  }
  AppendOpenBrace(level);
}

}  // namespace quillet
