// The grid's reaction to scrolling: backgrounds that do not scroll with the
// cells are repainted, a special editor closes (the text editor travels
// with its cell), and the flat bars, the footer, the cell controls, the
// synchronised grid and the thin scroll controls follow the new position.
#include <algorithm>

#include "grid/companions/scroll_control.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/editing/grid_editor_kinds.h"
#include "grid/options/background.h"
#include "grid/options/sync_grid.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/windowing/scroll_bars.h"

bool TRevUvarorEvurSteps::FixedPictureCells(TGridRect& Cells) {
  const TBitmap* picture = Priv->FBackGround->Bitmap();
  const TPoint origin{Priv->FBackGround->Left(), Priv->FBackGround->Top()};
  int32_t left = -1, top = -1, right = -1, bottom = -1;
  G.MouseToCell(origin.x, origin.y, left, top);
  G.MouseToCell(origin.x + picture->Width(), origin.y + picture->Height(), right, bottom);
  if (left < 0 || top < 0) return false;
  // A picture reaching past the last cell covers the cells up to it.
  if (right < 0) right = std::min(G.ColCount() - 1, G.LeftCol() + G.VisibleColCount());
  if (bottom < 0) bottom = std::min(G.RowCount() - 1, G.TopRow() + G.VisibleRowCount());
  Cells = TGridRect{left, top, right, bottom};
  return true;
}

void TRevUvarorEvurSteps::RepaintFixedPicture() {
  TGridRect now{};
  if (!FixedPictureCells(now)) {
    G.Invalidate();
    return;
  }
  // The cells that were under the picture before the scroll carry a copy of
  // it to their new place; fixed cells do not move, and cells scrolled out
  // of view show nothing.
  const int32_t oldLeft = std::max(Priv->FOldLeftCol, G.FixedCols()),
                oldTop = std::max(Priv->FOldTopRow, G.FixedRows());
  const TGridRect before{
      std::max({now.Left + oldLeft - G.LeftCol(), oldLeft, G.LeftCol()}),
      std::max({now.Top + oldTop - G.TopRow(), oldTop, G.TopRow()}),
      std::min(now.Right + oldLeft - G.LeftCol(), std::min(G.ColCount() - 1, G.LeftCol() + G.VisibleColCount())),
      std::min(now.Bottom + oldTop - G.TopRow(), std::min(G.RowCount() - 1, G.TopRow() + G.VisibleRowCount()))};
  if (before.Left <= before.Right && before.Top <= before.Bottom) G.RepaintRect(before);
  G.RepaintRect(now);
}

void TRevUvarorEvur::TopLeftChanged() {
  TBaseGrid::TopLeftChanged();
  const TGridRect selection = Selection();
  if (Priv->FSelectionRectangle && selection.Bottom > selection.Top) Invalidate();
  // A picture fixed to the window is painted anew over the cells it covers
  // and those that carried it away; a tiled picture and a gradient over the
  // whole grid wherever the cells moved.
  const TBitmap* picture = Priv->FBackGround->Bitmap();
  const bool hasPicture = picture && !picture->Empty();
  const TBackGroundDisplay display = Priv->FBackGround->Display();
  if (hasPicture && display == bdFixed)
    TRevUvarorEvurSteps(*this).RepaintFixedPicture();
  else if ((hasPicture && display == bdTile) ||
           ((display == bdGradientHorz || display == bdGradientVert) && Priv->FBackGround->ColorTo() != clNone))
    Invalidate();
  if (Priv->FEditMode && !IsTextEditorKind(Priv->FEditControl)) HideInplaceEdit();
  CopyFlatScrollInfo();
  UpdateFooter();
  CellControlsUpdate(false);
  Priv->FOldLeftCol = LeftCol();
  Priv->FOldTopRow = TopRow();
  if (ComponentState().Contains(csDesigning)) Invalidate();
  TSyncGrid* sync = Priv->FSyncGrid.get();
  if (TStringGrid* other = sync->Grid()) {
    if (sync->ScrollVertical()) other->SetTopRow(TopRow());
    if (sync->ScrollHorizontal()) other->SetLeftCol(LeftCol());
  }
  for (TScrollControl* control : {Priv->FVertScrollControl, Priv->FHorzScrollControl})
    if (control) control->Invalidate();
}
