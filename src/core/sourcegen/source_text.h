#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/generator_options.h"

namespace quillet {

// Room reserved up front for one generated text. A usual room needs a few kilobytes; the text
// grows past this when it must (a long ego position list nests one level deeper per entry, and a
// wide indentation multiplies that), so no room is ever cut short. quillet-gen keeps every room's
// text until the set is written: a reserve far beyond the usual would be kept once a room, and
// taken and given back through the system each time.
inline constexpr std::size_t kSourceTextInitialReserve = 16 * 1024;

// One indentation level holds at most this many tab or space characters; a larger IndenterCount
// from the saved settings is taken as this many.
inline constexpr std::int32_t kMaxIndenterCount = 31;

inline constexpr std::string_view kLineEnd = "\r\n";

// The three 53-character rule lines that frame the header styles.
inline constexpr std::string_view kSlashRule =
    "/////////////////////////////////////////////////////";
inline constexpr std::string_view kStarRule =
    "// **************************************************";
inline constexpr std::string_view kBoxedRule =
    "/*                                                 */";

// The text of a one-line comment in the given OneLineCommentStyle, without indentation or line
// end ("// text", "[ text", "/* text */"). A style outside the known values is taken as "//".
std::string OneLineCommentText(std::int32_t oneLineCommentStyle, std::string_view text);

// The text that one generation appends to, with the layout operations every generated line goes
// through. The layout options are taken when the text is made and hold for all of it; a style
// value outside its list (only settings altered outside the program hold one) is taken as that
// option's default, so the output stays well-formed source.
class SourceText {
 public:
  // Starts empty, with room for reserve bytes, and builds the indentation unit (BuildIndentUnit)
  // from the options.
  explicit SourceText(const GeneratorOptions& options,
                      std::size_t reserve = kSourceTextInitialReserve);

  // IndenterCount tabs (TabsOrSpaces 1) or spaces (any other value), at most kMaxIndenterCount;
  // empty for a count of 0 or less.
  void BuildIndentUnit();
  const std::string& IndentUnit() const { return indentUnit_; }

  // The indentation unit, level times; nothing for a level of 0 or less.
  void AppendIndent(int level);
  // Right after a condition or "else" at this level: the brace on a line of its own below it
  // (next line) or " {" ending the line (same line).
  void AppendOpenBrace(int level);
  // An indented one-line comment with its line end; the text is written unchanged.
  void AppendOneLineComment(std::string_view text, int level);
  // The header block for the text, at the left margin, in HeaderCommentStyle.
  void AppendHeaderComment(std::string_view text);

  // Indentation, the pieces one after another, the line end.
  void AppendLine(int level, std::initializer_list<std::string_view> pieces);
  void AppendLine(int level, std::string_view text) { AppendLine(level, {text}); }
  // Indentation, the pieces, then AppendOpenBrace at the same level.
  void AppendCondition(int level, std::initializer_list<std::string_view> pieces);
  void AppendCondition(int level, std::string_view text) { AppendCondition(level, {text}); }
  // A bare line end: empty lines never carry indentation.
  void AppendEmptyLine() { text_.append(kLineEnd); }
  // Text as it is, with no indentation or line end.
  void Append(std::string_view text) { text_.append(text); }

  const std::string& Text() const { return text_; }
  // A text that has grown past this many bytes is past its limit; the parts that can grow without
  // bound (the ego position chain) stop adding to it then. No limit unless one is set.
  void SetLimit(std::size_t bytes) { limit_ = bytes; }
  bool PastLimit() const { return text_.size() > limit_; }
  std::string Release() && { return std::move(text_); }

 private:
  void AppendBoxedTextLine(std::string_view text);

  std::int32_t tabsOrSpaces_;
  std::int32_t indenterCount_;
  std::int32_t curlyBraceStyle_;
  std::int32_t oneLineCommentStyle_;
  std::int32_t headerCommentStyle_;
  std::string indentUnit_;
  std::string text_;
  std::size_t limit_ = std::string::npos;
};

}  // namespace quillet
