// The focus rectangle round the current cell while the grid has the focus.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "platform/graphics/canvas.h"

void TRevUvarorEvur::PaintFocusRectangle(CellPaintFrame& Frame) {
  if (Priv->FHideFocusRect || BaseCell(Frame.DCol, Frame.ARow) != TPoint{Col(), Row()}) return;
  if (!HandleAllocated() || !Focused() || Options().Contains(goRowSelect) || IsFixed(Col(), Row())) return;
  TRect r = Frame.R;
  InflateRect(r, GridLineWidth() - 1, GridLineWidth() - 1);
  --r.Right;
  --r.Bottom;
  Frame.Canvas->DrawFocusRect(r);
}
