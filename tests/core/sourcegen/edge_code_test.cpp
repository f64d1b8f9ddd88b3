/*
 * Tests AppendEdgeCode, which writes the if block for ego touching one edge of the room. EdgeBlock
 * turns controls, options and names into text, and the tests compare it with golden files or
 * inline strings. A message, a room to go to or the empty-code flag brings the block out; with
 * none of them nothing is written. A message is printed first, followed by new.room or, with no
 * room set, by a statement that stops ego.
 */
#include "sourcegen/edge_code.h"

#include <gtest/gtest.h>

#include <string>

#include "source_test_util.h"
#include "temp_folder.h"

namespace quillet {
namespace {

using testing::BareOptions;
using testing::Crlf;
using testing::GoldenBytes;

std::string EdgeBlock(Edge edge, const EdgeControls& edges, const GeneratorOptions& options,
                      const DefineNameTable& names, int level = 0) {
  SourceText out(options);
  AppendEdgeCode(out, edge, level, edges, CommentKindsFrom(options), names);
  return out.Text();
}

TEST(EdgeCodeTest, GoldenBottomEdgeMessageWithAllComments) {
  EdgeControls edges;
  edges.EdgeMessage[kBottomEdge] = "The cliff is too steep.";
  EXPECT_EQ(EdgeBlock(kBottomEdge, edges, GeneratorOptions{}, DefineNameTable{}),
            GoldenBytes("source/edge_bottom_message.txt"));
}

TEST(EdgeCodeTest, GoldenHorizonEmptyBlockSameLine) {
  EdgeControls edges;
  edges.IncludeEmptyCode[kHorizonEdge] = 1;
  GeneratorOptions options = BareOptions();
  options.CurlyBraceStyle = kBraceOnSameLine;
  EXPECT_EQ(EdgeBlock(kHorizonEdge, edges, options, MakePlainDefineNameTable()),
            GoldenBytes("source/edge_horizon_empty_same_line.txt"));
}

TEST(EdgeCodeTest, GoldenRightEdgeMessageAndRoom) {
  EdgeControls edges;
  edges.EdgeMessage[kRightEdge] = "A wall blocks the way east.";
  edges.GotoRoom[kRightEdge] = 6;
  EXPECT_EQ(EdgeBlock(kRightEdge, edges, BareOptions(), MakePlainDefineNameTable()),
            GoldenBytes("source/edge_right_message_goto.txt"));
}

struct EdgeCase {
  const char* Name;
  Edge Which;
  std::int32_t GotoRoom;
  std::int32_t IncludeEmptyCode;
  const char* Message;
  bool AllComments;
  std::string Expected;

  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.Name; }
};

class EdgeCodeCaseTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCodeCaseTest, Block) {
  const EdgeCase& c = GetParam();
  EdgeControls edges;
  // Only the edge under test is filled in; the other edges keep their defaults, and nothing about
  // them may reach the text.
  edges.GotoRoom[c.Which] = c.GotoRoom;
  edges.IncludeEmptyCode[c.Which] = c.IncludeEmptyCode;
  edges.EdgeMessage[c.Which] = c.Message;
  // AllComments switches the names along with the comments: the left edge test reads ego_edge_code
  // == left_edge with default names and v2 == 4 with plain ones.
  const GeneratorOptions options = c.AllComments ? GeneratorOptions{} : BareOptions();
  const DefineNameTable names = c.AllComments ? DefineNameTable{} : MakePlainDefineNameTable();
  EXPECT_EQ(EdgeBlock(c.Which, edges, options, names), Crlf(c.Expected));
}

// kNone, not 0, means no room, so MessageAndRoomZero writes new.room(0) without a stop, while
// MessageOnlyPlain ends with the stop v6 = 0. The quotes in MessageAndRoomWithComments are already
// escaped in the input, and their backslashes come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeCodeCaseTest,
    ::testing::Values(
        EdgeCase{"NothingToDo", kLeftEdge, kNone, 0, "", true, ""},
        EdgeCase{"RoomOnly", kLeftEdge, 4, 0, "", false, "if (v2 == 4)\n{\n  new.room(4);\n}\n\n"},
        // the empty-code flag adds nothing to an ordinary goto block
        EdgeCase{"EmptyCodeWithRoom", kBottomEdge, 9, 1, "", false,
                 "if (v2 == 3)\n{\n  new.room(9);\n}\n\n"},
        EdgeCase{"EmptyCodeWithComments", kHorizonEdge, kNone, 1, "", true,
                 "if (ego_edge_code == horizon_edge)\n{\n"
                 "  // ego is touching the horizon edge\n\n"
                 "  // TODO: add additional code for ego touching horizon edge here\n\n"
                 "}\n\n"},
        // room 0 is a room: no stop statement after the message
        EdgeCase{"MessageAndRoomZero", kLeftEdge, 0, 0, "Back to the start.", false,
                 "if (v2 == 4)\n{\n  print(\"Back to the start.\");\n  new.room(0);\n}\n\n"},
        EdgeCase{"MessageOnlyPlain", kRightEdge, kNone, 0, "No way.", false,
                 "if (v2 == 2)\n{\n  print(\"No way.\");\n  v6 = 0;\n}\n\n"},
        EdgeCase{"MessageAndRoomWithComments", kLeftEdge, 12, 0, "Say \\\"bye\\\".", true,
                 "if (ego_edge_code == left_edge)\n{\n"
                 "  // ego is touching the left edge\n\n"
                 "  // TODO: add additional code for ego touching left edge here\n\n"
                 "  // print message for left edge\n"
                 "  print(\"Say \\\"bye\\\".\");\n"
                 "  // when ego touches left edge, go to room 12\n"
                 "  new.room(12);\n}\n\n"}),
    testing::CaseName());

TEST(EdgeCodeTest, NestedLevelAndRenamedNames) {
  EdgeControls edges;
  edges.EdgeMessage[kBottomEdge] = "Splash.";
  DefineNameTable names;
  // Variables 2 and 6 are the ones the block tests and sets; constants 3 and 5 are the bottom edge
  // and the stopped direction. All four renamed entries must show up in the text.
  names.SetVariableName(2, "edge");
  names.SetVariableName(6, "heading");
  names.SetConstantName(3, "south_edge");
  names.SetConstantName(5, "halt");
  GeneratorOptions options = BareOptions();
  // With one tab per level, level 1 puts the if and its braces at one tab and the statements at
  // two.
  options.TabsOrSpaces = kIndentWithTabs;
  options.IndenterCount = 1;
  EXPECT_EQ(EdgeBlock(kBottomEdge, edges, options, names, 1),
            Crlf("\tif (edge == south_edge)\n\t{\n\t\tprint(\"Splash.\");\n\t\theading = halt;\n"
                 "\t}\n\n"));
}

}  // namespace
}  // namespace quillet
