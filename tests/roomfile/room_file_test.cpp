#include "roomfile/room_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "temp_folder.h"

namespace quillet::roomfile {
namespace {

RoomFile Parse(const std::string& text, std::vector<std::string>& errors) {
  RoomFile room;
  ParseRoomFile(text, "room.toml", room, errors);
  return room;
}

TEST(RoomFile, ForestPathReadsAsTheWindowWouldHoldIt) {
  std::vector<std::string> errors;
  const RoomFile file = Parse(testing::GoldenBytes("forest-path/room.toml"), errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  const RoomDescription& room = file.Room;
  EXPECT_EQ(room.Logic, (LogicDescription{5, 0, 7, 40, 1, 0, "Forest path"}));
  EXPECT_EQ(room.EntryLook.EntryMessage, "You are on a forest path.");
  EXPECT_EQ(room.EntryLook.LookMessage, "Tall trees line the path.");
  EXPECT_EQ(room.EntryLook.LookWordGroup, 20);
  EXPECT_EQ(room.Edges.GotoRoom, (EdgeArray<std::int32_t>{4, 6, -1, -1}));
  ASSERT_EQ(room.EgoPositions.GetCount(), 1);
  EXPECT_EQ(room.EgoPositions.GetAt(0), (EgoPositionItem{4, 10, 120}));
  ASSERT_TRUE(room.EgoPositions.GetAnyOther().has_value());
  EXPECT_EQ(*room.EgoPositions.GetAnyOther(), (EgoPositionItem{-1, 80, 100}));
  EXPECT_EQ(room.FirstRoomSetup, FirstRoomControls{});
}

TEST(RoomFile, ALogicNumberAloneIsAFreshWindow) {
  std::vector<std::string> errors;
  const RoomFile file = Parse("LogicNumber = 0\n", errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(file.Room.Logic, (LogicDescription{0, 1, 0, 36, 1, 0, ""}));
  EXPECT_EQ(file.Room.Edges, EdgeControls{});
  EXPECT_EQ(file.Room.EntryLook, EntryLookControls{});
  EXPECT_EQ(file.Room.EgoPositions.GetCount(), 0);
  EXPECT_TRUE(file.Options.empty());
}

TEST(RoomFile, AFileWithoutALogicNumberIsRefused) {
  // A fresh window would write logic 0, the game's main logic: never by leaving the key out.
  for (const std::string text :
       {"", "HorizonY = 40\n[EntryLookControls]\nEntryMessage = 'Hi.'\n"}) {
    std::vector<std::string> errors;
    Parse(text, errors);
    ASSERT_EQ(errors.size(), 1u) << text;
    EXPECT_EQ(errors[0],
              "room.toml: LogicNumber: is missing; every room file names its logic (0 to 255, "
              "where 0 is the game's main logic)");
  }
}

TEST(RoomFile, EverythingElseItCanSay) {
  std::vector<std::string> errors;
  const RoomFile file = Parse(R"(
LogicNumber = 9
FirstRoom = true
DrawEgoInitially = 0
[FirstRoomControls]
StartX = 80
StartY = 120
StatusLineOn = false
AcceptInput = 1
[EdgeControls.bottom]
IncludeEmptyCode = true
[EdgeControls.horizon]
EdgeMessage = "The wall is too high. Caf\u00e9."
[[EgoPositions]]
FromRoom = 3
PosX = 1
PosY = 2
[[EgoPositions]]
FromRoom = 3
PosX = 4
PosY = 5
[Options]
GenerateHeader = false
IndenterCount = 4
[DefineNames.Objects]
0 = "hero"
[DefineNames.Vars]
3 = "points"
)",
                              errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(file.Room.Logic.FirstRoom, 1);
  EXPECT_EQ(file.Room.Logic.DrawEgoInitially, 0);
  EXPECT_EQ(file.Room.FirstRoomSetup, (FirstRoomControls{80, 120, 0, 1}));
  EXPECT_EQ(file.Room.Edges.IncludeEmptyCode[kBottomEdge], 1);
  EXPECT_EQ(file.Room.Edges.EdgeMessage[kHorizonEdge], "The wall is too high. Caf\xe9.");
  ASSERT_EQ(file.Room.EgoPositions.GetCount(), 2);  // the same room twice is allowed, in order
  EXPECT_EQ(file.Room.EgoPositions.GetAt(1), (EgoPositionItem{3, 4, 5}));
  ASSERT_EQ(file.Options.size(), 2u);
  EXPECT_EQ(file.Options[0].Field->Name, "GenerateHeader");
  EXPECT_EQ(file.Options[0].Value, 0);
  EXPECT_EQ(file.Options[1].Value, 4);
  ASSERT_EQ(file.DefineNames.size(), 2u);
}

// "a.a.a...a" of this many parts: a key that many tables deep.
std::string DottedKey(int parts) {
  std::string key = "a";
  for (int i = 1; i < parts; ++i) {
    key += ".a";
  }
  return key;
}

struct BadFile {
  const char* what;
  std::string text;
  std::string expected;  // the whole message or a telling part of it
};

void PrintTo(const BadFile& c, std::ostream* out) {
  *out << c.what;
}

class RoomFileErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(RoomFileErrors, NameTheFileTheKeyAndTheRule) {
  // Every room file names its logic: a case without one gets logic 5 in its first line, so that
  // it shows its own fault alone.
  std::string text = GetParam().text;
  if (text.find("LogicNumber") == std::string::npos) {
    text = "LogicNumber = 5\n" + text;
  }
  std::vector<std::string> errors;
  Parse(text, errors);
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors[1]);
  EXPECT_NE(errors[0].find(GetParam().expected), std::string::npos) << errors[0];
  EXPECT_EQ(errors[0].rfind("room.toml", 0), 0u) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomFileErrors,
    ::testing::Values(
        BadFile{"syntax", "LogicNumber = = 5", "room.toml:1: not a valid TOML file"},
        BadFile{"unknown top key", "Colour = 5", "room.toml:2: Colour: unknown key"},
        BadFile{"mistyped top key", "HorizenY = 40",
                "room.toml:2: HorizenY: unknown key; did you mean HorizonY?"},
        BadFile{"key in the wrong case", "logicTitle = 'Hall'",
                "logicTitle: unknown key; did you mean LogicTitle?"},
        BadFile{"unknown nested key", "[EdgeControls.left]\nGotoRom = 3",
                "EdgeControls.left.GotoRom: unknown key; did you mean GotoRoom?"},
        BadFile{
            "unknown edge", "[EdgeControls.top]\nGotoRoom = 3",
            "room.toml:2: EdgeControls.top: is no edge; the four edges are [EdgeControls.left], "
            "[EdgeControls.right], [EdgeControls.bottom] and [EdgeControls.horizon]"},
        BadFile{"mistyped edge", "[EdgeControls.rigth]\nGotoRoom = 3",
                "EdgeControls.rigth: is no edge; did you mean right? The four edges are"},
        BadFile{"an edge's key without its edge", "[EdgeControls]\nGotoRoom = 3",
                "EdgeControls.GotoRoom: is no edge; the four edges are"},
        BadFile{"entry message at the top", "EntryMessage = 'Hello.'",
                "room.toml:2: EntryMessage: is not a key of the top of the file; it belongs in "
                "[EntryLookControls]"},
        BadFile{"start position among the edges", "[EdgeControls.left]\nStartX = 3",
                "EdgeControls.left.StartX: is not a key of [EdgeControls.left]; it belongs in "
                "[FirstRoomControls]"},
        BadFile{"goto room at the top", "GotoRoom = 3",
                "GotoRoom: is not a key of the top of the file; it belongs in an edge's table: "
                "[EdgeControls.left], [EdgeControls.right], [EdgeControls.bottom] or "
                "[EdgeControls.horizon]"},
        BadFile{"option at the top", "IndenterCount = 3",
                "IndenterCount: is not a key of the top of the file; it belongs in [Options]"},
        BadFile{
            "room key in a table", "[EntryLookControls]\nHorizonY = 40",
            "EntryLookControls.HorizonY: is not a key of [EntryLookControls]; it belongs in the "
            "top of the file, before the first [table]"},
        BadFile{"wrong type", "LogicNumber = '5'", "LogicNumber: must be a whole number"},
        BadFile{"logic number", "LogicNumber = 300",
                "room.toml:1: LogicNumber: The logic number must be between 0 and 255."},
        BadFile{"horizon 167", "HorizonY = 167",
                "HorizonY: The horizon value must be between 0 and 166 (inclusive)."},
        BadFile{"picture", "UseRoomNoForPic = false\nPicNumber = -1",
                "The picture number must be between 0 and 255."},
        BadFile{"goto room", "[EdgeControls.bottom]\nGotoRoom = 256",
                "EdgeControls.bottom.GotoRoom: The bottom edge goto room must be between 0 and "
                "255."},
        BadFile{"word group", "[EntryLookControls]\nLookWordGroup = 65536",
                "The WORDS.TOK group for \"look\" must be between 0 and 65535 (inclusive)."},
        BadFile{"start x", "[FirstRoomControls]\nStartX = 256\nStartY = 1",
                "FirstRoomControls.StartX: The x position must be a value between 0 and 255."},
        BadFile{"flag", "FirstRoom = 2", "FirstRoom: must be true or false (or 1 or 0)"},
        BadFile{"long title", "LogicTitle = '" + std::string(256, 't') + "'",
                "LogicTitle: is longer than 255 characters"},
        BadFile{"control character", "LogicTitle = \"a\\nb\"", "LogicTitle: may hold only"},
        BadFile{"beyond latin-1", "LogicTitle = \"\\u20ac\"", "LogicTitle: may hold only"},
        BadFile{"ego room", "[[EgoPositions]]\nFromRoom = 256\nPosX = 1\nPosY = 1",
                "EgoPositions[0].FromRoom: The \"Coming from room\" field must have a value "
                "between 0 and 255."},
        BadFile{"ego missing y", "[[EgoPositions]]\nFromRoom = 2\nPosX = 1",
                "EgoPositions[0].PosY: is missing"},
        BadFile{"any other x", "[AnyOtherRoom]\nPosX = 300\nPosY = 1",
                "AnyOtherRoom.PosX: The x position must be between 0 and 255."},
        BadFile{"option range", "[Options]\nHeaderCommentStyle = 7",
                "Options.HeaderCommentStyle: must be a whole number between 0 and 6"},
        BadFile{"unknown option", "[Options]\nGenerateHeadr = 1",
                "Options.GenerateHeadr: unknown key; did you mean GenerateHeader?"},
        BadFile{"option and its other spelling",
                "[Options]\nEscapedQuoteReponse = 1\nEscapedQuoteResponse = 1",
                "Options.EscapedQuoteResponse: is the same option as EscapedQuoteReponse, which is "
                "set too"},
        BadFile{"too deep", DottedKey(40) + " = 1",
                "room.toml: keys and tables nest more than 32 levels deep"},
        BadFile{"define number", "[DefineNames.Strings]\n1 = 'x'",
                "DefineNames.Strings.1: is not an entry number of Strings (0 to 0)"},
        BadFile{"define name", "[DefineNames.Flags]\n2 = 'got input'",
                "DefineNames.Flags.2: is not a legal define name"},
        BadFile{"define type", "[DefineNames.Variables]\n2 = 'x'",
                "DefineNames.Variables: unknown key"},
        BadFile{"mistyped define type", "[DefineNames.Var]\n2 = 'x'",
                "DefineNames.Var: unknown key; did you mean Vars?"}),
    [](const ::testing::TestParamInfo<BadFile>& param) {
      std::string name;
      for (const char ch : std::string(param.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

TEST(RoomFile, TheNaturalSpellingOfTheEscapedQuoteOptionIsTheSameOption) {
  for (const std::string key : {"EscapedQuoteReponse", "EscapedQuoteResponse"}) {
    std::vector<std::string> errors;
    const RoomFile file = Parse("LogicNumber = 1\n[Options]\n" + key + " = 1\n", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(file.Options.size(), 1u);
    EXPECT_EQ(file.Options[0].Field->Name, "EscapedQuoteReponse");
    EXPECT_EQ(file.Options[0].Value, 1);
  }
}

TEST(RoomFile, ReportsEveryProblemNotOnlyTheFirst) {
  std::vector<std::string> errors;
  Parse("LogicNumber = 300\nHorizonY = 200\nColour = 1\n", errors);
  EXPECT_EQ(errors.size(), 3u);
}

// The problems come in the order of the lines they are on, whichever table or check finds them.
TEST(RoomFile, EveryKeyReadKnowsItsLineByItsFullName) {
  std::vector<std::string> errors;
  const RoomFile file = Parse(
      "LogicNumber = 5\n\n[EdgeControls.left]\nGotoRoom = 4\n[[EgoPositions]]\nFromRoom = 4\n"
      "PosX = 10\nPosY = 120\n[Options]\nEscapedQuoteResponse = 0\n",
      errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  const struct {
    std::string_view Name;
    std::optional<std::int64_t> Line;
  } cases[] = {
      {"LogicNumber", 1},
      {"EdgeControls", 3},
      {"EdgeControls.left", 3},
      {"EdgeControls.left.GotoRoom", 4},
      {"EgoPositions", 5},
      {"Options.EscapedQuoteResponse", 10},
      {"GotoRoom", std::nullopt},                // only by its full name
      {"EdgeControls.left.Goto", std::nullopt},  // no prefix of a name
      {"HorizonY", std::nullopt},                // not in the file
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file.KeyLines.Find(c.Name), c.Line) << c.Name;
  }
}

TEST(RoomFile, ProblemsComeInLineOrder) {
  std::vector<std::string> errors;
  Parse(
      "Colour = 1\nLogicNumber = 300\n[EdgeControls.top]\nGotoRoom = 1\n[Options]\n"
      "GenerateHeadr = 1\n[EntryLookControls]\nLookWordGroup = -1\n",
      errors);
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0].rfind("room.toml:1: Colour:", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("room.toml:2: LogicNumber:", 0), 0u) << errors[1];
  EXPECT_EQ(errors[2].rfind("room.toml:3: EdgeControls.top:", 0), 0u) << errors[2];
  EXPECT_EQ(errors[3].rfind("room.toml:6: Options.GenerateHeadr:", 0), 0u) << errors[3];
  EXPECT_EQ(errors[4].rfind("room.toml:8: EntryLookControls.LookWordGroup:", 0), 0u) << errors[4];
}

// With room_no as the picture, PicNumber is not read, as the window does not read its field then.
TEST(RoomFile, PicNumberIsNotReadWhileThePictureIsRoomNo) {
  for (const std::string pic : {"-1", "300", "'seven'"}) {
    std::vector<std::string> errors;
    const RoomFile file =
        Parse("LogicNumber = 5\nUseRoomNoForPic = true\nPicNumber = " + pic + "\n", errors);
    EXPECT_TRUE(errors.empty()) << pic << ": " << errors.front();
    EXPECT_EQ(file.Room.Logic.PicNumber, 0) << pic;
  }
  std::vector<std::string> errors;
  EXPECT_EQ(Parse("LogicNumber = 5\nPicNumber = 9\n", errors).Room.Logic.PicNumber, 9);
}

}  // namespace
}  // namespace quillet::roomfile
