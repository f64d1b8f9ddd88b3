#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The program icon (resource 120): a quill over a sheet of parchment, drawn in the sixteen EGA
// colours, as a 32x32 and a 16x16 image. Plain data; the backend turns it into its own picture.
namespace quillet::resources {

inline constexpr int kProgramIcon = 120;

struct IconColour {
  std::uint8_t Red;
  std::uint8_t Green;
  std::uint8_t Blue;
};

// The sixteen EGA colours, in their usual order.
inline constexpr std::array<IconColour, 16> kIconPalette = {{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // A light green
    {0x55, 0xFF, 0xFF},  // B light cyan
    {0xFF, 0x55, 0x55},  // C light red
    {0xFF, 0x55, 0xFF},  // D light magenta
    {0xFF, 0xFF, 0x55},  // E yellow
    {0xFF, 0xFF, 0xFF},  // F white
}};

// One image: Height rows of Width characters, top row first. A hexadecimal digit ('0'-'9',
// 'A'-'F') is a palette index; '.' is a transparent pixel (the icon's mask).
struct IconImage {
  int Width;
  int Height;
  std::span<const std::string_view> Rows;
};

inline constexpr char kTransparentPixel = '.';
inline constexpr int kTransparentIndex = -1;

// The palette index of a pixel, or kTransparentIndex. The caller keeps x and y inside the image.
constexpr int IconPixelIndex(const IconImage& image, int x, int y) {
  const char pixel = image.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  if (pixel >= '0' && pixel <= '9') {
    return pixel - '0';
  }
  if (pixel >= 'A' && pixel <= 'F') {
    return pixel - 'A' + 10;
  }
  return kTransparentIndex;
}

// The icon's images, largest first: 32x32, then 16x16.
std::span<const IconImage> ProgramIconImages();

}  // namespace quillet::resources
