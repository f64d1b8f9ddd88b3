#include "resources/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quillet::resources {
namespace {

std::uint32_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}
std::uint32_t U32(const std::string& bytes, std::size_t at) {
  return U16(bytes, at) | (U16(bytes, at + 2) << 16);
}

// Reads pixel (x, y) back out of one image of the file: its palette index, or -1 where the mask
// makes it transparent.
int PixelOf(const std::string& file, std::size_t imageOffset, int width, int height, int x, int y) {
  const std::size_t colourRow = ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4;
  const std::size_t maskRow = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  const std::size_t colours = imageOffset + 40 + 64;
  const std::size_t mask = colours + colourRow * static_cast<std::size_t>(height);
  const auto row = static_cast<std::size_t>(height - 1 - y);  // bottom row first
  const auto maskByte =
      static_cast<std::uint8_t>(file[mask + row * maskRow + static_cast<std::size_t>(x / 8)]);
  if ((maskByte & (0x80u >> (x % 8))) != 0) {
    return kTransparentIndex;
  }
  const auto colourByte =
      static_cast<std::uint8_t>(file[colours + row * colourRow + static_cast<std::size_t>(x / 2)]);
  return x % 2 == 0 ? colourByte >> 4 : colourByte & 0x0F;
}

TEST(IconFile, HoldsBothImagesPixelForPixel) {
  const std::string& file = ProgramIconFile();
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(U16(file, 0), 0u);
  EXPECT_EQ(U16(file, 2), 1u);
  const std::span<const IconImage> images = ProgramIconImages();
  ASSERT_EQ(U16(file, 4), images.size());

  std::size_t end = 6 + 16 * images.size();
  for (std::size_t i = 0; i < images.size(); ++i) {
    const IconImage& image = images[i];
    const std::size_t entry = 6 + 16 * i;
    EXPECT_EQ(static_cast<std::uint8_t>(file[entry]), image.Width);
    EXPECT_EQ(static_cast<std::uint8_t>(file[entry + 1]), image.Height);
    EXPECT_EQ(U16(file, entry + 6), 4u);  // 16 colours
    const std::size_t size = U32(file, entry + 8);
    const std::size_t offset = U32(file, entry + 12);
    EXPECT_EQ(offset, end);
    end = offset + size;
    EXPECT_EQ(U32(file, offset + 4), static_cast<std::uint32_t>(image.Width));
    EXPECT_EQ(U32(file, offset + 8), static_cast<std::uint32_t>(image.Height * 2));
    for (int y = 0; y < image.Height; ++y) {
      for (int x = 0; x < image.Width; ++x) {
        ASSERT_EQ(PixelOf(file, offset, image.Width, image.Height, x, y),
                  IconPixelIndex(image, x, y))
            << image.Width << "x" << image.Height << " at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(end, file.size());
}

}  // namespace
}  // namespace quillet::resources
