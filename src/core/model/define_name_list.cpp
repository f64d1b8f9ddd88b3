#include "model/define_name_list.h"

#include <array>
#include <vector>

namespace quillet {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::array<std::string_view, 3> kHeaderTokens = {"QUILLET", "DefineNameList", "2.0"};

// Splits the file into lines ending with LF (a CR in front of it is dropped). The last line
// counts even without an LF.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes) {}
  bool Next(std::string_view& line) {
    if (rest_.empty()) {
      return false;
    }
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    return true;
  }

 private:
  std::string_view rest_;
};

bool IsHeaderSeparator(char c) {
  return c == ' ' || c == '\r' || c == '\n';
}

// The header line is taken with room for as many characters as a name line.
bool IsHeader(std::string_view line) {
  line = line.substr(0, kMaxDefineNameChars);
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < line.size() && tokens.size() < kHeaderTokens.size()) {
    while (i < line.size() && IsHeaderSeparator(line[i])) {
      ++i;
    }
    const std::size_t start = i;
    while (i < line.size() && !IsHeaderSeparator(line[i])) {
      ++i;
    }
    if (i > start) {
      tokens.push_back(line.substr(start, i - start));
    }
  }
  if (tokens.size() < kHeaderTokens.size()) {
    return false;
  }
  for (std::size_t t = 0; t < kHeaderTokens.size(); ++t) {
    if (tokens[t] != kHeaderTokens[t]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FormatDefineNameList(const DefineNameTable& table) {
  std::string text;
  text.append(kDefineNameListHeader).append(kLineEnd);
  for (const DefineNameTypeInfo& info : kDefineNameTypes) {
    const auto type = static_cast<DefineNameType>(&info - kDefineNameTypes.data());
    for (int n = 0; n < info.Count; ++n) {
      text.append(table.Name(type, n)).append(kLineEnd);
    }
  }
  return text;
}

bool ParseDefineNameList(DefineNameTable& table, std::string_view bytes) {
  LineReader lines(bytes);
  std::string_view line;
  if (!lines.Next(line) || !IsHeader(line)) {
    return false;
  }
  for (const DefineNameTypeInfo& info : kDefineNameTypes) {
    const auto type = static_cast<DefineNameType>(&info - kDefineNameTypes.data());
    for (int n = 0; n < info.Count; ++n) {
      // The end of the file, an empty line, a line longer than a name can be, and anything that
      // breaks the name rule all end the reading; the entries from here on keep their names.
      if (!lines.Next(line) || line.size() > kMaxDefineNameChars || !IsValidDefineName(line)) {
        return true;
      }
      table.SetName(type, n, line);
    }
  }
  return true;
}

}  // namespace quillet
