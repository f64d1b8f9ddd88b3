#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace quillet {

// HeaderCommentStyle values.
enum HeaderCommentStyleValue : std::int32_t {
  kHeaderBoundedBySlashes = 0,          // "Bounded by //////////"
  kHeaderBoundedBySlashStar = 1,        // "Bounded by /* */"
  kHeaderBoundedBySlashesAndStars = 2,  // "Bounded by // *******"
  kHeaderEachLineSlashes = 3,           // "Start each line with //"
  kHeaderEachLineBracket = 4,           // "Start each line with ["
  kHeaderEachLineSlashStar = 5,         // "Enclose each line with /* */"
  kHeaderOneLine = 6,                   // "One line"
};
inline constexpr std::array<std::string_view, 7> kHeaderCommentStyleLabels = {
    "Bounded by //////////",
    "Bounded by /* */",
    "Bounded by // *******",
    "Start each line with //",
    "Start each line with [",
    "Enclose each line with /* */",
    "One line"};

// OneLineCommentStyle values.
enum OneLineCommentStyleValue : std::int32_t {
  kOneLineSlashes = 0,    // "//"
  kOneLineBracket = 1,    // "["
  kOneLineSlashStar = 2,  // "/* */"
};
inline constexpr std::array<std::string_view, 3> kOneLineCommentStyleLabels = {"//", "[", "/* */"};

inline constexpr std::int32_t kIndentWithSpaces = 0;
inline constexpr std::int32_t kIndentWithTabs = 1;
inline constexpr std::int32_t kBraceOnNextLine = 0;
inline constexpr std::int32_t kBraceOnSameLine = 1;

// The quote policies: what to do with an unescaped quote in a message, and with an escaped quote
// in comment text.
inline constexpr std::int32_t kQuoteFirstAction = 0;   // escape the quotes / remove the escapes
inline constexpr std::int32_t kQuoteSecondAction = 1;  // remove the quotes / leave the escapes
inline constexpr std::int32_t kQuoteAsk = 2;

// Every preference that shapes what Generate produces. Each field is named like its saved value.
struct GeneratorOptions {
  std::int32_t HeaderCommentStyle = kHeaderBoundedBySlashes;
  std::int32_t OneLineCommentStyle = kOneLineSlashes;
  std::int32_t TabsOrSpaces = kIndentWithSpaces;
  std::int32_t IndenterCount = 2;
  std::int32_t CurlyBraceStyle = kBraceOnNextLine;
  std::int32_t UnescapedQuoteResponse = kQuoteAsk;
  std::int32_t EscapedQuoteReponse = kQuoteAsk;  // the saved value is spelt this way
  std::int32_t GenerateHeader = 1;
  std::int32_t GenerateBasicComments = 1;
  std::int32_t GenerateVerboseComments = 1;
  std::int32_t GenerateTODOComments = 1;
  std::int32_t GenerateWarningComments = 1;
  std::int32_t UseDefineNames = 1;
  std::int32_t WriteToFile = 1;
  std::int32_t WriteToClipboard = 0;
  std::int32_t GenerateSource = 1;
  std::int32_t GenerateCompiledCode = 1;
  std::int32_t AllowEmptyCodeBlocks = 0;

  friend bool operator==(const GeneratorOptions&, const GeneratorOptions&) = default;
};

enum class OptionKind { Flag, Number };

// One option as it is saved and loaded: its value name, its field, and whether it is a flag
// (any non-zero value loads as 1) or a number (loaded as stored). MinValue/MaxValue are the values
// the options sheet offers; a stored value outside them counts as damaged (a number outside them
// is not loaded at all).
struct OptionField {
  std::string_view Name;
  std::int32_t GeneratorOptions::*Field;
  OptionKind Kind;
  std::int32_t MinValue;
  std::int32_t MaxValue;
};

inline constexpr std::int32_t kNoUpperLimit = std::numeric_limits<std::int32_t>::max();

// The eighteen options in the order the saved settings read and write them.
inline constexpr std::array<OptionField, 18> kOptionFields = {{
    {"AllowEmptyCodeBlocks", &GeneratorOptions::AllowEmptyCodeBlocks, OptionKind::Flag, 0, 1},
    {"GenerateBasicComments", &GeneratorOptions::GenerateBasicComments, OptionKind::Flag, 0, 1},
    {"GenerateCompiledCode", &GeneratorOptions::GenerateCompiledCode, OptionKind::Flag, 0, 1},
    {"GenerateHeader", &GeneratorOptions::GenerateHeader, OptionKind::Flag, 0, 1},
    {"GenerateSource", &GeneratorOptions::GenerateSource, OptionKind::Flag, 0, 1},
    {"GenerateTODOComments", &GeneratorOptions::GenerateTODOComments, OptionKind::Flag, 0, 1},
    {"GenerateVerboseComments", &GeneratorOptions::GenerateVerboseComments, OptionKind::Flag, 0, 1},
    {"GenerateWarningComments", &GeneratorOptions::GenerateWarningComments, OptionKind::Flag, 0, 1},
    {"UseDefineNames", &GeneratorOptions::UseDefineNames, OptionKind::Flag, 0, 1},
    {"WriteToClipboard", &GeneratorOptions::WriteToClipboard, OptionKind::Flag, 0, 1},
    {"WriteToFile", &GeneratorOptions::WriteToFile, OptionKind::Flag, 0, 1},
    {"CurlyBraceStyle", &GeneratorOptions::CurlyBraceStyle, OptionKind::Number, 0, 1},
    {"EscapedQuoteReponse", &GeneratorOptions::EscapedQuoteReponse, OptionKind::Number, 0, 2},
    {"HeaderCommentStyle", &GeneratorOptions::HeaderCommentStyle, OptionKind::Number, 0, 6},
    {"IndenterCount", &GeneratorOptions::IndenterCount, OptionKind::Number, 0, kNoUpperLimit},
    {"OneLineCommentStyle", &GeneratorOptions::OneLineCommentStyle, OptionKind::Number, 0, 2},
    {"TabsOrSpaces", &GeneratorOptions::TabsOrSpaces, OptionKind::Number, 0, 1},
    {"UnescapedQuoteResponse", &GeneratorOptions::UnescapedQuoteResponse, OptionKind::Number, 0, 2},
}};

// The table entry of a saved value name, or nullptr.
const OptionField* FindOptionField(std::string_view name);

// What a loaded value becomes: flags are 1 for any non-zero value, numbers stay as stored.
std::int32_t LoadedOptionValue(const OptionField& field, std::int32_t stored);

}  // namespace quillet
