/*
 * Gives drawing tests a 32-bit surface whose pixels can be read back as colours, counted, or
 * turned into strings to compare with a pattern. The constructor selects a new bitmap into a
 * memory DC and fills it; tests draw through the DC and read from the bitmap. The destructor takes
 * the two apart again.
 */
#pragma once
// A memory DC over a white bitmap for pixel tests.
#include <string>

#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_shapes.h"

class TestSurface {
 public:
  TestSurface(int32_t width, int32_t height, COLORREF background = RGB(255, 255, 255))
      : Bitmap(CreateBitmap(width, height, 1, 32, nullptr)), DC(CreateCompatibleDC(nullptr)) {
    Previous = SelectObject(DC, Bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    TRect all{0, 0, width, height};
    FillRect(DC, &all, brush);
    DeleteObject(brush);
  }
  ~TestSurface() {
    // The bitmap has to leave the DC before it is deleted, since a selected object refuses
    // deletion.
    SelectObject(DC, Previous);
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
  // There is no bounds check: x and y must lie inside the bitmap.
  COLORREF At(int32_t x, int32_t y) const { return PixelToColorRef(Bitmap->Row(y)[x]); }
  // One character per pixel of a row: '#' where the pixel has the colour, '.' elsewhere.
  std::string RowMask(int32_t y, COLORREF color, int32_t from = 0, int32_t to = -1) const {
    std::string out;
    // A negative end means the full width. The end column is left out, so 2 to 5 gives three
    // characters.
    if (to < 0) to = Bitmap->Width();
    for (int32_t x = from; x < to; ++x) out += At(x, y) == color ? '#' : '.';
    return out;
  }
  std::string ColumnMask(int32_t x, COLORREF color) const {
    std::string out;
    for (int32_t y = 0; y < Bitmap->Height(); ++y) out += At(x, y) == color ? '#' : '.';
    return out;
  }
  int32_t Count(COLORREF color) const {
    int32_t n = 0;
    for (int32_t y = 0; y < Bitmap->Height(); ++y)
      for (int32_t x = 0; x < Bitmap->Width(); ++x) n += At(x, y) == color;
    return n;
  }

  HBITMAP Bitmap;
  HDC DC;
  HGDIOBJ Previous = nullptr;
};

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
