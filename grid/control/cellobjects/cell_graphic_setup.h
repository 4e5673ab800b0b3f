#pragma once
// Making a cell object of one kind: the cell's new record with its kind and
// its place in the cell, for the Add... and Create... operations.
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"

inline TCellGraphic* CreateKindGraphic(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, TCellType Kind,
                                       TCellHAlign HAlign = haLeft, TCellVAlign VAlign = vaTop) {
  TCellGraphic* graphic = Grid.CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(Kind);
  graphic->SetCellHAlign(HAlign);
  graphic->SetCellVAlign(VAlign);
  return graphic;
}

// The cell's record when it is of the kind, else none.
inline TCellGraphic* GraphicOfKind(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, TCellType Kind) {
  TCellGraphic* graphic = Grid.GetCellGraphic(ACol, ARow);
  return graphic && graphic->CellType() == Kind ? graphic : nullptr;
}
