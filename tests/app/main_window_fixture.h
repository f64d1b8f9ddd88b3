#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "generate/app_state.h"
#include "memory_registry.h"
#include "platform/files.h"
#include "recording_platform.h"
#include "resources/dialog_templates.h"
#include "scripted_ui.h"
#include "temp_folder.h"

namespace quillet {

// The questions Generate asks before it replaces a file that is there already.
constexpr std::string_view kReplaceSourceQuestion =
    "A source file with the specified logic number already exists in the specified game path. Do "
    "you want to overwrite?\n\nIf you say no, you must change the logic number or game path to "
    "generate a source file.";
constexpr std::string_view kReplaceCompiledQuestion =
    "A compiled file with the specified logic number already exists in the specified game path. "
    "Do you want to overwrite?\n\nIf you say no, you must change the logic number or game path "
    "to generate a compiled file.";

inline const std::string kSettingsKey = "Software/HollowfenSoftware/QUILLET/Version2.0";

// One run of the program as far as the main window goes: the scripted user, an in-memory
// settings store, a clipboard and a fresh state, and a temporary folder for game folders and the
// define name list.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() { state_.Names.SetListFilePath(folder_ / "___deflist.dat"); }

  // Opens the main window as the program entry does; a settings store without the settings key
  // shows the first-run notice, which the test has to expect.
  testing::ScriptedDialog& Open() {
    return ui_.Open(resources::DialogTemplateById(resources::kMainDialog), mainWindow_);
  }
  testing::ScriptedDialog& OpenFirstRun() {
    ui_.ExpectMessage(kSettingsNoticeText);
    return Open();
  }
  // Opens the window with the game folder as the only saved setting (no notice then).
  testing::ScriptedDialog& OpenWithGamePath(const std::string& gamePath) {
    registry_.AddKey("Software");
    registry_.AddKey("Software/HollowfenSoftware");
    registry_.AddKey("Software/HollowfenSoftware/QUILLET");
    registry_.AddKey(kSettingsKey);
    registry_.SetValue(kSettingsKey, "LastGamePath", gamePath);
    return Open();  // nothing else was saved: the options and names keep their defaults
  }

  // A game folder inside the temporary folder, with the separator at the end as Browse puts it.
  std::string GameFolder(const std::string& name = "game") const {
    return folder_ / name + testing::Separator();
  }
  std::string MakeGameFolder(const std::string& name = "game", bool withSrc = true) const {
    const std::string folder = GameFolder(name);
    std::filesystem::create_directories(folder + (withSrc ? "src" : ""));
    return folder;
  }

  // A game folder path of exactly `length` characters, the final separator included, inside the
  // temporary folder; every folder above the last one exists, the last one does not.
  std::string GameFolderOfLength(std::size_t length) const {
    std::string path = folder_.Path();
    constexpr std::size_t kSegmentChars = 100;  // well below any file system's name limit
    while (path.size() + kSegmentChars + 3 < length) {
      path += testing::Separator() + std::string(kSegmentChars, 'd');
      std::filesystem::create_directory(path);
    }
    const std::size_t lastSegment = length - path.size() - 2;
    path.append(testing::Separator()).append(lastSegment, 'g').append(testing::Separator());
    EXPECT_EQ(path.size(), length);
    return path;
  }

  bool NothingIn(const std::string& folder) const {
    return std::filesystem::is_empty(std::filesystem::path(folder));
  }

  // The fields of the forest path room that live in the room detail dialogs and the ego
  // positioning list, set straight into the state.
  void DescribeForestPathDetails() {
    state_.Room.EntryLook.EntryMessage = "You are on a forest path.";
    state_.Room.EntryLook.LookMessage = "Tall trees line the path.";
    state_.Room.EgoPositions.Add({4, 10, 120});
    state_.Room.EgoPositions.SetAnyOther(EgoPositionItem{kNone, 80, 100});
  }
  // Its main-window fields, typed in.
  static void TypeForestPath(testing::ScriptedDialog& window) {
    window.Type(resources::kIdLogicNumber, "5");
    window.Click(resources::kIdUseRoomNoForPic);  // off: the picture has its own number
    window.Type(resources::kIdPicNumber, "7");
    window.Type(resources::kIdHorizon, "40");
    window.Type(resources::kIdLogicTitle, "Forest path");
    window.Type(resources::kIdLeftEdgeRoom, "4");
    window.Type(resources::kIdRightEdgeRoom, "6");
  }

  const testing::ScriptedMessage& LastMessage() const { return ui_.Messages().back(); }

  testing::TempFolder folder_;
  testing::ScriptedUi ui_;
  testing::MemoryRegistry registry_;
  testing::MemoryClipboard clipboard_;
  AppState state_;
  MainWindow mainWindow_{ui_, registry_, clipboard_, state_};
};

}  // namespace quillet
