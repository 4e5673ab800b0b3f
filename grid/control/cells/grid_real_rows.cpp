// Cells addressed by real column and real row: a hidden row answers from the
// texts and object slots of its row-store item (parked or its own), a shown row from the
// cell area at its displayed index. A column a hidden row has no text for
// reads as empty.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

String TRevUvarorEvur::AllCells(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return String();
  return TRevUvarorEvurSteps(*this).RealRowCell(ACol, ARow, Priv->FRowItems->Find(ARow), RealToDisplRow(ARow));
}

String TRevUvarorEvurSteps::RealRowCell(int32_t ACol, int32_t ARow, const TGridItem* Hidden, int32_t DisplRow) {
  if (!Hidden) return G.GetCellEx(ACol, DisplRow);
  String text = Hidden->Text(ACol);
  G.DoGetDisplText(ACol, ARow, text);
  return text;
}

void TRevUvarorEvur::SetAllCells(int32_t ACol, int32_t ARow, const String& Value) {
  if (ACol < 0 || ARow < 0) return;
  if (TGridItem* item = Priv->FRowItems->Find(ARow)) {
    item->EnsureColumns(ACol + 1);
    item->SetText(ACol, Value);
    return;
  }
  const int32_t row = RealToDisplRow(ARow);
  SetCellEx(ACol, row, Value);
  if (DisplColIndex(ACol) != ACol) RepaintCell(DisplColIndex(ACol), row);
}

String TRevUvarorEvur::AllGridCells(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return String();
  if (const TGridItem* item = Priv->FRowItems->Find(ARow)) return item->Text(ACol);
  return GridCells(ACol, RealToDisplRow(ARow));
}

void TRevUvarorEvur::SetAllGridCells(int32_t ACol, int32_t ARow, const String& Value) {
  if (ACol < 0 || ARow < 0) return;
  if (TStringList* texts = HiddenRowStrings(ARow)) {
    texts->SetStrings(ACol, Value);  // the column must exist in the row's texts
    return;
  }
  const int32_t row = RealToDisplRow(ARow);
  SetGridCells(ACol, row, Value);
  if (DisplColIndex(ACol) != ACol) RepaintCell(DisplColIndex(ACol), row);
}

TObject* TRevUvarorEvur::AllObjects(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  if (const TGridItem* item = Priv->FRowItems->Find(ARow)) {
    TObject* slot = item->Object(ACol);
    if (auto* props = dynamic_cast<TCellProperties*>(slot)) return reinterpret_cast<TObject*>(props->CellObject());
    return slot;
  }
  return Objects(ACol, RealToDisplRow(ARow));
}

void TRevUvarorEvur::SetAllObjects(int32_t ACol, int32_t ARow, TObject* Value) {
  if (ACol < 0 || ARow < 0) return;
  if (TGridItem* item = Priv->FRowItems->Find(ARow)) {
    item->EnsureColumns(ACol + 1);
    if (auto* props = dynamic_cast<TCellProperties*>(item->Object(ACol)))
      props->SetCellObject(reinterpret_cast<uintptr_t>(Value));
    else
      item->SetObject(ACol, Value);
    return;
  }
  SetObjects(ACol, RealToDisplRow(ARow), Value);
}

TObject* TRevUvarorEvur::GetObjectOfRealRow(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  if (const TGridItem* item = Priv->FRowItems->Find(ARow)) return item->Object(ACol);
  return GridObjects(ACol, RealToDisplRow(ARow));
}
