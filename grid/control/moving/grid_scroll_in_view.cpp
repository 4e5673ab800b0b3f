// Scrolling a cell into view: a cell outside the visible cells becomes
// current and is centred; one already visible changes nothing.
#include <algorithm>

#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/search_footer.h"
#include "platform/system/platform_profile.h"

// Asks TCustomGrid's own CellRect by qualified name, so no override takes part; an empty rectangle
// means off screen.
bool TRevUvarorEvurSteps::CellOnScreen(int32_t ACol, int32_t ARow) const {
  return !IsRectEmpty(G.TCustomGrid::CellRect(ACol, ARow));
}

void TRevUvarorEvur::ScrollInView(int32_t ColIndex, int32_t RowIndex) {
  if (ColIndex >= ColCount() || RowIndex >= RowCount()) return;
  // Read before the current cell changes: an axis whose index is already visible keeps this
  // position as its scroll target.
  int32_t left = LeftCol(), top = TopRow();
  const int32_t visibleCols = VisibleColCount(), visibleRows = VisibleRowCount();
  if (ColIndex < LeftCol() || ColIndex >= LeftCol() + visibleCols) {
    SetCol(ColIndex);
    // Puts half the visible columns before the cell: column 40 with 10 visible gives 35, while
    // column 3 stops at FixedCols().
    left = std::max(FixedCols(), ColIndex - visibleCols / 2);
  }
  if (RowIndex < TopRow() || RowIndex >= TopRow() + visibleRows) {
    // SetRowEx also reports the new row through OnRowUpdate and carries it to a synchronised grid.
    SetRowEx(RowIndex);
    top = std::max(FixedRows(), RowIndex - visibleRows / 2);
  }
  left = std::min(left, ColCount() - visibleCols + 1);
  if (FixedCols() + visibleCols < ColCount()) SetLeftCol(left);
  top = std::min(top, RowCount() - visibleRows + 1);
  if (FixedRows() + visibleRows >= RowCount()) return;
  SetTopRowEx(top);
  if (!Priv->FSearchFooter->Visible() || !Priv->FSearchPanel) return;
  int32_t clear = Height() - Priv->FSearchPanel->Height();
  if (FixedCols() + VisibleColCount() < ColCount()) clear -= GetSystemMetrics(SM_CYHSCROLL);
  // The search panel covers the bottom rows, so the grid scrolls row by row until RowIndex ends
  // above it.
  while (CellRect(0, RowIndex).Bottom > clear) {
    const int32_t before = TopRow();
    SetTopRowEx(before + 1);
    // SetTopRowEx ignores a value past the last row; an unchanged TopRow() must end the loop or it
    // would spin forever.
    if (TopRow() == before) break;
  }
}
