#include "app/source_output.h"

#include "app/output_error_box.h"
#include "platform/files.h"
#include "sourcegen/logic_source.h"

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
  ShowOutputError(messageBoxes, kSourceFileErrorText);
  return false;
}

void CopyTextToClipboard(std::string_view text, platform::Clipboard& clipboard) {
  if (text.empty()) {
    return;
  }
  clipboard.PutText(text);
}

void GenerateLogicSource(const RoomDescription& room, const GeneratorOptions& options,
                         const DefineNameTable& names, const std::string& gameFolder,
                         platform::MessageBoxes& messageBoxes, platform::Clipboard& clipboard) {
  const std::string text = BuildLogicSource(room, options, names);
  if (options.WriteToFile == 1) {
    WriteLogicSourceFile(LogicSourcePath(gameFolder, room.Logic.LogicNumber), text, messageBoxes);
  }
  if (options.WriteToClipboard == 1) {
    CopyTextToClipboard(text, clipboard);
  }
}

}  // namespace quillet
