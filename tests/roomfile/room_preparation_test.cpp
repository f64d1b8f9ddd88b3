#include "roomfile/room_preparation.h"

#include <gtest/gtest.h>
#include <ostream>

namespace quillet::roomfile {
namespace {

struct Outcome {
  bool ok;
  PreparedRoom room;
  std::vector<std::string> errors;
};

// Every case is about what the room holds beside its logic number, which each room file names.
Outcome Prepare(const std::string& text, const GeneratorOptions& options = GeneratorOptions()) {
  std::vector<std::string> errors;
  RoomFile file;
  EXPECT_TRUE(ParseRoomFile("LogicNumber = 5\n" + text, "room.toml", file, errors))
      << errors.front();
  Outcome outcome;
  static const DefineNameTable kCustomary;  // outlives every prepared room
  outcome.ok = PrepareRoom(file, options, kCustomary, outcome.room, outcome.errors);
  return outcome;
}

TEST(RoomPreparation, FileOptionsAndNamesOverrideThoseInForce) {
  GeneratorOptions inForce;
  inForce.IndenterCount = 8;
  inForce.TabsOrSpaces = 1;
  const Outcome outcome =
      Prepare("[Options]\nIndenterCount = 3\n[DefineNames.Objects]\n0 = 'hero'\n", inForce);
  ASSERT_TRUE(outcome.ok);
  EXPECT_EQ(outcome.room.Options.IndenterCount, 3);
  EXPECT_EQ(outcome.room.Options.TabsOrSpaces, 1);
  EXPECT_EQ(outcome.room.Names().ObjectName(0), "hero");
  EXPECT_EQ(outcome.room.Names().VariableName(0), "room_no");
}

// A room file that sets no define name writes with the names it was given, the table itself; one
// that sets some has its own table, the given names under the file's.
TEST(RoomPreparation, OnlyARoomWithNamesOfItsOwnHasATableOfItsOwn) {
  DefineNameTable given;
  given.SetVariableName(0, "here");
  std::vector<std::string> errors;
  RoomFile plain;
  ASSERT_TRUE(ParseRoomFile("LogicNumber = 5\n", "plain.toml", plain, errors));
  RoomFile named;
  ASSERT_TRUE(ParseRoomFile("LogicNumber = 6\n[DefineNames.Flags]\n2 = 'typed'\n", "named.toml",
                            named, errors));
  PreparedRoom plainRoom;
  PreparedRoom namedRoom;
  ASSERT_TRUE(PrepareRoom(plain, GeneratorOptions(), given, plainRoom, errors));
  ASSERT_TRUE(PrepareRoom(named, GeneratorOptions(), given, namedRoom, errors));
  EXPECT_EQ(&plainRoom.Names(), &given);
  EXPECT_NE(&namedRoom.Names(), &given);
  EXPECT_EQ(namedRoom.Names().VariableName(0), "here");
  EXPECT_EQ(namedRoom.Names().FlagName(2), "typed");
  EXPECT_EQ(given.FlagName(2), DefineNameTable().FlagName(2));
  // Prepared again without names of its own, a room lets its own table go.
  ASSERT_TRUE(PrepareRoom(plain, GeneratorOptions(), given, namedRoom, errors));
  EXPECT_EQ(&namedRoom.Names(), &given);
}

struct QuoteCase {
  const char* what;
  std::string file;
  std::int32_t unescapedPolicy;
  std::int32_t escapedPolicy;
  std::string expectedEntry;  // after preparation, when it passes
  std::string expectedTitle;
  std::string error;  // empty when it passes
};

void PrintTo(const QuoteCase& c, std::ostream* out) {
  *out << c.what;
}

class RoomQuotes : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(RoomQuotes, FollowThePoliciesInForce) {
  const QuoteCase& c = GetParam();
  GeneratorOptions options;
  options.UnescapedQuoteResponse = c.unescapedPolicy;
  options.EscapedQuoteReponse = c.escapedPolicy;
  const Outcome outcome = Prepare(c.file, options);
  if (c.error.empty()) {
    ASSERT_TRUE(outcome.ok) << outcome.errors.front();
    EXPECT_EQ(outcome.room.Room.EntryLook.EntryMessage, c.expectedEntry);
    EXPECT_EQ(outcome.room.Room.Logic.LogicTitle, c.expectedTitle);
  } else {
    ASSERT_EQ(outcome.errors.size(), 1u);
    EXPECT_NE(outcome.errors[0].find(c.error), std::string::npos) << outcome.errors[0];
  }
}

const std::string kQuotedEntry = "[EntryLookControls]\nEntryMessage = 'say \"hi\"'\n";
const std::string kEscapedTitle = "LogicTitle = 'a \\\"b\\\"'\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomQuotes,
    ::testing::Values(
        QuoteCase{"escape", kQuotedEntry, 0, 2, "say \\\"hi\\\"", "", ""},
        QuoteCase{"remove", kQuotedEntry, 1, 2, "say hi", "", ""},
        QuoteCase{"ask", kQuotedEntry, 2, 2, "", "",
                  "room.toml:3: EntryLookControls.EntryMessage: holds double quotes without a "
                  "backslash, and UnescapedQuoteResponse says to ask; put a backslash"},
        QuoteCase{
            "ask, in a basic string", "[EntryLookControls]\nEntryMessage = \"say \\\"hi\\\"\"\n", 2,
            2, "", "",
            "room.toml:3: EntryLookControls.EntryMessage: holds double quotes without a "
            "backslash, and UnescapedQuoteResponse says to ask. In a \"...\" string TOML "
            "reads \\\" as a plain quote, so the backslash is gone: write the message between "
            "single quotes, '...'"},
        QuoteCase{"ask, in an inline table's basic string",
                  "EntryLookControls = { EntryMessage = \"a \\\"b\\\"\" }\n", 2, 2, "", "",
                  "In a \"...\" string TOML reads"},
        QuoteCase{"already escaped", "[EntryLookControls]\nEntryMessage = 'say \\\"hi\\\"'\n", 2, 2,
                  "say \\\"hi\\\"", "", ""},
        QuoteCase{
            "too big",
            "[EntryLookControls]\nEntryMessage = '" + std::string(244, 'a') + "\"\"\"\"\"\"'\n", 0,
            2, "", "", "String with escaped quotes is too big"},
        QuoteCase{"fits",
                  "[EntryLookControls]\nEntryMessage = '" + std::string(245, 'a') + "\"\"\"\"\"'\n",
                  0, 2, std::string(245, 'a') + "\\\"\\\"\\\"\\\"\\\"", "", ""},
        QuoteCase{"lone backslash", "[EntryLookControls]\nEntryMessage = 'a\\'\n", 2, 2, "", "",
                  "EntryLookControls.EntryMessage: The message ends with a backslash"},
        QuoteCase{"doubled backslash", "[EntryLookControls]\nEntryMessage = 'a\\\\'\n", 2, 2,
                  "a\\\\", "", ""},
        QuoteCase{"title kept", kEscapedTitle, 2, 1, "", "a \\\"b\\\"", ""},
        QuoteCase{"title unescaped", kEscapedTitle, 2, 0, "", "a \"b\"", ""},
        QuoteCase{"title ask", kEscapedTitle, 2, 2, "", "",
                  "LogicTitle: holds double quotes with a backslash"},
        QuoteCase{"title plain quotes", "LogicTitle = 'a \"b\"'\n", 2, 2, "", "a \"b\"", ""},
        QuoteCase{"edge message", "[EdgeControls.right]\nEdgeMessage = 'x\"'\n", 7, 2, "", "",
                  "EdgeControls.right.EdgeMessage: holds double quotes"}),
    [](const ::testing::TestParamInfo<QuoteCase>& param) {
      std::string name;
      for (const char ch : std::string(param.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

TEST(RoomPreparation, InvariantsTheDialogsKeep) {
  const Outcome emptyWithGoto =
      Prepare("[EdgeControls.left]\nGotoRoom = 3\nIncludeEmptyCode = true\n");
  ASSERT_EQ(emptyWithGoto.errors.size(), 1u);
  EXPECT_NE(emptyWithGoto.errors[0].find("EdgeControls.left.IncludeEmptyCode: can be set only"),
            std::string::npos);

  const Outcome emptyWithMessage =
      Prepare("[EdgeControls.horizon]\nEdgeMessage = 'x'\nIncludeEmptyCode = 1\n");
  EXPECT_EQ(emptyWithMessage.errors.size(), 1u);

  const Outcome onlyX = Prepare("[FirstRoomControls]\nStartX = 100\n");
  ASSERT_EQ(onlyX.errors.size(), 1u);
  EXPECT_EQ(onlyX.errors[0],
            "room.toml: FirstRoomControls.StartY: Both x and y coordinates must be provided for "
            "ego positioning.");

  EXPECT_TRUE(Prepare("[FirstRoomControls]\nStartX = 255\nStartY = 0\n").ok);
  EXPECT_TRUE(Prepare("[EdgeControls.bottom]\nIncludeEmptyCode = true\n").ok);
}

}  // namespace
}  // namespace quillet::roomfile
