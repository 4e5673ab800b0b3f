// Column order: entry p of the order list is the index the column shown at
// display position p had before any column moved; the list is empty until
// the order is first needed. Header lookup by text.
#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/model/int_list.h"

// The order covers every real column, hidden ones too: a column hidden when
// the order is first recorded keeps its place in it, and moves of the shown
// columns, which move the entries of their real columns, can be undone.
void TRevUvarorEvur::SetColumnOrder() {
  Priv->FColumnOrder->Clear();
  for (int32_t c = 0; c < TotalColCount(); ++c) Priv->FColumnOrder->Add(c);
}

int32_t TRevUvarorEvur::ColumnByHeader(const String& AValue) {
  for (int32_t c = 0; c < TotalColCount(); ++c)
    if (AllCells(c, 0) == AValue) return c;
  return -1;
}

int32_t TRevUvarorEvur::ColumnPosition(int32_t ACol) {
  if (Priv->FColumnOrder->Count() == 0) return ACol;
  int32_t position = ACol;
  const int32_t positions = std::min(ColCount() + Priv->FNumHidden, Priv->FColumnOrder->Count());
  for (int32_t p = 0; p < positions; ++p)
    if (Priv->FColumnOrder->Items(p) == ACol) {
      position = p;
      break;
    }
  if (Priv->FGroupColumn != -1 && ACol >= Priv->FGroupColumn) --position;
  return position;
}

int32_t TRevUvarorEvur::ColumnAtPosition(int32_t APosition) {
  if (Priv->FColumnOrder->Count() == 0) SetColumnOrder();
  if (APosition < 0 || APosition >= Priv->FColumnOrder->Count()) return APosition;
  int32_t column = Priv->FColumnOrder->Items(APosition);
  if (Priv->FGroupColumn != -1 && column >= Priv->FGroupColumn) ++column;
  return column;
}

void TRevUvarorEvur::ResetColumnOrder() {
  UnHideColumnsAll();
  if (Priv->FColumnOrder->Count() == 0) {
    SetColumnOrder();
    return;
  }
  // Each move puts one column at its first place; a list that is no
  // permutation of the columns cannot make this go on for ever.
  const int32_t limit = ColCount() * ColCount() + 1;
  int32_t moves = 0;
  for (bool moved = true; moved && moves < limit;) {
    moved = false;
    for (int32_t i = 0; i < std::min(ColCount(), Priv->FColumnOrder->Count()) && moves < limit; ++i) {
      const int32_t entry = Priv->FColumnOrder->Items(i);
      if (entry < 0 || entry >= i) continue;
      MoveColumn(i, entry);
      moved = true;
      ++moves;
    }
  }
}
