/*
 * Builds a room's logic source once and delivers the same text to the game's src folder, the
 * clipboard or both, as the options say. The file comes first and its failure is only reported, so
 * the clipboard step does not depend on it. The link folders are derived from the same path
 * function as the file, which keeps the two in step.
 */
#include "generate/source_output.h"

#include "generate/output_error_box.h"
#include "model/flags.h"
#include "platform/files.h"
#include "sourcegen/logic_source.h"

namespace quillet {

std::string LogicSourcePath(const std::string& gameFolder, std::int32_t logicNumber) {
  std::string path = gameFolder;
  // An empty folder gets no separator, so the path stays relative: logic 5 gives src/logic5.txt,
  // not a path from the root.
  if (!path.empty() && path.back() != platform::kPathSeparator) {
    path.push_back(platform::kPathSeparator);
  }
  path.append("src").push_back(platform::kPathSeparator);
  path.append("logic").append(std::to_string(logicNumber)).append(".txt");
  return path;
}

std::vector<std::string> GameOutputLinkFolders(const std::string& gameFolder) {
  std::string sourceFolder = LogicSourcePath(gameFolder, 0);
  sourceFolder.resize(sourceFolder.rfind(platform::kPathSeparator));
  return {gameFolder, sourceFolder};
}

bool WriteLogicSourceFile(const std::string& path, std::string_view text,
                          platform::MessageBoxes& messageBoxes,
                          std::span<const std::string> linkFolders) {
  if (platform::WriteFileAtomically(path, text, linkFolders)) {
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
  const LogicSource source = BuildBoundedLogicSource(room, options, names);
  // Checked before either output, so a refused source leaves file and clipboard as they were.
  if (source.Refused()) {
    ShowOutputError(messageBoxes, source.Refusal);
    return;
  }
  if (IsOn(options.WriteToFile)) {
    // A file that cannot be written is told and the clipboard step still runs.
    WriteLogicSourceFile(LogicSourcePath(gameFolder, room.Logic.LogicNumber), source.Text,
                         messageBoxes, GameOutputLinkFolders(gameFolder));
  }
  if (IsOn(options.WriteToClipboard)) {
    CopyTextToClipboard(source.Text, clipboard);
  }
}

}  // namespace quillet
