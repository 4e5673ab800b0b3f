/*
 * Turns DIB bytes into an ImageData of top-down 0xAARRGGBB pixels and writes such an image back as
 * a "BM" file. ReadBmpFile steps over the 14-byte file header and hands the rest to ReadDib, which
 * reads the info header, then masks or palette, then the rows, run-length coded or plain.
 * DibBitsOffset and DibBitsSize work out the layout from the header alone, without decoding
 * pixels. WriteBmpFile goes the other way and, for 1 and 8 bits, maps pixels to palette indices
 * through PaletteMatcher. Refused input leaves through Invalid as EInvalidGraphic.
 */
#include "platform/graphics/bmp_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/image_size_limit.h"
#include "platform/rtl/messages.h"

namespace {

constexpr uint32_t BI_ALPHABITFIELDS = 6;

[[noreturn]] void Invalid() { throw EInvalidGraphic(Messages::SInvalidImage); }

// Little-endian read with its own bounds check, so header parsing needs no separate length test: a
// truncated header raises at the first field that is missing.
uint32_t U32(std::span<const uint8_t> d, size_t at) {
  if (at + 4 > d.size()) Invalid();
  return uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 | uint32_t(d[at + 3]) << 24;
}
uint16_t U16(std::span<const uint8_t> d, size_t at) {
  if (at + 2 > d.size()) Invalid();
  return uint16_t(d[at] | d[at + 1] << 8);
}

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint32_t max = 0;
  // For the mask 0x7C00 shift becomes 10 and max 31. A zero mask leaves max at 0, which is why Get
  // returns before it divides.
  explicit Channel(uint32_t m = 0) : mask(m) {
    if (!m) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  uint32_t Get(uint32_t v) const {
    if (!mask) return 0;
    // Adding max / 2 rounds to the nearest value: 16 of 31 gives (4080 + 15) / 31 = 132. The
    // product is 64-bit because a wide mask times 255 would overflow 32 bits.
    return uint32_t((uint64_t((v & mask) >> shift) * 255 + max / 2) / max);
  }
};

// The palette's colour at index; opaque black past its end.
uint32_t PaletteColor(const ImageData& image, uint32_t index) {
  return index < image.Palette.size() ? image.Palette[index] : 0xFF000000u;
}

// Runs of RLE4/RLE8 data written straight into the image's pixels (stored
// bottom-up unless topDown); pixels the runs skip keep their colour. The work
// is bounded by the data, whatever size the header declares.
void DecodeRle(std::span<const uint8_t> data, bool four, bool topDown, ImageData& image) {
  const int32_t width = image.Width, height = image.Height;
  int32_t x = 0, y = 0;
  size_t i = 0;
  auto put = [&](uint8_t index) {
    // Only x is tested here; the outer loop keeps y below height, since y changes only in escapes,
    // after which the loop condition is checked again.
    if (x < width) image.At(x, topDown ? y : height - 1 - y) = PaletteColor(image, index);
    ++x;
  };
  while (i + 1 < data.size() && y < height) {
    uint8_t count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      // An encoded run repeats one byte. With four bits the high nibble comes first: count 3 and
      // value 0x5A give the indices 5, 10, 5.
      for (int32_t n = 0; n < count && x < width; ++n) put(four ? ((n & 1) ? value & 0xF : value >> 4) : value);
      continue;
    }
    if (value == 0) {
      // A zero count marks an escape: 0 ends the row, 1 ends the picture, 2 moves the position,
      // and a larger value announces that many literal pixels.
      x = 0, ++y;
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      if (i + 1 >= data.size()) break;
      // Clamping x to width keeps repeated moves from growing it without limit; a y past the last
      // row ends the loop.
      x = std::min(x + data[i], width), y += data[i + 1];
      i += 2;
    } else {
      size_t bytes = four ? (value + 1) / 2 : value;
      // Data cut off inside a literal run ends decoding quietly, and the pixels decoded so far are
      // kept.
      if (i + bytes > data.size()) break;
      for (int32_t n = 0; n < value && x < width; ++n)
        put(four ? ((n & 1) ? data[i + n / 2] & 0xF : data[i + n / 2] >> 4) : data[i + n]);
      // Literal runs are padded to an even length: five 4-bit pixels take 3 bytes and i advances
      // by 4.
      i += (bytes + 1) & ~size_t(1);
    }
  }
}

}  // namespace

ImageData ReadDib(std::span<const uint8_t> dib, size_t bitsOffset, bool alphaInFourthByte) {
  uint32_t headerSize = U32(dib, 0);
  // 64-bit, so that negating the lowest 32-bit height cannot overflow.
  int64_t width, height;
  uint32_t bitCount, compression = BI_RGB, colorsUsed = 0;
  int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
  size_t paletteEntry = 4;
  uint32_t masks[4] = {0, 0, 0, 0};
  size_t paletteAt = headerSize;
  // The 12-byte header has 16-bit sizes, no compression field and palette entries of three bytes
  // instead of four.
  if (headerSize == 12) {
    width = U16(dib, 4), height = int16_t(U16(dib, 6));
    bitCount = U16(dib, 10);
    paletteEntry = 3;
  } else if (headerSize >= 40 && headerSize <= 124) {
    width = int32_t(U32(dib, 4)), height = int32_t(U32(dib, 8));
    bitCount = U16(dib, 14);
    compression = U32(dib, 16);
    colorsUsed = U32(dib, 32);
    xPelsPerMeter = int32_t(U32(dib, 24)), yPelsPerMeter = int32_t(U32(dib, 28));
    if (compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) {
      int n = compression == BI_ALPHABITFIELDS ? 4 : 3;
      // After a 40-byte header the masks are separate data and push the palette back by 12 or 16
      // bytes. Longer headers hold them inside at the same offset 40, so paletteAt stays at the
      // header's end.
      if (headerSize == 40) {
        for (int k = 0; k < n; ++k) masks[k] = U32(dib, 40 + size_t(k) * 4);
        paletteAt += size_t(n) * 4;
      } else {
        for (int k = 0; k < 3; ++k) masks[k] = U32(dib, 40 + size_t(k) * 4);
        if (headerSize >= 56) masks[3] = U32(dib, 52);
      }
    }
  } else {
    Invalid();
  }
  bool topDown = height < 0;
  height = topDown ? -height : height;
  // The declared size is checked before any pixel memory is allocated from it.
  if (!ImageSizeAllowed(width, height, dib.size())) Invalid();
  ImageData image;
  image.Width = int32_t(width), image.Height = int32_t(height);
  image.BitCount = int32_t(bitCount);
  image.XPelsPerMeter = xPelsPerMeter, image.YPelsPerMeter = yPelsPerMeter;

  if (bitCount <= 8) {
    if (bitCount != 1 && bitCount != 4 && bitCount != 8) Invalid();
    // A count of 0, or one above what the bit depth can index, means the full table: 256 entries
    // for 8 bits.
    uint32_t entries = colorsUsed == 0 || colorsUsed > (1u << bitCount) ? 1u << bitCount : colorsUsed;
    if (paletteAt + size_t(entries) * paletteEntry > dib.size()) Invalid();
    for (uint32_t k = 0; k < entries; ++k) {
      const uint8_t* p = dib.data() + paletteAt + size_t(k) * paletteEntry;
      image.Palette.push_back(0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
    }
    paletteAt += size_t(entries) * paletteEntry;
  } else if (bitCount != 16 && bitCount != 24 && bitCount != 32) {
    Invalid();
  }
  size_t bitsAt = bitsOffset ? bitsOffset : paletteAt;
  if (bitsAt > dib.size()) Invalid();
  std::span<const uint8_t> bits = dib.subspan(bitsAt);
  auto color = [&](uint32_t index) { return PaletteColor(image, index); };

  if (compression == BI_RLE8 || compression == BI_RLE4) {
    if ((compression == BI_RLE8) != (bitCount == 8) || (compression == BI_RLE4) != (bitCount == 4)) Invalid();
    // Pixels that the runs skip or never reach keep palette colour 0.
    image.Pixels.assign(size_t(width) * size_t(height), color(0));
    DecodeRle(bits, compression == BI_RLE4, topDown, image);
    return image;
  }
  bool fields = compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
  if (compression != BI_RGB && !(fields && (bitCount == 16 || bitCount == 32))) Invalid();
  // Without masks, 16-bit pixels are five bits per channel with red highest.
  if (!fields && bitCount == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  if (!fields && bitCount == 32) {
    masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (alphaInFourthByte) masks[3] = 0xFF000000u;
  }
  Channel red(masks[0]), green(masks[1]), blue(masks[2]), alpha(masks[3]);
  image.HasAlpha = masks[3] != 0;

  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 *
  // 4 = 16 bytes.
  size_t stride = (size_t(width) * bitCount + 31) / 32 * 4;
  // The row loop below reads without bounds checks and relies on this test.
  if (stride * size_t(height) > bits.size()) Invalid();
  image.Pixels.assign(size_t(width) * size_t(height), 0xFF000000u);
  for (int32_t y = 0; y < image.Height; ++y) {
    // Unless the height was negative, the first stored row is the bottom one, so y counts from the
    // end of the data.
    const uint8_t* row = bits.data() + stride * size_t(topDown ? y : image.Height - 1 - y);
    uint32_t* out = &image.At(0, y);
    for (int32_t x = 0; x < image.Width; ++x) {
      switch (bitCount) {
        // The leftmost pixel sits in the highest bit.
        case 1: out[x] = color((row[x / 8] >> (7 - x % 8)) & 1); break;
        case 4: out[x] = color((x & 1) ? row[x / 2] & 0xF : row[x / 2] >> 4); break;
        case 8: out[x] = color(row[x]); break;
        case 24: out[x] = 0xFF000000u | uint32_t(row[x * 3 + 2]) << 16 | uint32_t(row[x * 3 + 1]) << 8 | row[x * 3]; break;
        default: {
          uint32_t v = bitCount == 16 ? uint32_t(row[x * 2] | row[x * 2 + 1] << 8)
                                      : uint32_t(row[x * 4]) | uint32_t(row[x * 4 + 1]) << 8 |
                                            uint32_t(row[x * 4 + 2]) << 16 | uint32_t(row[x * 4 + 3]) << 24;
          // Without an alpha mask every pixel is made opaque.
          uint32_t a = image.HasAlpha ? alpha.Get(v) : 255;
          out[x] = a << 24 | red.Get(v) << 16 | green.Get(v) << 8 | blue.Get(v);
        }
      }
    }
  }
  return image;
}

// Follows the same layout rules as ReadDib, so the two must change together. A 40-byte header with
// 8 bits and 16 colours used gives 40 + 16 * 4 = 104.
size_t DibBitsOffset(std::span<const uint8_t> dib) {
  uint32_t headerSize = U32(dib, 0);
  if (headerSize == 12) {
    uint32_t bits = U16(dib, 10);
    return 12 + (bits <= 8 ? (size_t(1) << bits) * 3 : 0);
  }
  uint32_t bits = U16(dib, 14), compression = U32(dib, 16), used = U32(dib, 32);
  size_t offset = headerSize;
  if (headerSize == 40 && compression == BI_BITFIELDS) offset += 12;
  if (headerSize == 40 && compression == BI_ALPHABITFIELDS) offset += 16;
  if (bits <= 8) offset += size_t(used == 0 || used > (1u << bits) ? 1u << bits : used) * 4;
  return offset;
}

size_t DibBitsSize(std::span<const uint8_t> dib) {
  bool core = U32(dib, 0) == 12;
  int64_t width = core ? U16(dib, 4) : int32_t(U32(dib, 4));
  int64_t height = core ? int16_t(U16(dib, 6)) : int32_t(U32(dib, 8));
  uint32_t bits = core ? U16(dib, 10) : U16(dib, 14);
  // A top-down bitmap takes the same space, so the sign is dropped: 10 by -3 pixels at 1 bit have
  // a stride of 4 and need 12 bytes.
  if (height < 0) height = -height;
  if (!ImageSizeAllowed(width, height) || bits > 32) Invalid();
  return (size_t(width) * bits + 31) / 32 * 4 * size_t(height);
}

ImageData ReadBmpFile(std::span<const uint8_t> file) {
  if (file.size() < 14 + 12 || file[0] != 'B' || file[1] != 'M') Invalid();
  uint32_t offset = U32(file, 10);
  std::span<const uint8_t> dib = file.subspan(14);
  uint32_t headerSize = U32(dib, 0);
  // The file counts from its own start, ReadDib from the info header, hence the 14. An offset that
  // points into the headers or past the file becomes 0, which makes ReadDib take the rows right
  // after the palette.
  size_t bitsOffset = offset >= 14 + headerSize && offset < file.size() ? offset - 14 : 0;
  return ReadDib(dib, bitsOffset);
}

std::vector<uint32_t> DefaultPalette(int32_t bitCount) {
  if (bitCount == 1) return {0xFF000000u, 0xFFFFFFFFu};
  std::vector<uint32_t> palette;
  for (uint32_t i = 0; i < 256; ++i) {
    // Each bit group is stretched to 0..255: index 0xE0 has red 7, green 0 and blue 0, which gives
    // pure red.
    uint32_t r = (i >> 5) * 255 / 7, g = ((i >> 2) & 7) * 255 / 7, b = (i & 3) * 255 / 3;
    palette.push_back(0xFF000000u | r << 16 | g << 8 | b);
  }
  return palette;
}

uint8_t PaletteMatcher::operator()(uint32_t pixel) {
  // Alpha plays no part in matching, so colours that differ only in alpha share one cache entry.
  pixel |= 0xFF000000u;
  auto it = FCache.find(pixel);
  if (it != FCache.end()) return it->second;
  uint8_t best = 0;
  int64_t bestDistance = INT64_MAX;
  for (size_t i = 0; i < FPalette.size() && i < 256; ++i) {
    int64_t d = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      int64_t c = int64_t((pixel >> shift) & 0xFF) - int64_t((FPalette[i] >> shift) & 0xFF);
      d += c * c;
    }
    // The strict comparison lets the lowest index win a tie; an empty palette yields 0.
    if (d < bestDistance) bestDistance = d, best = uint8_t(i);
  }
  return FCache[pixel] = best;
}

namespace {

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) out[at + size_t(k)] = uint8_t(v >> (8 * k));
}

}  // namespace

std::vector<uint8_t> WriteBmpFile(const ImageData& image, int32_t bitCount) {
  // Any other depth is written as 32 bits.
  if (bitCount != 1 && bitCount != 8 && bitCount != 24) bitCount = 32;
  std::vector<uint32_t> palette;
  if (bitCount <= 8) {
    // An image palette is used only if it fits the depth: 256 entries at 1 bit give way to black
    // and white.
    palette = image.Palette.size() > 0 && image.Palette.size() <= (1u << bitCount) ? image.Palette
                                                                                      : DefaultPalette(bitCount);
  }
  size_t stride = (size_t(image.Width) * size_t(bitCount) + 31) / 32 * 4;
  size_t offset = 14 + 40 + palette.size() * 4;
  // The zero fill supplies the row padding, the header fields not set below (compression 0 is
  // BI_RGB) and the clear bits that the 1-bit case relies on.
  std::vector<uint8_t> out(offset + stride * size_t(image.Height), 0);
  out[0] = 'B', out[1] = 'M';
  Put32(out, 2, uint32_t(out.size()));
  Put32(out, 10, uint32_t(offset));
  Put32(out, 14, 40);
  Put32(out, 18, uint32_t(image.Width));
  // A positive height declares bottom-up rows, which the row address below must match.
  Put32(out, 22, uint32_t(image.Height));
  out[26] = 1;
  out[28] = uint8_t(bitCount);
  Put32(out, 34, uint32_t(stride * size_t(image.Height)));
  Put32(out, 38, uint32_t(image.XPelsPerMeter));
  Put32(out, 42, uint32_t(image.YPelsPerMeter));
  Put32(out, 46, uint32_t(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) Put32(out, 54 + i * 4, palette[i] & 0xFFFFFF);
  // The matcher keeps a reference and caches results, so palette must stay alive and unchanged
  // while it is used.
  PaletteMatcher nearest(palette);
  for (int32_t y = 0; y < image.Height; ++y) {
    uint8_t* row = out.data() + offset + stride * size_t(image.Height - 1 - y);
    for (int32_t x = 0; x < image.Width; ++x) {
      uint32_t p = image.At(x, y);
      switch (bitCount) {
        case 1:
          if (nearest(p)) row[x / 8] |= uint8_t(0x80 >> (x % 8));
          break;
        case 8: row[x] = nearest(p); break;
        case 24: row[x * 3] = uint8_t(p), row[x * 3 + 1] = uint8_t(p >> 8), row[x * 3 + 2] = uint8_t(p >> 16); break;
        default: Put32(out, size_t(row - out.data()) + size_t(x) * 4, p); break;
      }
    }
  }
  return out;
}
