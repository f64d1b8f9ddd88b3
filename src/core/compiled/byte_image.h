#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace quillet {

// A 16-bit field of the image whose value is known only after more bytes have followed it: a
// code length, a block size, an else jump, the end offset, a message's offset slot. The write
// that reserves it returns it, and one ByteImage::Fill writes its value; nobody computes with
// its place in the image. It can be moved but not copied, and filling consumes it, so a field
// cannot be filled twice.
class Field16 {
 public:
  Field16() = default;  // holds no field
  Field16(Field16&& other) noexcept : position_(other.position_), limit_(other.limit_) {
    other.position_ = kNoField;
  }
  Field16& operator=(Field16&& other) noexcept {
    position_ = other.position_;
    limit_ = other.limit_;
    other.position_ = kNoField;
    return *this;
  }
  Field16(const Field16&) = delete;
  Field16& operator=(const Field16&) = delete;
  ~Field16() = default;

  bool Reserved() const { return position_ != kNoField; }
  // The largest value the field may take.
  std::uint16_t Limit() const { return limit_; }

 private:
  friend class ByteImage;
  static constexpr std::size_t kNoField = std::numeric_limits<std::size_t>::max();
  Field16(std::size_t position, std::uint16_t limit) : position_(position), limit_(limit) {}

  std::size_t position_ = kNoField;
  std::uint16_t limit_ = 0;
};

// The bytes of one file, built front to back in one growing buffer. Fields whose values come
// later are reserved as Field16 and filled in place, so the image is made in a single pass.
class ByteImage {
 public:
  static constexpr std::uint16_t kFullRange = std::numeric_limits<std::uint16_t>::max();

  void Reserve(std::size_t capacity) { bytes_.reserve(capacity); }

  void Append(std::uint8_t byte) { bytes_.push_back(byte); }
  void Append(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  // Two bytes, low byte first.
  void AppendWord(std::uint16_t value);

  // Leaves two bytes for a value that may be at most limit.
  [[nodiscard]] Field16 ReserveField(std::uint16_t limit = kFullRange);
  // Writes value into the field, low byte first, and consumes the field. A value above the
  // field's limit cannot be stored: the image is marked as overflowed instead, and such an image
  // must never be written anywhere.
  void Fill(Field16&& field, std::size_t value);

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

  // Some field was given a value it cannot hold.
  bool Overflowed() const { return overflowed_; }
  // Fields reserved and not filled yet; 0 once the image is complete.
  std::size_t OpenFields() const { return openFields_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t openFields_ = 0;
  bool overflowed_ = false;
};

}  // namespace quillet
