// Scrolling the cells: a special editor placed over its cell would be left
// behind, so its edit ends; the text editor travels with the cell.
#include "grid/control/core/grid_control.h"

void TRevUvarorEvur::TopLeftChanged() {
  TBaseGrid::TopLeftChanged();
  if (FEditMode && FEditControl != edNormal) HideInplaceEdit();
}
