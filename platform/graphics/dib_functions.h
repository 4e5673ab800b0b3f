#pragma once
// Device-independent bitmaps in GDI calls: drawing DIB rows into a DC and
// reading a bitmap's rows out as a DIB.
#include "platform/graphics/device_context.h"

enum : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };
enum : uint32_t { DIB_RGB_COLORS = 0, DIB_PAL_COLORS = 1 };

struct BITMAPINFOHEADER {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // > 0: bottom-up rows, < 0: top-down
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 32;
  uint32_t biCompression = BI_RGB;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0, biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0, biClrImportant = 0;
};

// The header followed by its palette (biClrUsed or 2^bits entries of B, G, R, 0).
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  uint32_t bmiColors[1] = {0};
};

// The bytes a DIB's parts take by its header: the header with its bit-field
// masks and palette (Info), and the pixel data (Bits: rows padded to four bytes,
// or biSizeImage for run-length data). False for a layout StretchDIBits does not
// draw: another header size, compression or bit depth, or a size past
// ImageSizeAllowed. Whoever hands a DIB on checks its bytes against these.
struct DibSizes {
  size_t Info = 0;
  size_t Bits = 0;
};
bool MeasureDib(const BITMAPINFOHEADER& header, DibSizes& sizes);

// Draws the DIB's source rectangle (in DIB coordinates, y down from the top
// row) stretched into the destination; answers the scan lines drawn, 0 on error.
// info holds the header, the bit-field masks and the palette the header
// describes, bits the pixel data; both as MeasureDib sizes them.
int32_t StretchDIBits(HDC dc, int32_t xDest, int32_t yDest, int32_t destWidth, int32_t destHeight, int32_t xSrc,
                      int32_t ySrc, int32_t srcWidth, int32_t srcHeight, const void* bits, const BITMAPINFO* info,
                      uint32_t usage, uint32_t rop);
// Copies lines of the bitmap into bits as 24- or 32-bit rows in the layout
// info->bmiHeader asks for (filling in biSizeImage); bits null fills only the header.
int32_t GetDIBits(HDC dc, HBITMAP bitmap, uint32_t start, uint32_t lines, void* bits, BITMAPINFO* info,
                  uint32_t usage);

// A bitmap whose pixels the program reads and writes in place at *bits, in
// the layout info describes: 1, 4 or 8 bits per pixel with the palette that
// follows the header, 16 (5-5-5) or 24 bits, 32 bits with a fourth byte GDI
// does not read, 16 or 32 bits with bit-field masks (BI_BITFIELDS), rows
// top-down (biHeight < 0) or bottom-up, each padded to four bytes. New
// pixels are zero. Top-down 32-bit rows are the memory GDI draws into; any
// other layout is kept in step with it: what the program wrote shows the next
// time GDI uses the bitmap, and what GDI drew shows in the memory after
// GdiFlush or when the bitmap leaves its device context (colours matched to
// the palette or the masks). Compression, DIB_PAL_COLORS and file mappings
// are refused with nullptr and *bits null. The bitmap goes with DeleteObject.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, uint32_t usage, void** bits, void* section, uint32_t offset);
// Brings GDI's drawing into the memory of DIB sections (see CreateDIBSection).
BOOL GdiFlush();
