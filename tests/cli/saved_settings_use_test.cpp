#include "cli/saved_settings_use.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "memory_registry.h"
#include "model/define_name_list.h"
#include "model/quoted_input.h"
#include "options/define_name_list_file.h"
#include "same_names.h"
#include "temp_folder.h"

namespace quillet::cli {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MemoryRegistry;
using testing::TempFolder;
using testing::WriteFileBytes;

constexpr const char* kSettingsKey = "Software/HollowfenSoftware/QUILLET/Version2.0";

class SavedSettingsUse : public ::testing::Test {
 protected:
  // Saved settings with one option changed and the list file at the given path.
  void Save(const std::string& listPath) {
    registry_.AddKey("Software");
    registry_.AddKey("Software/HollowfenSoftware");
    registry_.AddKey("Software/HollowfenSoftware/QUILLET");
    registry_.AddKey(kSettingsKey);
    registry_.SetValue(kSettingsKey, "IndenterCount", std::uint32_t{4});
    registry_.SetValue(kSettingsKey, "DefineNameList", listPath);
  }
  std::vector<std::string> Load() {
    return LoadSavedSettings(registry_, settingsFile_, options_, names_);
  }

  TempFolder folder_;
  std::string settingsFile_ = folder_ / "QUILLET.conf";
  MemoryRegistry registry_;
  GeneratorOptions options_;
  DefineNameTable names_;
};

TEST_F(SavedSettingsUse, NothingSavedYetIsNoWarning) {
  EXPECT_THAT(Load(), IsEmpty());
  EXPECT_EQ(options_.IndenterCount, GeneratorOptions().IndenterCount);
}

TEST_F(SavedSettingsUse, SettingsThatCannotBeReadAreToldWithWhy) {
  std::filesystem::create_directory(settingsFile_);  // a folder where the file belongs
  EXPECT_THAT(Load(), ElementsAre("the saved settings cannot be read (" + settingsFile_ +
                                  ": is a folder); using the default options and define names"));
  std::filesystem::remove(settingsFile_);
  WriteFileBytes(settingsFile_, "[Version2.0\ngarbage");
  EXPECT_THAT(Load(), ElementsAre("the saved settings cannot be read (" + settingsFile_ +
                                  ": damaged); using the default options and define names"));
}

TEST_F(SavedSettingsUse, OutOfRangeValuesAreToldWithTheValueUsedInstead) {
  Save("");
  registry_.SetValue(kSettingsKey, "HeaderCommentStyle", static_cast<std::uint32_t>(-5));
  registry_.SetValue(kSettingsKey, "UseDefineNames", std::uint32_t{7});
  registry_.SetValue(kSettingsKey, "TabsOrSpaces", std::string(5000, '9'));
  const std::string cut = std::string(kMaxQuotedInputChars, '9') + "...";
  EXPECT_THAT(
      Load(),
      ElementsAre("the saved value UseDefineNames=7 is no number from 0 to 1; using 1",
                  "the saved value HeaderCommentStyle=-5 is no number from 0 to 6; using 0",
                  "the saved value TabsOrSpaces=" + cut + " is no number from 0 to 1; using 0"));
  EXPECT_EQ(options_.IndenterCount, 4) << "the good values still count";
  EXPECT_EQ(options_.HeaderCommentStyle, 0);
}

TEST_F(SavedSettingsUse, AListFileThatCannotBeUsedIsToldAndTheDefaultNamesStand) {
  WriteFileBytes(folder_ / "foreign.dat", "not a list\r\nhero\r\n");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {folder_ / "missing.dat", "No such file or directory"},
      {folder_.Path(), "is a folder"},
      {folder_ / "foreign.dat",
       "is no define name list (its first line is not \"QUILLET DefineNameList 2.0\")"},
  };
  for (const auto& [path, problem] : cases) {
    Save(path);
    names_ = DefineNameTable();
    EXPECT_THAT(Load(), ElementsAre("the define name list that the saved settings name cannot be "
                                    "used (" +
                                    path + ": " + problem + "); using the default define names"));
    EXPECT_EQ(options_.IndenterCount, 4);  // the options still count
    EXPECT_TRUE(testing::SameNames(names_, DefineNameTable()));
    EXPECT_EQ(registry_.OpenKeyCount(), 0);
  }
}

TEST_F(SavedSettingsUse, AGoodListFileGivesItsNames) {
  DefineNameTable renamed;
  renamed.SetObjectName(0, "hero");
  renamed.SetListFilePath(folder_ / "___deflist.dat");
  ASSERT_TRUE(WriteDefineNameList(renamed));
  Save(renamed.ListFilePath());
  EXPECT_THAT(Load(), IsEmpty());
  EXPECT_EQ(names_.ObjectName(0), "hero");
}

}  // namespace
}  // namespace quillet::cli
