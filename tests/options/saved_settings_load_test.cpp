#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <filesystem>
#include <string>
#include <vector>

#include "memory_registry.h"
#include "model/define_name_list.h"
#include "model/define_name_table.h"
#include "model/exceptions.h"
#include "model/generator_options.h"
#include "model/logic_description.h"
#include "options/saved_settings.h"
#include "same_names.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::MemoryRegistry;

const std::string kValuesKey = "Software/HollowfenSoftware/QUILLET/Version2.0";

// The loads' targets as the main window holds them before the settings are loaded.
struct LoadTargets {
  DefineNameTable Table;
  GeneratorOptions Options;
  std::int32_t LookWordGroup = kDefaultLookWordGroup;
  std::string LastGamePath;

  // Runs the four loads in start-up order, each on its own; returns how many threw.
  int LoadAll(MemoryRegistry& registry) {
    const bool loaded[] = {TryLoad(LoadDefineNames, registry, Table),
                           TryLoad(LoadGeneratorOptions, registry, Options),
                           TryLoad(LoadLookWordGroup, registry, LookWordGroup),
                           TryLoad(LoadLastGamePath, registry, LastGamePath)};
    return static_cast<int>(std::count(std::begin(loaded), std::end(loaded), false));
  }
};

TEST(SavedSettingsLoad, FirstRunEveryLoadFailsAndTheTargetsKeepTheirDefaults) {
  MemoryRegistry registry;
  LoadTargets targets;

  EXPECT_EQ(targets.LoadAll(registry), 4);

  EXPECT_TRUE(testing::SameNames(targets.Table, DefineNameTable()));
  EXPECT_EQ(targets.Options, GeneratorOptions());
  EXPECT_EQ(targets.LookWordGroup, 20);
  EXPECT_EQ(targets.LastGamePath, "");
  EXPECT_EQ(registry.OpenKeyCount(), 0);
}

TEST(SavedSettingsLoad, TheFailureCarriesItsText) {
  MemoryRegistry registry;
  GeneratorOptions options;
  try {
    LoadGeneratorOptions(registry, options);
    FAIL() << "the load did not throw";
  } catch (const CPersistentDataLoadFailureException& failure) {
    EXPECT_STREQ(failure.what(), "could not load settings");
  }
}

TEST(SavedSettingsLoad, ALevelThatCannotBeOpenedFailsTheLoadAndClosesTheOthers) {
  for (const std::string& level :
       {std::string("Software"), std::string("Software/HollowfenSoftware"),
        std::string("Software/HollowfenSoftware/QUILLET"), kValuesKey}) {
    SCOPED_TRACE(level);
    MemoryRegistry registry;
    registry.SetValue(kValuesKey, "IndenterCount", 5u);
    registry.SetValue(kValuesKey, "LookWordGroup", 44u);
    registry.FailOpen.insert(level);
    LoadTargets targets;

    EXPECT_EQ(targets.LoadAll(registry), 4);

    EXPECT_EQ(targets.Options.IndenterCount, 2);
    EXPECT_EQ(targets.LookWordGroup, 20);
    EXPECT_EQ(registry.OpenKeyCount(), 0);
  }
}

TEST(SavedSettingsLoad, SavedValuesComeBack) {
  testing::TempFolder folder;
  DefineNameTable saved;
  saved.SetObjectName(0, "hero");
  saved.SetVariableName(3, "points");
  testing::WriteFileBytes(folder / "names.dat", FormatDefineNameList(saved));

  MemoryRegistry registry;
  GeneratorOptions expected;
  std::uint32_t next = 0;
  for (const OptionField& field : kOptionFields) {
    // Flags alternate, the others count up from 3 within their range, so that most fields differ
    // from their neighbours.
    const std::int64_t span = std::int64_t{field.MaxValue} - field.MinValue + 1;
    const auto stored = static_cast<std::uint32_t>(
        field.Kind == OptionKind::Flag ? (next++ % 2) : field.MinValue + (3 + next++) % span);
    registry.SetValue(kValuesKey, std::string(field.Name), stored);
    expected.*field.Field = static_cast<std::int32_t>(stored);
  }
  registry.SetValue(kValuesKey, "LookWordGroup", 77u);
  registry.SetValue(kValuesKey, "LastGamePath", std::string("/games/kq"));
  registry.SetValue(kValuesKey, "DefineNameList", folder / "names.dat");
  LoadTargets targets;

  EXPECT_EQ(targets.LoadAll(registry), 0);

  EXPECT_EQ(targets.Options, expected);
  EXPECT_EQ(targets.LookWordGroup, 77);
  EXPECT_EQ(targets.LastGamePath, "/games/kq");
  EXPECT_TRUE(testing::SameNames(targets.Table, saved));
  EXPECT_EQ(targets.Table.ListFilePath(), "") << "the load never sets the list file's path";
  EXPECT_EQ(registry.OpenKeyCount(), 0);
}

// Any non-zero flag is on, and a number outside its option's range keeps the field; both are
// damaged values, told with what is used instead. A value that is no number at all is damaged
// too, and an absent or unreadable one is not.
TEST(SavedSettingsLoad, FlagsLoadAsZeroOrOneAndNumbersOnlyWithinTheirRange) {
  MemoryRegistry registry;
  registry.SetValue(kValuesKey, "GenerateHeader", 5u);
  registry.SetValue(kValuesKey, "WriteToFile", 0u);
  registry.SetValue(kValuesKey, "WriteToClipboard", 0xFFFFFFFFu);
  registry.SetValue(kValuesKey, "IndenterCount", 7u);
  registry.SetValue(kValuesKey, "HeaderCommentStyle", 9u);
  registry.SetValue(kValuesKey, "OneLineCommentStyle", 2u);
  registry.SetValue(kValuesKey, "TabsOrSpaces", 0xFFFFFFFFu);
  registry.SetValue(kValuesKey, "CurlyBraceStyle", std::string("same line"));
  registry.SetValue(kValuesKey, "UnescapedQuoteResponse", 1u);
  registry.FailRead = {"UnescapedQuoteResponse"};
  GeneratorOptions options;
  DamagedSavedValues damaged;

  LoadGeneratorOptions(registry, options, damaged);

  EXPECT_EQ(options.GenerateHeader, 1);
  EXPECT_EQ(options.WriteToFile, 0);
  EXPECT_EQ(options.WriteToClipboard, 1);
  EXPECT_EQ(options.IndenterCount, 7);
  EXPECT_EQ(options.HeaderCommentStyle, 0);
  EXPECT_EQ(options.OneLineCommentStyle, 2);
  EXPECT_EQ(options.TabsOrSpaces, 0);
  EXPECT_EQ(options.CurlyBraceStyle, 0);
  EXPECT_EQ(options.GenerateSource, 1) << "an absent value keeps its field";
  std::vector<std::string> told;
  for (const DamagedSavedValue& value : damaged) {
    told.push_back(value.Name + "=" + value.Stored + " (" + std::to_string(value.MinValue) + ".." +
                   std::to_string(value.MaxValue) + ") -> " + std::to_string(value.Used));
  }
  EXPECT_EQ(told, (std::vector<std::string>{
                      "GenerateHeader=5 (0..1) -> 1", "WriteToClipboard=-1 (0..1) -> 1",
                      "CurlyBraceStyle=same line (0..1) -> 0", "HeaderCommentStyle=9 (0..6) -> 0",
                      "TabsOrSpaces=-1 (0..1) -> 0"}));
}

TEST(SavedSettingsLoad, ALookWordGroupOutsideTheWordGroupsFallsBackTo20) {
  for (const std::uint32_t stored : {65536u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(stored);
    MemoryRegistry registry;
    registry.SetValue(kValuesKey, "LookWordGroup", stored);
    std::int32_t lookWordGroup = 0;
    DamagedSavedValues damaged;

    LoadLookWordGroup(registry, lookWordGroup, damaged);

    EXPECT_EQ(lookWordGroup, 20);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].Name, "LookWordGroup");
    EXPECT_EQ(damaged[0].Used, 20);
  }
  MemoryRegistry registry;
  registry.SetValue(kValuesKey, "LookWordGroup", 65535u);
  std::int32_t lookWordGroup = 0;
  DamagedSavedValues damaged;
  LoadLookWordGroup(registry, lookWordGroup, damaged);
  EXPECT_EQ(lookWordGroup, 65535);
  EXPECT_TRUE(damaged.empty());
}

TEST(SavedSettingsLoad, AnUnreadableValueLeavesItsTargetAsTheDefaultsSay) {
  MemoryRegistry registry;
  registry.SetValue(kValuesKey, "IndenterCount", 6u);
  registry.SetValue(kValuesKey, "CurlyBraceStyle", std::string("1"));  // text, not a number
  registry.SetValue(kValuesKey, "LookWordGroup", 9u);
  registry.SetValue(kValuesKey, "LastGamePath", std::string("/games/sq"));
  registry.FailRead = {"IndenterCount", "LookWordGroup", "LastGamePath"};
  LoadTargets targets;
  targets.Options.IndenterCount = 4;
  targets.LookWordGroup = 33;
  targets.LastGamePath = "/old";

  EXPECT_EQ(targets.LoadAll(registry), 0);

  EXPECT_EQ(targets.Options.IndenterCount, 4) << "an option keeps its field";
  EXPECT_EQ(targets.Options.CurlyBraceStyle, 0);
  EXPECT_EQ(targets.LookWordGroup, 20) << "the look word group falls back to 20";
  EXPECT_EQ(targets.LastGamePath, "") << "the game path falls back to empty";
}

TEST(SavedSettingsLoad, ALastGamePathLongerThanAPathIsTreatedAsAbsent) {
  MemoryRegistry registry;
  std::string path;

  registry.SetValue(kValuesKey, "LastGamePath", std::string(260, 'p'));
  LoadLastGamePath(registry, path);
  EXPECT_EQ(path, std::string(260, 'p'));

  registry.SetValue(kValuesKey, "LastGamePath", std::string(261, 'p'));
  LoadLastGamePath(registry, path);
  EXPECT_EQ(path, "");
}

TEST(SavedSettingsLoad, AListFileThatCannotBeReadLeavesTheDefaultNames) {
  testing::TempFolder folder;
  DefineNameTable renamed;
  renamed.SetObjectName(0, "hero");
  testing::WriteFileBytes(folder / "foreign.dat", "quillet DefineNameList 2.0\r\nhero\r\n");
  // A good list file, but at a path longer than a saved path may be.
  const std::string deepFolder = folder / (std::string(200, 'd') + "/" + std::string(60, 'e'));
  std::filesystem::create_directories(deepFolder);
  const std::string tooLong = deepFolder + "/names.dat";
  testing::WriteFileBytes(tooLong, FormatDefineNameList(renamed));
  for (const std::string& path : {folder / "missing.dat", folder / "foreign.dat", tooLong}) {
    SCOPED_TRACE(path);
    MemoryRegistry registry;
    registry.SetValue(kValuesKey, "DefineNameList", path);
    DefineNameTable table;

    EXPECT_NO_THROW(LoadDefineNames(registry, table));

    EXPECT_TRUE(testing::SameNames(table, DefineNameTable()));
    EXPECT_EQ(table.ListFilePath(), "");
  }
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// The ScummVM program is read when a room is played: a missing key or value is no failure.
TEST(SavedSettingsLoad, ScummVmProgramIsTheSavedOneOrNone) {
  testing::MemoryRegistry registry;
  EXPECT_EQ(ReadScummVmProgram(registry), "") << "no settings at all";
  registry.SetValue(kValuesKey, "LastGamePath", std::string("/games/kq"));
  EXPECT_EQ(ReadScummVmProgram(registry), "") << "settings without the value";
  registry.SetValue(kValuesKey, "ScummVmProgram", std::string("/opt/scummvm/bin/scummvm"));
  EXPECT_EQ(ReadScummVmProgram(registry), "/opt/scummvm/bin/scummvm");
  registry.SetValue(kValuesKey, "ScummVmProgram", std::string(kMaxPathChars + 1, 'a'));
  EXPECT_EQ(ReadScummVmProgram(registry), "") << "longer than a path can be";
  EXPECT_EQ(registry.OpenKeyCount(), 0);
}

}  // namespace
}  // namespace quillet
