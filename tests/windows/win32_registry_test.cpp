// The saved settings in the real Windows registry (under Wine), each test below a key of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>

#include "model/define_name_table.h"
#include "model/exceptions.h"
#include "model/generator_options.h"
#include "options/saved_settings.h"
#include "platform/win32/win32_registry.h"
#include "recording_platform.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using platform::RegistryKey;
using platform::win32::WindowsRegistry;
using testing::RecordingMessageBoxes;

// A root of its own for every registry a test makes, so that no test sees another's values.
std::string FreshRoot() {
  static std::atomic<unsigned> count{0};
  static const unsigned seed = std::random_device{}();
  return "Software\\QuilletTests\\run-" + std::to_string(seed) + "-" + std::to_string(count++);
}

// Opens every level of the settings key for reading; none when one is missing.
std::optional<RegistryKey> OpenSettingsKey(WindowsRegistry& registry,
                                           std::vector<RegistryKey>& opened) {
  RegistryKey key = RegistryKey::Root();
  for (const std::string_view level : kSettingsKeyLevels) {
    const std::optional<RegistryKey> child = registry.OpenKey(key, level);
    if (!child) {
      return std::nullopt;
    }
    key = *child;
    opened.push_back(key);
  }
  return key;
}

void CloseAll(WindowsRegistry& registry, std::vector<RegistryKey>& opened) {
  for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
    EXPECT_TRUE(registry.CloseKey(*it)) << it->Path;
  }
  opened.clear();
}

TEST(WindowsRegistry, FirstRunLoadsFailAndTheSaveCreatesTheKeyWithEveryValue) {
  testing::TempFolder folder;
  WindowsRegistry registry(FreshRoot());
  GeneratorOptions options;
  options.IndenterCount = 4;
  options.HeaderCommentStyle = kHeaderOneLine;  // the last style, not the first
  options.WriteToClipboard = 1;
  DefineNameTable names;
  names.SetListFilePath(folder / "___deflist.dat");
  names.SetObjectName(0, "hero");
  std::int32_t look = 20;
  std::string path;

  EXPECT_FALSE(TryLoad(LoadGeneratorOptions, registry, options));
  EXPECT_FALSE(TryLoad(LoadLookWordGroup, registry, look));
  EXPECT_FALSE(TryLoad(LoadLastGamePath, registry, path));
  EXPECT_THROW(LoadDefineNames(registry, names), CPersistentDataLoadFailureException);

  RecordingMessageBoxes boxes;
  SaveDefineNames(registry, boxes, names);
  SaveGeneratorOptions(registry, boxes, options);
  SaveLookWordGroup(registry, boxes, 61);
  SaveLastGamePath(registry, boxes, "C:\\Games\\Space Quest\\");
  EXPECT_TRUE(boxes.Shown().empty());

  // Numbers are 32-bit values that no text read takes; texts are strings.
  std::vector<RegistryKey> opened;
  const std::optional<RegistryKey> key = OpenSettingsKey(registry, opened);
  ASSERT_TRUE(key);
  for (const OptionField& field : kOptionFields) {
    EXPECT_EQ(registry.ReadNumber(*key, field.Name),
              static_cast<std::uint32_t>(options.*field.Field))
        << field.Name;
    EXPECT_FALSE(registry.ReadText(*key, field.Name, kMaxPathChars)) << field.Name;
  }
  EXPECT_EQ(registry.ReadNumber(*key, kLookWordGroupValue), 61u);
  EXPECT_FALSE(registry.ReadText(*key, kLookWordGroupValue, kMaxPathChars));
  EXPECT_EQ(registry.ReadText(*key, kLastGamePathValue, kMaxPathChars), "C:\\Games\\Space Quest\\");
  EXPECT_EQ(registry.ReadText(*key, kDefineNameListValue, kMaxPathChars),
            folder / "___deflist.dat");
  // A text is longer than 4 bytes, so it does not pass for a number either.
  EXPECT_FALSE(registry.ReadNumber(*key, kLastGamePathValue));
  CloseAll(registry, opened);

  // The next start, with fresh records: every value comes back.
  GeneratorOptions loaded;
  DefineNameTable loadedNames;
  std::int32_t loadedLook = 0;
  std::string loadedPath;
  EXPECT_TRUE(TryLoad(LoadDefineNames, registry, loadedNames));
  EXPECT_TRUE(TryLoad(LoadGeneratorOptions, registry, loaded));
  EXPECT_TRUE(TryLoad(LoadLookWordGroup, registry, loadedLook));
  EXPECT_TRUE(TryLoad(LoadLastGamePath, registry, loadedPath));
  EXPECT_EQ(loaded.IndenterCount, 4);
  EXPECT_EQ(loaded.HeaderCommentStyle, kHeaderOneLine);
  EXPECT_EQ(loaded.WriteToClipboard, 1);
  EXPECT_EQ(loadedLook, 61);
  EXPECT_EQ(loadedPath, "C:\\Games\\Space Quest\\");
  EXPECT_EQ(loadedNames.ObjectName(0), "hero");
}

TEST(WindowsRegistry, TextsKeepTheirWindows1252BytesUpToTheirLimit) {
  WindowsRegistry registry(FreshRoot());
  const std::optional<RegistryKey> key = registry.CreateKey(RegistryKey::Root(), "Texts");
  ASSERT_TRUE(key);
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"letters of Western Europe", "C:\\Jeux\\Caf\xE9 \xC0 la cr\xE8me\\"},
      {"the euro sign and curly quotes", "\x80 \x93quoted\x94"},
      {"empty", ""},
      {"as long as a path can be", std::string(kMaxPathChars, 'p')},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(registry.WriteText(*key, "Value", c.text)) << c.what;
    EXPECT_EQ(registry.ReadText(*key, "Value", kMaxPathChars), c.text) << c.what;
  }
  // One character too many reads as absent, not cut to the limit.
  ASSERT_TRUE(registry.WriteText(*key, "Value", std::string(kMaxPathChars + 1, 'p')));
  EXPECT_FALSE(registry.ReadText(*key, "Value", kMaxPathChars));
  EXPECT_FALSE(registry.WriteText(*key, "Value", std::string("a\0b", 3)));
  EXPECT_TRUE(registry.CloseKey(*key));
}

TEST(WindowsRegistry, NumbersOfAnyStoredSizeUpToFourBytes) {
  WindowsRegistry registry(FreshRoot());
  const std::optional<RegistryKey> key = registry.CreateKey(RegistryKey::Root(), "Numbers");
  ASSERT_TRUE(key);
  for (const std::uint32_t value : {0u, 1u, 7u, 0xFFFFFFFFu}) {
    ASSERT_TRUE(registry.WriteNumber(*key, "Value", value));
    EXPECT_EQ(registry.ReadNumber(*key, "Value"), value);
    EXPECT_FALSE(registry.ReadText(*key, "Value", kMaxPathChars));
  }
  // A short text ("a" and its terminator are 4 bytes in UTF-16) reads as its bytes.
  ASSERT_TRUE(registry.WriteText(*key, "Short", "a"));
  EXPECT_EQ(registry.ReadNumber(*key, "Short"), 0x61u);
  EXPECT_FALSE(registry.ReadNumber(*key, "Absent"));
  EXPECT_TRUE(registry.CloseKey(*key));
}

TEST(WindowsRegistry, KeysAreOpenedOneLevelAtATimeAndClosedOnce) {
  WindowsRegistry registry(FreshRoot());
  EXPECT_FALSE(registry.OpenKey(RegistryKey::Root(), "Software"));  // nothing made yet
  const std::optional<RegistryKey> software = registry.CreateKey(RegistryKey::Root(), "Software");
  ASSERT_TRUE(software);
  const std::optional<RegistryKey> hollowfen = registry.CreateKey(*software, "HollowfenSoftware");
  ASSERT_TRUE(hollowfen);
  EXPECT_FALSE(registry.OpenKey(*hollowfen, "QUILLET"));
  // A level that is already open is not opened a second time under the same path.
  EXPECT_FALSE(registry.OpenKey(RegistryKey::Root(), "Software"));
  EXPECT_TRUE(registry.CloseKey(*hollowfen));
  EXPECT_FALSE(registry.CloseKey(*hollowfen));
  EXPECT_TRUE(registry.CloseKey(*software));
  // Reopened for reading, the created levels are there.
  const std::optional<RegistryKey> again = registry.OpenKey(RegistryKey::Root(), "Software");
  ASSERT_TRUE(again);
  const std::optional<RegistryKey> inner = registry.OpenKey(*again, "HollowfenSoftware");
  EXPECT_TRUE(inner);
  EXPECT_TRUE(registry.CloseKey(*inner));
  EXPECT_TRUE(registry.CloseKey(*again));
}

}  // namespace
}  // namespace quillet
