// A choice in a column's filter drop-down becomes conditions of Filter: an
// entry is "friendly name=condition" or a bare value; the clearing entry
// ("(All)") removes the column's conditions. With AutoFilterUpdate the
// filter is applied again at once.
#include "grid/companions/drop_lists.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/filter.h"
#include "platform/rtl/string_list.h"

namespace {

// The name an entry shows: the part before its first "=", or all of a bare value.
String FriendlyNameOf(const String& Entry) {
  const size_t eq = Entry.find(u'=');
  return eq == String::npos ? Entry : Entry.substr(0, eq);
}

// The condition an entry stands for: empty for the clearing entry.
String EntryCondition(const String& Entry, const String& ClearEntry) {
  if (Entry == ClearEntry) return String();
  const size_t eq = Entry.find(u'=');
  return eq == String::npos ? Entry : Entry.substr(eq + 1);
}

}  // namespace

void TRevUvarorEvur::FilterListSelect(int32_t ItemIndex) {
  if (CanFocus()) SetFocus();
  const bool validColumn = Priv->FFilterCol >= 0 && Priv->FFilterCol < AllColCount();
  if (validColumn && Priv->FDropList && ItemIndex >= 0 && ItemIndex < Priv->FDropList->Items()->Count()) {
    DoGetColumnFilter(Priv->FFilterCol);
    const String entry = ItemIndex < Priv->FFilterList->Count() ? Priv->FFilterList->Strings(ItemIndex) : String();
    const String friendlyName = FriendlyNameOf(entry);
    if (Priv->FAutoFilterUpdate) SetFilterActive(false);
    String condition = EntryCondition(entry, Priv->FFilterDropDownClear);
    if (OnFilterSelect) OnFilterSelect(this, Priv->FFilterCol, ItemIndex, friendlyName, condition);
    if (!condition.empty())
      Priv->FFilter->ColumnFilter(Priv->FFilterCol)->SetCondition(condition);
    else
      Priv->FFilter->RemoveColumnFilter(Priv->FFilterCol);
    if (Priv->FAutoFilterUpdate) {
      Priv->FFixedRowAlways = true;
      SetFilterActive(true);
      if (RowCount() > FixedRows() && RowCount() > 1) SetRow(FixedRows());
      DoFilterDone();
    }
  }
  Priv->FFilterCol = -1;
}

void TRevUvarorEvur::FilterCheckListApply() {
  if (Priv->FFilterCol < 0 || Priv->FFilterCol >= AllColCount() || !Priv->FDropCheckList) return;
  DoGetColumnFilter(Priv->FFilterCol);
  if (Priv->FAutoFilterUpdate) SetFilterActive(false);
  Priv->FFilter->Clear();
  bool first = true;
  for (int32_t i = 0; i < Priv->FDropCheckList->Items()->Count(); ++i) {
    if (!Priv->FDropCheckList->Checked(i)) continue;
    const String entry =
        i < Priv->FFilterList->Count() ? Priv->FFilterList->Strings(i) : Priv->FDropCheckList->Items()->Strings(i);
    TFilterData* condition = Priv->FFilter->Add();
    condition->SetCondition(EntryCondition(entry, Priv->FFilterDropDownClear));
    condition->SetColumn(static_cast<int16_t>(Priv->FFilterCol));
    condition->SetOperation(first ? foNONE : foOR);
    first = false;
  }
  SetFilterActive(true);
  Priv->FDropCheckList->Invalidate();
}

void TRevUvarorEvur::SetFilterDropDownRow(int32_t value) {
  // A form description may name the fixed rows later: the row is judged
  // against them when loading ends.
  const bool loading = ComponentState().Contains(csLoading);
  if (value < 0 || (value >= FixedRows() && !loading)) return;
  Priv->FFilterDropDownRow = value;
  Invalidate();
}

void TRevUvarorEvur::SetFilterDropDownAuto(bool value) {
  Priv->FFilterDropDownAuto = value;
  Invalidate();
}
