// The real column numbers in the first row while the grid is designed.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/number_format.h"

// PaintCellContent calls this last, so the number lies over every other layer of the cell.
void TRevUvarorEvurSteps::PaintDesignColumnNumber(CellPaintFrame& Frame) {
  if (!G.IsDesigning() || !Priv->FShowColNrs) return;
  TCanvas* canvas = Frame.Canvas;
  canvas->Brush()->SetStyle(bsClear);
  if (Frame.ARow != 0) return;
  TFont* font = canvas->Font();
  font->SetName(u"");
  font->SetSize(8);
  font->SetStyle({});
  font->SetColor(TColor(0x808080));
  // The right inset is made on a copy, so the frame's rectangle stays as it was.
  TRect r = Frame.R;
  r.Right -= 2;
  // RCol, not DCol, is printed, so the number names the real column even where the displayed order
  // differs.
  DrawText(canvas->RealizedHandle(), IntToStr(Frame.RCol), &r, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
}
