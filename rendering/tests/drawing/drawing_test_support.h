/*
 * Supplies a white drawing surface and a test fixture built on it. Clear sizes the bitmap and
 * paints it white, and the reading methods then compare pixels with white or a given colour, so
 * whatever a routine paints in pure white goes unseen by InkIn. Rectangles are half-open: Right
 * and Bottom are left out.
 */
#pragma once
// A white bitmap to draw into and read pixels back from.
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"

class TDrawingSurface {
 public:
  explicit TDrawingSurface(int32_t width = 60, int32_t height = 40) { Clear(width, height); }
  void Clear(int32_t width, int32_t height) {
    Bitmap.SetSize(width, height);
    // FillRect paints with the current brush, which earlier drawing may have changed, so style and
    // colour are both set here.
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->Brush()->SetColor(clWhite);
    Canvas()->FillRect({0, 0, width, height});
  }
  TCanvas* Canvas() { return Bitmap.Canvas(); }
  TColor Pixel(int32_t x, int32_t y) { return Canvas()->Pixels(x, y); }
  // Pixels of a rectangle that are not white.
  int32_t InkIn(const TRect& r) {
    int32_t count = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) count += Pixel(x, y) != clWhite;
    return count;
  }
  int32_t Count(const TRect& r, TColor color) {
    int32_t count = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) count += Pixel(x, y) == color;
    return count;
  }
  // Whether both surfaces hold the same pixels.
  bool SameAs(TDrawingSurface& other) {
    // Sizes come first, so the loops read only points that exist in both bitmaps.
    if (other.Bitmap.Width() != Bitmap.Width() || other.Bitmap.Height() != Bitmap.Height()) return false;
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
      for (int32_t x = 0; x < Bitmap.Width(); ++x)
        if (Pixel(x, y) != other.Pixel(x, y)) return false;
    return true;
  }

  TBitmap Bitmap;
};

class DrawingTest : public ::testing::Test, public TDrawingSurface {};
