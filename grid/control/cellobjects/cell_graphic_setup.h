#pragma once
// Making a cell object of one kind: the cell's new record with its kind and
// its place in the cell, for the Add... and Create... operations.
#include <cassert>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"

class TIntList;

inline TCellGraphic* CreateKindGraphic(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, TCellType Kind,
                                       TCellHAlign HAlign = haLeft, TCellVAlign VAlign = vaTop) {
  TCellGraphic* graphic = Grid.CreateCellGraphic(ACol, ARow);
  graphic->SetCellType(Kind);
  graphic->SetCellHAlign(HAlign);
  graphic->SetCellVAlign(VAlign);
  return graphic;
}

// The cell's record when it is of the kind, else none. A check box kept in
// the cell's properties is of none of the kinds asked for here, so it is
// not made a record just to find that out (a data box's text changes ask).
inline TCellGraphic* GraphicOfKind(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, TCellType Kind) {
  assert(Kind != ctCheckBox && Kind != ctDataCheckBox && Kind != ctTriStateCheckBox);
  if (Grid.HasCellProps(ACol, ARow) && Grid.CellProperties(ACol, ARow)->StoredCheckBox().Present()) return nullptr;
  TCellGraphic* graphic = Grid.GetCellGraphic(ACol, ARow);
  return graphic && graphic->CellType() == Kind ? graphic : nullptr;
}

// Ties a multi-image index list to the cell it was made for: a change of the
// list repaints that cell wherever row and column moves took it, and nothing
// while its row is hidden or its row or column is gone.
void TieMultiImageList(TRevUvarorEvur& Grid, TIntList& List, int32_t ACol, int32_t ARow);
