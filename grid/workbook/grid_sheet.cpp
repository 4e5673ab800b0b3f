/*
 * Keeps the stored state of each sheet and reports changes: a rename goes through Changed to the
 * collection's Update, which calls OnChange, where the workbook brings its tabs in step.
 */
#include "grid/workbook/grid_sheet.h"

#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

void CopyIntList(const TIntList& source, TIntList& target) {
  target.Clear();
  for (int32_t i = 0; i < source.Count(); ++i) target.Add(source.Items(i));
}

}  // namespace

// The sheet joins its collection once it is whole, so that the collection's
// change handlers see a complete sheet.
TGridSheet::TGridSheet(TCollection* Collection) : TCollectionItem(nullptr) { SetCollection(Collection); }

TGridSheet::~TGridSheet() = default;

void TGridSheet::SetName(const String& value) {
  FName = value;
  Changed(false);
}

void TGridSheet::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TGridSheet*>(Source);
  if (!source) {
    TCollectionItem::Assign(Source);
    return;
  }
  FTag = source->FTag;
  // Each sheet owns its stream, so the bytes are copied; clearing first keeps no tail of a longer
  // old image.
  FData->Clear();
  FData->WriteBuffer(source->FData->Memory(), source->FData->Size());
  FData->SetPosition(0);
  CopyIntList(*source->FColWidths, *FColWidths);
  CopyIntList(*source->FRowHeights, *FRowHeights);
  Col = source->Col;
  Row = source->Row;
  LeftCol = source->LeftCol;
  TopRow = source->TopRow;
  SortColumn = source->SortColumn;
  // The name comes last because SetName fires the change handlers, which then find the rest
  // copied.
  SetName(source->FName);
}

const TPropertyTable& TGridSheet::PublishedProperties() const {
  using P = TPropertyOf<TGridSheet>;
  // Cells, sizes and scroll position are not in the table, so a sheet read from a form starts
  // empty.
  static const TPropertyTable table(TCollectionItem::PublishedProperties(),
                                    {P::Text(u"Name", &TGridSheet::Name, &TGridSheet::SetName),
                                     P::Integer(u"Tag", &TGridSheet::Tag, &TGridSheet::SetTag, {.Default = 0})});
  return table;
}

TGridSheetCollection::TGridSheetCollection(TDazGridWorkbook* AOwner)
    : TCollectionOf(&CreateCollectionItem<TGridSheet>), FOwner(AOwner) {}

// Going through the workbook also removes each tab and empties the grid after the last sheet. Each
// call deletes one sheet, so the loop ends.
void TGridSheetCollection::Clear() {
  while (Count() > 0) FOwner->RemoveSheet(0);
}

TPersistent* TGridSheetCollection::GetOwner() { return FOwner; }

void TGridSheetCollection::Update(TCollectionItem* Item) {
  TCollection::Update(Item);
  if (OnChange) OnChange(this);
}
