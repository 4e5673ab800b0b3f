// Which fixed cells light up under the mouse.
#include "grid/control/core/grid_control.h"

bool TRevUvarorEvur::IsHoverFixedCell(int32_t ACol, int32_t ARow) const {
  if (FHoverFixedCells == hfNone || FHoverFixedCells > hfFixedColumns) return false;
  if (ACol < FixedCols() && (FHoverFixedCells == hfAll || FHoverFixedCells == hfFixedColumns)) return true;
  return ARow < FixedRows() && (FHoverFixedCells == hfAll || FHoverFixedCells == hfFixedRows);
}
