#include "generate/generate_game_folder.h"

#include <cerrno>

#include "generate/compiled_logic_output.h"
#include "generate/main_window_boxes.h"
#include "generate/main_window_browse.h"
#include "generate/output_error_box.h"
#include "generate/source_output.h"
#include "model/flags.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Window;

struct BoxText {
  std::string_view Text;
  std::string_view Caption;
};

constexpr BoxText kGamePathNotSet = {"The game path must be set in order to\ngenerate files.",
                                     "Game Path Not Set"};
constexpr BoxText kGamePathTooLong = {"The selected game path is too long", "Game Path Too Long"};
constexpr BoxText kCreateGameFolderQuestion = {
    "The specified game folder does not exist.\n\nDo you want to create it now?", "Create Folder"};
constexpr BoxText kNoGameFolder = {
    "Could not generate files.\n\nSpecified game folder does not exist.", "Error"};
constexpr BoxText kCreateSourceFolderQuestion = {
    "The game folder you have selected has no\nsrc subfolder.\n\nDo you want to create it now?",
    "Create Folder"};
constexpr BoxText kNoSourceFolder = {"No src folder. Cannot generate files.", "Error"};
constexpr BoxText kCannotCreateFolder = {"Unable to create folder. Cannot generate files.",
                                         "Error"};
constexpr BoxText kReplaceSourceFileQuestion = {
    "A source file with the specified logic number already exists in the specified game path. Do "
    "you want to overwrite?\n\nIf you say no, you must change the logic number or game path to "
    "generate a source file.",
    "File Exists"};
constexpr BoxText kReplaceCompiledFileQuestion = {
    "A compiled file with the specified logic number already exists in the specified game path. "
    "Do you want to overwrite?\n\nIf you say no, you must change the logic number or game path "
    "to generate a compiled file.",
    "File Exists"};

constexpr std::string_view kSourceFolderName = "src";

// The first line of the box that tells that another run kept the game folder; the folder and why
// follow on the second.
constexpr std::string_view kFolderBusyText = "No file was written: the old files are as they were.";

class GameFolderPreparation {
 public:
  GameFolderPreparation(platform::Ui& ui, Window& mainWindow) : ui_(ui), window_(mainWindow) {}

  // The Game Path field, browsing once when it is empty; none when it stays empty or is too long.
  std::optional<std::string> ReadGamePath() {
    std::string path = GamePathField();
    if (path.empty()) {
      BrowseForGameFolder(ui_, window_);
      path = GamePathField();
    }
    if (path.empty()) {
      Tell(kGamePathNotSet);
      return std::nullopt;
    }
    // Browse always ends the path with the separator, but a saved path may come without one, and
    // the output names go straight after it.
    if (path.back() != platform::kPathSeparator) {
      path += platform::kPathSeparator;
    }
    if (path.size() >= kTooLongGamePathChars) {
      Tell(kGamePathTooLong);
      return std::nullopt;
    }
    return path;
  }

  // Waits for this run's turn at writing the folder; tells why when it does not come.
  bool TakeTurn(const std::string& gameFolder, platform::FolderLock& lock,
                std::chrono::milliseconds wait) {
    const platform::FileResult locked = platform::LockFolder(gameFolder, wait, lock);
    if (!locked) {
      ShowOutputError(ui_, std::string(kFolderBusyText) + "\n" + locked.Describe());
      return false;
    }
    return true;
  }

  // The game folder (path ending with the separator) exists, or the user had it created.
  bool EnsureGameFolder(const std::string& gameFolder) {
    if (platform::FolderExists(gameFolder)) {
      return true;
    }
    const std::string folder = gameFolder.substr(0, gameFolder.size() - 1);
    return EnsureFolder(folder, kCreateGameFolderQuestion, kNoGameFolder);
  }

  bool EnsureSourceFolder(const std::string& gameFolder) {
    const std::string folder = gameFolder + std::string(kSourceFolderName);
    if (platform::FolderExists(folder)) {
      return true;
    }
    return EnsureFolder(folder, kCreateSourceFolderQuestion, kNoSourceFolder);
  }

  // True unless something is at the path already and the user does not want it replaced.
  bool MayWrite(const std::string& path, const BoxText& replaceQuestion) {
    return !platform::PathExists(path) || Ask(replaceQuestion);
  }

 private:
  bool EnsureFolder(const std::string& folder, const BoxText& question, const BoxText& refused) {
    if (!Ask(question)) {
      Tell(refused);
      return false;
    }
    // A folder that another program made meanwhile is as good as one made here.
    const platform::FileResult created = platform::CreateFolder(folder);
    if (!created && !(created.Error() == EEXIST && platform::FolderExists(folder))) {
      Tell(kCannotCreateFolder);
      return false;
    }
    return true;
  }

  std::string GamePathField() const { return window_.Text(resources::kIdGamePath, kMaxPathChars); }
  void Tell(const BoxText& box) { ShowMainWindowMessage(ui_, window_, box.Text, box.Caption); }
  bool Ask(const BoxText& box) {
    return AskMainWindowQuestion(ui_, window_, box.Text, box.Caption);
  }

  platform::Ui& ui_;
  Window& window_;
};

}  // namespace

std::optional<std::string> PrepareGameFolder(platform::Ui& ui, Window& mainWindow,
                                             const GeneratorOptions& options,
                                             std::int32_t logicNumber, platform::FolderLock& lock,
                                             std::chrono::milliseconds lockWait) {
  GameFolderPreparation preparation(ui, mainWindow);
  std::optional<std::string> gameFolder = preparation.ReadGamePath();
  if (!gameFolder || !preparation.EnsureGameFolder(*gameFolder) ||
      !preparation.TakeTurn(*gameFolder, lock, lockWait)) {
    return std::nullopt;
  }
  if (IsOn(options.GenerateSource) && IsOn(options.WriteToFile)) {
    if (!preparation.EnsureSourceFolder(*gameFolder) ||
        !preparation.MayWrite(LogicSourcePath(*gameFolder, logicNumber),
                              kReplaceSourceFileQuestion)) {
      return std::nullopt;
    }
  }
  if (IsOn(options.GenerateCompiledCode) &&
      !preparation.MayWrite(CompiledLogicFileName(*gameFolder, logicNumber),
                            kReplaceCompiledFileQuestion)) {
    return std::nullopt;
  }
  return gameFolder;
}

std::optional<std::string> ReadGamePath(platform::Ui& ui, Window& mainWindow) {
  return GameFolderPreparation(ui, mainWindow).ReadGamePath();
}

}  // namespace quillet
