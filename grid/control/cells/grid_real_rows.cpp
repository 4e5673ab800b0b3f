// Cells addressed by real column and real row: a hidden row answers from the
// texts and object slots it has in the hidden-row store (parked, or its item's own), a shown row from the
// cell area at its displayed index. A column a hidden row has no text for
// reads as empty.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"

String TRevUvarorEvur::AllCells(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return String();
  return TRevUvarorEvurSteps(*this).RealRowCell(ACol, ARow, Priv->FRowItems->PlaceOf(ARow), RealToDisplRow(ARow));
}

String TRevUvarorEvurSteps::RealRowCell(int32_t ACol, int32_t ARow, int32_t HiddenPlace, int32_t DisplRow) {
  if (HiddenPlace < 0) return G.GetCellEx(ACol, DisplRow);
  String text = Priv->FRowItems->TextAt(HiddenPlace, ACol);
  G.DoGetDisplText(ACol, ARow, text);
  return text;
}

void TRevUvarorEvur::SetAllCells(int32_t ACol, int32_t ARow, const String& Value) {
  if (ACol < 0 || ARow < 0) return;
  TGridItems& store = *Priv->FRowItems;
  if (const int32_t place = store.PlaceOf(ARow); place >= 0) {
    store.EnsureColumnsAt(place, ACol + 1);
    store.SetTextAt(place, ACol, Value);
    return;
  }
  SetCellEx(ACol, RealToDisplRow(ARow), Value);
}

String TRevUvarorEvur::AllGridCells(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return String();
  if (const int32_t place = Priv->FRowItems->PlaceOf(ARow); place >= 0) return Priv->FRowItems->TextAt(place, ACol);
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
  if (const int32_t place = Priv->FRowItems->PlaceOf(ARow); place >= 0) {
    TObject* slot = Priv->FRowItems->ObjectAt(place, ACol);
    if (auto* props = dynamic_cast<TCellProperties*>(slot)) return reinterpret_cast<TObject*>(props->CellObject());
    return slot;
  }
  return Objects(ACol, RealToDisplRow(ARow));
}

void TRevUvarorEvur::SetAllObjects(int32_t ACol, int32_t ARow, TObject* Value) {
  if (ACol < 0 || ARow < 0) return;
  TGridItems& store = *Priv->FRowItems;
  if (const int32_t place = store.PlaceOf(ARow); place >= 0) {
    store.EnsureColumnsAt(place, ACol + 1);
    if (auto* props = dynamic_cast<TCellProperties*>(store.ObjectAt(place, ACol)))
      props->SetCellObject(reinterpret_cast<uintptr_t>(Value));
    else
      store.SetObjectAt(place, ACol, Value);
    return;
  }
  SetObjects(ACol, RealToDisplRow(ARow), Value);
}

TObject* TRevUvarorEvur::GetObjectOfRealRow(int32_t ACol, int32_t ARow) {
  if (ACol < 0 || ARow < 0) return nullptr;
  if (const int32_t place = Priv->FRowItems->PlaceOf(ARow); place >= 0) return Priv->FRowItems->ObjectAt(place, ACol);
  return GridObjects(ACol, RealToDisplRow(ARow));
}
