#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "compiled/opcodes.h"

namespace quillet {

// The tests of one condition block, the bytes its header holds between its two 0xFF markers.
// Tests in a row must all hold; a negated test and an "or" group carry their marker bytes.
class Condition {
 public:
  // The longest test list this generator writes is eight bytes (the first-room test); the room
  // left over is a margin, not an invitation to grow.
  static constexpr std::size_t kMaxBytes = 24;

  Condition& Test(quillet::Test test, std::initializer_list<std::int32_t> args) {
    EncodeOperation(Info(test), args, [this](std::uint8_t byte) { Put(byte); });
    return *this;
  }
  // The next test must fail for the block to run.
  Condition& Not() {
    Put(kNotMarker);
    return *this;
  }
  // The tests up to EndOr form one group that holds when any of them holds.
  Condition& BeginOr() {
    Put(kOrMarker);
    return *this;
  }
  Condition& EndOr() {
    Put(kOrMarker);
    return *this;
  }

  std::span<const std::uint8_t> Tests() const { return {bytes_.data(), size_}; }

 private:
  void Put(std::uint8_t byte) {
    if (size_ == kMaxBytes) {
      throw std::logic_error("condition too long for its buffer");
    }
    bytes_[size_++] = byte;
  }

  std::array<std::uint8_t, kMaxBytes> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace quillet
