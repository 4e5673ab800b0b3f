// Whether a worksheet has room for rows or columns inserted into it. The
// check runs before anything moves, so an insertion that would push cells,
// notes, links or page breaks past the sheet's end is refused whole instead
// of stopping with the sheet half moved.
#include <algorithm>

#include "xlsAdapter/drawing/note_record.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/xls_messages.h"

namespace {

constexpr int32_t MaxRow = 65535;
constexpr int32_t MaxCol = 255;

// The furthest row and column reached by something that moves with the
// rows and columns; -1 while nothing is there.
struct TExtent {
  int32_t Row = -1;
  int32_t Col = -1;
  void Include(int32_t aRow, int32_t aCol) {
    Row = std::max(Row, aRow);
    Col = std::max(Col, aCol);
  }
};

void IncludeRecords(TExtent& Extent, const TBaseRowColList& Rows) {
  for (int32_t r = 0; r < Rows.Count(); ++r) {
    const TBaseRowColRecordList& list = *Rows.Items(r);
    for (int32_t i = 0; i < list.Count(); ++i)
      if (const TBaseRowColRecord* record = list.Items(i)) Extent.Include(record->Row(), record->Column());
  }
}

void CheckRoom(int32_t Last, int32_t Position, int32_t Count, int32_t Maximum) {
  if (Count > 0 && Last >= Position && Last + Count > Maximum)
    throw Exception(XlsMessages::ErrTooManyEntries, {Last + Count, Maximum});
}

}  // namespace

void TWorkSheet::CheckRoomToInsert(int32_t DestRow, int32_t RowsInserted, int32_t DestCol, int32_t ColsInserted) const {
  TExtent extent;
  IncludeRecords(extent, const_cast<TCells&>(FCells).CellList());
  IncludeRecords(extent, *FNotes);
  TRowRecordList& rows = const_cast<TCells&>(FCells).RowList();
  for (int32_t r = rows.Count() - 1; r >= 0; --r)
    if (rows.HasRow(r)) {
      extent.Include(r, -1);
      break;
    }
  for (int32_t i = 0; i < FHLinks->Count(); ++i)
    extent.Include(FHLinks->Items(i)->LastRow(), FHLinks->Items(i)->LastCol());
  for (int32_t i = 0; i < FHPageBreaks->Count(); ++i) extent.Include(FHPageBreaks->Items(i).Key, -1);
  for (int32_t i = 0; i < FVPageBreaks->Count(); ++i) extent.Include(-1, FVPageBreaks->Items(i).Key);
  CheckRoom(extent.Row, DestRow, RowsInserted, MaxRow);
  CheckRoom(extent.Col, DestCol, ColsInserted, MaxCol);
}
