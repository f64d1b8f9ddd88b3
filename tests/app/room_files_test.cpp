// The main window's room files: opening fills the window as typing would, saving writes what it
// holds, a bad file changes nothing, and a changed room is asked about before it is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>

#include "app/main_window_room.h"
#include "app/room_file_commands.h"
#include "main_window_fixture.h"
#include "random_room.h"
#include "roomfile/room_file.h"
#include "roomfile/room_file_writer.h"
#include "same_names.h"

namespace quillet {
namespace {

using namespace resources;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::ScriptedDialog;
using testing::WriteFileBytes;

// Everything the main window shows, control by control, for comparing two windows.
std::string WindowContents(const ScriptedDialog& window) {
  std::ostringstream contents;
  for (const platform::ControlTemplate& control : DialogTemplateById(kMainDialog).Controls) {
    if (control.Id <= 0 || control.Kind == platform::ControlKind::Label) {
      continue;
    }
    contents << control.Id << (window.IsEnabled(control.Id) ? " enabled" : " disabled");
    switch (control.Kind) {
      case platform::ControlKind::Edit:
        contents << " '" << window.Text(control.Id) << "'";
        break;
      case platform::ControlKind::CheckBox:
        contents << (window.Checked(control.Id) ? " checked" : " unchecked");
        break;
      case platform::ControlKind::ListBox:
        for (const std::string& item : window.ListItems(control.Id)) {
          contents << " [" << item << "]";
        }
        contents << " selected " << window.ListSelection(control.Id);
        break;
      default:
        break;
    }
    contents << "\n";
  }
  return contents.str();
}

// The rooms two windows hold: their fields as Generate reads them, and the records.
void ExpectSameRooms(const ScriptedDialog& actualWindow, const AppState& actualState,
                     const ScriptedDialog& expectedWindow, const AppState& expectedState) {
  const RoomDescription actual = HeldRoom(actualWindow, actualState);
  const RoomDescription expected = HeldRoom(expectedWindow, expectedState);
  EXPECT_EQ(actual.Logic, expected.Logic);
  EXPECT_EQ(actual.Edges, expected.Edges);
  EXPECT_EQ(actual.EntryLook, expected.EntryLook);
  EXPECT_EQ(actual.FirstRoomSetup, expected.FirstRoomSetup);
  ASSERT_EQ(actual.EgoPositions.GetCount(), expected.EgoPositions.GetCount());
  for (std::int32_t index = 0; index < expected.EgoPositions.GetCount(); ++index) {
    EXPECT_EQ(actual.EgoPositions.GetAt(index), expected.EgoPositions.GetAt(index));
  }
  EXPECT_EQ(actual.EgoPositions.GetAnyOther(), expected.EgoPositions.GetAnyOther());
}

// Another run of the program, on a first run, started on a room file: `quillet ROOM.toml`.
struct ProgramOnRoomFile {
  ProgramOnRoomFile(const std::string& listFile, const std::string& room) {
    state.Names.SetListFilePath(listFile);
    main.OpenAtStart(room);
    ui.ExpectMessage(kSettingsNoticeText);
  }
  ScriptedDialog& Open() { return ui.Open(DialogTemplateById(kMainDialog), main); }

  testing::ScriptedUi ui;
  testing::MemoryRegistry registry;
  testing::MemoryClipboard clipboard;
  AppState state;
  MainWindow main{ui, registry, clipboard, state};
};

class RoomFilesTest : public MainWindowTest {
 protected:
  // A room file in the temporary folder.
  std::string RoomFile(const std::string& name, const std::string& text) const {
    const std::string path = folder_ / name;
    WriteFileBytes(path, text);
    return path;
  }
  std::string ForestPathFile() const {
    return RoomFile("forest-path.toml", GoldenBytes("forest-path/room.toml"));
  }
  // Opens a room file as the user does: Ctrl+O and the file chooser.
  void OpenRoom(ScriptedDialog& window, const std::string& path) {
    ui_.AnswerFileChooser(path);
    window.PressShortcut(kOpenRoomKeys);
  }
  void SaveRoomAs(ScriptedDialog& window, const std::string& path) {
    ui_.AnswerFileChooser(path);
    window.PressShortcut(kSaveRoomAsKeys);
  }
};

TEST_F(RoomFilesTest, TheSystemMenuHasTheRoomEntriesUnderAboutWithTheirShortcuts) {
  ScriptedDialog& window = OpenFirstRun();
  const std::vector<testing::SystemMenuEntry>& menu = window.SystemMenu();
  // The room entries stand together under a separator of their own, below the About entry.
  const auto open = std::find_if(menu.begin(), menu.end(), [](const auto& entry) {
    return entry.Command == kOpenRoomCommand;
  });
  ASSERT_NE(open, menu.end());
  ASSERT_GE(open - menu.begin(), 3);
  ASSERT_LE(menu.end() - open, 3);
  EXPECT_EQ(menu[1].Command, kAboutSystemCommand);
  EXPECT_TRUE(open[-1].IsSeparator());
  EXPECT_EQ(open[0].Text, "&Open Room...");
  EXPECT_EQ(open[0].Keys, (platform::Shortcut{'O', false}));
  EXPECT_EQ(open[1].Text, "&Save Room");
  EXPECT_EQ(open[1].Keys, (platform::Shortcut{'S', false}));
  EXPECT_EQ(open[2].Text, "Sa&ve Room As...");
  EXPECT_EQ(open[2].Keys, (platform::Shortcut{'S', true}));
  // Choosing an entry from the menu does what its keys do.
  ui_.AnswerFileChooser(std::nullopt);
  EXPECT_TRUE(window.ChooseSystemMenuEntry(kOpenRoomCommand));
  ASSERT_EQ(ui_.FileChoosings().size(), 1u);
  EXPECT_EQ(ui_.FileChoosings()[0].Title, "Open Room");
  EXPECT_EQ(ui_.FileChoosings()[0].Pattern, "*.toml");
  EXPECT_EQ(ui_.FileChoosings()[0].OwnerId, kMainDialog);
}

TEST_F(RoomFilesTest, OpeningFillsTheWindowAsTypingTheRoomWould) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenWithGamePath(game);
  OpenRoom(window, ForestPathFile());
  EXPECT_EQ(ui_.Messages().size(), 0u);
  EXPECT_EQ(window.Caption(), "Quillet 2.0 - forest-path.toml");

  // The forest path typed into another window with the same saved settings.
  AppState typedState;
  typedState.Names.SetListFilePath(folder_ / "___deflist.dat");
  MainWindow typedMain(ui_, registry_, clipboard_, typedState);
  ScriptedDialog& typed = ui_.Open(DialogTemplateById(kMainDialog), typedMain);
  ui_.OnDialog(kEntryLookDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdEntryMessage, "You are on a forest path.");
    dialog.Type(kIdLookMessage, "Tall trees line the path.");
    dialog.PressEnter();
  });
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    dialog.Type(kIdComingFromRoom, "4");
    dialog.Type(kIdEgoPosX, "10");
    dialog.Type(kIdEgoPosY, "120");
    dialog.PressEnter();
  });
  ui_.OnDialog(kEgoPositionDialog, [](ScriptedDialog& dialog) {
    dialog.Click(kIdIgnorePreviousRoom);
    dialog.Type(kIdEgoPosX, "80");
    dialog.Type(kIdEgoPosY, "100");
    dialog.PressEnter();
  });
  TypeForestPath(typed);
  typed.Click(kIdEntryAndLooking);
  typed.Click(kIdAddEgoPosition);
  typed.Click(kIdAddEgoPosition);

  EXPECT_EQ(WindowContents(window), WindowContents(typed));
  ExpectSameRooms(window, state_, typed, typedState);

  // Generate then writes the room's files byte for byte.
  window.PressEnter();
  EXPECT_EQ(ReadFileBytes(game + "logic.005"), GoldenBytes("forest-path/logic.005"));
  EXPECT_EQ(ReadFileBytes(game + "src/logic5.txt"), GoldenBytes("forest-path/logic5.txt"));
  EXPECT_EQ(ui_.Messages().size(), 0u);
}

TEST_F(RoomFilesTest, SavingAndOpeningAgainGivesBackTheSameWindow) {
  ScriptedDialog& window = OpenFirstRun();
  // What the detail dialogs and the ego position list hold, put into the window as opening a room
  // puts it (the test above shows that this is what typing gives).
  RoomDescription details;
  details.EntryLook.EntryMessage = "You are on a forest path.";
  details.EgoPositions.Add({4, 10, 120});
  details.EgoPositions.SetAnyOther(EgoPositionItem{kNone, 80, 100});
  details.Edges.EdgeMessage[kBottomEdge] = R"(It's a \"deep\" ravine \ caf)"
                                           "\xe9";
  details.Edges.IncludeEmptyCode[kHorizonEdge] = 1;
  details.FirstRoomSetup = {80, 120, 0, 1};
  details.Logic = HeldRoom(window, state_).Logic;
  ShowRoom(window, state_, details);
  TypeForestPath(window);
  window.Click(kIdFirstRoom);
  window.Type(kIdLogicTitle, R"(The "old" \ forest)");
  const RoomDescription held = HeldRoom(window, state_);

  const std::string path = folder_ / "saved.toml";
  SaveRoomAs(window, path);
  EXPECT_EQ(window.Caption(), "Quillet 2.0 - saved.toml");
  const std::string saved = ReadFileBytes(path);
  EXPECT_EQ(saved, roomfile::RoomFileText(
                       held, {state_.Options, state_.Options, state_.Names, state_.Names}));

  // A fresh window opened on the saved file holds the same room.
  ProgramOnRoomFile program(folder_ / "___deflist.dat", path);
  ScriptedDialog& other = program.Open();
  ExpectSameRooms(other, program.state, window, state_);
  EXPECT_EQ(WindowContents(other), WindowContents(window));
  EXPECT_EQ(other.Caption(), "Quillet 2.0 - saved.toml");
  EXPECT_EQ(program.ui.Messages().size(), 1u);  // the first-run notice only

  // Saving it again under its name (Ctrl+S) writes the same bytes.
  std::filesystem::remove(path);
  other.PressShortcut(kSaveRoomKeys);
  EXPECT_EQ(ReadFileBytes(path), saved);
  other.PressEscape();
}

// Rooms of every shape, with options and define names of their own, shown in a window, saved,
// and opened in a fresh window: the same room, options and define names come back.
TEST_F(RoomFilesTest, RandomRoomsComeBackThroughSaveAndOpen) {
  ScriptedDialog& window = OpenFirstRun();
  // A room file open first, so that what follows is the room's own and not the settings.
  OpenRoom(window, RoomFile("start.toml", "LogicNumber = 0\n"));
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::RandomRoom random(seed);
    state_.Options = random.Options(GeneratorOptions());
    state_.Names.CopyNamesFrom(DefineNameTable());
    random.ChangeNames(state_.Names);
    ShowRoom(window, state_, random.WindowRoom());
    const std::string path = folder_ / ("room" + std::to_string(seed) + ".room.toml");
    SaveRoomAs(window, path);

    ProgramOnRoomFile program(folder_ / "___deflist.dat", path);
    ScriptedDialog& other = program.Open();
    ExpectSameRooms(other, program.state, window, state_);
    EXPECT_EQ(WindowContents(other), WindowContents(window));
    EXPECT_EQ(program.state.Options, state_.Options);
    EXPECT_TRUE(testing::SameNames(program.state.Names, state_.Names));
    EXPECT_EQ(program.ui.Messages().size(), 1u);  // the first-run notice only
    if (HasFailure()) {
      break;
    }
  }
}

TEST_F(RoomFilesTest, ABadRoomFileIsListedAndTheWindowKeepsWhatItHad) {
  ScriptedDialog& window = OpenFirstRun();
  TypeForestPath(window);
  const std::string before = WindowContents(window);
  const std::string path =
      RoomFile("bad.toml",
               "LogicNumber = 300\nHorizonY = 'high'\nColour = 3\n[EdgeControls.left]\n"
               "GotoRoom = 4\nIncludeEmptyCode = true\n");
  std::vector<std::string> problems;
  roomfile::RoomFile file;
  ASSERT_FALSE(roomfile::ParseRoomFile(ReadFileBytes(path), path, file, problems));
  std::string expected = "The room could not be opened:\n";
  for (const std::string& problem : problems) {
    expected += "\n" + problem;
  }
  // The checks of what was read follow, as in quillet-gen, so that one box tells everything.
  ui_.ExpectMessage(expected + "\n" + path +
                    ":6: EdgeControls.left.IncludeEmptyCode: can be set only for an edge with "
                    "neither a goto room nor a message");
  OpenRoom(window, path);
  EXPECT_EQ(LastMessage().Caption, "Error");
  EXPECT_EQ(WindowContents(window), before);
  EXPECT_EQ(window.Caption(), "Quillet 2.0");

  // What only the room's checks find is listed the same way, and so is a file that cannot be read.
  ui_.ExpectMessage("The room could not be opened:\n\n" + path +
                    ":4: EdgeControls.left.IncludeEmptyCode: can be set only for an edge with "
                    "neither a goto room nor a message");
  OpenRoom(window, RoomFile("bad.toml",
                            "LogicNumber = 1\n[EdgeControls.left]\nGotoRoom = 4\n"
                            "IncludeEmptyCode = true\n"));
  const std::string missing = folder_ / "missing.toml";
  std::string unreadable;
  ui_.ExpectMessage("The room could not be opened:\n\n" + missing +
                    ": cannot be read: " + platform::ReadWholeFile(missing, unreadable).Reason());
  OpenRoom(window, missing);
  EXPECT_EQ(WindowContents(window), before);
  // With no room file open, the exit asks nothing.
  window.PressEscape();
  EXPECT_TRUE(window.Ended());
}

TEST_F(RoomFilesTest, AFileWithAGreatManyProblemsListsTheFirstOnes) {
  ScriptedDialog& window = OpenFirstRun();
  std::string text = "LogicNumber = 1\n";
  for (int key = 0; key < 30; ++key) {
    text += "Unknown" + std::to_string(key) + " = 1\n";
  }
  const std::string path = RoomFile("many.toml", text);
  std::vector<std::string> problems;
  roomfile::RoomFile file;
  roomfile::ParseRoomFile(text, path, file, problems);
  ASSERT_EQ(problems.size(), 30u);
  std::string expected = "The room could not be opened:\n";
  for (std::size_t index = 0; index < kMaxListedProblems; ++index) {
    expected += "\n" + problems[index];
  }
  ui_.ExpectMessage(expected + "\n(and 10 more)");
  OpenRoom(window, path);
}

// A room's own options and define names apply while it is open; the exit saves the ones that
// were in force before, and a saved room keeps its own.
TEST_F(RoomFilesTest, ARoomsOwnOptionsApplyToItAndAreNotMadeTheSettings) {
  ScriptedDialog& window = OpenFirstRun();
  const std::string path = RoomFile("own.toml",
                                    "LogicNumber = 2\n[Options]\nIndenterCount = 7\n"
                                    "[DefineNames.Objects]\n0 = 'hero'\n");
  OpenRoom(window, path);
  EXPECT_EQ(state_.Options.IndenterCount, 7);
  EXPECT_EQ(state_.Names.ObjectName(0), "hero");

  window.PressShortcut(kSaveRoomKeys);
  const std::string saved = ReadFileBytes(path);
  EXPECT_NE(saved.find("IndenterCount = 7"), std::string::npos);
  EXPECT_NE(saved.find("0 = \"hero\""), std::string::npos);

  window.PressEscape();
  ASSERT_TRUE(window.Ended());
  const testing::MemoryRegistry::Value* indent = registry_.FindValue(kSettingsKey, "IndenterCount");
  ASSERT_NE(indent, nullptr);
  EXPECT_EQ(*indent, testing::MemoryRegistry::Value(
                         static_cast<std::uint32_t>(GeneratorOptions().IndenterCount)));
  EXPECT_EQ(state_.Names.ListFilePath(), folder_ / "___deflist.dat");
}

// Each way of leaving a changed room, and the rooms that are never asked about.
struct LeavingCase {
  const char* Name;
  std::function<void(ScriptedDialog&, testing::ScriptedUi&)> Change;  // none: unchanged
  std::optional<platform::MessageAnswer> Answer;                      // none: no question
  bool Exits;
  bool FileChanged;
  const char* SaveMessage = nullptr;  // what saving after Yes says, if anything
};

void PrintTo(const LeavingCase& c, std::ostream* out) {
  *out << c.Name;
}

class LeavingARoomTest : public RoomFilesTest, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LeavingARoomTest, ExitAndEscAskAboutUnsavedChanges) {
  const LeavingCase& leaving = GetParam();
  for (const bool byEscape : {false, true}) {
    SCOPED_TRACE(byEscape ? "Esc" : "Exit");
    const std::string path = ForestPathFile();
    const std::string original = ReadFileBytes(path);
    ProgramOnRoomFile program(folder_ / "___deflist.dat", path);
    testing::ScriptedUi& ui = program.ui;
    ScriptedDialog& window = program.Open();
    if (leaving.Change) {
      leaving.Change(window, ui);
    }
    if (leaving.Answer) {
      ui.ExpectMessage("Save changes to forest-path.toml?", *leaving.Answer);
    }
    if (leaving.SaveMessage != nullptr) {
      ui.ExpectMessage(leaving.SaveMessage);
    }
    if (byEscape) {
      window.PressEscape();
    } else {
      window.Click(kIdExit);
    }
    if (leaving.Answer) {
      const auto question = std::find_if(
          ui.Messages().begin(), ui.Messages().end(),
          [](const testing::ScriptedMessage& m) { return m.Caption == "Quillet 2.0"; });
      ASSERT_NE(question, ui.Messages().end());
      EXPECT_EQ(question->Text, "Save changes to forest-path.toml?");
      EXPECT_EQ(question->Buttons, platform::MessageButtons::YesNoCancel);
      EXPECT_EQ(question->OwnerId, kMainDialog);
    }
    EXPECT_EQ(window.Ended(), leaving.Exits);
    EXPECT_EQ(ReadFileBytes(path) != original, leaving.FileChanged);
    if (!window.Ended()) {
      ui.ExpectMessage("Save changes to forest-path.toml?", platform::kAnswerNo);
      window.PressEscape();
    }
    // The settings are saved only by an exit that goes on.
    EXPECT_TRUE(window.Ended());
  }
}

void ChangeTheHorizon(ScriptedDialog& window, testing::ScriptedUi&) {
  window.Type(kIdHorizon, "50");
}

INSTANTIATE_TEST_SUITE_P(
    RoomFiles, LeavingARoomTest,
    ::testing::Values(
        LeavingCase{"Unchanged", nullptr, std::nullopt, true, false},
        LeavingCase{"TypedBackAsItWas",
                    [](ScriptedDialog& window, testing::ScriptedUi&) {
                      window.Type(kIdHorizon, "50");
                      window.Type(kIdHorizon, "40");
                    },
                    std::nullopt, true, false},
        LeavingCase{"ChangedAndNotSaved", ChangeTheHorizon, platform::kAnswerNo, true, false},
        LeavingCase{"ChangedAndSaved", ChangeTheHorizon, platform::kAnswerYes, true, true},
        LeavingCase{"ChangedAndCancelled", ChangeTheHorizon, platform::kAnswerCancel, false, false},
        LeavingCase{"AnEgoPositionDeleted",
                    [](ScriptedDialog& window, testing::ScriptedUi& ui) {
                      window.Choose(kIdEgoPositionList, 0);
                      ui.ExpectMessage(
                          "Are you sure you want to delete this item:\nComing from room "
                          "4\nPosition ego at (10, 120)",
                          platform::kAnswerYes);
                      window.Click(kIdDeleteEgoPosition);
                    },
                    platform::kAnswerYes, true, true},
        LeavingCase{"SavedButTheRoomCannotBe",
                    [](ScriptedDialog& window, testing::ScriptedUi&) {
                      window.Type(kIdLogicNumber, "300");
                    },
                    platform::kAnswerYes, false, false,
                    "The logic number must be between 0 and 255."}),
    [](const ::testing::TestParamInfo<LeavingCase>& param) { return param.param.Name; });

TEST_F(RoomFilesTest, OpeningAnotherRoomAsksAboutTheChangedOneFirst) {
  ScriptedDialog& window = OpenFirstRun();
  const std::string first = ForestPathFile();
  OpenRoom(window, first);
  window.Type(kIdHorizon, "50");
  ui_.ExpectMessage("Save changes to forest-path.toml?", platform::kAnswerCancel);
  window.PressShortcut(kOpenRoomKeys);  // Cancel: no file chooser, nothing changes
  EXPECT_EQ(window.Text(kIdHorizon), "50");
  EXPECT_TRUE(ui_.FileChoosings().size() == 1u);

  ui_.ExpectMessage("Save changes to forest-path.toml?", platform::kAnswerNo);
  OpenRoom(window, RoomFile("cave.toml", "LogicNumber = 9\nHorizonY = 60\n"));
  EXPECT_EQ(window.Text(kIdHorizon), "60");
  EXPECT_EQ(window.Caption(), "Quillet 2.0 - cave.toml");
  EXPECT_EQ(ReadFileBytes(first), GoldenBytes("forest-path/room.toml"));
}

TEST_F(RoomFilesTest, SaveWithoutARoomFileAsksForAName) {
  const std::string game = MakeGameFolder();
  ScriptedDialog& window = OpenWithGamePath(game);
  ui_.AnswerFileChooser(std::nullopt);
  window.PressShortcut(kSaveRoomKeys);
  ASSERT_EQ(ui_.FileChoosings().size(), 1u);
  EXPECT_EQ(ui_.FileChoosings()[0].Choice, platform::FileChoice::Save);
  EXPECT_EQ(ui_.FileChoosings()[0].Title, "Save Room As");
  // Rooms start out with their game, named after their logic.
  EXPECT_EQ(ui_.FileChoosings()[0].StartPath, game + "logic0.room.toml");
  EXPECT_EQ(window.Caption(), "Quillet 2.0");
  // Cancelled: still no room file, so the exit asks nothing.
  window.Type(kIdHorizon, "50");
  window.PressEscape();
  EXPECT_TRUE(window.Ended());
}

TEST_F(RoomFilesTest, AFailedSaveIsToldAndKeepsTheOldFile) {
  ScriptedDialog& window = OpenFirstRun();
  const std::string path = ForestPathFile();
  OpenRoom(window, path);
  window.Type(kIdHorizon, "50");
  // A file where the folder should be: nothing can be written under it.
  const std::string blocked = RoomFile("blocker", "") + "/room.toml";
  ui_.ExpectMessage("The room could not be saved:\n\n" +
                    platform::WriteFileAtomically(blocked, "room").Describe());
  SaveRoomAs(window, blocked);
  EXPECT_EQ(window.Caption(), "Quillet 2.0 - forest-path.toml");
  EXPECT_EQ(ReadFileBytes(path), GoldenBytes("forest-path/room.toml"));
}

}  // namespace
}  // namespace quillet
