/*
 * Feeds room descriptions, generator options and define name tables to BuildLogicSource and checks
 * the logic source text that comes back. Two tests compare the whole text with golden files. The
 * others mostly start from the forest path room, change it, and look for fragments that must or
 * must not appear. Those fragments are often written with LF alone and pass through Crlf first,
 * while CheckBraceStructure walks the whole text for line ends and brace balance. The last tests
 * grow the chain of ego positions until BuildBoundedLogicSource, which has a size limit, refuses
 * to return a text.
 */
#include "sourcegen/logic_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "source_test_util.h"
#include "sourcegen/source_text.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::BareOptions;
using testing::CheckBraceStructure;
using testing::Crlf;
using testing::ForestPathRoom;
using testing::GoldenBytes;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::ReadFileBytes;

// Builds on a default RoomDescription, so whatever is not set here keeps its default. That
// includes the ego positions and edges, which the forest path room fills in.
RoomDescription FirstRoomWithStartPosition() {
  RoomDescription room;
  room.Logic.LogicNumber = 1;
  room.Logic.UseRoomNoForPic = 1;
  room.Logic.HorizonY = 36;
  room.Logic.DrawEgoInitially = 1;
  room.Logic.FirstRoom = 1;
  room.FirstRoomSetup = {80, 120, 1, 1};
  return room;
}

// Compares whole strings, so a changed space, blank line or CR LF in the output fails here even
// when the fragment tests below still pass.
TEST(LogicSourceTest, GoldenForestPathWithDefaultOptions) {
  const std::string text =
      BuildLogicSource(ForestPathRoom(), GeneratorOptions{}, DefineNameTable{});
  // Also the outside witness: what a public compiler was given for this room.
  EXPECT_EQ(text, GoldenBytes("forest-path/logic5.txt"));
}

TEST(LogicSourceTest, GoldenFirstRoomBare) {
  GeneratorOptions options = BareOptions();
  // Set on top of BareOptions so that this golden text also pins the layout with the brace at the
  // end of the condition line.
  options.CurlyBraceStyle = kBraceOnSameLine;
  EXPECT_EQ(BuildLogicSource(FirstRoomWithStartPosition(), options, DefineNameTable{}),
            GoldenBytes("source/first_room_start_position_bare.txt"));
}

// Names come from the table given only while define names are on.
TEST(LogicSourceTest, DefineNamesOnOffAndRenamed) {
  // Only the entries set here differ from the default table, so the other names in the output are
  // still the default ones.
  DefineNameTable renamed;
  renamed.SetFlagName(5, "just_arrived");
  renamed.SetVariableName(1, "came_from");
  renamed.SetObjectName(0, "hero");
  renamed.SetVariableName(0, "here");  // never used for the picture while v255 is

  // Define names are on by default: the #include line is expected below without UseDefineNames
  // being set.
  GeneratorOptions options;
  const std::string named = BuildLogicSource(ForestPathRoom(), options, renamed);
  EXPECT_THAT(named, HasSubstr("#include \"defines.txt\"\r\n\r\nif (just_arrived)\r\n"));
  EXPECT_THAT(named, HasSubstr("  if (came_from == 4)\r\n"));
  EXPECT_THAT(named, HasSubstr("    position(hero, 10, 120);\r\n"));
  EXPECT_THAT(named, HasSubstr("  draw(hero);\r\n"));
  EXPECT_THAT(named, HasSubstr("  load.pic(v255);\r\n"));
  // new_room is the default name of flag 5, now called just_arrived. Finding it would mean that
  // some line ignored the table.
  EXPECT_THAT(named, Not(HasSubstr("new_room")));

  // The renamed table is still passed in, so just_arrived would show up below if the switch were
  // ignored. Variables, flags and objects have to come out as v2, f5 and o0 instead.
  options.UseDefineNames = 0;
  const std::string plain = BuildLogicSource(ForestPathRoom(), options, renamed);
  EXPECT_THAT(plain, Not(HasSubstr("#include")));
  EXPECT_THAT(plain, Not(HasSubstr("just_arrived")));
  EXPECT_THAT(plain, HasSubstr("\r\n\r\nif (f5)\r\n"));
  EXPECT_THAT(plain, HasSubstr("if (v2 == 4)\r\n"));
  EXPECT_THAT(plain, HasSubstr("if (f2 && !f4 && v9 == 0)\r\n"));
  EXPECT_THAT(plain, HasSubstr("  draw(o0);\r\n"));
  // Apart from the names, the two texts are the same.
  options.UseDefineNames = 1;
  // Takes the other road to plain names: the switch stays on, but the table itself holds f5, v2
  // and so on as the names.
  const std::string plainByTable =
      BuildLogicSource(ForestPathRoom(), options, MakePlainDefineNameTable());
  // The texts differ before the first condition, because only the one made with names on has the
  // #include line. Both are therefore cut at "if (f5)" and compared from there to the end.
  EXPECT_EQ(plainByTable.substr(plainByTable.find("if (f5)")), plain.substr(plain.find("if (f5)")));
}

// One change to the room or options and its visible effect. Change is a plain function pointer, so
// the lambdas given for it cannot capture anything and must work through their two parameters.
// Present and Absent are written with LF and converted by the test.
struct DescriptionCase {
  const char* Name;
  void (*Change)(RoomDescription&, GeneratorOptions&);
  std::string Present;  // a part the text must hold ("" for none)
  std::string Absent;   // a part it must not hold ("" for none)

  // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
  // messages. Without it the struct would be printed as raw bytes.
  friend void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.Name; }
};

class LogicSourceCaseTest : public ::testing::TestWithParam<DescriptionCase> {};

// Each case changes the forest path room (with the default options) in one way.
TEST_P(LogicSourceCaseTest, Text) {
  const DescriptionCase& c = GetParam();
  RoomDescription room = ForestPathRoom();
  GeneratorOptions options;
  // Runs before the text is built and may replace the options as a whole, as the cases that assign
  // BareOptions do.
  c.Change(room, options);
  const std::string text = BuildLogicSource(room, options, DefineNameTable{});
  if (!c.Present.empty()) {
    EXPECT_THAT(text, HasSubstr(Crlf(c.Present)));
  }
  // An empty substring is found in each text, so without this check a case that has no Absent part
  // would fail.
  if (!c.Absent.empty()) {
    EXPECT_THAT(text, Not(HasSubstr(Crlf(c.Absent))));
  }
  // Leaving out a part of the room can also leave out a brace, so the structure is checked for
  // each case on top of its fragments.
  EXPECT_EQ(CheckBraceStructure(text), "");
}

// The Name of each case becomes part of the test name through CaseName, so it must be unique and
// made of characters GoogleTest accepts there. Many fragments span several lines on purpose: they
// pin the order of the parts and the number of blank lines between them, not just their presence.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogicSourceCaseTest,
    ::testing::Values(
        DescriptionCase{"EmptyTitle",
                        [](RoomDescription& r, GeneratorOptions&) { r.Logic.LogicTitle = ""; },
                        "//\n// Logic 5\n//\n", "Logic 5:"},
        DescriptionCase{"TitleWrittenUnchanged",
                        [](RoomDescription& r, GeneratorOptions&) {
                          // In memory the title holds a backslash before each quote. The expected
                          // comment line holds the same characters, so the generator neither adds
                          // nor removes an escape.
                          r.Logic.LogicTitle = "A \\\"quoted\\\" glade";
                        },
                        "// Logic 5: A \\\"quoted\\\" glade\n", ""},
        DescriptionCase{"NoHeader",
                        [](RoomDescription&, GeneratorOptions& o) { o.GenerateHeader = 0; }, "",
                        "Logic 5"},
        DescriptionCase{"RoomNumberForPicture",
                        [](RoomDescription& r, GeneratorOptions&) { r.Logic.UseRoomNoForPic = 1; },
                        "  // this is the first cycle through this room\n\n"
                        "  // load the picture resource for this room\n  load.pic(room_no);\n",
                        "v255"},
        DescriptionCase{"PictureEqualToRoomStillAssigned",
                        [](RoomDescription& r, GeneratorOptions&) { r.Logic.PicNumber = 5; },
                        "  // since the pic number is not equal to the room number,\n"
                        "  // assign the pic number to a temporary variable\n  v255 = 5;\n",
                        ""},
        DescriptionCase{"DefaultHorizon",
                        [](RoomDescription& r, GeneratorOptions&) { r.Logic.HorizonY = 36; },
                        "  discard.pic(v255);\n\n  if (prev_room_no == 4)\n", "set.horizon"},
        DescriptionCase{"HorizonZero",
                        [](RoomDescription& r, GeneratorOptions&) { r.Logic.HorizonY = 0; },
                        "  set.horizon(0);\n\n", ""},
        DescriptionCase{"NoEgoDrawingNoWarnings",
                        [](RoomDescription& r, GeneratorOptions& o) {
                          r.Logic.DrawEgoInitially = 0;
                          o.GenerateWarningComments = 0;
                        },
                        "  // TODO: add additional room initialization here\n\n"
                        "  // draw the visual screen",
                        "draw(ego)"},
        DescriptionCase{"NoEgoDrawingWithWarnings",
                        [](RoomDescription& r, GeneratorOptions&) { r.Logic.DrawEgoInitially = 0; },
                        "  // TODO: add additional room initialization here\n\n"
                        "  // NOTE: you have chosen not to draw ego during\n"
                        "  //       the first cycle through the room\n\n"
                        "  // draw the visual screen",
                        "draw(ego)"},
        DescriptionCase{
            "NoEntryMessage",
            [](RoomDescription& r, GeneratorOptions&) { r.EntryLook.EntryMessage = ""; },
            "  show.pic();\n\n}\n\nif (ego_edge_code", "entry message"},
        DescriptionCase{"NoLookMessage",
                        [](RoomDescription& r, GeneratorOptions&) { r.EntryLook.LookMessage = ""; },
                        "{\n  // input parsing section\n\n"
                        "  // TODO: add additional input parsing statements here\n\n}\n\n",
                        "said"},
        DescriptionCase{"NoLookMessageNoComments",
                        [](RoomDescription& r, GeneratorOptions& o) {
                          r.EntryLook.LookMessage = "";
                          // Replaces the options as a whole, so the define name switch has to be
                          // set after it or it would be lost. The names are wanted because the
                          // expected condition reads input_recieved rather than f2. The input
                          // block stays, with nothing between its braces.
                          o = BareOptions();
                          o.UseDefineNames = 1;
                        },
                        "if (input_recieved && !input_parsed && unknown_word_no == 0)\n{\n}\n\n"
                        "return();\n",
                        "//"},
        DescriptionCase{"NoEdges",
                        [](RoomDescription& r, GeneratorOptions&) { r.Edges = EdgeControls{}; },
                        "  print(\"You are on a forest path.\");\n}\n\nif (input_recieved", ""},
        DescriptionCase{"EdgesInFixedOrder",
                        [](RoomDescription& r, GeneratorOptions& o) {
                          o = BareOptions();
                          // Clears the edges of the forest path room first, then sets them in the
                          // order horizon, bottom, right, left. The expected text has left (v2 ==
                          // 4), right (2), bottom (3) and horizon (1), so the order of the blocks
                          // does not follow the order of these assignments.
                          r.Edges = EdgeControls{};
                          // This edge has neither a room nor a message. The flag alone makes its
                          // block appear, with empty braces.
                          r.Edges.IncludeEmptyCode[kHorizonEdge] = 1;
                          r.Edges.GotoRoom[kBottomEdge] = 3;
                          // An edge with a message and no room prints the message and then sets v6
                          // to 0, where an edge with a room calls new.room.
                          r.Edges.EdgeMessage[kRightEdge] = "East.";
                          r.Edges.GotoRoom[kLeftEdge] = 1;
                        },
                        "}\n\nif (v2 == 4)\n{\n  new.room(1);\n}\n\n"
                        "if (v2 == 2)\n{\n  print(\"East.\");\n  v6 = 0;\n}\n\n"
                        "if (v2 == 3)\n{\n  new.room(3);\n}\n\n"
                        "if (v2 == 1)\n{\n}\n\nif (f2",
                        ""},
        DescriptionCase{
            "NoReturnWarning",
            [](RoomDescription&, GeneratorOptions& o) { o.GenerateWarningComments = 0; },
            "}\n\nreturn();\n", "NOTE"}),
    testing::CaseName());

// The text ends with the return line and its CR LF, whatever was asked for.
TEST(LogicSourceTest, EndsWithReturn) {
  const std::string text = BuildLogicSource(ForestPathRoom(), BareOptions(), DefineNameTable{});
  // Stops the test here if the text is shorter than the tail. The subtraction below is unsigned
  // and would wrap round to a huge offset.
  ASSERT_GE(text.size(), 13u);
  // The tail is 13 characters: CR LF, the 9 of "return();" and CR LF again. The leading CR LF
  // proves that return starts its own line with no indentation.
  EXPECT_EQ(text.substr(text.size() - 13), "\r\nreturn();\r\n");
}

// One combination of layout options. Unit is the indentation expected for one level, written out
// by hand so that the test does not lean on the code that computes it.
struct LayoutCase {
  const char* Name;
  std::int32_t TabsOrSpaces;
  std::int32_t IndenterCount;
  std::int32_t CurlyBraceStyle;
  std::string Unit;

  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Name; }
};

class LogicSourceLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// A long chain in every layout: braces balance, and each nested line is indented by whole units.
TEST_P(LogicSourceLayoutTest, ChainsOfManyLengthsBalance) {
  const LayoutCase& c = GetParam();
  GeneratorOptions options;
  options.TabsOrSpaces = c.TabsOrSpaces;
  options.IndenterCount = c.IndenterCount;
  options.CurlyBraceStyle = c.CurlyBraceStyle;
  // The number counts the whole chain: the first-room entry, the any-other-room entry and the
  // listed rooms. So 1 is a single listed room, 2 adds the any-other entry, 4 is both special
  // entries with two rooms, and 10 is both with eight.
  for (const int entries : {0, 1, 2, 4, 10}) {
    RoomDescription room = ForestPathRoom();
    room.EgoPositions.RemoveAll();
    // The any-other-room position has its own setter apart from the list, so it is cleared by its
    // own call. The chain then holds only what is added below.
    room.EgoPositions.SetAnyOther(std::nullopt);
    const bool firstRoom = entries >= 4;
    const bool anyOther = entries >= 2;
    room.Logic.FirstRoom = firstRoom ? 1 : 0;
    const int items = entries - (firstRoom ? 1 : 0) - (anyOther ? 1 : 0);
    for (int i = 0; i < items; ++i) {
      // Both coordinates are the same number, so no listed room can produce the "position(ego, 1,
      // 2)" line that is searched for below.
      room.EgoPositions.Add({i + 10, i, i});
    }
    if (anyOther) {
      room.EgoPositions.SetAnyOther(EgoPositionItem{-1, 1, 2});
    }
    const std::string text = BuildLogicSource(room, options, DefineNameTable{});
    EXPECT_EQ(CheckBraceStructure(text), "") << entries << " entries";
    if (anyOther) {
      // The any-other-room position is the innermost else: one level per entry.
      std::string indent;
      // With 4 entries there are three if/else pairs, each inside the else of the one before. The
      // first pair stands at level 1, so the last else body is at level 4: 8 spaces for a unit of
      // two.
      for (int level = 0; level < entries; ++level) {
        indent += c.Unit;
      }
      // The leading LF ties the indentation to the start of the line. Without it a line indented
      // too deeply would match as well.
      EXPECT_THAT(text, HasSubstr("\n" + indent + "position(ego, 1, 2);\r\n")) << entries;
    }
    const std::string brace =
        c.CurlyBraceStyle == kBraceOnSameLine ? "if (new_room) {\r\n" : "if (new_room)\r\n{\r\n";
    EXPECT_THAT(text, HasSubstr(brace));
    EXPECT_THAT(text,
                HasSubstr("\n" + c.Unit + "// this is the first cycle through this room\r\n"));
  }
}

// Counts outside the usable range are part of the table: -1 gives no indentation and 500 gives 31
// characters, the same as MaxIndent. In the layouts without indentation each brace stands at
// column 0, so there the structure check can only prove that the braces balance.
INSTANTIATE_TEST_SUITE_P(Layouts, LogicSourceLayoutTest,
                         ::testing::Values(LayoutCase{"SpacesNextLine", 0, 2, 0, "  "},
                                           LayoutCase{"TabsSameLine", 1, 1, 1, "\t"},
                                           LayoutCase{"FourTabs", 1, 4, 0, "\t\t\t\t"},
                                           LayoutCase{"NoIndent", 0, 0, 0, ""},
                                           LayoutCase{"NoIndentSameLine", 1, -1, 1, ""},
                                           LayoutCase{"MaxIndent", 0, 31, 0, std::string(31, ' ')},
                                           LayoutCase{"BeyondMaxIndent", 1, 500, 1,
                                                      std::string(31, '\t')}),
                         testing::CaseName());

// A text far longer than the initial reserve comes out whole.
TEST(LogicSourceTest, VeryDeepChainIsNotCutShort) {
  RoomDescription room = ForestPathRoom();
  for (std::int32_t i = 0; i < 200; ++i) {
    // The rooms are added to those the forest path room already has. Since i stays below 200, the
    // remainder changes nothing here and each added room number is different.
    room.EgoPositions.Add({i % 256, 1, 2});
  }
  GeneratorOptions options;
  // With 31 characters a level, the innermost of some 200 levels is indented by more than 6000
  // characters, which makes the text large without needing more entries.
  options.IndenterCount = 31;
  const std::string text = BuildLogicSource(room, options, DefineNameTable{});
  // Confirms that the text really outgrew its first buffer several times over, since otherwise the
  // checks below would prove nothing about growth.
  EXPECT_GT(text.size(), 4 * kSourceTextInitialReserve);
  EXPECT_EQ(CheckBraceStructure(text), "");
  EXPECT_EQ(text.substr(text.size() - 13), "\r\nreturn();\r\n");
}

// One rule for every room a game can have, at the widest indentation with every comment: the
// largest source a real room needs, and it is made.
TEST(LogicSourceTest, EveryPreviousRoomAtTheWidestIndentationFitsTheLimit) {
  RoomDescription room = ForestPathRoom();
  // Removes the listed positions of the forest path room, so that rooms 0 to 255 are each listed
  // once below.
  room.EgoPositions.RemoveAll();
  for (std::int32_t from = 0; from < 256; ++from) {
    // The coordinates have three digits, to make the position lines long.
    room.EgoPositions.Add({from, 255, 255});
  }
  GeneratorOptions options;
  options.IndenterCount = 31;
  const LogicSource source = BuildBoundedLogicSource(room, options, DefineNameTable{});
  // A refused source has an empty Text, so the comparisons below would have no meaning after a
  // refusal.
  ASSERT_FALSE(source.Refused());
  // Under the limit the bounded builder must give the same text as the unbounded one, with nothing
  // cut off or added.
  EXPECT_EQ(source.Text, BuildLogicSource(room, options, DefineNameTable{}));
  // Asks for half the limit rather than the limit itself, so that this test fails well before a
  // room with 256 entries would be refused.
  EXPECT_LT(source.Text.size(), kMaxLogicSourceBytes / 2);
}

// Ten thousand entries would make some 800 MB of text: refused, and built only as far as the limit.
TEST(LogicSourceTest, ASourceTextPastTheLimitIsRefused) {
  RoomDescription room = ForestPathRoom();
  for (std::int32_t i = 0; i < 10000; ++i) {
    // Room numbers come round again after 256 entries, about 39 times in all, and each repeat
    // still counts as an entry. The size grows with the square of the count: at 2 spaces a level,
    // one line per entry adds up to about 2 * 10000 * 10000 / 2 = 100 MB of indentation, and an
    // entry takes several lines.
    room.EgoPositions.Add({i % 256, 1, 2});
  }
  const LogicSource source = BuildBoundedLogicSource(room, GeneratorOptions(), DefineNameTable{});
  EXPECT_TRUE(source.Refused());
  EXPECT_EQ(source.Refusal, kLogicSourceTooLargeText);
  // A refusal hands back no partial text that a caller could mistake for a complete source.
  EXPECT_TRUE(source.Text.empty());
}

}  // namespace
}  // namespace quillet
