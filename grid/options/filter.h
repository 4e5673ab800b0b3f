#pragma once
// `TFilter` of `TFilterData`: the grid's column filter conditions, chained
// in the order of the items. Columns are real column numbers.
#include <cstdint>

#include "grid/options/options_owner.h"
#include "platform/rtl/collection.h"

// How a condition joins the result of the conditions before it.
enum TFilterOperation : uint8_t { foSHORT, foNONE, foAND, foXOR, foOR };
// Which text of a cell the condition tests.
enum TFilterCells : uint8_t { fcVirtual, fcNormal, fcStripHTML, fcCalculated, fcRow };

class TFilterData : public TCollectionItem {
 public:
  explicit TFilterData(TCollection* collection) : TCollectionItem(collection) {}

  // From another TFilterData: Column, Condition, CaseSensitive, Data, Prefix,
  // Suffix and Operation. A nil source changes nothing; any other class
  // raises the invalid type-cast error.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  int16_t Column() const { return FColumn; }
  void SetColumn(int16_t value) { FColumn = value; }
  const String& Condition() const { return FCondition; }
  void SetCondition(const String& value) { FCondition = value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value) { FCaseSensitive = value; }
  // Removed from the end (start) of the cell text before testing.
  const String& Suffix() const { return FSuffix; }
  void SetSuffix(const String& value) { FSuffix = value; }
  const String& Prefix() const { return FPrefix; }
  void SetPrefix(const String& value) { FPrefix = value; }
  TFilterOperation Operation() const { return FOperation; }
  void SetOperation(TFilterOperation value) { FOperation = value; }
  TFilterCells Data() const { return FData; }
  void SetData(TFilterCells value) { FData = value; }

 private:
  int16_t FColumn = 0;
  String FCondition;
  bool FCaseSensitive = true;
  String FSuffix;
  String FPrefix;
  TFilterOperation FOperation = foSHORT;
  TFilterCells FData = fcVirtual;
};

class TFilter : public TOwnedCollection {
 public:
  // The grid (nil: none) is the collection's owner and is repainted when a
  // column's conditions go.
  explicit TFilter(IGridOptionsOwner* Owner);

  // A new last item, joined with foNONE when it is the only one and with
  // foAND otherwise.
  TFilterData* Add();
  // A new item at Index (0 to Count, else EListError), joined with foSHORT.
  // It goes where it is asked for, not at the end: the conditions chain in
  // the order of the items, so a condition appended instead of inserted
  // would join the chain at another place than its caller meant.
  TFilterData* Insert(int32_t Index);
  TFilterData* Items(int32_t Index) const { return static_cast<TFilterData*>(TCollection::Items(Index)); }
  // Copies Value into the item at Index.
  void SetItems(int32_t Index, TFilterData* Value) { TCollection::SetItems(Index, Value); }

  // The first condition on the column; when there is none, a new one made
  // by Add for that column.
  TFilterData* ColumnFilter(int32_t Col);
  // Deletes every condition on the column, the others keeping their order,
  // then repaints the column's top cell.
  void RemoveColumnFilter(int32_t Col);
  bool HasFilter(int32_t Col) const;

 private:
  IGridOptionsOwner* FGridOwner;
};
