#pragma once
// Device-independent bitmaps: the "BM" file and the in-memory DIB (header,
// palette, rows) as GDI and the clipboard use it.
#include <map>
#include <span>

#include "platform/graphics/image_data.h"

// Reads a DIB from its info header on: 1, 4, 8, 16, 24 and 32 bits, BI_RGB,
// BI_RLE4, BI_RLE8 and BI_BITFIELDS, bottom-up or top-down. bitsOffset is where
// the pixel rows start counted from the header (0: right after the palette).
// 32-bit BI_RGB rows have no alpha unless alphaInFourthByte (icons) says so.
// Raises EInvalidGraphic for anything it cannot read.
ImageData ReadDib(std::span<const uint8_t> dib, size_t bitsOffset = 0, bool alphaInFourthByte = false);
// Where a DIB's pixel rows start (after header, masks and palette), and their size.
size_t DibBitsOffset(std::span<const uint8_t> dib);
size_t DibBitsSize(std::span<const uint8_t> dib);
// Reads a "BM" file.
ImageData ReadBmpFile(std::span<const uint8_t> file);
// Writes a "BM" file with 1, 8, 24 or 32 bits per pixel (1 and 8 use
// image.Palette, nearest entry per pixel; 32 keeps alpha in the fourth byte).
std::vector<uint8_t> WriteBmpFile(const ImageData& image, int32_t bitCount);

// 1 bit: black and white; 8 bits: three bits of red and green, two of blue.
std::vector<uint32_t> DefaultPalette(int32_t bitCount);

// The index of the nearest palette colour, remembered per colour.
class PaletteMatcher {
 public:
  explicit PaletteMatcher(const std::vector<uint32_t>& palette) : FPalette(palette) {}
  uint8_t operator()(uint32_t pixel);

 private:
  const std::vector<uint32_t>& FPalette;
  std::map<uint32_t, uint8_t> FCache;
};
