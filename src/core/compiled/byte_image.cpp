#include "compiled/byte_image.h"

#include <cassert>

namespace quillet {

void ByteImage::AppendWord(std::uint16_t value) {
  bytes_.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

Field16 ByteImage::ReserveField(std::uint16_t limit) {
  const std::size_t position = bytes_.size();
  bytes_.push_back(0);
  bytes_.push_back(0);
  ++openFields_;
  return Field16(position, limit);
}

void ByteImage::Fill(Field16&& field, std::size_t value) {
  assert(field.Reserved() && "a field is filled once, by the code that reserved it");
  if (!field.Reserved()) {
    overflowed_ = true;  // never let a mistake here pass as a good image
    return;
  }
  const std::size_t position = field.position_;
  field.position_ = Field16::kNoField;
  --openFields_;
  if (value > field.limit_) {
    overflowed_ = true;
    return;
  }
  bytes_[position] = static_cast<std::uint8_t>(value & 0xFFu);
  bytes_[position + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFFu);
}

}  // namespace quillet
