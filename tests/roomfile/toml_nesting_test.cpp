#include "roomfile/toml_nesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roomfile/room_file.h"

namespace quillet::roomfile {
namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

struct NestingCase {
  const char* what;
  std::string text;
  std::size_t depth;
};

TEST(TomlNesting, CountsTheLevelsThatTablesKeysAndArraysBuild) {
  const std::vector<NestingCase> cases = {
      {"plain key", "LogicNumber = 5\n", 1},
      {"dotted key", "EdgeControls.left.GotoRoom = 4\n", 3},
      {"header and key", "[EdgeControls.left]\nGotoRoom = 4\n", 3},
      {"array of tables", "[[EgoPositions]]\nFromRoom = 4\n", 3},
      {"headers do not add up", "[a.b.c]\nx = 1\n[d]\ny = 1\n", 4},
      {"inline tables and arrays", "x = {a.b = {c = [1, [2, {d = 3}]]}}\n", 7},
      {"array over lines", "x = [\n  [1],\n  # [[[[\n  2,\n]\n", 3},
      {"quoted key with dots", "\"a.b.c\" = 1\n'd.e' = 2\n", 1},
      {"brackets in strings", "x = \"[[{{a.b.c\"\ny = '[[['\n", 1},
      {"brackets in a multi-line string",
       "x = \"\"\"\n[a.b.c.d]\n\\\"\"\" [[[ \"\"\"\"\ny = '''\n{{{ a.b.c = 1'''\n", 1},
      {"comment", "x = 1 # a.b.c = [[[[\n# [a.b.c.d.e]\n", 1},
      {"dotted numbers and dates", "x = [1.5, 1979-05-27 07:32:00.999, -0.0e1]\n", 2},
  };
  for (const NestingCase& c : cases) {
    EXPECT_EQ(TomlNestingDepth(c.text, 100), c.depth) << c.what;
    // The quick count never lets a text through that nests deeper than the limit.
    EXPECT_TRUE(TomlNestingMayExceed(c.text, c.depth - 1)) << c.what;
  }
  EXPECT_FALSE(TomlNestingMayExceed("[EdgeControls.left]\nGotoRoom = 4\n", 3));
}

TEST(TomlNesting, StopsCountingPastTheLimit) {
  // 35,000 levels: the parser itself would overflow its stack on either form.
  std::string dotted = std::string("a").append(Repeated(".a", 34999)).append(" = 1\n");
  std::string header = "[a" + Repeated(".a", 34999) + "]\n";
  std::string inlineTables =
      "x = " + Repeated("{a.a.a.a.a.a.a.a = ", 300) + "1" + Repeated("}", 300) + "\n";
  for (const std::string* text : {&dotted, &header, &inlineTables}) {
    EXPECT_EQ(TomlNestingDepth(*text, 32), 33u);
  }
}

TEST(TomlNesting, ARoomFileThatNestsTooDeepIsRefusedBeforeItIsParsed) {
  const std::string text =
      "LogicNumber = 5\n" + std::string("a") + Repeated(".a", 34999) + " = 1\n";
  RoomFile room;
  std::vector<std::string> errors;
  EXPECT_FALSE(ParseRoomFile(text, "deep.toml", room, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "deep.toml: keys and tables nest more than 32 levels deep; a room file needs no more "
            "than 3");
}

}  // namespace
}  // namespace quillet::roomfile
