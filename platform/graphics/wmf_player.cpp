#include "platform/graphics/wmf_player.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/dib_functions.h"
#include "platform/graphics/emf_player.h"

namespace {

constexpr size_t kPlaceableSize = 22;
enum : uint16_t { META_EOF = 0x0000, META_DIBSTRETCHBLT = 0x0B41, META_STRETCHDIB = 0x0F43 };

uint16_t Word(std::span<const uint8_t> bytes, size_t at) {
  return at + 2 <= bytes.size() ? uint16_t(bytes[at] | bytes[at + 1] << 8) : 0;
}
int16_t Short(std::span<const uint8_t> bytes, size_t at) { return int16_t(Word(bytes, at)); }
uint32_t Long(std::span<const uint8_t> bytes, size_t at) {
  return Word(bytes, at) | uint32_t(Word(bytes, at + 2)) << 16;
}

// The header and palette of a packed DIB (the header, the bit-field masks,
// the palette, then the rows); zero when the DIB is cut short.
size_t PackedDibInfoSize(std::span<const uint8_t> dib, uint32_t usage) {
  if (dib.size() < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER h;
  std::memcpy(&h, dib.data(), sizeof h);
  if (h.biSize < sizeof h || h.biSize > dib.size()) return 0;
  uint64_t colors = h.biClrUsed ? h.biClrUsed : h.biBitCount <= 8 ? uint64_t(1) << h.biBitCount : 0;
  uint64_t masks = h.biCompression == BI_BITFIELDS && h.biSize == sizeof h ? 12 : 0;
  uint64_t size = h.biSize + masks + colors * (usage == DIB_PAL_COLORS ? 2 : 4);
  return size <= dib.size() ? size_t(size) : 0;
}

// Draws the packed DIB that starts at dibAt; the rectangles are read from the
// words before it, last parameter first, as the records store them.
void PlayDib(HDC dc, std::span<const uint8_t> record, size_t rectsAt, size_t dibAt, uint32_t usage, uint32_t rop) {
  if (dibAt > record.size()) return;
  std::span<const uint8_t> dib = record.subspan(dibAt);
  size_t infoSize = PackedDibInfoSize(dib, usage);
  if (!infoSize) return;
  auto at = [&](int k) { return int32_t(Short(record, rectsAt + 2 * k)); };
  StretchRecordDib(dc, {at(7), at(6), at(5), at(4)}, {at(3), at(2), at(1), at(0)}, dib.first(infoSize),
                   dib.subspan(infoSize), usage, rop);
}

}  // namespace

bool ReadPlaceableHeader(std::span<const uint8_t> bytes, PlaceableHeader& header) {
  if (bytes.size() < kPlaceableSize || Long(bytes, 0) != kPlaceableKey || Word(bytes, 14) == 0) return false;
  header.Bounds = {Short(bytes, 6), Short(bytes, 8), Short(bytes, 10), Short(bytes, 12)};
  header.Inch = Word(bytes, 14);
  return true;
}

bool PlayPlaceableMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect) {
  PlaceableHeader header;
  if (!IsDC(dc) || !ReadPlaceableHeader(bytes, header)) return false;
  std::span<const uint8_t> body = bytes.subspan(kPlaceableSize);
  size_t at = size_t(Word(body, 2)) * 2;  // the metafile header's size, in words
  int32_t saved = SaveDC(dc);
  TPoint origin = dc->ToDevice({rect.Left, rect.Top}), corner = dc->ToDevice({rect.Right, rect.Bottom});
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, header.Bounds.Left, header.Bounds.Top, nullptr);
  auto extent = [](int32_t from, int32_t to) { return to != from ? to - from : 1; };
  SetWindowExtEx(dc, extent(header.Bounds.Left, header.Bounds.Right), extent(header.Bounds.Top, header.Bounds.Bottom),
                 nullptr);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  SetViewportExtEx(dc, extent(origin.x, corner.x), extent(origin.y, corner.y), nullptr);
  while (at >= 18 && at + 6 <= body.size()) {
    uint64_t size = uint64_t(Long(body, at)) * 2;
    uint16_t function = Word(body, at + 4);
    if (size < 6 || size > body.size() - at || function == META_EOF) break;
    std::span<const uint8_t> record = body.subspan(at, size_t(size));
    if (function == META_STRETCHDIB)
      PlayDib(dc, record, 12, 28, Word(record, 10), Long(record, 6));
    else if (function == META_DIBSTRETCHBLT)
      PlayDib(dc, record, 10, 26, DIB_RGB_COLORS, Long(record, 6));
    at += size_t(size);
  }
  RestoreDC(dc, saved);
  return true;
}
