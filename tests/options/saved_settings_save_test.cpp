/*
 * Saves settings into an in-memory registry and checks the values, the list file and the message
 * boxes that result. Most tests build a SaveSources over a temporary folder, plant faults in the
 * MemoryRegistry or the table, run one save or all four, then compare the recorded boxes with the
 * expected ones. The faults have to be in place before the save runs, since the registry consults
 * them as keys and values are touched. Many tests end by requiring an open key count of zero, so a
 * save that returns early must still close the levels it opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "memory_registry.h"
#include "model/define_name_list.h"
#include "model/define_name_table.h"
#include "model/generator_options.h"
#include "options/saved_settings.h"
#include "platform/files.h"
#include "recording_platform.h"
#include "same_names.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::MemoryRegistry;
using testing::RecordingMessageBoxes;

// The four key levels, outermost first. A save works its way down through them, and the faults
// below name a level by its full path.
const std::string kSoftware = "Software";
const std::string kHollowfen = "Software/HollowfenSoftware";
const std::string kQuillet = "Software/HollowfenSoftware/QUILLET";
const std::string kValuesKey = "Software/HollowfenSoftware/QUILLET/Version2.0";

using Box = testing::BoxText;

// The boxes shown, after checking that every one had no owner, only OK and no icon.
std::vector<Box> ShownBoxes(const RecordingMessageBoxes& boxes) {
  for (const testing::ShownMessage& message : boxes.Shown()) {
    EXPECT_EQ(message.Owner, nullptr);
    EXPECT_EQ(message.Buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(message.Icon, platform::MessageIcon::None);
  }
  // Callers compare the whole vector, so a missing, extra or misplaced box fails a test just as a
  // wrong text does.
  return boxes.ShownTexts();
}

// SaveAll walks this array from front to back, so the order here is the order of the saves.
constexpr std::array<PersistentDataKind, 4> kAllKinds = {
    PersistentDataKind::DefineNames, PersistentDataKind::Options, PersistentDataKind::LookWordGroup,
    PersistentDataKind::LastGamePath};

// The four things the exit saves, with a list file in a folder of the test's own.
struct SaveSources {
  // The list file path has to be set before a save of the names, because that save writes a real
  // file. With an empty path it would go to the current directory instead.
  explicit SaveSources(const testing::TempFolder& folder) {
    Table.SetListFilePath(folder / "___deflist.dat");
    Table.SetObjectName(0, "hero");
    Options.IndenterCount = 4;
    Options.HeaderCommentStyle = 3;
    Options.WriteToClipboard = 1;
  }

  // Sends one kind to its own save function, which lets the failure tests run the same fault
  // against each of the four. The table is passed as a member and not as a copy, so a path the
  // save puts into it stays visible in Table.
  void Save(PersistentDataKind kind, MemoryRegistry& registry, RecordingMessageBoxes& boxes) {
    switch (kind) {
      case PersistentDataKind::DefineNames:
        SaveDefineNames(registry, boxes, Table);
        break;
      case PersistentDataKind::Options:
        SaveGeneratorOptions(registry, boxes, Options);
        break;
      case PersistentDataKind::LookWordGroup:
        SaveLookWordGroup(registry, boxes, LookWordGroup);
        break;
      case PersistentDataKind::LastGamePath:
        SaveLastGamePath(registry, boxes, LastGamePath);
        break;
    }
  }
  // All four, in the exit's order.
  void SaveAll(MemoryRegistry& registry, RecordingMessageBoxes& boxes) {
    for (const PersistentDataKind kind : kAllKinds) {
      Save(kind, registry, boxes);
    }
  }

  DefineNameTable Table;
  GeneratorOptions Options;
  // Differs from the 20 that the load test starts with, so a load that did nothing would be
  // noticed.
  std::int32_t LookWordGroup = 61;
  std::string LastGamePath = "/games/space quest";
};

TEST(SavedSettingsSave, FirstRunCreatesTheKeyAndWritesEveryValue) {
  testing::TempFolder folder;
  SaveSources sources(folder);
  MemoryRegistry registry;
  RecordingMessageBoxes boxes;

  sources.SaveAll(registry, boxes);

  EXPECT_TRUE(boxes.Shown().empty());
  // The 18 generator options plus DefineNameList, LookWordGroup and LastGamePath make 21. A new
  // option changes this number and also the 16 expected where two options fail.
  EXPECT_EQ(registry.ValueCount(kValuesKey), 21u);
  EXPECT_EQ(registry.TextValue(kValuesKey, "DefineNameList"), folder / "___deflist.dat");
  EXPECT_EQ(registry.NumberValue(kValuesKey, "IndenterCount"), 4u);
  EXPECT_EQ(registry.NumberValue(kValuesKey, "LookWordGroup"), 61u);
  EXPECT_EQ(registry.TextValue(kValuesKey, "LastGamePath"), "/games/space quest");
  // The file must hold exactly the bytes the formatter gives for the same table.
  EXPECT_EQ(testing::ReadFileBytes(folder / "___deflist.dat"), FormatDefineNameList(sources.Table));
  EXPECT_EQ(registry.OpenKeyCount(), 0);
}

TEST(SavedSettingsSave, SavedSettingsLoadBackAsTheyWere) {
  testing::TempFolder folder;
  SaveSources sources(folder);
  MemoryRegistry registry;
  RecordingMessageBoxes boxes;
  sources.SaveAll(registry, boxes);

  DefineNameTable table;
  GeneratorOptions options;
  // Starts away from the saved 61, and the path below starts empty, so the checks pass only if the
  // loads really fill them in.
  std::int32_t lookWordGroup = 20;
  std::string lastGamePath;
  LoadDefineNames(registry, table);
  LoadGeneratorOptions(registry, options);
  LoadLookWordGroup(registry, lookWordGroup);
  LoadLastGamePath(registry, lastGamePath);

  EXPECT_TRUE(testing::SameNames(table, sources.Table));
  EXPECT_EQ(options, sources.Options);
  EXPECT_EQ(lookWordGroup, 61);
  EXPECT_EQ(lastGamePath, "/games/space quest");
}

// One failure of the save and the boxes it must bring, in order.
struct SaveFailureCase {
  const char* Situation;
  PersistentDataKind Kind;
  std::function<void(MemoryRegistry&, SaveSources&)> Fault;
  std::vector<Box> Expected;
};

// The text depends on the level that failed: Software gives the "couldn't open" text,
// HollowfenSoftware the one that mentions the first run, and the two levels below it the plain
// "couldn't create".
const Box kCannotOpen = {"couldn't open registry key", "registry error"};
const Box kCannotCreateFirst = {"couldn't create registry key\n\nnormal on first run",
                                "registry error"};
const Box kCannotCreate = {"couldn't create registry key", "registry error"};
const Box kCloseVersion = {"Error closing Version2.0 key", "TRACE"};
const Box kCloseQuillet = {"Error closing QUILLET key", "TRACE"};
// Serves for two levels: a failed close of Software is reported with this same text.
const Box kCloseHollowfen = {"Error closing hollowfen key", "TRACE"};

// The path is captured by value because the returned function runs later, when the parameter is
// gone. The two helpers below do the same.
auto FailCreate(std::string path) {
  return [path](MemoryRegistry& registry, SaveSources&) { registry.FailCreate.insert(path); };
}
auto FailClose(std::vector<std::string> paths) {
  return [paths](MemoryRegistry& registry, SaveSources&) {
    registry.FailClose.insert(paths.begin(), paths.end());
  };
}
// Fails one value and, if paths are given, the closing of those keys too, which shows whether
// close errors are still reported after a failed write.
auto FailWrite(std::string value, std::vector<std::string> closes = {}) {
  return [value, closes](MemoryRegistry& registry, SaveSources&) {
    registry.FailWrite.insert(value);
    registry.FailClose.insert(closes.begin(), closes.end());
  };
}

TEST(SavedSettingsSave, EachFailureShowsItsOwnMessage) {
  // The kinds differ in what they report. A failed option brings no box, and the save goes on to
  // report a failed close of Version2.0. A failed LookWordGroup brings its box, and the four
  // failed closes after it stay silent. When nothing but the closes fail, the boxes run from the
  // innermost key outwards, and the Hollowfen text comes twice, the second time for Software.
  const std::vector<SaveFailureCase> cases = {
      {"value DefineNameList cannot be written",
       PersistentDataKind::DefineNames,
       FailWrite("DefineNameList"),
       {{"couldn't set registry value", "registry error"}}},
      {"the list file cannot be written",
       PersistentDataKind::DefineNames,
       [](MemoryRegistry&, SaveSources& sources) {
         // Points into a folder that does not exist, such as
         // "x/___deflist.dat.missing/___deflist.dat", so the registry part succeeds and the file
         // write fails.
         sources.Table.SetListFilePath(sources.Table.ListFilePath() + ".missing/___deflist.dat");
       },
       {{"couldn't save define names in specified location", "save error"}}},
      {"value LookWordGroup cannot be written",
       PersistentDataKind::LookWordGroup,
       FailWrite("LookWordGroup"),
       {{"Couldn't set registry value", "Error"}}},
      {"value LastGamePath cannot be written",
       PersistentDataKind::LastGamePath,
       FailWrite("LastGamePath"),
       {{"Couldn't set registry value", "Error"}}},
      {"an option cannot be written", PersistentDataKind::Options, FailWrite("IndenterCount"), {}},
      {"an option cannot be written and Version2.0 cannot be closed",
       PersistentDataKind::Options,
       FailWrite("GenerateHeader", {kValuesKey}),
       {kCloseVersion}},
      {"closes fail after a value write failed",
       PersistentDataKind::LookWordGroup,
       FailWrite("LookWordGroup", {kValuesKey, kQuillet, kHollowfen, kSoftware}),
       {{"Couldn't set registry value", "Error"}}},
      {"closes fail after a level could not be created",
       PersistentDataKind::Options,
       [](MemoryRegistry& registry, SaveSources&) {
         // HollowfenSoftware and Software are already open when QUILLET fails. Their closes fail
         // as well, yet the one box expected is the one for the failed creation.
         registry.FailCreate.insert(kQuillet);
         registry.FailClose = {kHollowfen, kSoftware};
       },
       {kCannotCreate}},
      {"every close fails",
       PersistentDataKind::Options,
       FailClose({kValuesKey, kQuillet, kHollowfen, kSoftware}),
       {kCloseVersion, kCloseQuillet, kCloseHollowfen, kCloseHollowfen}},
  };
  for (const SaveFailureCase& test : cases) {
    SCOPED_TRACE(test.Situation);
    testing::TempFolder folder;
    SaveSources sources(folder);
    MemoryRegistry registry;
    RecordingMessageBoxes boxes;
    // Runs after the sources are built, because a fault may replace the list file path that their
    // constructor set.
    test.Fault(registry, sources);

    sources.Save(test.Kind, registry, boxes);

    EXPECT_EQ(ShownBoxes(boxes), test.Expected);
    // Holds for the cases with failing closes too: a close that reports an error must still have
    // been attempted for each open key.
    EXPECT_EQ(registry.OpenKeyCount(), 0);
  }
}

// Every kind of save meets a key level it cannot create, or a close that fails, the same way.
TEST(SavedSettingsSave, KeyLevelFailuresShowTheSameMessageForEveryKind) {
  // Each fault touches a single level and must bring exactly one box. Eight faults times four
  // kinds make 32 runs, each with a registry and a folder of its own so that no fault carries
  // over.
  const std::vector<std::pair<std::function<void(MemoryRegistry&, SaveSources&)>, Box>> faults = {
      {FailCreate(kSoftware), kCannotOpen},       {FailCreate(kHollowfen), kCannotCreateFirst},
      {FailCreate(kQuillet), kCannotCreate},      {FailCreate(kValuesKey), kCannotCreate},
      {FailClose({kValuesKey}), kCloseVersion},   {FailClose({kQuillet}), kCloseQuillet},
      {FailClose({kHollowfen}), kCloseHollowfen}, {FailClose({kSoftware}), kCloseHollowfen},
  };
  for (PersistentDataKind kind : kAllKinds) {
    for (const auto& [fault, expected] : faults) {
      SCOPED_TRACE(::testing::Message()
                   << "kind " << static_cast<int>(kind) << ", box " << expected.Text);
      testing::TempFolder folder;
      SaveSources sources(folder);
      MemoryRegistry registry;
      RecordingMessageBoxes boxes;
      fault(registry, sources);

      sources.Save(kind, registry, boxes);

      EXPECT_EQ(ShownBoxes(boxes), std::vector<Box>{expected});
      EXPECT_EQ(registry.OpenKeyCount(), 0);
    }
  }
}

// The registry value is written before the list file, and its failure ends the save. Writing the
// file first would leave a list on disk that no registry value points to.
TEST(SavedSettingsSave, AFailedDefineNameListValueWritesNoListFile) {
  testing::TempFolder folder;
  SaveSources sources(folder);
  MemoryRegistry registry;
  registry.FailWrite.insert("DefineNameList");
  RecordingMessageBoxes boxes;

  SaveDefineNames(registry, boxes, sources.Table);

  EXPECT_FALSE(platform::PathExists(folder / "___deflist.dat"));
}

// The other side of that order: the path is already in the registry when the file fails, and it is
// not taken back.
TEST(SavedSettingsSave, AFailedListFileLeavesTheRecordedPath) {
  testing::TempFolder folder;
  SaveSources sources(folder);
  sources.Table.SetListFilePath(folder / "missing/___deflist.dat");
  MemoryRegistry registry;
  RecordingMessageBoxes boxes;

  SaveDefineNames(registry, boxes, sources.Table);

  EXPECT_EQ(registry.TextValue(kValuesKey, "DefineNameList"), folder / "missing/___deflist.dat");
}

TEST(SavedSettingsSave, OptionsThatCannotBeWrittenDoNotStopTheOthers) {
  testing::TempFolder folder;
  SaveSources sources(folder);
  MemoryRegistry registry;
  registry.FailWrite = {"AllowEmptyCodeBlocks", "IndenterCount"};
  RecordingMessageBoxes boxes;

  SaveGeneratorOptions(registry, boxes, sources.Options);

  // 18 options less the two that fail. The save skips a failed value and carries on with the next.
  EXPECT_EQ(registry.ValueCount(kValuesKey), 16u);
  EXPECT_NE(registry.FindValue(kValuesKey, "UnescapedQuoteResponse"), nullptr);
}

// Moves the process into a folder for one test and back again.
class CurrentDirectoryChange {
 public:
  explicit CurrentDirectoryChange(const std::string& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentDirectoryChange() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST(SavedSettingsSave, AnEmptyListFilePathBecomesTheListFileInTheCurrentDirectory) {
  testing::TempFolder folder;
  CurrentDirectoryChange change(folder.Path());
  // Asks the platform for the directory instead of using folder.Path(), as the system may spell
  // the same folder differently, for example when a symbolic link is part of the path.
  const std::string expected = ListFilePathIn(platform::CurrentDirectory());
  DefineNameTable table;
  MemoryRegistry registry;
  RecordingMessageBoxes boxes;

  SaveDefineNames(registry, boxes, table);

  EXPECT_TRUE(boxes.Shown().empty());
  // The save stores the path it chose in the table as well as in the registry, so both name the
  // file that was written.
  EXPECT_EQ(table.ListFilePath(), expected);
  EXPECT_EQ(registry.TextValue(kValuesKey, "DefineNameList"), expected);
  EXPECT_EQ(testing::ReadFileBytes(expected), FormatDefineNameList(table));
}

TEST(SavedSettingsSave, ACurrentDirectoryTooLongForAPathSavesNoListFile) {
  testing::TempFolder folder;
  // The two names and the slash between them come to 200 + 1 + 60 = 261 characters, past the 260
  // limit even before the temporary folder is added. Each name alone stays below the 255 that
  // common file systems allow.
  const std::string deep = folder / (std::string(200, 'd') + "/" + std::string(60, 'e'));
  std::filesystem::create_directories(deep);
  CurrentDirectoryChange change(deep);
  DefineNameTable table;
  MemoryRegistry registry;
  RecordingMessageBoxes boxes;

  SaveDefineNames(registry, boxes, table);

  const Box listFileFailure = {"couldn't save define names in specified location", "save error"};
  EXPECT_EQ(ShownBoxes(boxes), std::vector<Box>{listFileFailure});
  // With no usable path, neither the table nor the registry receives one, and the box is the same
  // as for a list file that cannot be written.
  EXPECT_EQ(table.ListFilePath(), "");
  EXPECT_EQ(registry.FindValue(kValuesKey, "DefineNameList"), nullptr);
  EXPECT_FALSE(platform::PathExists(deep + "/___deflist.dat"));
  EXPECT_EQ(registry.OpenKeyCount(), 0);
}

// A longer path is cut and not refused: of 300 characters the first 260 are stored.
TEST(SavedSettingsSave, ALastGamePathIsSavedUpToThePathLimit) {
  MemoryRegistry registry;
  RecordingMessageBoxes boxes;

  SaveLastGamePath(registry, boxes, std::string(300, 'p'));

  EXPECT_EQ(registry.TextValue(kValuesKey, "LastGamePath"), std::string(260, 'p'));
}

TEST(ListFilePathIn, JoinsTheFolderAndTheFileNameWithOneSeparator) {
  // A separator is added only where one is needed: a trailing slash is not doubled, the root stays
  // "/", and an empty folder gives the bare file name, since a slash there would point to the
  // root.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/home/ann/games", "/home/ann/games/___deflist.dat"},
      {"/home/ann/games/", "/home/ann/games/___deflist.dat"},
      {"/", "/___deflist.dat"},
      {"", "___deflist.dat"},
  };
  for (const auto& [folder, expected] : cases) {
    EXPECT_EQ(ListFilePathIn(testing::SystemPath(folder)), testing::SystemPath(expected))
        << "folder \"" << folder << '"';
  }
}

}  // namespace
}  // namespace quillet
