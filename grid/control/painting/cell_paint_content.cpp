// The painter of one cell's content. Over the background and lines the base
// grid has drawn, it resolves the cell's looks once and stacks the layers in
// a fixed order: in-cell scroll bar, fixed-cell faces, row indicator, header
// faces, modified marker, the background event, permanent buttons, the text,
// borders, bevels, tree lines, the graphic, the drawing events, the focus
// rectangle and the design-time column numbers.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/grid_cell_object.h"
#include "grid/options/mouse_actions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics_objects.h"

namespace {

// The object of an interfaced cell that wants to be drawn before the text.
bool DrawsUnderText(const TCellGraphic* graphic) {
  if (!graphic || graphic->CellType() != ctInterface) return false;
  auto* object = dynamic_cast<IGridCellObject*>(graphic->CellBitmap());
  return object && object->DrawUnderText();
}

}  // namespace

void TRevUvarorEvur::PaintCellContent(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  if (!Canvas) return;
  CellPaintFrame frame;
  frame.Canvas = Canvas;
  frame.Font = Canvas->Font();
  frame.DCol = ACol;
  frame.ARow = ARow;
  frame.R = ARect;
  frame.AState = AState;
  frame.RCol = DisplToRealCol(ACol);
  const bool persistentRows = Priv->FMouseActions->DisjunctRowSelect() && Priv->FMouseActions->RowSelectByRealRow();
  frame.SelRow = persistentRows ? DisplToRealRow(ARow) : ARow;
  frame.FilterHasValues = FilterDropDownRow() == ARow && DoGetColumnFilter(frame.RCol);

  if (HasScrollBar(frame.RCol, ARow)) TRevUvarorEvurSteps(*this).PaintCellScrollBar(frame);

  frame.WW = WordWrap();
  GetVisualProperties(ACol, ARow, frame.AState, false, false, true, Canvas->Brush(), frame.ColorTo, frame.MirrorColor,
                      frame.MirrorColorTo, Canvas->Font(), frame.HA, frame.VA, frame.WW, frame.GD);
  frame.Graphic = GetCellGraphicLayout(frame.RCol, ARow, frame.GraphicWidth, frame.GraphicHeight, frame.TextAllowed,
                                       frame.GraphicHAlign, frame.GraphicVAlign);
  if (frame.RCol == 0 && IsNode(ARow)) frame.GraphicWidth = GetNodeLevel(ARow) * 12 + 4;

  if (frame.AState.Contains(gdSelected) && !frame.AState.Contains(gdFocused) && SelectionColor() == clNone)
    Canvas->Brush()->SetColor(clHighlight);

  Canvas->Font()->SetSize(Canvas->Font()->Size() + ZoomFactor());
  frame.Color = Canvas->Brush()->Color();
  frame.SavedBrushColor = frame.Color;
  frame.SavedFontColor = Canvas->Font()->Color();
  frame.IsFixedCell = IsFixed(ACol, ARow) || ACol < FixedCols() || ARow < FixedRows();

  TRevUvarorEvurSteps(*this).PaintFixedCellFace(frame);
  const int32_t indicatorShift = TRevUvarorEvurSteps(*this).PaintRowIndicator(frame);
  TRevUvarorEvurSteps(*this).PaintListViewHeader(frame);
  TRevUvarorEvurSteps(*this).PaintModifiedMarker(frame);
  if (OnCustomCellBkgDraw) OnCustomCellBkgDraw(this, Canvas, frame.RCol, ARow, frame.AState, ARect, false);

  const int32_t contentRight = frame.R.Right;
  TRevUvarorEvurSteps(*this).PaintAlwaysVisibleButtons(frame);

  const bool underText = DrawsUnderText(frame.Graphic);
  if (underText) {
    TRect objectRect = frame.R;
    InflateRect(objectRect, 1, 1);
    PaintCellGraphic(frame, objectRect, frame.Graphic, frame.VA);
  }
  const bool applicationDraws = (OnDrawCell || OnCustomCellDraw) && NoDefaultDraw();
  if (!applicationDraws && !(frame.Graphic && NoImageAndText())) PaintCellText(frame);

  frame.R.Right = contentRight;
  Canvas->Brush()->SetColor(frame.SavedBrushColor);
  Canvas->Font()->SetColor(frame.SavedFontColor);

  PaintCellBorders(frame);
  frame.R.Left -= indicatorShift;

  TRevUvarorEvurSteps(*this).PaintFixedCellBevel(frame);
  TRevUvarorEvurSteps(*this).PaintFixedRightColumnLines(frame);
  // The tree lines move the rectangle's left to the row's indent; a node's
  // glyph counts its indents from the cell's left edge itself, and from the
  // moved left it came an indent too far, over the row's text and off the
  // place a click on it lands.
  const int32_t cellLeft = frame.R.Left;
  TRevUvarorEvurSteps(*this).PaintTreeLines(frame);

  if (frame.Graphic && !underText) {
    TRect graphicRect = frame.R;
    if (frame.Graphic->CellType() == ctNode) graphicRect.Left = cellLeft;
    if (frame.IsFixedCell) ++graphicRect.Top;
    PaintCellGraphic(frame, graphicRect, frame.Graphic, frame.VA);
    frame.R = graphicRect;
  }

  if (OnDrawCell) {
    TRect drawRect = frame.R;
    drawRect.Left += 1;
    drawRect.Top += 1;
    drawRect.Right -= GridLineWidth();
    drawRect.Bottom -= GridLineWidth();
    OnDrawCell(this, frame.RCol, ARow, drawRect, frame.AState);
  }
  if (OnCustomCellDraw) OnCustomCellDraw(this, Canvas, frame.RCol, ARow, frame.AState, frame.R, false);

  TRevUvarorEvurSteps(*this).PaintFocusRectangle(frame);
  TRevUvarorEvurSteps(*this).PaintDesignColumnNumber(frame);
}
