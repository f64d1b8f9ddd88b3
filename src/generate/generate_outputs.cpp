/*
 * Collects finished files in memory, then passes them to the platform in a single call. If that
 * fails, the path in the result selects which file's message the user sees.
 */
#include "generate/generate_outputs.h"

#include "generate/output_error_box.h"

namespace quillet {

void GenerateOutputs::Add(std::string path, std::string bytes, std::string_view failureText) {
  files_.push_back({std::move(path), std::move(bytes), failureText});
}

bool GenerateOutputs::Write(platform::MessageBoxes& boxes, bool tellWhy) const {
  std::vector<platform::FileToWrite> set;
  set.reserve(files_.size());
  for (const Output& file : files_) {
    set.push_back({file.Path, file.Bytes});
  }
  const platform::FileResult written = platform::WriteFilesAtomically(set);
  if (written) {
    return true;
  }
  // The first file's text is the fallback for when the reported path matches none of the files.
  std::string_view failureText = files_.front().FailureText;
  for (const Output& file : files_) {
    if (file.Path == written.Path()) {
      failureText = file.FailureText;
    }
  }
  ShowOutputError(boxes, failureText);
  if (tellWhy) {
    ShowOutputError(boxes, std::string(kNothingWrittenText) + "\n" + written.Describe());
  }
  return false;
}

}  // namespace quillet
