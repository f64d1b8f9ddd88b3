// The core's file calls on Windows (under Wine): names in Windows-1252 reach the file system as
// the letters they are, and what cannot be replaced safely is refused with its reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/temporary_files.h"
#include "temp_folder.h"

namespace quillet::platform {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using ::testing::UnorderedElementsAreArray;
using testing::WriteFileBytes;

std::vector<std::wstring> Entries(const std::string& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().wstring());
  }
  return names;
}

// The folder as the wide API names it (its name is plain ASCII).
std::filesystem::path Wide(const TempFolder& folder) {
  return std::filesystem::path(folder.Path());
}

TEST(WindowsFiles, Windows1252NamesAreTheLettersTheySpell) {
  TempFolder folder;
  // "Café" and "€uro" in the core's bytes.
  ASSERT_TRUE(CreateFolder(folder / "Caf\xE9"));
  ASSERT_TRUE(WriteFileAtomically(folder / "Caf\xE9/\x80uro.txt", "bytes"));
  EXPECT_TRUE(FolderExists(folder / "Caf\xE9"));
  EXPECT_TRUE(FileExists(folder / "Caf\xE9\\\x80uro.txt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(Wide(folder) / L"Caf\u00e9" / L"\u20acuro.txt"));
  std::string bytes;
  ASSERT_TRUE(ReadRegularFile(folder / "Caf\xE9/\x80uro.txt", 100, bytes));
  EXPECT_EQ(bytes, "bytes");
}

TEST(WindowsFiles, TheCurrentDirectoryIsToldOnlyInLettersWindows1252Has) {
  TempFolder folder;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::create_directory(Wide(folder) / L"Caf\u00e9");
  std::filesystem::create_directory(Wide(folder) / L"\u0391\u03b8\u03ae\u03bd\u03b1");  // Greek
  std::filesystem::current_path(Wide(folder) / L"Caf\u00e9");
  EXPECT_EQ(CurrentDirectory(), folder / "Caf\xE9");
  std::filesystem::current_path(Wide(folder) / L"\u0391\u03b8\u03ae\u03bd\u03b1");
  EXPECT_EQ(CurrentDirectory(), "");  // cannot be told, rather than told as another folder
  std::filesystem::current_path(before);
}

TEST(WindowsFiles, AReplacementLeavesOnlyTheNewFile) {
  TempFolder folder;
  WriteFileBytes(folder / "logic.005", std::string(1000, 'o'));
  const std::string bytes("a\r\nb\0c", 6);
  ASSERT_TRUE(WriteFileAtomically(folder / "logic.005", bytes));
  EXPECT_EQ(ReadFileBytes(folder / "logic.005"), bytes);
  // Either separator, and a long name (the temporary name does not grow with it).
  const std::string longName(240, 'L');
  ASSERT_TRUE(WriteFileAtomically(folder.Path() + "/" + longName, "x"));
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray(
                  {std::wstring(L"logic.005"), std::wstring(longName.begin(), longName.end())}));
}

TEST(WindowsFiles, WhatCannotBeReplacedSafelyIsRefusedWithItsReason) {
  TempFolder folder;
  WriteFileBytes(folder / "plain", "keep");
  WriteFileBytes(folder / "read-only", "keep");
  std::filesystem::permissions(folder / "read-only", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::filesystem::create_directory(folder / "dir");
  struct Case {
    std::string path;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {folder / "dir", "is a folder"},
      {"NUL", "is not a regular file"},
      {folder / "missing/file", "No such file or directory"},
      {folder / "plain/under", "No such file or directory"},
      {folder / "read-only", "Permission denied"},
      {folder / "what?.txt", "is not a name Windows allows for a file"},
      {"", "No such file or directory"},
  };
  for (const Case& c : cases) {
    const FileResult result = WriteFileAtomically(c.path, "x");
    EXPECT_FALSE(result) << c.path;
    EXPECT_EQ(result.Reason(), c.reason) << c.path;
    EXPECT_EQ(result.Path(), c.path);
  }
  EXPECT_EQ(ReadFileBytes(folder / "plain"), "keep");
  EXPECT_EQ(ReadFileBytes(folder / "read-only"), "keep");
  std::filesystem::permissions(folder / "read-only", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray(
                  {std::wstring(L"plain"), std::wstring(L"read-only"), std::wstring(L"dir")}));
}

TEST(WindowsFiles, ASetWithAFileAnotherProgramHoldsWritesNothing) {
  TempFolder folder;
  WriteFileBytes(folder / "logic.005", "old compiled");
  WriteFileBytes(folder / "logic5.txt", "old source");
  std::ifstream held(folder / "logic5.txt", std::ios::binary);  // shares reading, not replacing
  ASSERT_TRUE(held.is_open());
  const std::vector<FileToWrite> files = {{folder / "logic.005", "new compiled"},
                                          {folder / "logic.006", "a new file"},
                                          {folder / "logic5.txt", "new source"}};
  const FileResult result = WriteFilesAtomically(files);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Describe(), folder / "logic5.txt: is open in another program");
  held.close();
  EXPECT_EQ(ReadFileBytes(folder / "logic.005"), "old compiled");
  EXPECT_EQ(ReadFileBytes(folder / "logic5.txt"), "old source");
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray({std::wstring(L"logic.005"), std::wstring(L"logic5.txt")}));

  // Let go, the same set is written whole.
  ASSERT_TRUE(WriteFilesAtomically(files));
  EXPECT_EQ(ReadFileBytes(folder / "logic5.txt"), "new source");
  EXPECT_EQ(ReadFileBytes(folder / "logic.006"), "a new file");
}

TEST(WindowsFiles, OneFileNamedTwiceInASetIsRefusedWhateverItsLetterCase) {
  TempFolder folder;
  const std::vector<FileToWrite> files = {{folder / "logic.005", "a"}, {folder / "LOGIC.005", "b"}};
  const FileResult result = WriteFilesAtomically(files);
  EXPECT_EQ(result.Reason(), "is written twice in one go");
  EXPECT_FALSE(PathExists(folder / "logic.005"));
}

TEST(WindowsFiles, ReadingTakesRegularFilesOnlyAndNoMoreThanAsked) {
  TempFolder folder;
  WriteFileBytes(folder / "room.toml", std::string(2048, '#'));
  struct Case {
    std::string path;
    std::size_t limit;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {folder / "room.toml", 1024, "is larger than 1 KiB, the most that is read of such a file"},
      {folder.Path(), 1024, "is a folder"},
      {"NUL", 1024, "is not a regular file"},
      {folder / "none.toml", 1024, "No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string bytes;
    const FileResult result = ReadRegularFile(c.path, c.limit, bytes);
    EXPECT_FALSE(result) << c.path;
    EXPECT_EQ(result.Reason(), c.reason) << c.path;
  }
  std::string bytes;
  ASSERT_TRUE(ReadRegularFile(folder / "room.toml", 2048, bytes));
  EXPECT_EQ(bytes.size(), 2048u);

  // Only the start of a file, and what is no file refused as a whole read refuses it.
  ASSERT_TRUE(ReadFileStart(folder / "room.toml", 100, bytes));
  EXPECT_EQ(bytes, std::string(100, '#'));
  ASSERT_TRUE(ReadFileStart(folder / "room.toml", 4096, bytes));
  EXPECT_EQ(bytes.size(), 2048u);
  EXPECT_EQ(ReadFileStart("NUL", 1024, bytes).Reason(), "is not a regular file");
  EXPECT_EQ(ReadFileStart(folder.Path(), 1024, bytes).Reason(), "is a folder");
}

TEST(WindowsFiles, TemporaryFilesOfEndedRunsAreRemovedAndOurOwnStay) {
  TempFolder folder;
  // Process ids on Windows are multiples of four: one that is not cannot be running.
  const std::string ended = ".quillet-4095-0000abcd.tmp";
  const std::string ours = ".quillet-" + std::to_string(CurrentProcessId()) + "-0000abcd.tmp";
  WriteFileBytes(folder / ended, "left by a killed run");
  WriteFileBytes(folder / ours, "being written");
  WriteFileBytes(folder / "logic.005", "the user's");
  RemoveStaleTemporaries(folder.Path());
  EXPECT_THAT(Entries(folder.Path()),
              UnorderedElementsAreArray(
                  {std::wstring(ours.begin(), ours.end()), std::wstring(L"logic.005")}));
}

}  // namespace
}  // namespace quillet::platform
