/*
 * Keeps a bitmap's pixels a second time, in the layout the caller's header describes, and converts
 * between that memory and 32-bit surface rows. Create checks the header and derives stride, masks
 * and palette from it. CopyToRows decodes the memory with ReadDib, and CopyFromRows encodes the
 * surface back pixel by pixel. Both finish by copying FMemory to FExchanged, the snapshot
 * ProgramWrote compares with to find later writes.
 */
#include "platform/graphics/dib_section.h"

#include <bit>
#include <cstring>

#include "platform/graphics/bmp_codec.h"

namespace {

// An 8-bit channel value placed into a bit-field mask.
uint32_t Pack(uint32_t value, uint32_t mask) {
  if (!mask) return 0;
  // Scales 0..255 to the width of the mask, with 127 added to round to the nearest step. For value
  // 128 and mask 0x7C00, shift is 10 and max is 31, so 4095 / 255 gives 16 and the result is
  // 0x4000.
  int shift = std::countr_zero(mask);
  uint32_t max = mask >> shift;
  return ((value * max + 127) / 255) << shift & mask;
}

}  // namespace

std::unique_ptr<DibSectionMemory> DibSectionMemory::Create(const BITMAPINFO& info, uint32_t usage) {
  const BITMAPINFOHEADER& h = info.bmiHeader;
  if (h.biSize < 40 || h.biSize > 124 || h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0) return nullptr;
  if (usage != DIB_RGB_COLORS) return nullptr;
  int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
  if (!ImageSizeAllowed(h.biWidth, height)) return nullptr;
  uint16_t bits = h.biBitCount;
  bool fields = h.biCompression == BI_BITFIELDS;
  bool known = h.biCompression == BI_RGB ? bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32
                                         : fields && (bits == 16 || bits == 32);
  if (!known) return nullptr;

  auto memory = std::unique_ptr<DibSectionMemory>(new DibSectionMemory);
  DibSectionMemory& m = *memory;
  m.FWidth = h.biWidth, m.FHeight = int32_t(height), m.FBitCount = bits, m.FTopDown = h.biHeight < 0;
  m.FStride = int32_t((int64_t(h.biWidth) * bits + 31) / 32 * 4);
  size_t colors = bits <= 8 ? (h.biClrUsed && h.biClrUsed < (1u << bits) ? h.biClrUsed : 1u << bits) : 0;
  size_t infoSize = h.biSize + (h.biSize == 40 && fields ? 12 : 0) + colors * 4;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&info);
  // This reads beyond the single colour BITMAPINFO declares, so the caller's block must really
  // hold the masks and palette its header promises.
  m.FHeader.assign(bytes, bytes + infoSize);
  if (fields) {
    // Offset 40 fits both cases: the masks follow a 40-byte header or lie at that place inside a
    // larger one.
    std::memcpy(m.FMasks, bytes + 40, sizeof m.FMasks);
    if (!m.FMasks[0] || !m.FMasks[1] || !m.FMasks[2]) return nullptr;
  } else if (bits == 16) {
    m.FMasks[0] = 0x7C00, m.FMasks[1] = 0x03E0, m.FMasks[2] = 0x001F;
  } else if (bits == 32) {
    // No mask covers the top byte, so CopyFromRows keeps whatever the program stored there.
    m.FMasks[0] = 0xFF0000, m.FMasks[1] = 0xFF00, m.FMasks[2] = 0xFF;
  }
  for (size_t i = 0; i < colors; ++i) {
    uint32_t bgr;
    // The palette is found from the end of the info block, which skips larger headers: with 40
    // bytes and 256 colours, 1064 - 1024 starts at 40.
    std::memcpy(&bgr, bytes + infoSize - colors * 4 + i * 4, 4);
    m.FPalette.push_back(0xFF000000u | (bgr & 0xFFFFFF));
  }
  // New memory is zero, as the platform gives it: palette entry 0 or black.
  m.FMemory.assign(size_t(m.FStride) * size_t(height), 0);
  // Equal copies make ProgramWrote false until the program first changes a byte.
  m.FExchanged = m.FMemory;
  return memory;
}

void DibSectionMemory::CopyToRows(BitmapObject& bitmap) {
  std::vector<uint8_t> dib = FHeader;
  dib.insert(dib.end(), FMemory.begin(), FMemory.end());
  ImageData image = ReadDib(dib, FHeader.size());
  for (int32_t y = 0; y < FHeight; ++y) std::memcpy(bitmap.Row(y), &image.At(0, y), size_t(FWidth) * 4);
  FExchanged = FMemory;
}

// Overwrites the colour of each pixel in the memory, so program writes not yet taken over by
// CopyToRows are lost.
void DibSectionMemory::CopyFromRows(const BitmapObject& bitmap) {
  PaletteMatcher nearest(FPalette);
  for (int32_t y = 0; y < FHeight; ++y) {
    const uint32_t* in = bitmap.Row(y);
    // In a bottom-up section of height 10, surface row 0 goes to memory row 9.
    uint8_t* row = FMemory.data() + size_t(FStride) * size_t(FTopDown ? y : FHeight - 1 - y);
    for (int32_t x = 0; x < FWidth; ++x) {
      uint32_t p = in[x];
      switch (FBitCount) {
        case 1:
        case 4:
        case 8: {
          uint8_t index = nearest(p);
          if (FBitCount == 8) {
            row[x] = index;
          } else if (FBitCount == 4) {
            // Even pixels take the high half of the byte and odd ones the low half; the mask keeps
            // the neighbour. Pixel 5 is the low half of byte 2.
            uint8_t shift = (x & 1) ? 0 : 4;
            row[x / 2] = uint8_t((row[x / 2] & ~(0xF << shift)) | index << shift);
          } else {
            // The leftmost pixel is the highest bit: pixel 10 is bit 0x20 of byte 1.
            uint8_t bit = uint8_t(0x80 >> (x % 8));
            row[x / 8] = uint8_t(index ? row[x / 8] | bit : row[x / 8] & ~bit);
          }
          break;
        }
        case 24: row[x * 3] = uint8_t(p), row[x * 3 + 1] = uint8_t(p >> 8), row[x * 3 + 2] = uint8_t(p >> 16); break;
        default: {
          uint32_t v = Pack((p >> 16) & 0xFF, FMasks[0]) | Pack((p >> 8) & 0xFF, FMasks[1]) | Pack(p & 0xFF, FMasks[2]);
          if (FBitCount == 16) {
            row[x * 2] = uint8_t(v), row[x * 2 + 1] = uint8_t(v >> 8);
          } else {
            // Bits outside the colour masks are the program's: GDI leaves them alone.
            uint32_t keep = ~(FMasks[0] | FMasks[1] | FMasks[2]);
            uint32_t old;
            std::memcpy(&old, row + x * 4, 4);
            v |= old & keep;
            std::memcpy(row + x * 4, &v, 4);
          }
        }
      }
    }
  }
  // Without this, GDI's own drawing would look like a write by the program.
  FExchanged = FMemory;
}
