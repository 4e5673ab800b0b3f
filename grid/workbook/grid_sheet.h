#pragma once
// `TGridSheet` and `TGridSheetCollection`: the sheets of the workbook
// control. A sheet that is not shown keeps its cells as a binary cell stream
// in memory, with the grid's sizes, current cell, scroll position and sort
// column as they were when it was stored. An empty stream marks a sheet that
// was never stored.
#include <cstdint>
#include <memory>

#include "grid/model/int_list.h"
#include "platform/rtl/collection.h"
#include "platform/rtl/component.h"
#include "platform/rtl/memory_stream.h"

class TDazGridWorkbook;

class TGridSheet : public TCollectionItem {
 public:
  explicit TGridSheet(TCollection* Collection);
  ~TGridSheet() override;

  // Copies name, tag, cells, sizes, current cell, scroll position and sort
  // column from another sheet.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  String DisplayName() const override { return FName; }

  const String& Name() const { return FName; }
  void SetName(const String& value);
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t value) { FTag = value; }
  TMemoryStream* Data() const { return FData.get(); }
  TIntList* ColWidths() const { return FColWidths.get(); }
  TIntList* RowHeights() const { return FRowHeights.get(); }
  int32_t Col = 0;
  int32_t Row = 0;
  int32_t LeftCol = 0;
  int32_t TopRow = 0;
  int32_t SortColumn = -1;

 private:
  String FName;
  int32_t FTag = 0;
  std::unique_ptr<TMemoryStream> FData = std::make_unique<TMemoryStream>();
  std::unique_ptr<TIntList> FColWidths = std::make_unique<TIntList>(0, 0);
  std::unique_ptr<TIntList> FRowHeights = std::make_unique<TIntList>(0, 0);
};

class TGridSheetCollection : public TCollectionOf<TGridSheet> {
 public:
  explicit TGridSheetCollection(TDazGridWorkbook* AOwner);

  // Removes sheet 0 through the workbook's RemoveSheet until none is left.
  void Clear();
  TPersistent* GetOwner() override;

  // Fired after every change of the collection.
  TNotifyEvent OnChange;

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  TDazGridWorkbook* FOwner;
};
