// Row heights, column widths and the hidden, format and outline properties of
// a worksheet's rows and columns.
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/records/record_ids.h"

namespace {
constexpr uint16_t DefaultColumnXF = 15;
constexpr uint16_t ColHiddenBit = 0x0001;
}  // namespace

// Reading must not create records, so a row without one gives null and the getters supply their
// own default.
TRowRecord* TWorkSheet::FindRow(int32_t aRow) const {
  TRowRecordList& rows = const_cast<TCells&>(FCells).RowList();
  return rows.HasRow(aRow) ? rows.Items(aRow) : nullptr;
}

TRowRecord& TWorkSheet::RowRecord(int32_t aRow) {
  FCells.RowList().AddRow(aRow);
  return *FCells.RowList().Items(aRow);
}

TColInfo* TWorkSheet::FindColumn(int32_t aCol) const {
  // Finding sorts a list loaded out of order; the entries stay the same.
  TColInfoList& columns = const_cast<TColInfoList&>(FColumns);
  int32_t index = 0;
  return columns.Find(aCol, index) ? columns.Items(index) : nullptr;
}

// Find leaves in index the place where a missing column belongs, so inserting there keeps the list
// in column order. Options matter only for a new entry; an existing one is returned unchanged.
TColInfo& TWorkSheet::ColumnEntry(int32_t aCol, uint16_t Options) {
  int32_t index = 0;
  if (!FColumns.Find(aCol, index))
    FColumns.Insert(index, std::make_unique<TColInfo>(static_cast<uint16_t>(aCol), static_cast<uint16_t>(FDefColWidth),
                                                      DefaultColumnXF, Options));
  return *FColumns.Items(index);
}

int32_t TWorkSheet::GetRowHeight(int32_t aRow) const {
  const TRowRecord* row = FindRow(aRow);
  return row ? row->Height() : FDefRowHeight;
}

int32_t TWorkSheet::GetRowHeight(int32_t aRow, bool HiddenIsZero) const {
  return HiddenIsZero && GetRowHidden(aRow) ? 0 : GetRowHeight(aRow);
}

void TWorkSheet::SetRowHeight(int32_t aRow, int32_t Value) {
  TRowRecord& row = RowRecord(aRow);
  row.SetHeight(static_cast<uint16_t>(Value));
  row.ManualHeight();
}

int32_t TWorkSheet::GetColWidth(int32_t aCol) const {
  const TColInfo* column = FindColumn(aCol);
  return column ? column->Width : FDefColWidth;
}

int32_t TWorkSheet::GetColWidth(int32_t aCol, bool HiddenIsZero) const {
  // Hiding a column only sets a bit, so its stored width survives and the plain overload still
  // returns it.
  return HiddenIsZero && GetColHidden(aCol) ? 0 : GetColWidth(aCol);
}

void TWorkSheet::SetColWidth(int32_t aCol, int32_t Value) {
  if (TColInfo* column = FindColumn(aCol)) {
    column->Width = static_cast<uint16_t>(Value);
    return;
  }
  ColumnEntry(aCol, 0).Width = static_cast<uint16_t>(Value);
}

bool TWorkSheet::GetRowHidden(int32_t aRow) const {
  const TRowRecord* row = FindRow(aRow);
  return row && row->IsHidden();
}

// Unlike columns, a row is given a record here even when Value is false.
void TWorkSheet::SetRowHidden(int32_t aRow, bool Value) { RowRecord(aRow).Hide(Value); }

bool TWorkSheet::GetColHidden(int32_t aCol) const {
  const TColInfo* column = FindColumn(aCol);
  return column && (column->Options & ColHiddenBit);
}

void TWorkSheet::SetColHidden(int32_t aCol, bool Value) {
  TColInfo* column = FindColumn(aCol);
  if (!column) {
    // A column without an entry is already visible, so an entry is made only to hide it.
    if (Value) ColumnEntry(aCol, ColHiddenBit);
    return;
  }
  if (Value) {
    column->Options |= ColHiddenBit;
    return;
  }
  // A column of width 0 would stay invisible with the bit cleared, so it gets the default width
  // back.
  if (column->Width == 0) column->Width = static_cast<uint16_t>(FDefColWidth);
  column->Options &= ~ColHiddenBit;
}

int32_t TWorkSheet::GetRowFormat(int32_t aRow) const {
  const TRowRecord* row = FindRow(aRow);
  // A record may exist only for its height or hidden state, so its XF counts only when the row is
  // marked as formatted.
  return row && row->IsFormatted() ? row->XF() : -1;
}

void TWorkSheet::SetRowFormat(int32_t aRow, int32_t Value) {
  RowRecord(aRow).SetXF(static_cast<uint16_t>(Value));
  TCellList& cells = FCells.CellList();
  // The cell list can end before this row; then there are no cells to change and the row record
  // alone carries the format.
  if (aRow >= cells.Count()) return;
  TCellRecordList* rowList = cells.Items(aRow);
  for (int32_t i = 0; i < rowList->Count(); ++i) rowList->Items(i)->SetXF(static_cast<uint16_t>(Value));
}

int32_t TWorkSheet::GetColFormat(int32_t aCol) const {
  const TColInfo* column = FindColumn(aCol);
  return column ? column->XF : -1;
}

void TWorkSheet::SetColFormat(int32_t aCol, int32_t Value) {
  if (TColInfo* column = FindColumn(aCol))
    column->XF = static_cast<uint16_t>(Value);
  else
    ColumnEntry(aCol, 0).XF = static_cast<uint16_t>(Value);
  TCellList& cells = FCells.CellList();
  // Existing cells hold their own XF and must follow the column; positions without a cell are left
  // empty.
  for (int32_t r = 0; r < cells.Count(); ++r)
    if (TCellRecord* cell = cells.FindCell(r, aCol)) cell->SetXF(static_cast<uint16_t>(Value));
}

int32_t TWorkSheet::RowOutlineLevel(int32_t aRow) const {
  const TRowRecord* row = FindRow(aRow);
  // The low three bits hold the level, 0 to 7: options 0x0123 give 3.
  return row ? row->Options() & 7 : 0;
}

void TWorkSheet::SetRowOulineLevel(int32_t aRow, int32_t Value) {
  // FGuts may still be null, so EnsureGuts has to come before the flag is set.
  EnsureGuts();
  FGuts->RecalcNeeded = true;
  RowRecord(aRow).SetRowOutlineLevel(Value);
}

int32_t TWorkSheet::ColOutlineLevel(int32_t aCol) const {
  const TColInfo* column = FindColumn(aCol);
  return column ? column->GetColOutlineLevel() : 0;
}

void TWorkSheet::SetColOulineLevel(int32_t aCol, int32_t Value) {
  EnsureGuts();
  FGuts->RecalcNeeded = true;
  // The 0 applies only to a new entry, so a hidden column that already has one keeps its hidden
  // bit through this lookup.
  ColumnEntry(aCol, 0).SetColOutlineLevel(Value);
}

void TWorkSheet::EnsureGuts() {
  if (FGuts) return;
  auto guts = std::make_unique<TGutsRecord>(xlr_GUTS, TRecordData(8, 0));
  // The pointer is taken before the move empties guts. The record list owns the record afterwards
  // and FGuts only refers to it.
  TGutsRecord* added = guts.get();
  // Starting at Count means appending when no default row height record is found. If one sits at
  // position 4, GUTS goes in at 4 and pushes it to 5.
  int32_t index = FMiscRecords1.Count();
  for (int32_t i = 0; i < FMiscRecords1.Count(); ++i)
    if (const TBaseRecord* record = FMiscRecords1.Items(i); record && record->Id == xlr_DEFAULT_ROW_HEIGHT) {
      index = i;
      break;
    }
  FMiscRecords1.Insert(index, std::move(guts));
  FGuts = added;
}
