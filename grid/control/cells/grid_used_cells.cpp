// Where the grid's content and export ranges lie, and which cell or sizing
// border a point is on.
#include <cstdlib>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

// Either flag alone brings the fixed columns in; otherwise the range starts at the first normal
// column.
int32_t TRevUvarorEvur::SaveStartCol() const { return SaveFixedCells || SaveFixedCols ? 0 : FixedCols(); }

int32_t TRevUvarorEvur::SaveStartRow() const { return SaveFixedCells || SaveFixedRows ? 0 : FixedRows(); }

// The index is inclusive: with 10 columns, one of them fixed at the right, it is 8, or 9 when
// fixed columns are saved.
int32_t TRevUvarorEvur::SaveEndCol() const {
  return SaveFixedCells || SaveFixedCols ? ColCount() - 1 : ColCount() - Priv->FFixedRightCols - 1;
}

int32_t TRevUvarorEvur::SaveEndRow() const {
  return SaveFixedCells || SaveFixedRows ? RowCount() - 1 : RowCount() - Priv->FFixedFooters - 1;
}

int32_t TRevUvarorEvur::SaveColCount() const {
  // Must agree with SaveEndCol - SaveStartCol + 1: 10 columns with 2 fixed left and 1 fixed right
  // run from 2 to 8, which is 7.
  return SaveFixedCells || SaveFixedCols ? ColCount() : ColCount() - FixedCols() - Priv->FFixedRightCols;
}

int32_t TRevUvarorEvur::SaveRowCount() const {
  return SaveFixedCells || SaveFixedRows ? RowCount() : RowCount() - FixedRows() - Priv->FFixedFooters;
}

void TRevUvarorEvur::ScreenToCell(TPoint pt, int32_t& ACol, int32_t& ARow) {
  // MouseToCell is given client coordinates, as in IsNearSizingBorder, so the screen point is
  // converted first.
  const TPoint client = ScreenToClient(pt);
  MouseToCell(client.x, client.y, ACol, ARow);
}

bool TRevUvarorEvur::IsNearSizingBorder(int32_t X, int32_t Y) {
  int32_t c = -1, r = -1;
  MouseToCell(X, Y, c, r);
  if (c < 0 || r < 0) return false;
  const TRect cell = TCustomGrid::CellRect(c, r);
  const TGridOptions options = Options();
  // Both edges are tested, so a border is caught from the cell on either side, up to 3 pixels
  // away. The comparison takes in the row just after the fixed ones.
  if (r <= FixedRows() && options.Contains(goColSizing) &&
      (std::abs(X - cell.Left) < 4 || std::abs(X - cell.Right) < 4))
    return true;
  // Also reached when the column test fails, so a point near a corner can still count for row
  // sizing.
  return c <= FixedCols() && options.Contains(goRowSizing) &&
         (std::abs(Y - cell.Top) <= 3 || std::abs(Y - cell.Bottom) <= 3);
}
