// The cell graphic records of the grid: making, finding and removing them,
// and the export range the exchange formats write. The grid owns every
// record it made until it removes it or is freed.
#include "grid/control/grid_control.h"
#include "grid/model/cell_graphic.h"

TCellGraphic* TRevUvarorEvur::GetCellGraphic(int32_t ACol, int32_t ARow) {
  return dynamic_cast<TCellGraphic*>(GraphicObjects(ACol, ARow));
}

TCellGraphic* TRevUvarorEvur::CreateCellGraphic(int32_t ACol, int32_t ARow) {
  if (TCellGraphic* existing = GetCellGraphic(ACol, ARow)) return existing;
  auto graphic = std::make_unique<TCellGraphic>();
  TCellGraphic* made = graphic.get();
  FCellGraphics.emplace(made, std::move(graphic));
  SetGraphicObjects(ACol, ARow, made);
  return made;
}

void TRevUvarorEvur::RemoveCellGraphic(int32_t ACol, int32_t ARow) {
  TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  if (!graphic) return;
  SetGraphicObjects(ACol, ARow, nullptr);
  FCellGraphics.erase(graphic);
  RepaintCell(ACol, ARow);
}

int32_t TRevUvarorEvur::SaveStartCol() const { return SaveFixedCells || SaveFixedCols ? 0 : FixedCols(); }

int32_t TRevUvarorEvur::SaveStartRow() const { return SaveFixedCells || SaveFixedRows ? 0 : FixedRows(); }

int32_t TRevUvarorEvur::SaveEndCol() const {
  return ColCount() - 1 - (SaveFixedCells || SaveFixedCols ? 0 : FFixedRightCols);
}

int32_t TRevUvarorEvur::SaveEndRow() const {
  return RowCount() - 1 - (SaveFixedCells || SaveFixedRows ? 0 : FFixedFooters);
}
