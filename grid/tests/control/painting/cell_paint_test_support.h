#pragma once
// A shown grid and a white bitmap to paint its cells' texts and graphics
// into, with the pixel comparisons the painting tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "grid/control/core/grid_control.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/tests/ui/control_test_support.h"

// Whether the resource glyph's pixels (all but its key colour) are on canvas at (x, y).
inline bool GlyphOnCanvasAt(TCanvas* canvas, const String& name, int32_t x, int32_t y) {
  TBitmap glyph;
  glyph.LoadFromResourceName(name);
  const TColor key = glyph.Canvas()->Pixels(0, 0);
  int32_t compared = 0;
  for (int32_t gy = 0; gy < glyph.Height(); ++gy)
    for (int32_t gx = 0; gx < glyph.Width(); ++gx) {
      const TColor c = glyph.Canvas()->Pixels(gx, gy);
      if (c == key) continue;
      ++compared;
      if (canvas->Pixels(x + gx, y + gy) != c) return false;
    }
  return compared > 0;
}

class CellPaintTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(5);
    grid->SetRowCount(6);
    BeforeShow();
    ShowForm();
    ClearBitmap(Bitmap);
  }
  // Settings that must hold before the grid gets its window.
  virtual void BeforeShow() {}
  static void ClearBitmap(TBitmap& bitmap, int32_t width = 240, int32_t height = 120) {
    bitmap.SetSize(width, height);
    bitmap.Canvas()->Brush()->SetColor(clWhite);
    bitmap.Canvas()->Brush()->SetStyle(bsSolid);
    bitmap.Canvas()->FillRect({0, 0, width, height});
  }
  TCanvas* Canvas() { return Bitmap.Canvas(); }
  TColor Pixel(int32_t x, int32_t y) { return Bitmap.Canvas()->Pixels(x, y); }
  // Whether the resource glyph's pixels (all but its key colour) are at (x, y).
  bool ResourceGlyphAt(const String& name, int32_t x, int32_t y) { return GlyphOnCanvasAt(Canvas(), name, x, y); }
  // Whether the bitmap holds exactly what draw paints on a fresh one.
  bool SameAs(const std::function<void(TCanvas*)>& draw) {
    TBitmap expected;
    ClearBitmap(expected, Bitmap.Width(), Bitmap.Height());
    draw(expected.Canvas());
    for (int32_t y = 0; y < Bitmap.Height(); ++y)
      for (int32_t x = 0; x < Bitmap.Width(); ++x)
        if (expected.Canvas()->Pixels(x, y) != Pixel(x, y)) return false;
    return true;
  }
  // The frame of cell (col, row) painted into r on the test bitmap.
  CellPaintFrame CellFrame(int32_t col, int32_t row, TRect r) {
    CellPaintFrame frame;
    frame.Canvas = Canvas();
    frame.DCol = col;
    frame.RCol = col;
    frame.ARow = row;
    frame.SelRow = row;
    frame.R = r;
    return frame;
  }
  // The frame the cell painter hands the graphic layer for cell (col, row)
  // painted into r on the test bitmap, with the graphic's layout.
  CellPaintFrame GraphicFrame(int32_t col, int32_t row, TRect r = {10, 10, 130, 40}) {
    CellPaintFrame frame = CellFrame(col, row, r);
    frame.Graphic = grid->GetCellGraphicLayout(col, row, frame.GraphicWidth, frame.GraphicHeight, frame.TextAllowed,
                                               frame.GraphicHAlign, frame.GraphicVAlign);
    return frame;
  }
  // Paints the frame's graphic; answers the rectangle it took.
  TRect PaintGraphic(CellPaintFrame& frame, TVAlignment va = vtaTop) {
    TRect rect = frame.R;
    grid->PaintCellGraphic(frame, rect, frame.Graphic, va);
    return rect;
  }
  // Pixels in the rectangle that are not white.
  int32_t InkIn(const TRect& r) {
    int32_t ink = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) != clWhite) ++ink;
    return ink;
  }
  // Pixels of the colour in the rectangle.
  int32_t CountIn(const TRect& r, TColor color) {
    int32_t count = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) == color) ++count;
    return count;
  }
  // The smallest rectangle holding every pixel in r that is not white
  // (empty when there is none).
  TRect InkBounds(const TRect& r) {
    TRect bounds{r.Right, r.Bottom, r.Left, r.Top};
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Pixel(x, y) != clWhite) {
          bounds.Left = std::min(bounds.Left, x);
          bounds.Top = std::min(bounds.Top, y);
          bounds.Right = std::max(bounds.Right, x + 1);
          bounds.Bottom = std::max(bounds.Bottom, y + 1);
        }
    return bounds.Left < bounds.Right ? bounds : TRect{};
  }

  TRevUvarorEvur* grid = nullptr;
  TBitmap Bitmap;
};
