// The marks at the start of a row: the row indicator bitmap in the current
// row's first column and the bar that marks a modified row.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/options/show_modified.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// The width of the modified-row bar at the cell's right edge.
constexpr int32_t kModifiedBarWidth = 4;

}  // namespace

int32_t TRevUvarorEvurSteps::PaintRowIndicator(CellPaintFrame& Frame) {
  TBitmap* indicator = Priv->FRowIndicator.get();
  if (Frame.RCol != 0 || Frame.ARow != G.Row() || G.FixedCols() <= 0 || !indicator || indicator->Empty()) return 0;
  TRect& r = Frame.R;
  int32_t top = r.Top;
  const int32_t spare = r.Height() - indicator->Height();
  if (Priv->FVAlignment == vtaCenter) top += spare / 2;
  if (Priv->FVAlignment == vtaBottom) top += spare;
  const bool wasTransparent = indicator->Transparent();
  indicator->SetTransparent(true);
  Frame.Canvas->Draw(r.Left + 2, top, indicator);
  indicator->SetTransparent(wasTransparent);
  r.Left += indicator->Width() + 2;
  return indicator->Width();
}

void TRevUvarorEvurSteps::PaintModifiedMarker(CellPaintFrame& Frame) {
  if (Frame.DCol != 0 || !Priv->FShowModified->Enabled() || !G.RowModified(G.RealRowIndex(Frame.ARow))) return;
  TCanvas* canvas = Frame.Canvas;
  const TColor cellColor = canvas->Brush()->Color();
  canvas->Brush()->SetColor(Priv->FShowModified->Color());
  canvas->FillRect(TRect{Frame.R.Right - kModifiedBarWidth, Frame.R.Top, Frame.R.Right, Frame.R.Bottom});
  canvas->Brush()->SetColor(cellColor);
}
