// Rooms checked against AGI's screen, against games the tests build, and against each other:
// each fault found with its room file, line and key, and a clean room left alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "check_game.h"
#include "checks/room_checks.h"

namespace quillet::checks {
namespace {

using testing::BuildCheckGame;
using testing::CheckGameContents;
using testing::TempFolder;

// A room that fits its game: logic 5 between rooms 4 and 6, picture 7, "look" in group 20.
constexpr std::string_view kForestPath =
    "LogicNumber = 5\n"              // 1
    "PicNumber = 7\n"                // 2
    "UseRoomNoForPic = 0\n"          // 3
    "HorizonY = 40\n"                // 4
    "[EntryLookControls]\n"          // 5
    "LookMessage = 'Tall trees.'\n"  // 6
    "[EdgeControls.left]\n"          // 7
    "GotoRoom = 4\n"                 // 8
    "[EdgeControls.right]\n"         // 9
    "GotoRoom = 6\n"                 // 10
    "[[EgoPositions]]\n"             // 11
    "FromRoom = 4\n"                 // 12
    "PosX = 10\n"                    // 13
    "PosY = 120\n"                   // 14
    "[AnyOtherRoom]\n"               // 15
    "PosX = 80\n"                    // 16
    "PosY = 100\n";                  // 17

// Room 4 leads right to 5 and room 6 leads left to 5, so both neighbours of the forest room lead
// back to it. The cases below count on what is absent: with logics 8 or 9, or pictures 5 or 9,
// added here, the findings expected for them would vanish.
CheckGameContents ForestGame() {
  CheckGameContents game;
  game.Logics = {{0, {}}, {4, {-1, 5}}, {5, {}}, {6, {5}}};
  game.Pictures = {4, 6, 7};
  game.Words = {{"look", 20}, {"get", 30}};
  return game;
}

// A parse failure is recorded with the parser's errors but does not stop the test. The null leaves
// the room without a table of define names; a test that wants one sets Names afterwards.
RoomToCheck ReadRoom(const std::string& text, const std::string& name = "room.toml") {
  roomfile::RoomFile file;
  std::vector<std::string> errors;
  EXPECT_TRUE(roomfile::ParseRoomFile(text, name, file, errors))
      << ::testing::PrintToString(errors);
  return {name, file.Room, file.KeyLines, nullptr, file.DefineNames};
}

std::vector<std::string> Texts(const std::vector<Finding>& findings) {
  std::vector<std::string> texts;
  for (const Finding& finding : findings) {
    // Only notes get a prefix, so an expected text without one also asserts that the finding is
    // not a note.
    texts.push_back(std::string(finding.Level == Severity::Note ? "note: " : "") +
                    FindingText(finding));
  }
  return texts;
}

// Changes the first match only, which is enough because each line the cases replace occurs once in
// the forest room.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE records the failure and goes on, so npos has to be caught here: replace would throw
  // on it.
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(RoomChecks, EachFaultOfARoomIsFoundWithItsLineAndKey) {
  TempFolder folder;
  const GameFacts forest = BuildCheckGame(folder, "forest", ForestGame());
  CheckGameContents otherLook = ForestGame();
  otherLook.Words["look"] = 5;
  const GameFacts lookIn5 = BuildCheckGame(folder, "look5", otherLook);
  CheckGameContents noLook = ForestGame();
  noLook.Words.erase("look");
  const GameFacts lookless = BuildCheckGame(folder, "lookless", noLook);
  CheckGameContents noWords = ForestGame();
  noWords.HasWordsTok = false;
  const GameFacts wordless = BuildCheckGame(folder, "wordless", noWords);
  ASSERT_TRUE(platform::CreateFolder(folder / "plain"));
  const GameFacts plain = ReadGameFacts(folder / "plain");

  struct Case {
    std::string name;
    std::string from;  // a line of the forest path, and what it becomes
    std::string to;
    const GameFacts* game;
    std::string expected;  // the one finding, from its start; empty for none
  };
  // The path is known only at run time. Division binds before +, so the folder path is made first
  // and the message is appended to it.
  const std::string wordsTok = folder / "wordless" + ": WORDS.TOK is missing";
  const Case cases[] = {
      {"the room as it is", "", "", &forest, ""},
      {"a horizon at the least usual line", "HorizonY = 40", "HorizonY = 16", &forest, ""},
      {"without a game only the screen counts", "GotoRoom = 4", "GotoRoom = 9", nullptr, ""},
      {"an edge to a room the game lacks", "GotoRoom = 4", "GotoRoom = 9", &forest,
       "room.toml:8: EdgeControls.left.GotoRoom: the left edge leads to room 9, which is "
       "neither in the game's logic directory nor among the rooms given"},
      {"a position for a room the game lacks", "FromRoom = 4", "FromRoom = 8", &forest,
       "room.toml:12: EgoPositions[0].FromRoom: ego's position is for coming from room 8"},
      {"a picture the game lacks", "PicNumber = 7", "PicNumber = 9", &forest,
       "room.toml:2: PicNumber: picture 9 is not in the game's picture directory"},
      {"the room's number as a picture the game lacks", "UseRoomNoForPic = 0",
       "UseRoomNoForPic = 1", &forest,
       "room.toml:3: UseRoomNoForPic: picture 5 (the room's number) is not in"},
      {"x off the screen", "PosX = 10", "PosX = 160", &forest,
       "room.toml:13: EgoPositions[0].PosX: ego's position coming from room 4 (160, 120) is off "
       "AGI's screen: x runs from 0 to 159"},
      {"y off the screen", "PosY = 120", "PosY = 168", &forest,
       "room.toml:14: EgoPositions[0].PosY: ego's position coming from room 4 (10, 168) is off "
       "AGI's screen: y runs from 0 to 167"},
      {"ego on the horizon", "PosY = 100", "PosY = 40", &forest,
       "room.toml:17: AnyOtherRoom.PosY: ego's position coming from any other room (80, 40) is on "
       "or above the horizon at y 40: the interpreter moves ego down to y 41"},
      {"a horizon high up", "HorizonY = 40", "HorizonY = 15", &forest,
       "room.toml:4: HorizonY: a horizon at y 15 is unusual"},
      {"the first room's start off the screen", "HorizonY = 40",
       "HorizonY = 40\nFirstRoom = 1\nFirstRoomControls = {StartX = 200, StartY = 90}", &forest,
       "room.toml:6: FirstRoomControls.StartX: ego's start position in the game's first room "
       "(200, 90) is off AGI's screen"},
      {"look in another word group", "", "", &lookIn5,
       "room.toml:5: EntryLookControls.LookWordGroup: the game's WORDS.TOK has \"look\" in word "
       "group 5, not 20"},
      {"no look in the game", "", "", &lookless,
       "room.toml:5: EntryLookControls.LookWordGroup: \"look\" is not in the game's WORDS.TOK"},
      {"no WORDS.TOK", "", "", &wordless, wordsTok},
      {"not a game", "", "", &plain, folder / "plain" + ": is not an AGI game folder"},
  };
  for (const Case& c : cases) {
    // An empty from leaves the room untouched: in those cases the game makes the difference.
    const std::string text = c.from.empty() ? std::string(kForestPath)
                                            : Replaced(std::string(kForestPath), c.from, c.to);
    const std::vector<RoomToCheck> rooms = {ReadRoom(text)};
    const std::vector<std::string> found = Texts(CheckRooms(rooms, c.game));
    if (c.expected.empty()) {
      EXPECT_THAT(found, ::testing::IsEmpty()) << c.name;
    } else {
      // ElementsAre with one matcher demands exactly one finding, so a change that sets off a
      // second check fails here too; StartsWith leaves the end of the message open.
      EXPECT_THAT(found, ::testing::ElementsAre(::testing::StartsWith(c.expected))) << c.name;
    }
  }
}

TEST(RoomChecks, ALookWordThatNeverShowsIsNotLookedFor) {
  TempFolder folder;
  CheckGameContents noLook = ForestGame();
  noLook.Words.erase("look");
  const GameFacts lookless = BuildCheckGame(folder, "lookless", noLook);
  // Putting nothing in place of the message empties its line but keeps the table header. The same
  // room with its message gives a finding against such a game in the test above, so the missing
  // message alone accounts for the empty result.
  const std::vector<RoomToCheck> rooms = {
      ReadRoom(Replaced(std::string(kForestPath), "LookMessage = 'Tall trees.'", ""))};
  EXPECT_THAT(CheckRooms(rooms, &lookless), ::testing::IsEmpty());
}

// 1 leads right to 2 and back, but 2 has no place for ego coming from 1; 2 leads up to 3, which
// leads nowhere, and down to 8, which is not there; 7, which nothing reaches, leads to 1.
TEST(RoomChecks, RoomsGivenTogetherAreCheckedAgainstEachOther) {
  // Room 1 takes ego only from room 2, so the exit from 2 to 1 passes while the one from 7 does
  // not; that exit yields two findings, as room 1 does not lead back to 7 either. Room 3 has
  // AnyOtherRoom, which covers coming from 2, so only the one-way note remains, and it is reported
  // at the exit in room 2.
  const std::vector<RoomToCheck> rooms = {
      ReadRoom("LogicNumber = 1\nFirstRoom = 1\n[EdgeControls.right]\nGotoRoom = 2\n"
               "[[EgoPositions]]\nFromRoom = 2\nPosX = 1\nPosY = 100\n",
               "one.toml"),
      ReadRoom("LogicNumber = 2\n[EdgeControls.left]\nGotoRoom = 1\n"
               "[EdgeControls.horizon]\nGotoRoom = 3\n[EdgeControls.bottom]\nGotoRoom = 8\n",
               "two.toml"),
      ReadRoom("LogicNumber = 3\n[AnyOtherRoom]\nPosX = 80\nPosY = 100\n", "three.toml"),
      ReadRoom("LogicNumber = 7\n[EdgeControls.left]\nGotoRoom = 1\n", "seven.toml"),
  };
  EXPECT_THAT(
      Texts(CheckRooms(rooms, nullptr)),
      ::testing::ElementsAre(
          "one.toml:4: EdgeControls.right.GotoRoom: the right edge leads to room 2 (two.toml), "
          "which has no ego position for coming from room 1 and none for any other room: the "
          "interpreter puts ego at its opposite edge where it left this room",
          "note: two.toml:5: EdgeControls.horizon.GotoRoom: the horizon edge leads to room 3, but "
          "no exit of room 3 leads back (one way)",
          "note: two.toml:7: EdgeControls.bottom.GotoRoom: the bottom edge leads to room 8, which "
          "is not among the rooms given",
          "seven.toml:1: LogicNumber: no exit of the rooms given leads to room 7",
          "seven.toml:3: EdgeControls.left.GotoRoom: the left edge leads to room 1 (one.toml), "
          "which has no ego position for coming from room 7 and none for any other room: the "
          "interpreter puts ego at its opposite edge where it left this room",
          "note: seven.toml:3: EdgeControls.left.GotoRoom: the left edge leads to room 1, but no "
          "exit of room 1 leads back (one way)"));
}

// Many rooms are checked on several threads: what they find, and its order, is what one thread
// finds. Every room has findings of its own (a horizon too low, ego above it), exits to rooms
// given and to rooms that are not, and a confusable define name of its own in every tenth.
TEST(RoomChecks, ManyRoomsCheckedSideBySideTellWhatOneThreadTells) {
  std::vector<RoomToCheck> rooms;
  // Sized once and never grown, because the rooms keep pointers to its elements and a reallocation
  // would leave them dangling.
  std::vector<DefineNameTable> tables(400);
  for (int index = 0; index < 400; ++index) {
    // Numbers recur: 0 to 43 come three times and 44 to 99 twice. Index 310 gives number 10, so
    // room310.toml is logic 10 with its horizon at 10, its left edge leading to 17 and a position
    // for coming from 11.
    const int number = index % 300;
    // The horizon runs from 0 to 19 while ego stands at y 5, so from 5 up ego is on or above it.
    std::string text = "LogicNumber = " + std::to_string(number % 256) +
                       "\nHorizonY = " + std::to_string(index % 20) +
                       "\n[EdgeControls.left]\nGotoRoom = " + std::to_string((number + 7) % 256) +
                       "\n[[EgoPositions]]\nFromRoom = " + std::to_string((number + 1) % 256) +
                       "\nPosX = 10\nPosY = 5\n";
    if (index % 10 == 0) {
      text += "[DefineNames.Flags]\n3 = '12'\n";
    }
    rooms.push_back(ReadRoom(text, "room" + std::to_string(index) + ".toml"));
    for (const roomfile::DefineNameOverride& name : rooms.back().OwnNames) {
      tables[static_cast<std::size_t>(index)].SetName(name.Type, name.Number, name.Name);
    }
    rooms.back().Names = &tables[static_cast<std::size_t>(index)];
  }
  const std::vector<Finding> alone = CheckRooms(rooms, nullptr, true, 1);
  // More findings than the 400 rooms, so the comparisons below cannot pass on empty lists. Vectors
  // compare element by element, so a different order fails too.
  EXPECT_GT(alone.size(), rooms.size());
  EXPECT_EQ(CheckRooms(rooms, nullptr, true, 0), alone);
  EXPECT_EQ(CheckRooms(rooms, nullptr, true, 4), alone);
}

}  // namespace
}  // namespace quillet::checks
