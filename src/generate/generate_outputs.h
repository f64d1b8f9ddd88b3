#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/message_box.h"

namespace quillet {

// The first line of the box that tells why Generate wrote nothing; the system's reason follows
// on the second.
inline constexpr std::string_view kNothingWrittenText =
    "No file was written: the old files are as they were.";

// The files one Generate writes, kept until all are made and then written together: every one or
// none, so that logic.NNN and src/logicN.txt never come from two different runs.
class GenerateOutputs {
 public:
  // failureText: the box the file's own output step shows when it cannot be written.
  void Add(std::string path, std::string bytes, std::string_view failureText);
  bool Empty() const { return files_.empty(); }

  // Writes the files as one set. When one cannot be written, none is, and its output step's own
  // box is shown (no owner, caption "error"); with tellWhy, a second box of the same kind follows
  // with kNothingWrittenText and the file and the system's reason. False when nothing was written
  // because of a failure.
  bool Write(platform::MessageBoxes& boxes, bool tellWhy) const;

 private:
  struct Output {
    std::string Path;
    std::string Bytes;
    std::string_view FailureText;
  };
  std::vector<Output> files_;
};

}  // namespace quillet
