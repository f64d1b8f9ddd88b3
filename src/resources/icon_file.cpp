#include "resources/icon_file.h"

#include <cstdint>

namespace quillet::resources {

namespace {

constexpr std::size_t kIconDirBytes = 6;
constexpr std::size_t kIconDirEntryBytes = 16;
constexpr std::size_t kBitmapInfoHeaderBytes = 40;
constexpr std::size_t kPaletteBytes = 16 * 4;
constexpr int kBitsPerPixel = 4;

void PutU8(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFFu);
}
void PutU16(std::string& out, unsigned value) {
  PutU8(out, value);
  PutU8(out, value >> 8);
}
void PutU32(std::string& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFFu);
  PutU16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bitsPerPixel) {
  return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32) * 4;
}

std::size_t ImageBytes(const IconImage& image) {
  const auto height = static_cast<std::size_t>(image.Height);
  return kBitmapInfoHeaderBytes + kPaletteBytes + RowBytes(image.Width, kBitsPerPixel) * height +
         RowBytes(image.Width, 1) * height;
}

void PutImage(std::string& out, const IconImage& image) {
  const std::size_t colourRow = RowBytes(image.Width, kBitsPerPixel);
  const std::size_t maskRow = RowBytes(image.Width, 1);
  const auto height = static_cast<std::size_t>(image.Height);
  // The header gives twice the height: the colour bitmap and the mask stacked.
  PutU32(out, kBitmapInfoHeaderBytes);
  PutU32(out, static_cast<std::uint32_t>(image.Width));
  PutU32(out, static_cast<std::uint32_t>(image.Height * 2));
  PutU16(out, 1);
  PutU16(out, kBitsPerPixel);
  PutU32(out, 0);  // no compression
  PutU32(out, static_cast<std::uint32_t>((colourRow + maskRow) * height));
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 16);
  PutU32(out, 0);
  for (const IconColour& colour : kIconPalette) {
    PutU8(out, colour.Blue);
    PutU8(out, colour.Green);
    PutU8(out, colour.Red);
    PutU8(out, 0);
  }
  // Both bitmaps run bottom row first.
  for (int y = image.Height - 1; y >= 0; --y) {
    std::string row(colourRow, '\0');
    for (int x = 0; x < image.Width; ++x) {
      const int index = IconPixelIndex(image, x, y);
      const auto nibble = static_cast<unsigned>(index == kTransparentIndex ? 0 : index);
      auto& byte = reinterpret_cast<unsigned char&>(row[static_cast<std::size_t>(x / 2)]);
      byte = static_cast<unsigned char>(byte | (x % 2 == 0 ? nibble << 4 : nibble));
    }
    out += row;
  }
  for (int y = image.Height - 1; y >= 0; --y) {
    std::string row(maskRow, '\0');
    for (int x = 0; x < image.Width; ++x) {
      if (IconPixelIndex(image, x, y) == kTransparentIndex) {
        auto& byte = reinterpret_cast<unsigned char&>(row[static_cast<std::size_t>(x / 8)]);
        byte = static_cast<unsigned char>(byte | (0x80u >> (x % 8)));
      }
    }
    out += row;
  }
}

}  // namespace

std::string EncodeIconFile(std::span<const IconImage> images) {
  std::string out;
  PutU16(out, 0);
  PutU16(out, 1);  // an icon, not a cursor
  PutU16(out, static_cast<unsigned>(images.size()));
  std::size_t offset = kIconDirBytes + kIconDirEntryBytes * images.size();
  for (const IconImage& image : images) {
    PutU8(out, static_cast<unsigned>(image.Width));
    PutU8(out, static_cast<unsigned>(image.Height));
    PutU8(out, 16);
    PutU8(out, 0);
    PutU16(out, 1);
    PutU16(out, kBitsPerPixel);
    PutU32(out, static_cast<std::uint32_t>(ImageBytes(image)));
    PutU32(out, static_cast<std::uint32_t>(offset));
    offset += ImageBytes(image);
  }
  for (const IconImage& image : images) {
    PutImage(out, image);
  }
  return out;
}

const std::string& ProgramIconFile() {
  static const std::string file = EncodeIconFile(ProgramIconImages());
  return file;
}

}  // namespace quillet::resources
