// The grid's background in the client area that no cell covers: the strips
// right of the last column and below the last row, filled with the
// background bitmap (tiled or placed once) or a gradient.
#include "controls/dropdown/appearance/gradient_drawing.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/background.h"
#include "grid/options/floating_footer.h"
#include "grid/options/search_footer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/gdi_regions.h"

namespace {

// The search footer's fixed height below the cells.
constexpr int32_t kSearchFooterHeight = 32;

// Copies the part of bitmap that lies under dest when the bitmap's top-left
// corner sits at origin.
void CopyBitmapPart(TCanvas* canvas, TBitmap* bitmap, const TRect& dest, TPoint origin) {
  TRect source = dest;
  OffsetRect(source, -origin.x, -origin.y);
  canvas->CopyRect(dest, bitmap->Canvas(), source);
}

}  // namespace

void TRevUvarorEvur::PaintEmptyArea() {
  const TBackGround& background = *Priv->FBackGround;
  const bool gradient = background.Display() == bdGradientHorz || background.Display() == bdGradientVert;
  const bool rowsRunOn = TopRow() + VisibleRowCount() < RowCount();
  const bool colsRunOn = LeftCol() + VisibleColCount() < ColCount();
  if ((rowsRunOn && colsRunOn) || (gradient && background.ColorTo() == clNone)) return;

  TRect client = ClientRect();
  const int32_t lineWidth = GridLineWidth();
  // Outside painting the cell rectangles are window rectangles: a grid laid
  // out right to left has its empty strip left of its last column.
  const bool mirrored = UseRightToLeftAlignment();
  HRGN region = nullptr;
  TRect lastCol = CellRect(ColCount() - 1, TopRow());
  InflateRect(lastCol, lineWidth, lineWidth);
  if (!colsRunOn && !mirrored && client.Right > lastCol.Right)
    region = CreateRectRgn(lastCol.Right, client.Top, client.Right, client.Bottom);
  if (!colsRunOn && mirrored && client.Left < lastCol.Left)
    region = CreateRectRgn(client.Left, client.Top, lastCol.Left, client.Bottom);
  TRect lastRow = CellRect(LeftCol(), RowCount() - 1);
  InflateRect(lastRow, lineWidth, lineWidth);
  if (client.Bottom > lastRow.Bottom && !rowsRunOn) {
    HRGN bottom = CreateRectRgn(client.Left, lastRow.Bottom, client.Right, client.Bottom);
    if (region) {
      CombineRgn(region, region, bottom, RGN_OR);
      DeleteObject(bottom);
    } else {
      region = bottom;
    }
  }
  if (Priv->FSearchFooter->Visible()) client.Bottom -= kSearchFooterHeight;
  if (Priv->FFloatingFooter->Visible()) client.Bottom -= Priv->FFloatingFooter->Height();
  if (!region) return;

  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  SelectClipRgn(dc, region);
  TBitmap* bitmap = background.Bitmap();
  if (bitmap && !bitmap->Empty()) {
    if (background.Display() == bdTile) {
      TRect tiles = client;
      // Laid out right to left, the tiles run from the client's left edge
      // up to the first cell and shift the mirrored way.
      if (background.Cells() == bcNormal) {
        const TRect firstCell = CellRect(LeftCol(), TopRow());
        if (mirrored)
          tiles.Right = firstCell.Right;
        else
          tiles.Left = firstCell.Left;
        tiles.Top = firstCell.Top;
      }
      if (background.Cells() != bcFixed)
        OffsetRect(tiles, mirrored ? -Priv->FXYOffset.x : Priv->FXYOffset.x, Priv->FXYOffset.y);
      DrawBackgroundTiled(tiles);
    } else {
      DrawBackgroundFixed(client);
    }
  } else if (gradient) {
    DrawBandedGradient(canvas, background.Color(), background.ColorTo(), 128, client,
                       background.Display() == bdGradientHorz);
  }
  SelectClipRgn(dc, nullptr);
  DeleteObject(region);
}

void TRevUvarorEvur::DrawBackgroundFixed(TRect Rect) {
  TBitmap* bitmap = Priv->FBackGround->Bitmap();
  if (!bitmap || bitmap->Empty()) return;
  // Laid out right to left, the picture sits at its mirrored place, as in the
  // cells, the right way round.
  const int32_t left = UseRightToLeftAlignment() ? ClientWidth() - Priv->FBackGround->Left() - bitmap->Width()
                                                 : Priv->FBackGround->Left();
  const TPoint origin{left, Priv->FBackGround->Top()};
  const TRect placed{origin.x, origin.y, origin.x + bitmap->Width(), origin.y + bitmap->Height()};
  TRect shown;
  if (!IntersectRect(shown, placed, Rect)) return;
  TCanvas* canvas = Canvas();
  SetBkMode(canvas->Handle(), TRANSPARENT);
  CopyBitmapPart(canvas, bitmap, shown, origin);
}

void TRevUvarorEvur::DrawBackgroundTiled(TRect Rect) {
  TBitmap* bitmap = Priv->FBackGround->Bitmap();
  if (!bitmap || bitmap->Empty()) return;
  const int32_t width = bitmap->Width(), height = bitmap->Height();
  if (width <= 0 || height <= 0) return;
  // Laid out right to left, the tiles run leftwards from the right edge: the
  // mirror image of their run from the left edge.
  int32_t firstX = Rect.Left - 1;
  if (UseRightToLeftAlignment()) {
    const int32_t end = Rect.Right + 1;
    firstX = end - (end - Rect.Left + width - 1) / width * width;
  }
  TCanvas* canvas = Canvas();
  for (int32_t y = Rect.Top - 1; y < Rect.Bottom; y += height)
    for (int32_t x = firstX; x < Rect.Right; x += width) {
      TRect tile;
      if (IntersectRect(tile, TRect{x, y, x + width, y + height}, Rect)) CopyBitmapPart(canvas, bitmap, tile, {x, y});
    }
}
