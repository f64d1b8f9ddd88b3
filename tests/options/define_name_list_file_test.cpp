#include "options/define_name_list_file.h"
#include "model/define_name_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "failing_writes.h"
#include "same_names.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::FailingWrites;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The lines of a list file: the header, then the given names, each with the given line end.
std::string ListFile(const std::vector<std::string>& names, const std::string& lineEnd = "\r\n") {
  std::string text = "QUILLET DefineNameList 2.0" + lineEnd;
  for (const std::string& name : names) {
    text += name + lineEnd;
  }
  return text;
}

TEST(DefineNameList, DefaultTableWritesTheGoldenFileAndReadsBackEqual) {
  TempFolder folder;
  DefineNameTable table;
  table.SetListFilePath(folder / "___deflist.dat");
  ASSERT_TRUE(WriteDefineNameList(table));
  const std::string written = ReadFileBytes(table.ListFilePath());
  EXPECT_EQ(written, GoldenBytes("definenames/default_deflist.dat"));

  DefineNameTable renamed;
  renamed.SetVariableName(3, "points");
  ASSERT_TRUE(ReadDefineNameList(renamed, table.ListFilePath()));
  EXPECT_TRUE(testing::SameNames(renamed, DefineNameTable()));
  EXPECT_TRUE(renamed.ListFilePath().empty());  // reading never changes the path
}

TEST(DefineNameList, RenamedObjectIsTheLastLine) {
  DefineNameTable table;
  table.SetObjectName(0, "hero");
  const std::string text = FormatDefineNameList(table);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 65);
  EXPECT_TRUE(text.ends_with("\r\nhero\r\n"));
}

TEST(DefineNameList, EmptyPathWritesNothing) {
  const DefineNameTable table;
  EXPECT_FALSE(WriteDefineNameList(table));
}

TEST(DefineNameList, FailedWriteKeepsTheOlderFile) {
  TempFolder folder;
  DefineNameTable table;
  // Under a regular file nothing can be created, whoever runs the test.
  WriteFileBytes(folder / "plain", "x");
  table.SetListFilePath(folder / "plain/___deflist.dat");
  EXPECT_FALSE(WriteDefineNameList(table));

  // A folder where the file should be is left alone.
  table.SetListFilePath(folder.Path());
  EXPECT_FALSE(WriteDefineNameList(table));
}

TEST(DefineNameList, WriteThatFailsMidwayLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder / "___deflist.dat";
  WriteFileBytes(path, "old contents");
  DefineNameTable table;
  table.SetListFilePath(path);

  bool written = true;
  {
    // The write fails after the file opened: 64 bytes are less than the list's size.
    FailingWrites failing(path, 64);
    ASSERT_TRUE(failing.Active());
    written = WriteDefineNameList(table);
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(path), "old contents");
}

TEST(DefineNameList, ASymlinkedListFileStaysALinkAndItsTargetGetsTheNames) {
  // A dotfile manager keeps the real file elsewhere and links it into place.
  TempFolder folder;
  std::filesystem::create_directory(folder / "dotfiles");
  WriteFileBytes(folder / "dotfiles/___deflist.dat", ListFile({"points"}));
  std::error_code linkError;
  std::filesystem::create_symlink(folder / "dotfiles/___deflist.dat", folder / "___deflist.dat",
                                  linkError);
  if (linkError) {
    GTEST_SKIP() << "no symbolic links here: " << linkError.message();
  }
  DefineNameTable table;
  ASSERT_TRUE(ReadDefineNameList(table, folder / "___deflist.dat"));
  EXPECT_EQ(table.VariableName(0), "points");
  table.SetVariableName(0, "score");
  table.SetListFilePath(folder / "___deflist.dat");

  ASSERT_TRUE(WriteDefineNameList(table));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "___deflist.dat"));
  EXPECT_EQ(ReadFileBytes(folder / "dotfiles/___deflist.dat"), FormatDefineNameList(table));
}

struct ReadCase {
  const char* what;
  std::string bytes;
  bool recognised;
  // Names expected after reading, by slot (defaults elsewhere); empty means all defaults.
  std::vector<std::pair<int, std::string>> changed;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.what;
}

class DefineNameListRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DefineNameListRead, AppliesTheHeaderAndNameRules) {
  const ReadCase& c = GetParam();
  TempFolder folder;
  const std::string path = folder / "list.dat";
  WriteFileBytes(path, c.bytes);

  DefineNameTable table;
  EXPECT_EQ(ReadDefineNameList(table, path), c.recognised);
  DefineNameTable expected;
  for (const auto& [slot, name] : c.changed) {
    int type = kDefineNameTypeCount - 1;
    while (kDefineNameTypes[static_cast<std::size_t>(type)].FirstSlot > slot) {
      --type;
    }
    expected.SetName(static_cast<DefineNameType>(type),
                     slot - kDefineNameTypes[static_cast<std::size_t>(type)].FirstSlot, name);
  }
  for (int type = 0; type < kDefineNameTypeCount; ++type) {
    for (int n = 0; n < kDefineNameTypes[static_cast<std::size_t>(type)].Count; ++n) {
      const auto t = static_cast<DefineNameType>(type);
      EXPECT_EQ(table.Name(t, n), expected.Name(t, n)) << "type " << type << " entry " << n;
    }
  }
}

// Every name renamed: "n0".."n63", so it shows which lines were taken.
std::vector<std::string> NumberedNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kDefineNameCount; ++i) {
    names.push_back(std::string("n").append(std::to_string(i)));
  }
  return names;
}

std::vector<std::pair<int, std::string>> NumberedUpTo(int slots) {
  std::vector<std::pair<int, std::string>> changed;
  for (int i = 0; i < slots; ++i) {
    changed.emplace_back(i, std::string("n").append(std::to_string(i)));
  }
  return changed;
}

std::vector<std::string> WithLine(std::vector<std::string> names, int slot, std::string line) {
  names[static_cast<std::size_t>(slot)] = std::move(line);
  return names;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefineNameListRead,
    ::testing::Values(
        ReadCase{"all names", ListFile(NumberedNames()), true, NumberedUpTo(64)},
        ReadCase{"LF line ends", ListFile(NumberedNames(), "\n"), true, NumberedUpTo(64)},
        ReadCase{"lower-case product token",
                 "quillet DefineNameList 2.0\r\n" + ListFile(NumberedNames()).substr(28),
                 false,
                 {}},
        ReadCase{"wrong version", "QUILLET DefineNameList 2.1\r\nn0\r\n", false, {}},
        ReadCase{"two tokens only", "QUILLET DefineNameList\r\nn0\r\n", false, {}},
        ReadCase{"extra spaces and a fourth token", "QUILLET  DefineNameList 2.0 extra\r\nn0\r\n",
                 true, NumberedUpTo(1)},
        ReadCase{"header only", "QUILLET DefineNameList 2.0\r\n", true, {}},
        ReadCase{"header without line end", "QUILLET DefineNameList 2.0", true, {}},
        ReadCase{"two words on flag 1's line", ListFile(WithLine(NumberedNames(), 28, "two words")),
                 true, NumberedUpTo(28)},
        ReadCase{"empty line stops", ListFile(WithLine(NumberedNames(), 5, "")), true,
                 NumberedUpTo(5)},
        ReadCase{"line longer than a name stops",
                 ListFile(WithLine(NumberedNames(), 2, std::string(101, 'x'))), true,
                 NumberedUpTo(2)},
        ReadCase{"name of exactly 100 characters",
                 ListFile({"a", std::string(100, 'y')}),
                 true,
                 {{0, "a"}, {1, std::string(100, 'y')}}},
        ReadCase{"binary garbage", std::string("\x00\xff\x13QUILLET\x00", 11), false, {}},
        ReadCase{"empty file", "", false, {}}),
    [](const ::testing::TestParamInfo<ReadCase>& param) {
      std::string name;
      for (const char ch : std::string(param.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

TEST(DefineNameList, UnreadablePathsAreNotRecognised) {
  TempFolder folder;
  DefineNameTable table;
  table.SetVariableName(0, "kept");
  EXPECT_FALSE(ReadDefineNameList(table, ""));
  EXPECT_FALSE(ReadDefineNameList(table, folder / "missing.dat"));
  EXPECT_FALSE(ReadDefineNameList(table, folder.Path()));  // a folder, not a file
  EXPECT_FALSE(ReadDefineNameList(table, "/dev/zero"));    // a device that never ends
  EXPECT_EQ(table.VariableName(0), "kept");
}

TEST(DefineNameList, AHugeFileIsReadOnlyAsFarAsNamesCanReach) {
  TempFolder folder;
  const std::string path = folder / "huge.dat";
  WriteFileBytes(path, ListFile({"first", "second"}) + std::string(8 * 1024 * 1024, 'x'));
  DefineNameTable table;
  EXPECT_TRUE(ReadDefineNameList(table, path));
  EXPECT_EQ(table.VariableName(0), "first");
  EXPECT_EQ(table.VariableName(1), "second");
  EXPECT_EQ(table.VariableName(2), "ego_edge_code");  // the long line is no name
}

}  // namespace
}  // namespace quillet
