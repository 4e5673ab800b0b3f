// A choice in a column's filter drop-down becomes conditions of Filter: an
// entry is "friendly name=condition" or a bare value; the clearing entry
// ("(All)") removes the column's conditions. With AutoFilterUpdate the
// filter is applied again at once.
#include "grid/companions/drop_lists.h"
#include "grid/control/core/grid_control.h"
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
  const bool validColumn = FFilterCol >= 0 && FFilterCol < AllColCount();
  if (validColumn && FDropList && ItemIndex >= 0 && ItemIndex < FDropList->Items()->Count()) {
    DoGetColumnFilter(FFilterCol);
    const String entry = ItemIndex < FFilterList->Count() ? FFilterList->Strings(ItemIndex) : String();
    const String friendlyName = FriendlyNameOf(entry);
    if (FAutoFilterUpdate) SetFilterActive(false);
    String condition = EntryCondition(entry, FFilterDropDownClear);
    if (OnFilterSelect) OnFilterSelect(this, FFilterCol, ItemIndex, friendlyName, condition);
    if (!condition.empty())
      FFilter->ColumnFilter(FFilterCol)->SetCondition(condition);
    else
      FFilter->RemoveColumnFilter(FFilterCol);
    if (FAutoFilterUpdate) {
      FFixedRowAlways = true;
      SetFilterActive(true);
      if (RowCount() > FixedRows() && RowCount() > 1) SetRow(FixedRows());
      DoFilterDone();
    }
  }
  FFilterCol = -1;
}

void TRevUvarorEvur::FilterCheckListApply() {
  if (FFilterCol < 0 || FFilterCol >= AllColCount() || !FDropCheckList) return;
  DoGetColumnFilter(FFilterCol);
  if (FAutoFilterUpdate) SetFilterActive(false);
  FFilter->Clear();
  bool first = true;
  for (int32_t i = 0; i < FDropCheckList->Items()->Count(); ++i) {
    if (!FDropCheckList->Checked(i)) continue;
    const String entry = i < FFilterList->Count() ? FFilterList->Strings(i) : FDropCheckList->Items()->Strings(i);
    TFilterData* condition = FFilter->Add();
    condition->SetCondition(EntryCondition(entry, FFilterDropDownClear));
    condition->SetColumn(static_cast<int16_t>(FFilterCol));
    condition->SetOperation(first ? foNONE : foOR);
    first = false;
  }
  SetFilterActive(true);
  FDropCheckList->Invalidate();
}

void TRevUvarorEvur::SetFilterDropDownRow(int32_t value) {
  if (value < 0 || value >= FixedRows()) return;
  FFilterDropDownRow = value;
  Invalidate();
}

void TRevUvarorEvur::SetFilterDropDownAuto(bool value) {
  FFilterDropDownAuto = value;
  Invalidate();
}
