#include "words_tok_image.h"

#include <array>

namespace quillet::testing {

std::string WordsTokBytes(const std::map<std::string, int>& words) {
  constexpr std::size_t kLetters = 26;
  std::string bytes(kLetters * 2, '\0');
  std::array<std::string, kLetters> blocks;
  std::array<std::string, kLetters> previous;
  for (const auto& [word, group] : words) {
    const auto letter = static_cast<std::size_t>(word[0] - 'a');
    std::string& block = blocks[letter];
    std::size_t shared = 0;
    while (shared < word.size() - 1 && shared < previous[letter].size() &&
           word[shared] == previous[letter][shared]) {
      ++shared;
    }
    block += static_cast<char>(shared);
    for (std::size_t i = shared; i < word.size(); ++i) {
      const int last = i + 1 == word.size() ? 0x80 : 0;
      block += static_cast<char>((word[i] ^ 0x7F) | last);
    }
    block += static_cast<char>(group >> 8);
    block += static_cast<char>(group & 0xFF);
    previous[letter] = word;
  }
  for (std::size_t letter = 0; letter < kLetters; ++letter) {
    if (blocks[letter].empty()) {
      continue;
    }
    const std::size_t offset = bytes.size();
    bytes[letter * 2] = static_cast<char>(offset >> 8);
    bytes[letter * 2 + 1] = static_cast<char>(offset & 0xFF);
    bytes += blocks[letter] + '\0';
  }
  return bytes;
}

}  // namespace quillet::testing
