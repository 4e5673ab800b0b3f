// The combo editor's item list, which every combo cell of the grid shares,
// and the item a combo shows when the cell's text is not in the list.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/editors/dropdowns/grid_combo.h"

void TRevUvarorEvur::ClearComboString() { Priv->FCombobox->Items()->Clear(); }

void TRevUvarorEvur::AddComboString(const String& S) { Priv->FCombobox->Items()->Add(S); }

void TRevUvarorEvur::AddComboStringObject(const String& S, TObject* AObject) {
  Priv->FCombobox->Items()->AddObject(S, AObject);
}

bool TRevUvarorEvur::RemoveComboString(const String& S) {
  TStrings* items = Priv->FCombobox->Items();
  const int32_t index = items->IndexOf(S);
  if (index < 0) return false;
  items->Delete(index);
  return true;
}

bool TRevUvarorEvur::SetComboSelectionString(const String& S) {
  const int32_t index = Priv->FCombobox->Items()->IndexOf(S);
  if (index < 0) return false;
  Priv->FComboIdx = index;
  return true;
}

int32_t TRevUvarorEvur::GetComboCount() { return Priv->FCombobox->Items()->Count(); }

void TRevUvarorEvur::SetComboIndex(int32_t ACol, int32_t ARow, int32_t Index) {
  DoGetEditorProp(ACol, ARow, nullptr);
  TStrings* items = Priv->FCombobox->Items();
  if (Index < 0 || Index >= items->Count()) return;
  SetCells(ACol, ARow, items->Strings(Index));
}

int32_t TRevUvarorEvur::GetComboIndex(int32_t ACol, int32_t ARow) {
  DoGetEditorProp(ACol, ARow, nullptr);
  return Priv->FCombobox->Items()->IndexOf(Cells(ACol, ARow));
}
