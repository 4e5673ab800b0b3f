#include "grid/control/frame/drag_line.h"

#include "platform/graphics/graphics_objects.h"

void DrawXorDragLine(TCanvas& Canvas, TPoint From, TPoint To) {
  TPen saved;
  saved.Assign(Canvas.Pen());
  Canvas.Pen()->SetColor(clBlack);
  Canvas.Pen()->SetStyle(psDot);
  // Black in plain XOR would leave every pixel as it was: the dots invert
  // what is under them instead, which drawing again undoes as well.
  Canvas.Pen()->SetMode(pmNotXor);
  Canvas.Pen()->SetWidth(1);
  Canvas.MoveTo(From.x, From.y);
  Canvas.LineTo(To.x, To.y);
  Canvas.Pen()->Assign(&saved);
}
