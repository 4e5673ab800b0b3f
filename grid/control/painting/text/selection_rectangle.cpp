#include "grid/control/painting/text/selection_rectangle.h"

#include "grid/control/core/grid_control.h"

void DrawSelectionRectanglePart(TRevUvarorEvur& Grid, TCanvas* Canvas, const TRect& TR, int32_t ACol, int32_t ARow) {
  TGridRect selection = Grid.Selection();
  // A merged cell stands for its whole area: the one at the selection's
  // top-left corner is the selection.
  if (Grid.IsMergedCell(ACol, ARow)) selection = Grid.FullCell(selection.Left, selection.Top);
  if (!selection.Contains(ACol, ARow)) return;
  const TGridRect cell = Grid.FullCell(ACol, ARow);
  const bool left = cell.Left <= selection.Left, right = cell.Right >= selection.Right;
  const bool top = cell.Top <= selection.Top, bottom = cell.Bottom >= selection.Bottom;
  const int32_t w = Grid.GridLineWidth();
  Canvas->Pen()->SetColor(Grid.SelectionRectangleColor());
  Canvas->Pen()->SetWidth(2);
  const int32_t rightEdge = right ? TR.Right - 1 : TR.Right;
  if (left) {
    Canvas->MoveTo(TR.Left + 1 - w, TR.Bottom);
    Canvas->LineTo(TR.Left + 1 - w, TR.Top - w);
  }
  if (right) {
    Canvas->MoveTo(TR.Right - 1, TR.Bottom);
    Canvas->LineTo(TR.Right - 1, TR.Top - w);
  }
  if (top) {
    Canvas->MoveTo(TR.Left - w, TR.Top + 1 - w);
    Canvas->LineTo(rightEdge, TR.Top + 1 - w);
  }
  if (bottom) {
    Canvas->MoveTo(TR.Left - w, TR.Bottom);
    Canvas->LineTo(rightEdge, TR.Bottom);
  }
  if (right && bottom && Grid.SelectionResizer()) {
    // The handle's colour stays out of the cell's brush: the text drawn next
    // (a rich text cell fills its rectangle) still wants the cell's colour.
    const TColor cellColour = Canvas->Brush()->Color();
    const TBrushStyle cellStyle = Canvas->Brush()->Style();
    Canvas->Brush()->SetColor(Grid.SelectionRectangleColor());
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->FillRect({TR.Right - 4, TR.Bottom - 4, TR.Right, TR.Bottom});
    Canvas->Brush()->SetColor(cellColour);
    Canvas->Brush()->SetStyle(cellStyle);
  }
  Canvas->Pen()->SetWidth(1);
}
