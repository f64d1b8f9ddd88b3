#pragma once

// The header in front of every resource in a volume file: the signature 12 34, the volume's own
// number, then the length, low byte first. Version 3 adds a second length: the first is the
// resource's own, the second what the volume holds of it; when they are equal it is stored as it
// is (and only then does an interpreter decrypt a logic's messages).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/game_files.h"

namespace quillet::game {

inline constexpr std::uint8_t kSignatureHigh = 0x12;
inline constexpr std::uint8_t kSignatureLow = 0x34;
inline constexpr std::size_t kVersion2HeaderBytes = 5;
inline constexpr std::size_t kVersion3ResourceHeaderBytes = 7;
// Bit 7 of a version 3 picture's volume byte marks its own way of packing; it is not part of the
// number.
inline constexpr std::uint8_t kVersion3PictureFlag = 0x80;
// A length is two bytes.
inline constexpr std::size_t kLargestResource = 0xFFFF;

std::size_t ResourceHeaderBytes(GameVersion version);

struct ResourceHeader {
  int volume = 0;
  // The resource's own length, and how many bytes of the volume hold it (the same in version 2,
  // and for anything stored unpacked in version 3).
  std::size_t length = 0;
  std::size_t storedLength = 0;
  // Version 3 only: LZW-packed (the lengths differ), or a picture packed its own way.
  bool packed = false;
  bool pictureNibbles = false;
};

// Reads a header from bytes (at least ResourceHeaderBytes long); false when the signature is not
// there.
bool DecodeResourceHeader(GameVersion version, std::string_view bytes, ResourceHeader& header);

// The header of a resource stored as it is in volume number volume.
std::string EncodeResourceHeader(GameVersion version, int volume, std::size_t length);

}  // namespace quillet::game
