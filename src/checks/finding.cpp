/*
 * Puts a finding into one line of text, leaving out the parts it does not have, and tells whether
 * a list of findings holds a warning.
 */
#include "checks/finding.h"

#include <algorithm>

namespace quillet::checks {

std::string FindingText(const Finding& finding) {
  std::string text;
  const auto part = [&text](const std::string& piece) {
    if (!piece.empty()) {
      text += piece + ": ";
    }
  };
  std::string place = finding.File;
  // A line number is shown only after a file name.
  if (!place.empty() && finding.Line > 0) {
    place.append(":").append(std::to_string(finding.Line));
  }
  part(place);
  part(finding.Key);
  return text + finding.Text;
}

bool HasWarnings(const std::vector<Finding>& findings) {
  return std::any_of(findings.begin(), findings.end(),
                     [](const Finding& finding) { return finding.Level == Severity::Warning; });
}

}  // namespace quillet::checks
