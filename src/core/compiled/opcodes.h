#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "model/agi_commands.h"

namespace quillet {

// Marker bytes that shape the code around the commands.
inline constexpr std::uint8_t kIfMarker = 0xFF;    // before and after a block's tests
inline constexpr std::uint8_t kElseMarker = 0xFE;  // ends a body that has an else part
inline constexpr std::uint8_t kNotMarker = 0xFD;   // negates the test after it
inline constexpr std::uint8_t kOrMarker = 0xFC;    // before and after an "or" group of tests

// Bytes an argument of this kind takes in the bytecode, low byte first.
constexpr std::size_t ArgBytes(ArgKind kind) {
  return kind == ArgKind::WordGroup ? 2 : 1;
}

// Hands the bytes of one operation to appendByte: the opcode, then each argument in its width
// (the low 8 or 16 bits of the value, low byte first). Returns the number of bytes. The caller
// passes exactly one value per argument the table gives.
template <class Op, class AppendByte>
std::size_t EncodeOperation(const OpcodeInfo<Op>& info, std::initializer_list<std::int32_t> args,
                            AppendByte&& appendByte) {
  assert(args.size() == info.Args.size());
  appendByte(info.Code);
  std::size_t length = 1;
  std::size_t index = 0;
  for (const std::int32_t value : args) {
    if (index == info.Args.size()) {
      break;
    }
    auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t byte = 0; byte < ArgBytes(info.Args[index]); ++byte) {
      appendByte(static_cast<std::uint8_t>(bits & 0xFFu));
      bits >>= 8;
      ++length;
    }
    ++index;
  }
  return length;
}

}  // namespace quillet
