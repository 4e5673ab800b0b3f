/*
 * Stores the grid's column filter conditions as an ordered collection and finds, adds or deletes
 * them by column number. Lookups run from the first item on and compare real columns, so several
 * conditions may share one column. ColumnFilter falls back to Add, which picks the joining
 * operation from the item count.
 */
#include "grid/options/filter.h"

#include "grid/model/base_grid.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// In the order of TFilterOperation's values, so index 2 names foAND; a new value needs its name at
// the same place.
constexpr const char16_t* kFilterOperationNames[] = {u"foSHORT", u"foNONE", u"foAND", u"foXOR", u"foOR"};
constexpr const char16_t* kFilterCellsNames[] = {u"fcVirtual", u"fcNormal", u"fcStripHTML", u"fcCalculated", u"fcRow"};
}  // namespace

void TFilterData::Assign(TPersistent* Source) {
  if (!Source) return;
  auto* source = dynamic_cast<TFilterData*>(Source);
  if (!source) throw EInvalidCast(Messages::SInvalidCast);
  FColumn = source->FColumn;
  FCondition = source->FCondition;
  FCaseSensitive = source->FCaseSensitive;
  FData = source->FData;
  FPrefix = source->FPrefix;
  FSuffix = source->FSuffix;
  FOperation = source->FOperation;
}

const TPropertyTable& TFilterData::PublishedProperties() const {
  using P = TPropertyOf<TFilterData>;
  using F = TFilterData;
  static const TPropertyTable table(
      TCollectionItem::PublishedProperties(),
      {P::Integer(u"Column", &F::Column, &F::SetColumn), P::Text(u"Condition", &F::Condition, &F::SetCondition),
       P::Boolean(u"CaseSensitive", &F::CaseSensitive, &F::SetCaseSensitive, {.Default = true}),
       P::Text(u"Suffix", &F::Suffix, &F::SetSuffix), P::Text(u"Prefix", &F::Prefix, &F::SetPrefix),
       P::Enumeration(u"Operation", &F::Operation, &F::SetOperation, kFilterOperationNames),
       P::Enumeration(u"Data", &F::Data, &F::SetData, kFilterCellsNames, {.Default = fcVirtual})});
  return table;
}

TFilter::TFilter(IGridOptionsOwner* Owner)
    : TOwnedCollection(Owner ? Owner->OptionsGrid() : nullptr, &CreateCollectionItem<TFilterData>), FGridOwner(Owner) {}

TFilterData* TFilter::Add() {
  auto* item = static_cast<TFilterData*>(TCollection::Add());
  // Count already includes the new item: the first one sees 1 and gets foNONE, a third sees 3 and
  // gets foAND.
  item->SetOperation(Count() == 1 ? foNONE : foAND);
  return item;
}

TFilterData* TFilter::Insert(int32_t Index) { return static_cast<TFilterData*>(TCollection::Insert(Index)); }

TFilterData* TFilter::ColumnFilter(int32_t Col) {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Column() == Col) return Items(i);
  TFilterData* item = Add();
  item->SetColumn(static_cast<int16_t>(Col));
  return item;
}

void TFilter::RemoveColumnFilter(int32_t Col) {
  // Backwards, because Delete moves the later items down: with matches at 1 and 2, a forward loop
  // would delete 1 and step over the other.
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (Items(i)->Column() == Col) Delete(i);
  // The header cell where the real column shows.
  if (FGridOwner) {
    // Reached even when no item matched, so the header cell is repainted on every call.
    TBaseGrid* grid = FGridOwner->OptionsGrid();
    grid->RepaintCell(grid->DisplColIndex(Col), 0);
  }
}

bool TFilter::HasFilter(int32_t Col) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items(i)->Column() == Col) return true;
  return false;
}
