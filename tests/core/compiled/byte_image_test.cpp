#include <gtest/gtest.h>

#include "compiled/byte_image.h"
#include "test_bytes.h"

namespace quillet::testing {
namespace {

TEST(ByteImage, ReservedFieldIsFilledInPlaceLowByteFirst) {
  ByteImage image;
  image.Append(0xAA);
  Field16 field = image.ReserveField();
  image.Append(0xBB);
  EXPECT_EQ(image.OpenFields(), 1u);

  image.Fill(std::move(field), 0x1234);

  EXPECT_EQ(ToHex(image.Bytes()), "AA 34 12 BB");
  EXPECT_EQ(image.OpenFields(), 0u);
  EXPECT_FALSE(field.Reserved());
  EXPECT_FALSE(image.Overflowed());
}

TEST(ByteImage, ValueBeyondTheFieldsLimitMarksTheImage) {
  struct Case {
    std::uint16_t Limit;
    std::size_t Value;
    bool Overflows;
  };
  const Case cases[] = {
      {ByteImage::kFullRange, 0xFFFF, false},
      {ByteImage::kFullRange, 0x10000, true},
      {0x7FFF, 0x7FFF, false},
      {0x7FFF, 0x8000, true},
  };
  for (const Case& c : cases) {
    ByteImage image;
    image.Fill(image.ReserveField(c.Limit), c.Value);
    EXPECT_EQ(image.Overflowed(), c.Overflows) << "limit " << c.Limit << " value " << c.Value;
    EXPECT_EQ(image.OpenFields(), 0u);
  }
}

}  // namespace
}  // namespace quillet::testing
