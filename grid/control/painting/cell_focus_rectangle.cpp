// The focus rectangle round the current cell while the grid has the focus.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "platform/graphics/canvas.h"

// Merged areas are stored by real column, so the painted cell's base cell is
// found through its real column and set against the current cell's.
void TRevUvarorEvurSteps::PaintFocusRectangle(CellPaintFrame& Frame) {
  if (Priv->FHideFocusRect || G.BaseCell(Frame.RCol, Frame.ARow) != TPoint{G.DisplToRealCol(G.Col()), G.Row()}) return;
  if (!G.HandleAllocated() || !G.Focused() || G.Options().Contains(goRowSelect) || G.IsFixed(G.Col(), G.Row())) return;
  TRect r = Frame.R;
  InflateRect(r, G.GridLineWidth() - 1, G.GridLineWidth() - 1);
  --r.Right;
  --r.Bottom;
  Frame.Canvas->DrawFocusRect(r);
}
