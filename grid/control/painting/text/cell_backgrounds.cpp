/*
 * Paints the grid's background behind one cell at a time, choosing the source area so that
 * neighbouring cells join into one image. The two picture functions copy through CopyPicturePart
 * inside a DrawUnmirrored callback and work out a different source offset for a right-to-left
 * canvas. The gradient instead takes its two end colours from the cell's place in the control. The
 * picture functions use the bitmap without a null test, so the caller must have one.
 */
#include "grid/control/painting/text/cell_backgrounds.h"

#include <algorithm>

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/background.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "rendering/drawing/color_arithmetic.h"

namespace {

constexpr int32_t kGradientBands = 128;

// Copies the part of the picture from (sourceX, sourceY) into dest.
void CopyPicturePart(TCanvas* Canvas, TBitmap* Picture, const TRect& dest, int32_t sourceX, int32_t sourceY) {
  Canvas->CopyRect(dest, Picture->Canvas(), {sourceX, sourceY, sourceX + dest.Width(), sourceY + dest.Height()});
}

}  // namespace

void DrawCellBackgroundFixed(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& Rect) {
  TBitmap* picture = Grid.BackGround()->Bitmap();
  const TRect placed{Grid.BackGround()->Left(), Grid.BackGround()->Top(), Grid.BackGround()->Left() + picture->Width(),
                     Grid.BackGround()->Top() + picture->Height()};
  const TRect part{std::max(Rect.Left, placed.Left), std::max(Rect.Top, placed.Top), std::min(Rect.Right, placed.Right),
                   std::min(Rect.Bottom, placed.Bottom)};
  if (part.Left >= part.Right || part.Top >= part.Bottom) return;
  // A mirrored grid shows the picture the right way round at its mirrored
  // place, so a cell's part is read from the picture's right edge.
  const int32_t sourceX =
      Canvas->CanvasOrientation() == coRightToLeft ? placed.Right - part.Right : part.Left - placed.Left;
  // With the picture placed at 10 to 110 and the part at 30 to 60, the copy starts at picture
  // column 20, or at 50 on a mirrored canvas.
  Grid.DrawUnmirrored(
      part, [&](const TRect& shown) { CopyPicturePart(Canvas, picture, shown, sourceX, part.Top - placed.Top); });
}

void DrawCellBackgroundTiled(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& Rect, int32_t ACol, int32_t ARow) {
  TBitmap* picture = Grid.BackGround()->Bitmap();
  const int32_t width = picture->Width(), height = picture->Height();
  // An empty picture would divide by zero in the offsets below.
  if (width <= 0 || height <= 0) return;
  const bool fromFixed = Grid.BackGround()->Cells() != bcNormal;
  int32_t x0 = 0, y0 = 0;
  for (int32_t c = fromFixed ? 0 : Grid.FixedCols(); c < ACol; ++c) x0 += Grid.ColWidths(c);
  for (int32_t r = fromFixed ? 0 : Grid.FixedRows(); r < ARow; ++r) y0 += Grid.RowHeights(r);
  // Where in a tile this cell begins: columns of 120 pixels before it and a picture 50 wide give
  // offset 20, so the first piece is 30 wide and the later ones start at 0.
  const int32_t offsetX = x0 % width, offsetY = y0 % height;
  // A mirrored grid shows every tile the right way round at its mirrored
  // place: a piece of a tile is read from the tile's other side.
  const bool mirrored = Canvas->CanvasOrientation() == coRightToLeft;
  const int32_t oldMode = SetBkMode(Canvas->Handle(), TRANSPARENT);
  Grid.DrawUnmirrored(Rect, [&](const TRect& shown) {
    // Mirrors x within the cell: with Rect from 100 to 160 shown at 300, a piece at 100 that is 30
    // wide lands on 330 to 360.
    const int32_t mirrorAxis = shown.Left + Rect.Right;
    for (int32_t y = Rect.Top - 1, sourceY = offsetY; y < Rect.Bottom; y += height - sourceY, sourceY = 0) {
      const int32_t rowHeight = std::min(height - sourceY, Rect.Bottom - y);
      // The step must use sourceX before it is cleared, as only the first piece starts inside a
      // tile.
      for (int32_t x = Rect.Left - 1, sourceX = offsetX; x < Rect.Right; x += width - sourceX, sourceX = 0) {
        const int32_t tileWidth = std::min(width - sourceX, Rect.Right - x);
        if (mirrored)
          CopyPicturePart(Canvas, picture, {mirrorAxis - x - tileWidth, y, mirrorAxis - x, y + rowHeight},
                          width - sourceX - tileWidth, sourceY);
        else
          CopyPicturePart(Canvas, picture, {x, y, x + tileWidth, y + rowHeight}, sourceX, sourceY);
      }
    }
  });
  SetBkMode(Canvas->Handle(), oldMode);
}

void DrawCellBackgroundGradient(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& Rect) {
  const TColor from = Grid.BackGround()->Color(), to = Grid.BackGround()->ColorTo();
  const bool horizontal = Grid.BackGround()->Display() == bdGradientHorz;
  const int32_t extent = horizontal ? Grid.Width() : Grid.Height();
  // In a control 400 wide, a cell from 100 to 200 takes the colours at those two positions on the
  // scale 0 to 400, so its end meets the next cell's start.
  const TColor start = InterpolateColor(from, to, 0, extent, horizontal ? Rect.Left : Rect.Top);
  const TColor end = InterpolateColor(from, to, 0, extent, horizontal ? Rect.Right : Rect.Bottom);
  Canvas->Brush()->SetColor(end);
  Canvas->Pen()->SetColor(end);
  DrawBandedGradient(Canvas, start, end, kGradientBands, Rect, horizontal);
}
