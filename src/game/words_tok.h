#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillet::game {

// A WORDS.TOK is read only up to this size: its letter offsets are 16-bit, so a real one ends
// within a few bytes of 64 KiB, and what is much larger is no word list.
inline constexpr std::size_t kMaxWordsTokBytes = 128 * 1024;
// A word (or a phrase of words) holds at most this many letters: the interpreter's own buffer.
inline constexpr std::size_t kMaxWordChars = 63;
// The file starts with one big-endian offset per letter a to z.
inline constexpr std::size_t kWordsTokLetters = 26;

// The game's vocabulary: each word with the word group that `said` tests for it.
struct WordList {
  std::map<std::string, int, std::less<>> Groups;

  std::optional<int> GroupOf(std::string_view word) const {
    const auto found = Groups.find(word);
    return found == Groups.end() ? std::nullopt : std::optional<int>(found->second);
  }
};

struct WordListRead {
  WordList Words;
  std::string Problem;  // empty when the whole file could be read
};

// Reads WORDS.TOK's bytes as the interpreter does: per first letter, words stored as a count of
// letters shared with the word before, the further letters XOR 0x7F (the last one with bit 7
// set), then the word's group as a big-endian 16-bit number; a count of 0 ends the letter. A file
// that ends inside a word or points outside itself is damaged: the words read up to there are
// kept, and Problem says what is wrong.
WordListRead ParseWordsTok(std::string_view bytes);

}  // namespace quillet::game
