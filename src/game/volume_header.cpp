/*
 * Converts between the bytes in front of a volume resource and their fields. The version decides
 * both the size to expect and whether a second length follows the first. Encoding writes equal
 * lengths, which decoding takes as not packed.
 */
#include "game/volume_header.h"

namespace quillet::game {

namespace {

std::size_t Little16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) |
         (static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}

}  // namespace

std::size_t ResourceHeaderBytes(GameVersion version) {
  return version == GameVersion::kVersion3 ? kVersion3ResourceHeaderBytes : kVersion2HeaderBytes;
}

bool DecodeResourceHeader(GameVersion version, std::string_view bytes, ResourceHeader& header) {
  if (bytes.size() < ResourceHeaderBytes(version) ||
      static_cast<std::uint8_t>(bytes[0]) != kSignatureHigh ||
      static_cast<std::uint8_t>(bytes[1]) != kSignatureLow) {
    return false;
  }
  const auto volumeByte = static_cast<std::uint8_t>(bytes[2]);
  // Cleared only after the size and signature pass, so a refused header leaves the caller's values
  // alone.
  header = ResourceHeader();
  header.length = Little16(bytes, 3);
  if (version == GameVersion::kVersion3) {
    header.pictureNibbles = (volumeByte & kVersion3PictureFlag) != 0;
    // In version 3 a byte of 0x85 gives volume 5 with pictureNibbles set.
    header.volume = volumeByte & ~kVersion3PictureFlag & 0xFF;
    header.storedLength = Little16(bytes, 5);
    // A picture's own packing rules out LZW, so the two flags are never both set.
    header.packed = !header.pictureNibbles && header.storedLength != header.length;
  } else {
    header.volume = volumeByte;
    header.storedLength = header.length;
  }
  return true;
}

std::string EncodeResourceHeader(GameVersion version, int volume, std::size_t length) {
  std::string header = {static_cast<char>(kSignatureHigh), static_cast<char>(kSignatureLow),
                        static_cast<char>(volume), static_cast<char>(length & 0xFF),
                        static_cast<char>((length >> 8) & 0xFF)};
  if (version == GameVersion::kVersion3) {
    // Bytes 3 and 4 again: length 300 ends the header with 2C 01 2C 01.
    header += header.substr(3, 2);
  }
  return header;
}

}  // namespace quillet::game
