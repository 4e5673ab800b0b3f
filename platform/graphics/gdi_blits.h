#pragma once
// Block transfers between device contexts: pattern and bitmap blits with the
// ternary raster operations, stretching, masks, a transparent key colour,
// alpha blending and gradient fills.
#include "platform/graphics/device_context.h"

enum : uint32_t {
  SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
  SRCERASE = 0x00440328, NOTSRCCOPY = 0x00330008, NOTSRCERASE = 0x001100A6, MERGECOPY = 0x00C000CA,
  MERGEPAINT = 0x00BB0226, PATCOPY = 0x00F00021, PATPAINT = 0x00FB0A09, PATINVERT = 0x005A0049,
  DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062
};
constexpr uint32_t MAKEROP4(uint32_t fore, uint32_t back) { return ((back << 8) & 0xFF000000u) | fore; }

BOOL PatBlt(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop);
BOOL BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
            uint32_t rop);
// Negative sizes mirror; pixels are sampled from the nearest source pixel.
BOOL StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
                int32_t srcWidth, int32_t srcHeight, uint32_t rop);
// Where the monochrome mask has a set bit the foreground operation applies, elsewhere
// the background one (MAKEROP4). Without mask it is a BitBlt with the foreground one.
BOOL MaskBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
             HBITMAP mask, int32_t maskX, int32_t maskY, uint32_t rop);
// Copies, stretched, every source pixel except those of the transparent colour.
BOOL TransparentBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX,
                    int32_t srcY, int32_t srcWidth, int32_t srcHeight, COLORREF transparent);

enum : uint8_t { AC_SRC_OVER = 0, AC_SRC_ALPHA = 1 };
struct BLENDFUNCTION {
  uint8_t BlendOp = AC_SRC_OVER;
  uint8_t BlendFlags = 0;
  uint8_t SourceConstantAlpha = 255;
  uint8_t AlphaFormat = 0;
};
// Source over destination with a constant alpha, and with AC_SRC_ALPHA the
// source's own premultiplied alpha. Fails when the source rectangle leaves the source.
BOOL AlphaBlend(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t srcX, int32_t srcY,
                int32_t srcWidth, int32_t srcHeight, BLENDFUNCTION blend);

using COLOR16 = uint16_t;
struct TRIVERTEX {
  int32_t x = 0, y = 0;
  COLOR16 Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
struct GRADIENT_RECT {
  uint32_t UpperLeft = 0, LowerRight = 0;
};
struct GRADIENT_TRIANGLE {
  uint32_t Vertex1 = 0, Vertex2 = 0, Vertex3 = 0;
};
enum : uint32_t { GRADIENT_FILL_RECT_H = 0, GRADIENT_FILL_RECT_V = 1, GRADIENT_FILL_TRIANGLE = 2 };
// mesh points to GRADIENT_RECT or GRADIENT_TRIANGLE records by mode.
BOOL GradientFill(HDC dc, const TRIVERTEX* vertices, uint32_t vertexCount, const void* mesh, uint32_t meshCount,
                  uint32_t mode);
