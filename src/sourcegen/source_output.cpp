#include "sourcegen/source_output.h"

#include "platform/files.h"

namespace quillet {

std::string LogicSourcePath(const std::string& gameFolder, std::int32_t logicNumber) {
  std::string path = gameFolder;
  if (!path.empty() && path.back() != platform::kPathSeparator) {
    path.push_back(platform::kPathSeparator);
  }
  path.append("src").push_back(platform::kPathSeparator);
  path.append("logic").append(std::to_string(logicNumber)).append(".txt");
  return path;
}

bool WriteLogicSourceFile(const std::string& path, std::string_view text,
                          platform::MessageBoxes& messageBoxes) {
  if (platform::WriteFileAtomically(path, text)) {
    return true;
  }
  messageBoxes.ShowMessage(nullptr, kSourceFileErrorText, kOutputErrorCaption,
                           platform::MessageButtons::Ok, platform::MessageIcon::None);
  return false;
}

void CopyTextToClipboard(std::string_view text, platform::Clipboard& clipboard) {
  if (text.empty()) {
    return;
  }
  clipboard.PutText(text);
}

}  // namespace quillet
