/*
 * Turns expected text from LF to CR LF and checks generated source line by line.
 * CheckBraceStructure keeps a stack with the indentation of each open brace and returns a message
 * at the first fault, or an empty string when there is none, so tests can compare the result with
 * "".
 */
#include "source_test_util.h"

#include <vector>

namespace quillet::testing {

std::string Crlf(std::string_view text) {
  std::string result;
  // The extra eighth is only a guess at the number of line ends; the string still grows if there
  // are more.
  result.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    if (c == '\n') {
      result.push_back('\r');
    }
    result.push_back(c);
  }
  return result;
}

std::string CheckBraceStructure(const std::string& text) {
  std::vector<std::size_t> open;  // indentation of each brace still open
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    ++lineNumber;
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      return "line " + std::to_string(lineNumber) + " has no CR LF";
    }
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos) {
      return "line " + std::to_string(lineNumber) + " holds a bare CR or LF";
    }
    const std::size_t indent = line.find_first_not_of(" \t");
    if (indent == std::string::npos) {
      if (!line.empty()) {
        return "empty line " + std::to_string(lineNumber) + " carries indentation";
      }
      continue;
    }
    const std::string_view body = std::string_view(line).substr(indent);
    // Comment lines are skipped before the brace test, so a comment ending in a brace does not
    // upset the stack.
    if (body.starts_with("//") || body.starts_with("[") || body.starts_with("/*")) {
      continue;
    }
    // Covers both brace styles. With the brace at the end of "if (x) {" the indentation stored is
    // that of the if, which is where the closing brace must stand.
    if (body == "{" || body.ends_with(" {")) {
      open.push_back(indent);
    } else if (body == "}") {
      if (open.empty()) {
        return "line " + std::to_string(lineNumber) + " closes a brace never opened";
      }
      // Indentation is counted in characters, so a tab counts as one, the same as a space.
      if (open.back() != indent) {
        return "line " + std::to_string(lineNumber) + " closes at indentation " +
               std::to_string(indent) + ", opened at " + std::to_string(open.back());
      }
      open.pop_back();
    }
  }
  if (!open.empty()) {
    return std::to_string(open.size()) + " braces left open";
  }
  return {};
}

}  // namespace quillet::testing
