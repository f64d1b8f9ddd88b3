#include "resources/program_icon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillet::resources {
namespace {

TEST(ProgramIcon, HasA32And16PixelImage) {
  const auto images = ProgramIconImages();
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].Width, 32);
  EXPECT_EQ(images[0].Height, 32);
  EXPECT_EQ(images[1].Width, 16);
  EXPECT_EQ(images[1].Height, 16);
}

TEST(ProgramIcon, EveryPixelIsAPaletteIndexOrTransparent) {
  for (const IconImage& image : ProgramIconImages()) {
    SCOPED_TRACE(image.Width);
    ASSERT_EQ(image.Rows.size(), static_cast<std::size_t>(image.Height));
    std::set<int> used;
    for (int y = 0; y < image.Height; ++y) {
      const std::string_view row = image.Rows[static_cast<std::size_t>(y)];
      ASSERT_EQ(row.size(), static_cast<std::size_t>(image.Width)) << "row " << y;
      for (int x = 0; x < image.Width; ++x) {
        const char pixel = row[static_cast<std::size_t>(x)];
        const bool known = (pixel >= '0' && pixel <= '9') || (pixel >= 'A' && pixel <= 'F') ||
                           pixel == kTransparentPixel;
        EXPECT_TRUE(known) << "'" << pixel << "' at " << x << "," << y;
        const int index = IconPixelIndex(image, x, y);
        EXPECT_LT(index, 16);
        EXPECT_EQ(index == kTransparentIndex, pixel == kTransparentPixel);
        used.insert(index);
      }
    }
    // A real picture, not a blank or a single blot.
    used.erase(kTransparentIndex);
    EXPECT_GE(used.size(), 5u);
  }
}

TEST(ProgramIcon, IndexLookupReadsHexDigits) {
  static constexpr std::string_view rows[] = {"09AF."};
  constexpr IconImage image{5, 1, rows};
  static_assert(IconPixelIndex(image, 0, 0) == 0);
  static_assert(IconPixelIndex(image, 1, 0) == 9);
  static_assert(IconPixelIndex(image, 2, 0) == 10);
  static_assert(IconPixelIndex(image, 3, 0) == 15);
  static_assert(IconPixelIndex(image, 4, 0) == kTransparentIndex);
  EXPECT_EQ(kIconPalette[15].Red, 0xFF);
}

}  // namespace
}  // namespace quillet::resources
