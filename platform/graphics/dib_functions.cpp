/*
 * Moves pixels between device-independent bitmaps and the 32-bit bitmaps GDI draws with.
 * MeasureDib turns a header into byte counts; StretchDIBits uses them to join header and rows into
 * one buffer, which ReadDib decodes before the result is blitted through a temporary device
 * context. GetDIBits goes the other way, reading rows straight from the bitmap's surface.
 * CreateDIBSection either hands out the surface's own rows or attaches a DibSectionMemory, which
 * needs exchanges such as the one GdiFlush starts.
 */
#include "platform/graphics/dib_functions.h"

#include <cstring>

#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/dib_section.h"
#include "platform/graphics/gdi_blits.h"

bool MeasureDib(const BITMAPINFOHEADER& h, DibSizes& sizes) {
  if (h.biSize < 40 || h.biSize > 124) return false;
  const uint16_t bits = h.biBitCount;
  bool known = false;
  switch (h.biCompression) {
    case BI_RGB: known = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; break;
    case BI_BITFIELDS: known = bits == 16 || bits == 32; break;
    case BI_RLE8: known = bits == 8; break;
    case BI_RLE4: known = bits == 4; break;
  }
  // Widened before the minus sign, because the lowest 32-bit height has no positive counterpart in
  // 32 bits.
  int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
  if (!known || !ImageSizeAllowed(h.biWidth, height)) return false;
  // A zero or too large biClrUsed means the full palette: at 8 bits, 16 gives 16 entries, while 0
  // or 300 gives 256.
  size_t colors = bits <= 8 ? (h.biClrUsed && h.biClrUsed < (1u << bits) ? h.biClrUsed : 1u << bits) : 0;
  // Only a 40-byte header has its masks behind it; a larger one already counts them in biSize. A
  // 40-byte header with BI_BITFIELDS therefore takes 52 bytes.
  sizes.Info = h.biSize + (h.biSize == 40 && h.biCompression == BI_BITFIELDS ? 12 : 0) + colors * 4;
  // Five pixels at 24 bits are 120 bits, and (120 + 31) / 32 * 4 gives rows of 16 bytes.
  sizes.Bits = h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4
                   ? h.biSizeImage
                   : (size_t(h.biWidth) * bits + 31) / 32 * 4 * size_t(height);
  return true;
}

int32_t StretchDIBits(HDC dc, int32_t xDest, int32_t yDest, int32_t destWidth, int32_t destHeight, int32_t xSrc,
                      int32_t ySrc, int32_t srcWidth, int32_t srcHeight, const void* bits, const BITMAPINFO* info,
                      uint32_t usage, uint32_t rop) {
  DibSizes sizes;
  if (!IsDC(dc) || !bits || !info || usage != DIB_RGB_COLORS || !MeasureDib(info->bmiHeader, sizes)) return 0;
  const auto* header = static_cast<const uint8_t*>(static_cast<const void*>(info));
  // ReadDib takes one buffer and the offset of the pixels in it, so the rows are appended directly
  // behind the header, masks and palette.
  std::vector<uint8_t> dib(header, header + sizes.Info);
  dib.insert(dib.end(), static_cast<const uint8_t*>(bits), static_cast<const uint8_t*>(bits) + sizes.Bits);
  ImageData image;
  try {
    image = ReadDib(dib, sizes.Info);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  HBITMAP bitmap = CreateBitmap(image.Width, image.Height, 1, 32, image.Pixels.data());
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  BOOL ok = StretchBlt(dc, xDest, yDest, destWidth, destHeight, source, xSrc, ySrc, srcWidth, srcHeight, rop);
  // The bitmap has to leave the context before it can be deleted.
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(bitmap);
  // Success answers the height of the whole DIB, whatever srcHeight was.
  return ok ? int32_t(image.Height) : 0;
}

int32_t GetDIBits(HDC dc, HBITMAP bitmap, uint32_t start, uint32_t lines, void* bits, BITMAPINFO* info,
                  uint32_t usage) {
  if (!IsDC(dc) || !GdiCast<BitmapObject>(bitmap, GdiKind::Bitmap) || !info || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  // Other depths are changed to 32 in the caller's header, so a buffer must be sized from the
  // header as it stands after the call.
  if (h.biBitCount != 24 && h.biBitCount != 32) h.biBitCount = 32;
  bool topDown = h.biHeight < 0;
  h.biWidth = bitmap->Width();
  h.biHeight = topDown ? -bitmap->Height() : bitmap->Height();
  h.biPlanes = 1, h.biCompression = BI_RGB;
  size_t stride = (size_t(h.biWidth) * h.biBitCount + 31) / 32 * 4;
  h.biSizeImage = uint32_t(stride * size_t(bitmap->Height()));
  if (!bits) return int32_t(bitmap->Height());
  // Drawing that cairo still holds back has to reach the pixel memory before the rows are read
  // directly.
  cairo_surface_flush(bitmap->Surface());
  uint32_t copied = 0;
  for (uint32_t line = start; line < start + lines && line < uint32_t(bitmap->Height()); ++line, ++copied) {
    // line counts DIB rows: from the bottom for bottom-up DIBs.
    int32_t y = topDown ? int32_t(line) : bitmap->Height() - 1 - int32_t(line);
    const uint32_t* in = bitmap->Row(y);
    uint8_t* out = static_cast<uint8_t*>(bits) + stride * (line - start);
    for (int32_t x = 0; x < h.biWidth; ++x) {
      if (h.biBitCount == 32) {
        std::memcpy(out + size_t(x) * 4, &in[x], 4);
      } else {
        // Blue sits in the low byte of a surface pixel, so these shifts write the B, G, R order of
        // a 24-bit row.
        out[x * 3] = uint8_t(in[x]), out[x * 3 + 1] = uint8_t(in[x] >> 8), out[x * 3 + 2] = uint8_t(in[x] >> 16);
      }
    }
  }
  return int32_t(copied);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, uint32_t usage, void** bits, void* section, uint32_t) {
  // Cleared first, so that each failing return below leaves the caller with a null pointer.
  if (bits) *bits = nullptr;
  if (!info || !bits || section) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biBitCount == 32 && h.biCompression == BI_RGB && h.biHeight < 0 && h.biPlanes == 1) {
    // Top-down 32-bit rows are the surface's own layout: the two share the memory.
    HBITMAP bitmap = CreateBitmap(h.biWidth, -h.biHeight, 1, 32, nullptr);
    if (!bitmap) return nullptr;
    bitmap->DibSection = true;
    *bits = bitmap->Row(0);
    return bitmap;
  }
  std::unique_ptr<DibSectionMemory> memory = DibSectionMemory::Create(*info, usage);
  if (!memory) return nullptr;
  HBITMAP bitmap = CreateBitmap(h.biWidth, h.biHeight < 0 ? -h.biHeight : h.biHeight, 1, 32, nullptr);
  if (!bitmap) return nullptr;
  bitmap->DibSection = true;
  *bits = memory->Bits();
  // Moving the unique_ptr does not relocate the object it owns, so the address already stored in
  // *bits stays valid.
  bitmap->SetDibMemory(std::move(memory));
  return bitmap;
}

BOOL GdiFlush() {
  FlushDibSections();
  return TRUE;
}
