#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet {

// The key of the AGI logic format's message encryption: every AGI interpreter decrypts logic
// messages with these 11 bytes, so the texts must be encrypted with exactly them.
inline constexpr std::string_view kMessageKey = "Avis Durgan";
static_assert(kMessageKey.size() == 11);

// XORs a stream of bytes with the key, one key byte per text byte, wrapping round the key. One
// cipher serves all the texts of a file: the stream starts at key byte 0 with the first byte of
// message 1 and runs on across the texts, terminators included.
class MessageCipher {
 public:
  std::uint8_t Encrypt(std::uint8_t byte) {
    const auto key = static_cast<std::uint8_t>(kMessageKey[position_]);
    position_ = (position_ + 1) % kMessageKey.size();
    return static_cast<std::uint8_t>(byte ^ key);
  }

 private:
  std::size_t position_ = 0;
};

}  // namespace quillet
