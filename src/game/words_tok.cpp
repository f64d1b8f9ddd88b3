/*
 * Rebuilds a vocabulary from its prefix-compressed form. ParseWordsTok takes the letter offsets in
 * turn and moves one shared ByteReader to each list, where ReadLetter unpacks words until the list
 * ends. Words go straight into the result, so those read before a problem stay in it.
 */
#include "game/words_tok.h"

#include <cstdint>

namespace quillet::game {

namespace {

constexpr std::uint8_t kLastLetterBit = 0x80;
constexpr std::uint8_t kLetterMask = 0x7F;

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Seek(std::size_t offset) {
    if (offset >= bytes_.size()) {
      return false;
    }
    at_ = offset;
    return true;
  }
  bool AtEnd() const { return at_ >= bytes_.size(); }
  std::optional<std::uint8_t> Byte() {
    if (AtEnd()) {
      return std::nullopt;
    }
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::optional<int> BigEndian16() {
    const auto high = Byte();
    const auto low = Byte();
    if (!high || !low) {
      return std::nullopt;
    }
    return (*high << 8) | *low;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// One letter's words, from its offset to the count of 0 (or the end of the file, where the
// interpreter stops too). False with a problem when a word is cut off.
bool ReadLetter(ByteReader& reader, WordList& words, std::string& problem) {
  std::string word;
  std::optional<std::uint8_t> shared = reader.Byte();
  // This tests that a byte was read, not that it is nonzero: a letter's first count must be 0, as
  // no word comes before it.
  while (shared) {
    if (*shared > word.size()) {
      problem = "a word shares more letters with the one before than that one has";
      return false;
    }
    // Keeps just the shared start: after "look", a count of 2 leaves "lo" for the next letters to
    // extend.
    word.resize(*shared);
    for (;;) {
      const auto letter = reader.Byte();
      if (!letter) {
        problem = "the file ends inside a word";
        return false;
      }
      // Checked before adding, so a 63-letter word passes and a 64th letter is refused.
      if (word.size() == kMaxWordChars) {
        problem = "a word is longer than " + std::to_string(kMaxWordChars) + " letters";
        return false;
      }
      // The outer mask drops the end marker: 0x1E and 0x9E both give 'a', but only 0x9E ends the
      // word.
      word += static_cast<char>((*letter ^ kLetterMask) & kLetterMask);
      if ((*letter & kLastLetterBit) != 0) {
        break;
      }
    }
    const auto group = reader.BigEndian16();
    if (!group) {
      problem = "the file ends inside the word group of \"" + word + "\"";
      return false;
    }
    // Of a word listed twice the interpreter finds the later entry (it keeps the last of the
    // longest matches).
    words.Groups.insert_or_assign(word, *group);
    shared = reader.Byte();
    if (shared == 0) {
      break;
    }
  }
  return true;
}

}  // namespace

WordListRead ParseWordsTok(std::string_view bytes) {
  WordListRead read;
  ByteReader reader(bytes);
  if (bytes.size() < kWordsTokLetters * 2) {
    read.Problem = "is too short for a word list (" + std::to_string(bytes.size()) + " bytes)";
    return read;
  }
  for (std::size_t letter = 0; letter < kWordsTokLetters; ++letter) {
    reader.Seek(letter * 2);
    // Safe to dereference: the size check above guarantees all 52 bytes of the offset table.
    const int offset = *reader.BigEndian16();
    // Offset 0 marks a letter without words.
    if (offset == 0) {
      continue;
    }
    if (!reader.Seek(static_cast<std::size_t>(offset))) {
      read.Problem = std::string("the words of '") + static_cast<char>('a' + letter) +
                     "' would start at " + std::to_string(offset) + ", past the end of the file";
      return read;
    }
    if (!ReadLetter(reader, read.Words, read.Problem)) {
      return read;
    }
  }
  return read;
}

}  // namespace quillet::game
