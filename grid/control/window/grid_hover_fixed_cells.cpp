// Which fixed cells light up under the mouse.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

// A corner cell, in both a fixed column and a fixed row, can pass by either test.
bool TRevUvarorEvur::IsHoverFixedCell(int32_t ACol, int32_t ARow) const {
  // Relies on the order of the enum: a value past hfFixedColumns lights nothing.
  if (Priv->FHoverFixedCells == hfNone || Priv->FHoverFixedCells > hfFixedColumns) return false;
  if (ACol < FixedCols() && (Priv->FHoverFixedCells == hfAll || Priv->FHoverFixedCells == hfFixedColumns)) return true;
  return ARow < FixedRows() && (Priv->FHoverFixedCells == hfAll || Priv->FHoverFixedCells == hfFixedRows);
}
