#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <algorithm>
#include <iterator>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <filesystem>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "model/define_name_list.h"
#include "model/define_name_table.h"
#include "model/exceptions.h"
#include "model/generator_options.h"
#include "model/logic_description.h"
#include "options/saved_settings.h"
#include "platform/files.h"
#include "platform/qt/settings_location.h"
#include "platform/qt/settings_registry.h"
#include "recording_platform.h"
#include "same_names.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using platform::kMaxSettingsFileBytes;
using platform::QtSettingsRegistry;
using platform::RegistryKey;
using testing::RecordingMessageBoxes;

// What the exit saves and the start-up loads, with every option away from its default.
struct Settings {
  DefineNameTable Table;
  GeneratorOptions Options;
  std::int32_t LookWordGroup = kDefaultLookWordGroup;
  std::string LastGamePath;

  static Settings Changed(const std::string& listFile) {
    Settings settings;
    settings.Table.SetListFilePath(listFile);
    settings.Table.SetObjectName(0, "hero");
    settings.Table.SetFlagName(2, "input_received");
    const GeneratorOptions defaults;
    for (const OptionField& field : kOptionFields) {
      // Another value the option offers: a flag flipped, a number moved up (or to its least).
      const std::int32_t fresh = defaults.*field.Field;
      settings.Options.*field.Field =
          fresh == field.MaxValue ? field.MinValue : std::min(field.MaxValue, fresh + 3);
    }
    settings.LookWordGroup = 61;
    settings.LastGamePath = "/home/j\xc3\xb6rg/my games, \"best\"; one ";
    return settings;
  }

  // Each of the four saves reports its own failure, so a store that cannot be used gives four
  // boxes.
  void SaveAll(platform::Registry& registry, RecordingMessageBoxes& boxes) {
    SaveDefineNames(registry, boxes, Table);
    SaveGeneratorOptions(registry, boxes, Options);
    SaveLookWordGroup(registry, boxes, LookWordGroup);
    SaveLastGamePath(registry, boxes, LastGamePath);
  }

  // The four loads in start-up order, each on its own; how many failed.
  int LoadAll(platform::Registry& registry) {
    // A braced list is evaluated from left to right, so the loads keep their order, and one that
    // fails does not stop those after it.
    const bool loaded[] = {TryLoad(LoadDefineNames, registry, Table),
                           TryLoad(LoadGeneratorOptions, registry, Options),
                           TryLoad(LoadLookWordGroup, registry, LookWordGroup),
                           TryLoad(LoadLastGamePath, registry, LastGamePath)};
    return static_cast<int>(std::count(std::begin(loaded), std::end(loaded), false));
  }

  void ExpectDefaults() const {
    EXPECT_TRUE(testing::SameNames(Table, DefineNameTable()));
    EXPECT_EQ(Options, GeneratorOptions());
    EXPECT_EQ(LookWordGroup, kDefaultLookWordGroup);
    EXPECT_EQ(LastGamePath, "");
  }
};

using Box = testing::BoxText;

// Every test gets its own settings folder. Qt reads the environment once per process, so the
// folder is chosen directly; QSettings gets the same folder, to tell where it would look.
class QtSettingsRegistryTest : public ::testing::Test {
 protected:
  // folder_ is a member and so already exists when the constructor's body runs.
  QtSettingsRegistryTest() { UseStoreFolder(folder_ / "config"); }

  static void UseStoreFolder(const std::string& path) {
    platform::UseSettingsStoreFolder(QFile::decodeName(path.c_str()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QFile::decodeName(path.c_str()));
  }
  std::string OrganisationFolder() const { return folder_ / "config/HollowfenSoftware"; }
  std::string SettingsFile() const { return OrganisationFolder() + "/QUILLET.conf"; }
  void WriteSettingsFile(const std::string& bytes) const {
    std::filesystem::create_directories(OrganisationFolder());
    testing::WriteFileBytes(SettingsFile(), bytes);
  }

  // One run of the program: a store of its own for the four loads of start-up. How many failed.
  static int LoadInARun(Settings& settings) {
    QtSettingsRegistry registry;
    return settings.LoadAll(registry);
  }

  // One run's exit saves every value away from its default, and the next run's start-up loads
  // them: what was saved, what came back, and what each showed.
  struct RoundTrip {
    Settings Saved;
    std::vector<Box> SaveBoxes;
    Settings Loaded;
    int LoadFailures = 0;
  };
  RoundTrip SaveChangedAndReload() const {
    RoundTrip trip{Settings::Changed(folder_ / "___deflist.dat"), {}, {}, 0};
    RecordingMessageBoxes boxes;
    {
      QtSettingsRegistry registry;
      trip.Saved.SaveAll(registry, boxes);
    }
    trip.SaveBoxes = boxes.ShownTexts();
    trip.LoadFailures = LoadInARun(trip.Loaded);
    return trip;
  }

  testing::TempFolder folder_;
};

TEST_F(QtSettingsRegistryTest, AllTwentyOneValuesSurviveASaveAndAReload) {
  Settings first;
  EXPECT_EQ(LoadInARun(first), 4) << "a first run finds no settings";
  first.ExpectDefaults();

  const RoundTrip trip = SaveChangedAndReload();
  EXPECT_TRUE(trip.SaveBoxes.empty());
  EXPECT_EQ(trip.LoadFailures, 0);
  const Settings& saved = trip.Saved;
  const Settings& loaded = trip.Loaded;
  EXPECT_TRUE(testing::SameNames(loaded.Table, saved.Table));
  EXPECT_EQ(loaded.Options, saved.Options);
  EXPECT_EQ(loaded.LookWordGroup, 61);
  EXPECT_EQ(loaded.LastGamePath, saved.LastGamePath);

  // The file is where and what QSettings itself reads for this organisation and application.
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                           QStringLiteral("HollowfenSoftware"), QStringLiteral("QUILLET"));
  EXPECT_EQ(QFile::encodeName(settings.fileName()).toStdString(), SettingsFile());
  EXPECT_EQ(settings.value(QStringLiteral("Version2.0/IndenterCount")).toString(),
            QString::number(saved.Options.IndenterCount));
  EXPECT_EQ(settings.value(QStringLiteral("Version2.0/DefineNameList")).toString(),
            QFile::decodeName((folder_ / "___deflist.dat").c_str()));
  EXPECT_EQ(settings.allKeys().size(), 21);
}

// The values level of the store, opened (or created) level by level as the loads and saves do;
// whatever is still open is closed when it goes.
class OpenValues {
 public:
  enum class Access { Read, Write };
  explicit OpenValues(platform::Registry& registry, Access access = Access::Read)
      : registry_(registry) {
    RegistryKey key = RegistryKey::Root();
    for (const std::string_view level : kSettingsKeyLevels) {
      const std::optional<RegistryKey> child =
          access == Access::Read ? registry_.OpenKey(key, level) : registry_.CreateKey(key, level);
      if (!child) {
        break;
      }
      key = *child;
      open_.push_back(key);
    }
  }
  ~OpenValues() { CloseAll(); }
  OpenValues(const OpenValues&) = delete;
  OpenValues& operator=(const OpenValues&) = delete;

  bool IsOpen() const { return open_.size() == kSettingsKeyLevels.size(); }
  const RegistryKey& Key() const { return open_.back(); }
  std::optional<std::uint32_t> Number(std::string_view name) {
    return registry_.ReadNumber(Key(), name);
  }
  // Innermost first; false when any close failed.
  bool CloseAll() {
    bool closed = true;
    for (; !open_.empty(); open_.pop_back()) {
      closed = registry_.CloseKey(open_.back()) && closed;
    }
    return closed;
  }

 private:
  platform::Registry& registry_;
  std::vector<RegistryKey> open_;
};

TEST_F(QtSettingsRegistryTest, NumbersAreReadFromTheirText) {
  struct Case {
    std::string_view Text;
    std::optional<std::uint32_t> Number;
  };
  const Case cases[] = {
      {"7", 7u},
      {" 9 ", 9u},
      {"4294967295", 0xFFFFFFFFu},
      {"-1", 0xFFFFFFFFu},
      {"-2147483648", 0x80000000u},
      {"one", std::nullopt},
      {"12x", std::nullopt},
      {"4294967296", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999", std::nullopt},
  };
  std::string file = "[Version2.0]\n";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    file += "Value" + std::to_string(i) + "=" + std::string(cases[i].Text) + "\n";
  }
  WriteSettingsFile(file);
  QtSettingsRegistry registry;
  OpenValues values(registry);
  ASSERT_TRUE(values.IsOpen());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(values.Number("Value" + std::to_string(i)), cases[i].Number) << cases[i].Text;
  }
}

// A hand edit may leave values that read as numbers but are none the option offers: they are
// told, and the save writes the value in force, never the stored one wrapped to 32 bits.
TEST_F(QtSettingsRegistryTest, OutOfRangeValuesAreToldAndNeverWrittenBack) {
  WriteSettingsFile(
      "[Version2.0]\n"
      "HeaderCommentStyle=-5\n"
      "UseDefineNames=7\n"
      "IndenterCount=99999999999\n"
      "TabsOrSpaces=1\n"
      "LookWordGroup=65536\n");
  GeneratorOptions options;
  std::int32_t lookWordGroup = 0;
  DamagedSavedValues damaged;
  {
    QtSettingsRegistry registry;
    LoadGeneratorOptions(registry, options, damaged);
    LoadLookWordGroup(registry, lookWordGroup, damaged);
  }
  std::vector<std::string> told;
  for (const DamagedSavedValue& value : damaged) {
    told.push_back(value.Name + "=" + value.Stored + " -> " + std::to_string(value.Used));
  }
  EXPECT_EQ(told, (std::vector<std::string>{"UseDefineNames=7 -> 1", "HeaderCommentStyle=-5 -> 0",
                                            "IndenterCount=99999999999 -> 2",
                                            "LookWordGroup=65536 -> 20"}));
  EXPECT_EQ(options.TabsOrSpaces, 1);

  RecordingMessageBoxes boxes;
  {
    QtSettingsRegistry registry;
    SaveGeneratorOptions(registry, boxes, options);
    SaveLookWordGroup(registry, boxes, lookWordGroup);
  }
  const std::string text = testing::ReadFileBytes(SettingsFile());
  for (const std::string_view line : {"HeaderCommentStyle=0\n", "UseDefineNames=1\n",
                                      "IndenterCount=2\n", "LookWordGroup=20\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
  }
}

TEST_F(QtSettingsRegistryTest, TextsKeepTheirBytesUpToThePathLimit) {
  // The cases are bytes that are not valid UTF-8, a plain path, a leading @, which QSettings
  // itself uses to mark special values, and lengths of exactly 260 and one more.
  const std::vector<std::string> paths = {"/games/\xff\xfe not UTF-8 \xc3", "/games/plain",
                                          "@at the start", std::string(260, 'p'),
                                          std::string(261, 'p')};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    RecordingMessageBoxes boxes;
    {
      QtSettingsRegistry registry;
      SaveLastGamePath(registry, boxes, path);
    }
    std::string loaded = "before";
    QtSettingsRegistry registry;
    LoadLastGamePath(registry, loaded);
    // Paths up to 260 bytes must return unchanged. The one of 261 is cut to 260 on its way through
    // the save.
    EXPECT_EQ(loaded, path.substr(0, 260));
  }

  // Writing the file directly gets round the cut made by the save, so the load meets 261 bytes. It
  // gives an empty path, not the first 260 bytes.
  WriteSettingsFile("[Version2.0]\nLastGamePath=" + std::string(261, 'q') + "\n");
  std::string loaded = "before";
  QtSettingsRegistry registry;
  LoadLastGamePath(registry, loaded);
  EXPECT_EQ(loaded, "") << "a saved path longer than a path can be is treated as absent";
}

TEST_F(QtSettingsRegistryTest, ADamagedSettingsFileLoadsAsDefaultsAndIsReplacedAtTheSave) {
  std::string garbage;
  std::uint32_t state = 12345;
  for (int i = 0; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    garbage.push_back(static_cast<char>(state >> 24));
  }
  garbage += "\n[Version2.0]\nIndenterCount=9\n";
  WriteSettingsFile(garbage);

  Settings loaded;
  LoadInARun(loaded);
  loaded.ExpectDefaults();

  const RoundTrip trip = SaveChangedAndReload();
  EXPECT_TRUE(trip.SaveBoxes.empty());
  EXPECT_EQ(trip.LoadFailures, 0);
  EXPECT_EQ(trip.Loaded.Options, trip.Saved.Options);
}

TEST_F(QtSettingsRegistryTest, AFolderWhereTheFileBelongsLoadsAsDefaultsAndRefusesTheSave) {
  std::filesystem::create_directories(SettingsFile());

  Settings loaded;
  EXPECT_EQ(LoadInARun(loaded), 4);
  loaded.ExpectDefaults();

  const RoundTrip trip = SaveChangedAndReload();
  const Box cannotCreate = {"couldn't create registry key", "registry error"};
  EXPECT_EQ(trip.SaveBoxes, std::vector<Box>(4, cannotCreate));
  EXPECT_EQ(trip.LoadFailures, 4);
  EXPECT_TRUE(platform::FolderExists(SettingsFile()));
}

TEST_F(QtSettingsRegistryTest, AnUnwritableLocationReportsEverySave) {
  // Permission bits do not stop root, but nothing can make a folder inside a regular file.
  testing::WriteFileBytes(folder_ / "plain", "not a folder");
  UseStoreFolder(folder_ / "plain/config");

  const RoundTrip trip = SaveChangedAndReload();
  const Box cannotOpen = {"couldn't open registry key", "registry error"};
  EXPECT_EQ(trip.SaveBoxes, std::vector<Box>(4, cannotOpen));
  EXPECT_EQ(trip.LoadFailures, 4);
}

TEST_F(QtSettingsRegistryTest, ASaveThatCannotBeWrittenWholeLeavesTheOldFileUntouched) {
  RecordingMessageBoxes boxes;
  {
    QtSettingsRegistry registry;
    // A small file with two values is saved first. Its bytes are the state that the failed save
    // must leave in place.
    SaveLastGamePath(registry, boxes, std::string(200, 'p'));
    SaveLookWordGroup(registry, boxes, std::int32_t{61});
  }
  const std::string before = testing::ReadFileBytes(SettingsFile());

  GeneratorOptions options;
  options.IndenterCount = 8;
  {
    // Room for the old file, not for the new one with the options in it.
    const testing::FileSizeLimit limit(before.size() + 40);
    // The registry is declared after the limit and so is destroyed before it; the limit is in
    // force for everything the registry writes.
    QtSettingsRegistry registry;
    SaveGeneratorOptions(registry, boxes, options);
  }

  const Box closeFailure = {"Error closing QUILLET key", "TRACE"};
  // The options are accepted one by one, and the failure appears once, at the closing of the key,
  // because that is when the file is written.
  EXPECT_EQ(boxes.ShownTexts(), std::vector<Box>{closeFailure});
  EXPECT_EQ(testing::ReadFileBytes(SettingsFile()), before);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(OrganisationFolder())) {
    entries.push_back(entry.path().filename().string());
  }
  // Listing the folder shows that a partly written new file does not stay beside the old one.
  EXPECT_EQ(entries, std::vector<std::string>{"QUILLET.conf"}) << "no scraps are left behind";

  Settings loaded;
  QtSettingsRegistry registry;
  EXPECT_EQ(loaded.LoadAll(registry), 0);
  // None of the options arrived, not even those that would have fitted, while the earlier 61 is
  // still there.
  EXPECT_EQ(loaded.Options, GeneratorOptions());
  EXPECT_EQ(loaded.LookWordGroup, 61);
}

TEST_F(QtSettingsRegistryTest, ASaveKeepsWhatAnotherProgramWroteMeanwhile) {
  WriteSettingsFile("[Version1.0]\nKept=1\n");
  QtSettingsRegistry registry;
  OpenValues values(registry, OpenValues::Access::Write);
  ASSERT_TRUE(values.IsOpen());
  ASSERT_TRUE(registry.WriteNumber(values.Key(), "LookWordGroup", 5));
  {
    QSettings other(QFile::decodeName(SettingsFile().c_str()), QSettings::IniFormat);
    other.setValue(QStringLiteral("Version2.0/WrittenMeanwhile"), QStringLiteral("yes"));
  }
  EXPECT_TRUE(values.CloseAll());

  const std::string text = testing::ReadFileBytes(SettingsFile());
  EXPECT_NE(text.find("Kept=1"), std::string::npos) << text;
  EXPECT_NE(text.find("WrittenMeanwhile=yes"), std::string::npos) << text;
  EXPECT_NE(text.find("LookWordGroup=5"), std::string::npos) << text;
}

// QSettings remembers a file it parsed and trusts its size and time to tell a change; a file
// replaced by one of the same size and time is still read anew.
TEST_F(QtSettingsRegistryTest, AFileReplacedAtTheSameSizeAndTimeIsReadAnew) {
  WriteSettingsFile("[Version2.0]\nLookWordGroup=11\n");
  struct stat first {};
  ASSERT_EQ(::stat(SettingsFile().c_str(), &first), 0);
  std::int32_t lookWordGroup = 0;
  {
    QtSettingsRegistry registry;
    LoadLookWordGroup(registry, lookWordGroup);
  }
  EXPECT_EQ(lookWordGroup, 11);

  // 22 has as many digits as 11, so the size stays the same; restoring both times below then
  // leaves only the content to tell the files apart.
  WriteSettingsFile("[Version2.0]\nLookWordGroup=22\n");
  const timespec times[2] = {first.st_atim, first.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, SettingsFile().c_str(), times, 0), 0);
  QtSettingsRegistry registry;
  LoadLookWordGroup(registry, lookWordGroup);
  EXPECT_EQ(lookWordGroup, 22);
}

// Only a regular file of a sane size is read: a file past the limit is damaged (the notice, then
// replaced by the next save), a FIFO is refused at once instead of waiting for a writer, and a
// link to a regular file is followed both ways, the link staying a link.
TEST_F(QtSettingsRegistryTest, OnlyARegularFileWithinTheLimitIsRead) {
  const std::string values = "[Version2.0]\nLookWordGroup=33\n";
  const std::string padding = "[Padding]\nText=" + std::string(kMaxSettingsFileBytes, 'p') + "\n";
  WriteSettingsFile(values + padding.substr(0, kMaxSettingsFileBytes - values.size()));
  {
    Settings loaded;
    QtSettingsRegistry registry;
    EXPECT_EQ(loaded.LoadAll(registry), 0) << "a file of exactly the limit is read";
    EXPECT_EQ(loaded.LookWordGroup, 33);
  }

  WriteSettingsFile(values + padding.substr(0, kMaxSettingsFileBytes + 1 - values.size()));
  {
    Settings loaded;
    QtSettingsRegistry registry;
    EXPECT_EQ(loaded.LoadAll(registry), 4) << "one byte more is damaged";
    loaded.ExpectDefaults();
  }
  RecordingMessageBoxes boxes;
  {
    QtSettingsRegistry registry;
    SaveLookWordGroup(registry, boxes, std::int32_t{44});
  }
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_LT(testing::ReadFileBytes(SettingsFile()).size(), 100u);

  std::filesystem::remove(SettingsFile());
  ASSERT_EQ(::mkfifo(SettingsFile().c_str(), 0600), 0);
  {
    Settings loaded;
    QtSettingsRegistry registry;
    EXPECT_EQ(loaded.LoadAll(registry), 4);
    Settings saved = Settings::Changed(folder_ / "___deflist.dat");
    saved.SaveAll(registry, boxes);
  }
  const Box cannotCreate = {"couldn't create registry key", "registry error"};
  EXPECT_EQ(boxes.ShownTexts(), std::vector<Box>(4, cannotCreate));

  // The lock file is not read either when it is no lock: the save fails instead of waiting.
  std::filesystem::remove(SettingsFile());
  ASSERT_EQ(::mkfifo((SettingsFile() + ".lock").c_str(), 0600), 0);
  {
    RecordingMessageBoxes lockBoxes;
    QtSettingsRegistry registry;
    SaveLookWordGroup(registry, lockBoxes, std::int32_t{66});
    const Box closeFailed = {"Error closing QUILLET key", "TRACE"};
    EXPECT_EQ(lockBoxes.ShownTexts(), std::vector<Box>{closeFailed});
  }
  std::filesystem::remove(SettingsFile() + ".lock");

  const std::string target = folder_ / "dotfiles-QUILLET.conf";
  testing::WriteFileBytes(target, values);
  std::filesystem::create_symlink(target, SettingsFile());
  std::int32_t lookWordGroup = 0;
  {
    QtSettingsRegistry registry;
    LoadLookWordGroup(registry, lookWordGroup);
    SaveLookWordGroup(registry, boxes, std::int32_t{55});
  }
  EXPECT_EQ(lookWordGroup, 33);
  EXPECT_TRUE(std::filesystem::is_symlink(SettingsFile()));
  EXPECT_NE(testing::ReadFileBytes(target).find("LookWordGroup=55"), std::string::npos);
}

// The store puts nothing into the temporary folder, so a killed run leaves nothing there: it works
// when no temporary folder can be used at all.
TEST_F(QtSettingsRegistryTest, LoadsAndSavesNeedNoTemporaryFolder) {
  testing::WriteFileBytes(folder_ / "plain", "not a folder");
  const char* previous = std::getenv("TMPDIR");
  const std::string kept = previous != nullptr ? previous : "";
  ::setenv("TMPDIR", (folder_ / "plain/tmp").c_str(), 1);

  const RoundTrip trip = SaveChangedAndReload();
  if (previous != nullptr) {
    ::setenv("TMPDIR", kept.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_TRUE(trip.SaveBoxes.empty());
  EXPECT_EQ(trip.LoadFailures, 0);
  EXPECT_EQ(trip.Loaded.Options, trip.Saved.Options);
  EXPECT_EQ(trip.Loaded.LastGamePath, trip.Saved.LastGamePath);
}

}  // namespace
}  // namespace quillet
