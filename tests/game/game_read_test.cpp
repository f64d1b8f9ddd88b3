// Reading and checking whole games: where the files are, what the directories say, and every way
// an entry can lead nowhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "agi_game_image.h"
#include "game/game.h"
#include "game_fixture.h"
#include "temp_folder.h"

namespace quillet::game {
namespace {

using testing::AgiGameImage;
using testing::AgiKind;
using testing::TempFolder;

using test::SmallGame;

std::string Bytes(const StoredResource& resource) {
  return resource.bytes;
}

TEST(GameFiles, AreFoundInEitherCaseForBothVersions) {
  struct Case {
    int version;
    bool lower;
    std::string directory;
    std::string volume1;
  };
  // The image is always built with the id QT, so the lower-case rows also show that names come
  // back as they are on disk.
  for (const Case& c : {Case{2, false, "LOGDIR", "VOL.1"}, Case{2, true, "logdir", "vol.1"},
                        Case{3, false, "QTDIR", "QTVOL.1"}, Case{3, true, "qtdir", "qtvol.1"}}) {
    SCOPED_TRACE(c.directory);
    const TempFolder folder;
    SmallGame(c.version).LowerCaseNames(c.lower).Write(folder.Path());
    GameFiles files;
    ASSERT_FALSE(FindGameFiles(folder.Path(), files).has_value());
    EXPECT_EQ(static_cast<int>(files.version), c.version);
    EXPECT_EQ(files.Directory(ResourceKind::kLogic), c.directory);
    EXPECT_EQ(files.volumes.at(1), c.volume1);
    // SmallGame has volumes 0 and 1 only, so the name of volume 2 must be formed from the pattern
    // of the files found: QTVOL.1 gives QTVOL.2, qtvol.1 gives qtvol.2.
    EXPECT_EQ(files.VolumeName(2), c.volume1.substr(0, c.volume1.size() - 1) + "2");
    EXPECT_EQ(files.id, c.version == 3 ? (c.lower ? "qt" : "QT") : "");
  }
}

TEST(GameFiles, RefuseAFolderWithoutAGameOrWithNamesTwiceInDifferentCase) {
  const TempFolder empty;
  GameFiles files;
  const MaybeProblem none = FindGameFiles(empty.Path(), files);
  ASSERT_TRUE(none.has_value());
  EXPECT_NE(none->what.find("holds no AGI game"), std::string::npos) << none->Describe();

#ifndef _WIN32
  // Only where names differ by case can both be there (a game copied from a DOS disk by hand).
  const TempFolder twice;
  // The image writes VOL.1 in capitals. On a file system that ignores case, the next write would
  // replace that file instead of adding a second one.
  SmallGame(2).Write(twice.Path());
  testing::WriteFileBytes(twice / "vol.1", "other");
  const MaybeProblem clash = FindGameFiles(twice.Path(), files);
  ASSERT_TRUE(clash.has_value());
  EXPECT_NE(clash->Describe().find("is there twice"), std::string::npos) << clash->Describe();
#endif
}

TEST(Game, ReadsEveryResourceThroughItsDirectoryInBothVersions) {
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    const TempFolder folder;
    SmallGame(version).Write(folder.Path());
    Game game;
    const MaybeProblem problem = game.Open(folder.Path());
    ASSERT_FALSE(problem.has_value()) << problem->Describe();
    // The directory has 7 logic entries but just two lead anywhere; Numbers leaves the empty ones
    // out, while Entries counts them.
    EXPECT_EQ(game.Numbers(ResourceKind::kLogic), (std::vector<int>{0, 2}));
    EXPECT_EQ(game.Numbers(ResourceKind::kPicture), (std::vector<int>{1, 2}));
    EXPECT_EQ(game.Directories().Entries(ResourceKind::kLogic).size(), 7u);
    EXPECT_TRUE(game.Has(ResourceKind::kSound, 3));
    EXPECT_FALSE(game.Has(ResourceKind::kLogic, 1));
    // Number 200 lies beyond the 7 entries, unlike logic 1, whose entry exists but is empty. Both
    // must simply count as absent.
    EXPECT_FALSE(game.Has(ResourceKind::kLogic, 200));

    StoredResource resource;
    ASSERT_FALSE(game.ReadResource(ResourceKind::kLogic, 2, resource).has_value());
    EXPECT_EQ(Bytes(resource), "room two");
    EXPECT_EQ(resource.volume, 1);
    EXPECT_FALSE(resource.header.packed);
    ASSERT_FALSE(game.ReadResource(ResourceKind::kSound, 3, resource).has_value());
    EXPECT_EQ(Bytes(resource), "tune");
    // Picture 2 has no bytes of its own: its entry leads to picture 1's resource.
    ASSERT_FALSE(game.ReadResource(ResourceKind::kPicture, 2, resource).has_value());
    EXPECT_EQ(Bytes(resource), "\xFF");
    const MaybeProblem absent = game.ReadResource(ResourceKind::kLogic, 1, resource);
    ASSERT_TRUE(absent.has_value());
    EXPECT_EQ(absent->entry, "logic 1");
    // Sharing leaves no gap: every resource in the volumes is reached by at least one entry.
    EXPECT_EQ(game.UnusedBytes(), 0u);
  }
}

// One byte of a file changed, and what the check must then say about it.
struct Damage {
  const char* name;
  int version;
  std::string file;
  // Offset in the undamaged file. The new bytes overwrite as many old ones, so the file keeps its
  // size and everything after them stays in place.
  std::size_t at;
  std::string bytes;
  std::string expected;
};

// An entry's first byte holds the volume in its high half, and the rest is the offset: 10 01 00 is
// volume 1, offset 0x100 = 256. Sizes include a 5-byte header, so VOL.1 is 5 + 8 = 13 bytes; with
// its length byte set to 0x20, logic 2 would end at 5 + 32 = 37, which is 24 too far. The 53 bytes
// of QTDIR are an 8-byte header and 7 + 3 + 1 + 4 entries of 3 bytes.
TEST(Game, RefusesEveryKindOfDamageNamingFileEntryAndWhat) {
  // SmallGame(2): VOL.0 holds logic 0 (15 bytes at 0), picture 1 (6 at 15), view 0 (13 at 21),
  // sound 3 (9 at 34); VOL.1 logic 2 at 0. LOGDIR entry 2 is at byte 6.
  const std::vector<Damage> damages = {
      {"volume missing", 2, "LOGDIR", 6, std::string("\x30\x00\x00", 3),
       "LOGDIR, logic 2: leads to VOL.3, which is missing"},
      {"offset past the end", 2, "LOGDIR", 6, std::string("\x10\x01\x00", 3),
       "LOGDIR, logic 2: leads past the end of VOL.1 (13 bytes) to offset 256"},
      {"no signature", 2, "VOL.0", 34, std::string("\x00\x00", 2),
       "SNDDIR, sound 3: no resource header at offset 34 of VOL.0 (it holds 00 00, not 12 34)"},
      {"header of another volume", 2, "VOL.1", 2, "\x02",
       "LOGDIR, logic 2: the header at offset 0 of VOL.1 is for volume 2"},
      {"resource past the end", 2, "VOL.1", 3, "\x20",
       "LOGDIR, logic 2: the resource at offset 0 of VOL.1 (32 bytes) runs 24 bytes past its end"},
      {"version 3 header out of order", 3, "QTDIR", 2, std::string("\x02\x00", 2),
       "QTDIR: the header puts the picture directory at 2, out of order or outside the file "
       "(53 bytes)"},
      {"version 3 volume byte", 3, "QTVOL.1", 2, "\x05",
       "QTDIR, logic 2: the header at offset 0 of QTVOL.1 is for volume 5"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const TempFolder folder;
    // Damages the files in memory and writes them afterwards, so each case starts from an intact
    // game. A wrong file name in the table makes at() throw instead of quietly adding a file.
    auto files = SmallGame(damage.version).Files();
    files.at(damage.file).replace(damage.at, damage.bytes.size(), damage.bytes);
    for (const auto& [name, bytes] : files) {
      testing::WriteFileBytes(folder / name, bytes);
    }
    Game game;
    const MaybeProblem problem = game.Open(folder.Path());
    ASSERT_TRUE(problem.has_value());
    // Compares the whole text, so a changed number, file name or wording in the message fails
    // here.
    EXPECT_EQ(problem->Describe(), damage.expected);
  }
}

// Seven bytes are two entries and one byte over. Numbers run from 0 to 255, so a 257th entry could
// not be reached. The entries are all 0xFF, which marks them empty, so the size alone has to cause
// the refusal.
TEST(Game, RefusesDirectoriesOfBrokenEntriesOrTooManyOfThem) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"half an entry", std::string(7, '\xFF'),
       "LOGDIR: the logic directory is 7 bytes, not a whole number of 3-byte entries"},
      {"257 entries", std::string(257 * 3, '\xFF'),
       "LOGDIR: the logic directory has 257 entries, more than the 256 an interpreter reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    SmallGame(2).Write(folder.Path());
    testing::WriteFileBytes(folder / "LOGDIR", c.bytes);
    Game game;
    const MaybeProblem problem = game.Open(folder.Path());
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->Describe(), c.expected);
  }
}

// Adding logic 5 a second time points its entry at the new copy and leaves the old one in the
// volume. That is 5 header bytes and the 8 of "old five", 13 in all.
TEST(Game, CountsTheVolumeBytesNoEntryLeadsTo) {
  const TempFolder folder;
  AgiGameImage image = SmallGame(2);
  image.Add(AgiKind::kLogic, 5, std::string("old five"))
      .Add(AgiKind::kLogic, 5, std::string("new"));
  image.Write(folder.Path());
  Game game;
  ASSERT_FALSE(game.Open(folder.Path()).has_value());
  EXPECT_EQ(game.UnusedBytes(), 5u + 8u);  // the old logic 5, header and all
}

// Reaching number 120 takes the logic directory from 7 to 121 entries, 114 * 3 = 342 bytes more.
// In version 3 all four directories share one file, so the three after it move by that much and
// the header's offsets must follow.
TEST(GameDirectories, ChangeOneEntryAndGrowToReachANumberKeepingEveryOtherByte) {
  for (int version : {2, 3}) {
    SCOPED_TRACE(version);
    const TempFolder folder;
    SmallGame(version).Write(folder.Path());
    Game game;
    ASSERT_FALSE(game.Open(folder.Path()).has_value());
    const std::string before = game.Directories().FileBytes(ResourceKind::kLogic);
    // Hands back the new file's bytes; the test writes them to the folder itself further down.
    const std::string grown =
        game.Directories().FileBytesWith(ResourceKind::kLogic, 120, 1, 0x12345);
    const std::string& name = game.Files().Directory(ResourceKind::kLogic);
    testing::WriteFileBytes(folder / name, grown);

    GameFiles files;
    ASSERT_FALSE(FindGameFiles(folder.Path(), files).has_value());
    // Reads the directories alone. Game::Open would refuse this game, since offset 0x12345 lies
    // far past the 13 bytes of volume 1.
    GameDirectories read;
    ASSERT_FALSE(read.Read(files).has_value());
    ASSERT_EQ(read.Entries(ResourceKind::kLogic).size(), 121u);
    EXPECT_EQ(read.Numbers(ResourceKind::kLogic), (std::vector<int>{0, 2, 120}));
    EXPECT_EQ(read.Find(ResourceKind::kLogic, 120)->volume, 1);
    EXPECT_EQ(read.Find(ResourceKind::kLogic, 120)->offset, 0x12345u);
    // In version 3 these are found through the header, so equal numbers show that its offsets
    // moved along with the directories.
    for (ResourceKind kind : {ResourceKind::kPicture, ResourceKind::kView, ResourceKind::kSound}) {
      EXPECT_EQ(read.Numbers(kind), game.Numbers(kind));
    }
    // The version 3 header is left out of the byte comparison because its offsets rightly change.
    // Version 2 has no header, so its entries start at 0.
    const std::size_t start = version == 3 ? kVersion3HeaderBytes : 0;
    EXPECT_EQ(grown.substr(start, 7 * 3), before.substr(start, 7 * 3));
    // What follows the logic entries: the other three directories in version 3, nothing in version
    // 2. There both positions equal the file's size, for which substr gives an empty string rather
    // than throwing.
    EXPECT_EQ(grown.substr(start + 121 * 3), before.substr(start + 7 * 3));
  }
}

}  // namespace
}  // namespace quillet::game
