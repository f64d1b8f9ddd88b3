// WORDS.TOK as the interpreter reads it: words that share letters with the one before, every
// letter's block, and files that end too soon or point outside themselves.
#include <gtest/gtest.h>

#include "game/words_tok.h"
#include "words_tok_image.h"

namespace quillet::game {
namespace {

TEST(WordsTok, EveryWordComesBackWithItsGroup) {
  const std::map<std::string, int> words = {
      {"a", 0},    {"look", 20}, {"look at", 20}, {"looking", 21}, {"lamp", 300},
      {"get", 30}, {"zebra", 9}, {"anyword", 1},  {"l", 2},        {"go", 65535}};
  const WordListRead read = ParseWordsTok(testing::WordsTokBytes(words));
  EXPECT_EQ(read.Problem, "");
  EXPECT_EQ(read.Words.Groups,
            (std::map<std::string, int, std::less<>>(words.begin(), words.end())));
  EXPECT_EQ(read.Words.GroupOf("look"), 20);
  EXPECT_EQ(read.Words.GroupOf("lo"), std::nullopt);
}

TEST(WordsTok, ADamagedFileKeepsTheWordsBeforeAndSaysWhatIsWrong) {
  const std::string whole = testing::WordsTokBytes({{"get", 30}, {"look", 20}});
  std::string pastEnd = whole;
  pastEnd[('l' - 'a') * 2] = 0x7F;  // the words of 'l' would start far beyond the file
  std::string deepShare = whole;
  deepShare[52 + 7] = 9;  // after "get" and its group: "look" shares 9 letters with nothing
  struct Case {
    std::string name;
    std::string bytes;
    std::string problem;
    bool keepsGet;
  };
  const Case cases[] = {
      {"too short", whole.substr(0, 40), "is too short for a word list (40 bytes)", false},
      {"cut inside a word", whole.substr(0, whole.size() - 5), "the file ends inside a word", true},
      {"cut inside a group", whole.substr(0, whole.size() - 2),
       "the file ends inside the word group of \"look\"", true},
      {"offset past the end", pastEnd, "past the end of the file", true},
      {"shares too much", deepShare, "shares more letters", true},
  };
  for (const Case& c : cases) {
    const WordListRead read = ParseWordsTok(c.bytes);
    EXPECT_NE(read.Problem.find(c.problem), std::string::npos) << c.name << ": " << read.Problem;
    EXPECT_EQ(read.Words.GroupOf("get").has_value(), c.keepsGet) << c.name;
    EXPECT_FALSE(read.Words.GroupOf("look").has_value()) << c.name;
  }
}

}  // namespace
}  // namespace quillet::game
