#include "sourcegen/comment_sample.h"

#include "model/generator_options.h"
#include "sourcegen/source_text.h"

namespace quillet {

namespace {

// The sample is a few hundred characters at most.
constexpr std::size_t kSampleReserve = 512;

bool IsHeaderStyle(std::int32_t style) {
  return style >= 0 && static_cast<std::size_t>(style) < kHeaderCommentStyleLabels.size();
}

bool IsOneLineStyle(std::int32_t style) {
  return style >= 0 && static_cast<std::size_t>(style) < kOneLineCommentStyleLabels.size();
}

}  // namespace

std::string BuildCommentSample(std::int32_t headerCommentStyle, std::int32_t oneLineCommentStyle) {
  GeneratorOptions options;
  options.HeaderCommentStyle = headerCommentStyle;
  options.OneLineCommentStyle = oneLineCommentStyle;
  SourceText sample(options, kSampleReserve);

  const bool hasOneLineStyle = IsOneLineStyle(oneLineCommentStyle);
  const bool headerNeedsOneLineStyle = headerCommentStyle == kHeaderOneLine;
  if (IsHeaderStyle(headerCommentStyle) && (hasOneLineStyle || !headerNeedsOneLineStyle)) {
    sample.AppendHeaderComment(kSampleHeaderText);
  }
  sample.AppendEmptyLine();
  if (hasOneLineStyle) {
    sample.Append(OneLineCommentText(oneLineCommentStyle, kSampleOneLineText));
  }
  return std::move(sample).Release();
}

}  // namespace quillet
