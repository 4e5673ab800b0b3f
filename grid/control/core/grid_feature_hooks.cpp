// Operations whose work belongs to grid features built on this class:
// footers, cell objects, filtering, grouping, sorting, column
// persistence and the designer helper. Until a feature is
// there, its operations keep the answer of a grid without that feature: no
// footer value, no cell object, every row matching, nothing sorted.
#include "grid/control/core/grid_control.h"

bool TRevUvarorEvur::ClickCheckCell(int32_t /*ACol*/, int32_t /*ARow*/, bool /*AskCanEdit*/) { return false; }

bool TRevUvarorEvur::ClickRadioCell(int32_t /*ACol*/, int32_t /*ARow*/, bool /*AskCanEdit*/) { return false; }

TCellType TRevUvarorEvur::GetCellType(int32_t ACol, int32_t ARow) {
  const TCellGraphic* graphic = GetCellGraphic(ACol, ARow);
  return graphic ? graphic->CellType() : ctEmpty;
}

TPoint TRevUvarorEvur::GetCellGraphicSize(int32_t /*ACol*/, int32_t /*ARow*/) { return {0, 0}; }

TPoint TRevUvarorEvur::CalcCellGraphicRect(int32_t /*ACol*/, int32_t /*ARow*/, double /*Scale*/, int32_t /*CellWidth*/,
                                           int32_t /*CellHeight*/) {
  return {0, 0};
}

bool TRevUvarorEvur::RowMatchesFilter(int32_t /*ARow*/) { return true; }

void TRevUvarorEvur::MarkPastedRowsModified(TGridRect /*R*/) {}

void TRevUvarorEvur::FilterListSelect(int32_t /*ItemIndex*/) {}

void TRevUvarorEvur::FilterCheckListApply() {}

void TRevUvarorEvur::PaintDesignHelper() {}

void TRevUvarorEvur::DesignHelperClick(int32_t /*X*/, int32_t /*Y*/) {}

void TRevUvarorEvur::DoColorSelect(TObject* /*Sender*/) {}

void TRevUvarorEvur::DoImageSelect(TObject* /*Sender*/) {}

void TRevUvarorEvur::SubGroup(int32_t /*Colindex*/) {}

void TRevUvarorEvur::SubUnGroup(int32_t /*Colindex*/) {}

void TRevUvarorEvur::Group(int32_t /*Colindex*/) {}

void TRevUvarorEvur::UnGroup() {}

void TRevUvarorEvur::SaveColPositions() {}

void TRevUvarorEvur::LoadColPositions() {}

void TRevUvarorEvur::QSort() {}

void TRevUvarorEvur::QSortIndexed() {}

void TRevUvarorEvur::QSortGroup() {}

void TRevUvarorEvur::QSortGroupIndexed() {}

void TRevUvarorEvur::QUnSort() {}

// Balloon hints start and stop with the balloon tooltip.
void TRevUvarorEvur::BalloonEnableChanged(TObject* /*Sender*/) {}
