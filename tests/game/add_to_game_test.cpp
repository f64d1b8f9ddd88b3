// Adding logics to games: only ever at the end of a volume, the directory replaced whole, and on
// every failure each file of the game exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "agi_game_image.h"
#include "file_size_limit.h"
#include "game/add_to_game.h"
#include "game/game.h"
#include "game_fixture.h"
#include "temp_folder.h"

namespace quillet::game {
namespace {

using test::FolderFiles;
using test::SmallGame;
using test::SomeLogic;
using testing::AgiGameImage;
using testing::AgiKind;
using testing::TempFolder;

// Version 3 puts the game's own prefix before its volume names, QTVOL.1 where version 2 has VOL.1.
std::string Prefix(int version) {
  return version == 3 ? "QT" : "";
}

// Version 3 keeps the entries of all kinds in one directory file; version 2 has a file for each
// kind, LOGDIR for logics.
std::string DirectoryName(int version) {
  return version == 3 ? "QTDIR" : "LOGDIR";
}

// What a directory entry says, straight from the bytes of a directory file.
std::pair<int, std::size_t> EntryOf(int version, const std::string& directory, int number) {
  // A version 3 directory opens with the offset of its logic entries, low byte first: 08 00 means
  // 8. The casts to an unsigned byte come before any widening, since a plain char of 0x80 or more
  // may be negative.
  const std::size_t start =
      version == 3 ? static_cast<std::uint8_t>(directory[0]) |
                         (static_cast<std::size_t>(static_cast<std::uint8_t>(directory[1])) << 8)
                   : 0;
  // Three bytes an entry: entry 5 is at 15 in version 2, and at 8 + 15 = 23 in version 3.
  const std::size_t at = start + static_cast<std::size_t>(number) * 3;
  const auto byte = [&](std::size_t i) {
    return static_cast<std::size_t>(static_cast<std::uint8_t>(directory.at(at + i)));
  };
  // The top four bits are the volume and the other twenty the offset, high byte first: 10 00 0D is
  // volume 1, offset 13.
  return {static_cast<int>(byte(0) >> 4), ((byte(0) & 0x0F) << 16) | (byte(1) << 8) | byte(2)};
}

// The header a resource of that length has in a volume, stored as it is.
std::string Header(int version, int volume, std::size_t length) {
  // The signature 12 34, the volume, and the length with its low byte first: 145 bytes gives 91
  // 00. Two length bytes are why a resource stops at 65535.
  std::string header = {'\x12', '\x34', static_cast<char>(volume), static_cast<char>(length & 0xFF),
                        static_cast<char>(length >> 8)};
  // Version 3 has a second length, for the stored size beside the unpacked one; uncompressed they
  // are equal, so bytes 3 and 4 are repeated and the header is 7 bytes instead of 5.
  return version == 3 ? header + header.substr(3, 2) : header;
}

TEST(AddToGame, AppendsTheLogicAndPointsOnlyItsEntryAtItInBothVersions) {
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    const TempFolder folder;
    SmallGame(version).Write(folder.Path());
    const auto before = FolderFiles(folder.Path());
    const std::string directory = DirectoryName(version);
    const std::string volume = Prefix(version) + "VOL.1";
    const std::string logic = SomeLogic(5, 145);

    AddReport report;
    const MaybeProblem problem = AddLogicToGame(folder.Path(), {5, logic}, report);
    ASSERT_FALSE(problem.has_value()) << problem->Describe();
    ASSERT_EQ(report.added.size(), 1u);
    EXPECT_EQ(report.added[0].Describe(), "logic 5 added to " + volume + " (145 bytes)");
    EXPECT_EQ(report.backup, directory + ".bak");
    EXPECT_EQ(report.unusedBytes, 0u);

    const auto after = FolderFiles(folder.Path());
    for (const auto& [name, bytes] : before) {
      SCOPED_TRACE(name);
      ASSERT_EQ(after.count(name), 1u);
      if (name == directory) {
        continue;
      }
      // The old bytes must still open the file, so the volume can have grown but not changed;
      // every other file has to match in full.
      EXPECT_EQ(after.at(name).substr(0, bytes.size()), bytes);
      if (name != volume) {
        EXPECT_EQ(after.at(name), bytes);
      }
    }
    EXPECT_EQ(after.at(directory + ".bak"), before.at(directory));
    // One file more, the backup: a temporary file left behind would show here.
    EXPECT_EQ(after.size(), before.size() + 1);
    // The directory: the same bytes but entry 5's, which leads to the new end of the volume,
    // where a header is followed by exactly the logic.
    const std::string& newDirectory = after.at(directory);
    ASSERT_EQ(newDirectory.size(), before.at(directory).size());
    const auto [entryVolume, offset] = EntryOf(version, newDirectory, 5);
    EXPECT_EQ(entryVolume, 1);
    EXPECT_EQ(offset, before.at(volume).size());
    const std::size_t entry5 = (version == 3 ? 8 : 0) + 5 * 3;
    // Putting the three old bytes back has to give the old directory, which proves that no other
    // entry changed.
    EXPECT_EQ(std::string(newDirectory).replace(entry5, 3, before.at(directory), entry5, 3),
              before.at(directory));
    EXPECT_EQ(after.at(volume).substr(offset), Header(version, 1, logic.size()) + logic);
  }
}

TEST(AddToGame, ReplacingALogicLeavesItsOldBytesAsUnusedSpace) {
  const TempFolder folder;
  SmallGame(2).Write(folder.Path());
  AddReport report;
  ASSERT_FALSE(AddLogicToGame(folder.Path(), {5, SomeLogic(5, 145, 'a')}, report).has_value());
  const MaybeProblem again = AddLogicToGame(folder.Path(), {5, SomeLogic(5, 100, 'b')}, report);
  ASSERT_FALSE(again.has_value()) << again->Describe();
  EXPECT_EQ(report.added.at(0).Describe(),
            "logic 5 added to VOL.1 (100 bytes), in place of the old logic 5");
  // 150 is the first logic's 145 bytes and its 5-byte header; nothing leads there any more.
  EXPECT_EQ(report.unusedBytes, 150u);
  EXPECT_EQ(report.UnusedText(), "the game's volumes hold 150 bytes of unused space");
  // The backup is the directory before this add, once.
  Game game;
  ASSERT_FALSE(game.Open(folder.Path()).has_value());
  StoredResource stored;
  ASSERT_FALSE(game.ReadResource(ResourceKind::kLogic, 5, stored).has_value());
  EXPECT_EQ(stored.bytes, SomeLogic(5, 100, 'b'));
  const std::string backup = testing::ReadFileBytes(folder / "LOGDIR.bak");
  // Offset 13 is the old end of VOL.1, where the first add put its logic. A backup kept from
  // before that add would have no such entry.
  EXPECT_EQ(EntryOf(2, backup, 5), std::make_pair(1, std::size_t{13}));
}

TEST(AddToGame, GrowsADirectoryToReachTheNumberInBothVersions) {
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    const TempFolder folder;
    SmallGame(version).Write(folder.Path());
    AddReport report;
    // The numbers come in descending order, and one call must grow the directory for 120 and still
    // place 6.
    const std::vector<LogicToAdd> logics = {{120, SomeLogic(120, 60)}, {6, SomeLogic(6, 30)}};
    const MaybeProblem problem = AddLogicsToGame(folder.Path(), logics, report);
    ASSERT_FALSE(problem.has_value()) << problem->Describe();
    Game game;
    ASSERT_FALSE(game.Open(folder.Path()).has_value());
    EXPECT_EQ(game.Numbers(ResourceKind::kLogic), (std::vector<int>{0, 2, 6, 120}));
    // Numbers 0 to 120 make 121 entries: the directory grows just as far as it must.
    EXPECT_EQ(game.Directories().Entries(ResourceKind::kLogic).size(), 121u);
    // In version 3 the sounds share the file with the logics, so growing the logic entries must
    // not lose sound 3.
    EXPECT_EQ(game.Numbers(ResourceKind::kSound), std::vector<int>{3});
    for (const LogicToAdd& logic : logics) {
      StoredResource stored;
      ASSERT_FALSE(game.ReadResource(ResourceKind::kLogic, logic.number, stored).has_value());
      EXPECT_EQ(stored.bytes, logic.bytes);
    }
  }
}

TEST(AddToGame, StartsTheNextVolumeWhenTheLastHasNoRoomAndStopsAtTheLastVolume) {
  struct Case {
    int lastVolume;
    std::string expected;  // the description, or the problem
  };
  for (const Case& c : {Case{1, "logic 5 added to VOL.2 (200 bytes)"},
                        Case{14,
                             "VOL.14, logic 5: has no room left below 1023 KiB, and it is the "
                             "last volume file a game can have; nothing was added to the game"}}) {
    SCOPED_TRACE(c.lastVolume);
    const TempFolder folder;
    AgiGameImage image = SmallGame(2);
    // Logic 4 is what makes VOL.14 exist in the second case; its 4 bytes and 5-byte header are the
    // 9 subtracted below.
    image.Add(AgiKind::kLogic, 4, std::string("four"), c.lastVolume);
    image.Write(folder.Path());
    // Bytes that no entry leads to fill the last volume up to 100 bytes below the most.
    const std::string last = folder / ("VOL." + std::to_string(c.lastVolume));
    // The new logic needs 5 + 200 = 205 bytes, more than the roughly 100 left, so this volume
    // cannot take it.
    testing::WriteFileBytes(
        last, testing::ReadFileBytes(last) + std::string(kLargestVolumeFile - 100 - 9, '\0'));
    const auto before = FolderFiles(folder.Path());
    AddReport report;
    const MaybeProblem problem = AddLogicToGame(folder.Path(), {5, SomeLogic(5, 200)}, report);
    if (c.lastVolume == 14) {
      ASSERT_TRUE(problem.has_value());
      EXPECT_EQ(problem->Describe(), c.expected);
      EXPECT_EQ(FolderFiles(folder.Path()), before);
      continue;
    }
    ASSERT_FALSE(problem.has_value()) << problem->Describe();
    EXPECT_EQ(report.added.at(0).Describe(), c.expected);
    EXPECT_EQ(testing::ReadFileBytes(folder / "VOL.2"), Header(2, 2, 200) + SomeLogic(5, 200));
    EXPECT_EQ(testing::ReadFileBytes(last), before.at("VOL.1"));
  }
}

TEST(AddToGame, ANewVolumeIsNamedAsTheFirstOneIs) {
  const TempFolder folder;
  SmallGame(3).LowerCaseNames().Write(folder.Path());
  // A whole kLargestVolumeFile on top of what is there pushes the volume past the limit, so the
  // add has to open the next one.
  testing::WriteFileBytes(folder / "qtvol.1", testing::ReadFileBytes(folder / "qtvol.1") +
                                                  std::string(kLargestVolumeFile, '\0'));
  AddReport report;
  ASSERT_FALSE(AddLogicToGame(folder.Path(), {5, SomeLogic(5, 20)}, report).has_value());
  EXPECT_EQ(report.added.at(0).Describe(), "logic 5 added to qtvol.2 (20 bytes)");
  EXPECT_EQ(report.backup, "qtdir.bak");
  // This is true for QTVOL.2 as well where the file system ignores case; the description above is
  // what checks the letters.
  EXPECT_TRUE(std::filesystem::exists(folder / "qtvol.2"));
}

// Something wrong with the game or the logic, or a write that fails: the add is refused, and every
// file of the game stays exactly as it was.
struct Refusal {
  const char* name;
  // Runs on the written game before its files are recorded, so the damage it does is part of what
  // must stay as it was.
  std::function<void(const TempFolder&)> arrange;
  int number;
  std::size_t logicBytes;
  std::string expected;  // the start of the problem's description
};

TEST(AddToGame, RefusesLeavingEveryFileAsItWas) {
  // Each case adds a logic, yet the first two are refused for a sound and for another logic: the
  // add checks more of the game than the entry it is about to write.
  const std::vector<Refusal> refusals = {
      {"a damaged directory entry",
       [](const TempFolder& folder) {
         std::string directory = testing::ReadFileBytes(folder / "SNDDIR");
         // Entry 3 is bytes 9 to 11, and 00 00 02 reads as volume 0, offset 2.
         directory[9] = 0x00;  // sound 3 now leads to offset 0 of volume 0, into logic 0's bytes
         directory[10] = 0x00;
         directory[11] = 0x02;
         testing::WriteFileBytes(folder / "SNDDIR", directory);
       },
       5, 20, "SNDDIR, sound 3: no resource header at offset 2 of VOL.0"},
      {"a volume file missing",
       [](const TempFolder& folder) { std::filesystem::remove(folder / "VOL.1"); }, 5, 20,
       "LOGDIR, logic 2: leads to VOL.1, which is missing"},
      {"a logic number past 255", [](const TempFolder&) {}, 256, 20,
       "LOGDIR, logic 256: a logic number is 0 to 255"},
      {"an empty logic", [](const TempFolder&) {}, 5, 0,
       "LOGDIR, logic 5: is 0 bytes; a resource is 1 to 65535"},
      {"a logic too long for its header", [](const TempFolder&) {}, 5, 65536,
       "LOGDIR, logic 5: is 65536 bytes"},
      {"a backup that cannot be written",
       [](const TempFolder& folder) { std::filesystem::create_directory(folder / "LOGDIR.bak"); },
       5, 20, "LOGDIR.bak: is a folder; the game is as it was"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const TempFolder folder;
    SmallGame(2).Write(folder.Path());
    refusal.arrange(folder);
    const auto before = FolderFiles(folder.Path());
    AddReport report;
    const MaybeProblem problem = AddLogicToGame(
        folder.Path(), {refusal.number, std::string(refusal.logicBytes, 'x')}, report);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Describe().substr(0, refusal.expected.size()), refusal.expected)
        << problem->Describe();
    EXPECT_EQ(FolderFiles(folder.Path()), before);
    EXPECT_TRUE(report.added.empty());
  }
}

TEST(AddToGame, AFileSizeLimitDuringTheAppendCutsTheVolumeBack) {
  if (!testing::kHasFileSizeLimit) {
    GTEST_SKIP() << "this system cannot limit the size of a file";
  }
  const TempFolder folder;
  SmallGame(2).Write(folder.Path());
  const auto before = FolderFiles(folder.Path());
  AddReport report;
  MaybeProblem problem;
  {
    // The add wants 13 + 5 + 145 = 163 bytes in a file that may reach 64, so at most 51 new bytes
    // get out and must be cut off again.
    const testing::FileSizeLimit limit(64);  // VOL.1 is 13 bytes: part of the logic goes out
    ASSERT_TRUE(limit.Active());
    problem = AddLogicToGame(folder.Path(), {5, SomeLogic(5, 145)}, report);
  }
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->Describe(), "VOL.1: File too large; the game is as it was");
  EXPECT_EQ(FolderFiles(folder.Path()), before);
}

TEST(AddToGame, ReadOnlyGameFilesAreLeftAsTheyWere) {
#ifndef _WIN32
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root writes read-only files; the disk suite runs this as another user";
  }
#endif
  const TempFolder folder;
  SmallGame(2).Write(folder.Path());
  const auto before = FolderFiles(folder.Path());
  for (const auto& [name, bytes] : before) {
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }
  AddReport report;
  const MaybeProblem problem = AddLogicToGame(folder.Path(), {5, SomeLogic(5, 20)}, report);
  // Write permission returns before the first assertion, which could leave the test early with the
  // files still read-only.
  for (const auto& [name, bytes] : before) {
    std::filesystem::permissions(folder / name, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
  ASSERT_TRUE(problem.has_value());
  // The volume refuses the append, or (where the system lets its owner write it anyway, as Wine
  // does for root) the directory refuses its replacement and the volume is cut back.
  EXPECT_NE(problem->Describe().find(": Permission denied; the game is as it was"),
            std::string::npos)
      << problem->Describe();
  EXPECT_EQ(FolderFiles(folder.Path()), before);
}

TEST(AddToGame, AVolumeChangedSinceItWasReadIsNotWritten) {
  // Another program writing the game between the check and the append: the volume is not the
  // length the check saw, and nothing is added to it.
  const TempFolder folder;
  SmallGame(2).Write(folder.Path());
  AddReport report;
  const MaybeProblem problem =
      AddLogicToGame(folder.Path(), {5, SomeLogic(5, 20)}, report, [&](AddStep step) {
        // The callback runs between the check and the append, so the other program's write lands
        // at just that moment on each run.
        if (step == AddStep::kChecked) {
          // One byte takes VOL.1 from 13 to 14, enough to no longer match the length that was
          // checked.
          testing::WriteFileBytes(folder / "VOL.1", testing::ReadFileBytes(folder / "VOL.1") + "x");
        }
      });
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->Describe(),
            "VOL.1: changed since it was read (another program is writing it); the game is as it "
            "was");
  // The files are not compared with earlier ones, since the test itself changed VOL.1; the added
  // byte belongs to no entry, so the game still opens.
  Game game;
  ASSERT_FALSE(game.Open(folder.Path()).has_value());
  EXPECT_FALSE(game.Has(ResourceKind::kLogic, 5));
}

}  // namespace
}  // namespace quillet::game
