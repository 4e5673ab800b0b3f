// The borders the application gives a cell: which sides and the pen come
// from OnGetCellBorder, each side's own pen from OnGetCellBorderProp. Wide
// pens stay inside the cell by half their width where grid lines are drawn.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_objects.h"

void TRevUvarorEvur::PaintCellBorders(CellPaintFrame& Frame) {
  TCanvas* canvas = Frame.Canvas;
  TRect r = Frame.R;
  InflateRect(r, 1, 1);
  TPen savedPen;
  savedPen.Assign(canvas->Pen());
  TCellBorders borders;
  DoGetCellBorder(Frame.RCol, Frame.ARow, borders, canvas->Pen());
  TPen leftPen, topPen, rightPen, bottomPen;
  for (TPen* pen : {&leftPen, &topPen, &rightPen, &bottomPen}) pen->Assign(canvas->Pen());
  if (OnGetCellBorderProp) OnGetCellBorderProp(this, Frame.ARow, Frame.RCol, &leftPen, &topPen, &rightPen, &bottomPen);

  const int32_t halfPen = (canvas->Pen()->Width() + 1) / 2;
  const int32_t h = Options().Contains(goVertLine) ? halfPen : 0;
  const int32_t v = Options().Contains(goHorzLine) ? halfPen : 0;
  r.Left += h;
  r.Right -= h;
  r.Top += v;
  r.Bottom -= v;
  const int32_t lineWidth = GridLineWidth();
  if (borders.Contains(cbLeft)) {
    canvas->SetPen(&leftPen);
    canvas->MoveTo(std::max(0, r.Left), r.Top - v);
    canvas->LineTo(std::max(0, r.Left), r.Bottom);
  }
  if (borders.Contains(cbRight)) {
    canvas->SetPen(&rightPen);
    canvas->MoveTo(r.Right - 1, r.Top - v);
    canvas->LineTo(r.Right - 1, r.Bottom);
  }
  if (borders.Contains(cbTop)) {
    canvas->SetPen(&topPen);
    const int32_t y = lineWidth == 0 ? r.Top + 1 : std::max(0, r.Top - lineWidth);
    canvas->MoveTo(r.Left, y);
    canvas->LineTo(r.Right, y);
  }
  if (borders.Contains(cbBottom)) {
    canvas->SetPen(&bottomPen);
    canvas->MoveTo(r.Left - 1 - lineWidth, r.Bottom - 1);
    canvas->LineTo(r.Right, r.Bottom - 1);
  }
  canvas->SetPen(&savedPen);
}
