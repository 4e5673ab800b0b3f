#include "grid/excelio/grid_row_outline.h"

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_properties.h"

// A node row holds a node graphic in column 0 whose index is the node's span;
// its level is the node level of its column-0 properties.
TRowOutline RowOutlineOf(TRevUvarorEvur& Grid, int32_t ARow) {
  const TCellGraphic* node = Grid.GetCellGraphic(0, ARow);
  if (!node || node->CellType() != ctNode) return {};
  const TCellProperties* props = Grid.CellProperties(0, ARow);
  return {props ? props->NodeLevel() : 0, node->CellIndex()};
}
