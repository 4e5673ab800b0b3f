#include "grid/control/painting/text/selection_rectangle.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"

namespace {

// A 2-pixel frame line from `From` to `To`, across or down, both ends in, on
// the pixels a 2-pixel pen with round ends gives it: down, the pixel columns
// left of x and at x; across, the pixel row at y from one left of the left
// end and the row above it from one right of the left end, both to the right
// end. It is filled with the brush: a mirrored canvas puts a pen's line one
// pixel right of its mirror image (a line across ends a pixel off at each
// end), while a fill lands on its mirror image.
void FrameLine(TCanvas* Canvas, TPoint From, TPoint To) {
  if (From.x == To.x) {
    const int32_t top = std::min(From.y, To.y), bottom = std::max(From.y, To.y) + 1;
    Canvas->FillRect({From.x - 1, top, From.x + 1, bottom});
    return;
  }
  const int32_t left = std::min(From.x, To.x), right = std::max(From.x, To.x) + 1;
  Canvas->FillRect({left - 1, From.y, right, From.y + 1});
  Canvas->FillRect({left + 1, From.y - 1, right, From.y});
}

}  // namespace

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
  // The frame's colour stays out of the cell's brush: the text drawn next (a
  // rich text cell fills its rectangle) still wants the cell's colour. The
  // pen takes the frame's colour and keeps it, as the layers after the frame
  // have always found it.
  const TColor cellColour = Canvas->Brush()->Color();
  const TBrushStyle cellStyle = Canvas->Brush()->Style();
  Canvas->Pen()->SetColor(Grid.SelectionRectangleColor());
  Canvas->Brush()->SetColor(Grid.SelectionRectangleColor());
  Canvas->Brush()->SetStyle(bsSolid);
  const int32_t rightEdge = right ? TR.Right - 1 : TR.Right;
  if (left) FrameLine(Canvas, {TR.Left + 1 - w, TR.Bottom}, {TR.Left + 1 - w, TR.Top - w});
  if (right) FrameLine(Canvas, {TR.Right - 1, TR.Bottom}, {TR.Right - 1, TR.Top - w});
  if (top) FrameLine(Canvas, {TR.Left - w, TR.Top + 1 - w}, {rightEdge, TR.Top + 1 - w});
  if (bottom) FrameLine(Canvas, {TR.Left - w, TR.Bottom}, {rightEdge, TR.Bottom});
  if (right && bottom && Grid.SelectionResizer()) Canvas->FillRect({TR.Right - 4, TR.Bottom - 4, TR.Right, TR.Bottom});
  Canvas->Brush()->SetColor(cellColour);
  Canvas->Brush()->SetStyle(cellStyle);
  Canvas->Pen()->SetWidth(1);
}
