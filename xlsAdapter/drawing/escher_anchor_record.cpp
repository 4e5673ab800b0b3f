/*
 * Keeps a shape's 18-byte anchor in step with the sheet around it. The bytes name two corner cells
 * with offsets, and the low two bits of the flag word choose what survives a change: the link to
 * the cells (0), the size (1 and 2) or the whole rectangle (3). SaveObjectCoords has to measure
 * the corners into SaveRect while the old column widths and row heights still hold;
 * RestoreObjectCoords later turns those measurements back into cells and offsets. Inserting and
 * copying shift the cell numbers first and then restore.
 */
#include "xlsAdapter/drawing/escher_anchor_record.h"

#include <algorithm>
#include <limits>

#include "xlsAdapter/drawing/escher_caches.h"
#include "xlsAdapter/drawing/escher_shape_records.h"
#include "xlsAdapter/drawing/sheet_metrics.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Byte offsets of the anchor's fields.
constexpr size_t FlagPos = 0, Col1Pos = 2, Dx1Pos = 4, Row1Pos = 6, Dy1Pos = 8;
constexpr size_t Col2Pos = 10, Dx2Pos = 12, Row2Pos = 14, Dy2Pos = 16;

TEscherSpContainerRecord* ShapeContainer(TEscherContainerRecord* parent) {
  return dynamic_cast<TEscherSpContainerRecord*>(parent);
}

// Clamps because a plain cast could wrap a very distant corner to a negative position.
int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

TEscherClientAnchorRecord::TEscherClientAnchorRecord(const TEscherRecordHeader& aHeader,
                                                     TEscherDwgGroupCache* aDwgGroupCache,
                                                     TEscherDwgCache* aDwgCache, TEscherContainerRecord* aParent)
    : TEscherRecordClass(aHeader, aDwgGroupCache, aDwgCache, aParent) {
  if (DwgCache && DwgCache->Anchor) DwgCache->Anchor->Add(this);
  if (auto* container = ShapeContainer(FParent)) container->ClientAnchor = this;
}

TEscherClientAnchorRecord::~TEscherClientAnchorRecord() {
  // The list holds plain pointers, so the entry has to go with the record, except while the whole
  // drawing is being torn down.
  if (DwgCache && !DwgCache->Destroying && DwgCache->Anchor) DwgCache->Anchor->Remove(this);
  // The container may by now point to another anchor, and that link must stay.
  if (auto* container = ShapeContainer(FParent); container && container->ClientAnchor == this)
    container->ClientAnchor = nullptr;
}

std::unique_ptr<TEscherClientAnchorRecord> TEscherClientAnchorRecord::CreateFromData(
    const TClientAnchor& aAnchor, TEscherDwgGroupCache* aDwgGroupCache, TEscherDwgCache* aDwgCache,
    TEscherContainerRecord* aParent, const TSheetMetrics* sSheet) {
  auto record = std::make_unique<TEscherClientAnchorRecord>(
      TEscherRecordHeader{TEscherRecordHeader::MakePre(0, 0), EscherId, 0}, aDwgGroupCache, aDwgCache, aParent);
  // SetAnchor writes into existing bytes and does not resize them, so the body gets its full size
  // first.
  record->SetData(TRecordData(AnchorSize, 0));
  record->SetAnchor(aAnchor, sSheet);
  return record;
}

void TEscherClientAnchorRecord::AfterCreate() {
  if (Data.size() < AnchorSize) throw Exception(XlsMessages::ErrLoadingEscher);
}

TClientAnchor TEscherClientAnchorRecord::GetAnchor() const {
  return {GetWord(Data, FlagPos), GetWord(Data, Col1Pos), GetWord(Data, Dx1Pos),
          GetWord(Data, Row1Pos), GetWord(Data, Dy1Pos),  GetWord(Data, Col2Pos),
          GetWord(Data, Dx2Pos),  GetWord(Data, Row2Pos), GetWord(Data, Dy2Pos)};
}

void TEscherClientAnchorRecord::SetAnchor(const TClientAnchor& aAnchor, const TSheetMetrics* sSheet) {
  const uint16_t words[] = {aAnchor.Flag, aAnchor.Col1, aAnchor.Dx1,  aAnchor.Row1, aAnchor.Dy1,
                            aAnchor.Col2, aAnchor.Dx2,  aAnchor.Row2, aAnchor.Dy2};
  // The words stand in file order, so word i lies at byte 2 * i: Row2 is word 7 and lands at 14.
  for (size_t i = 0; i < 9; ++i) SetWord(Data, 2 * i, words[i]);
  SaveObjectCoords(sSheet);
}

bool TEscherClientAnchorRecord::AllowCopy(int32_t FirstRow, int32_t LastRow, int32_t FirstCol,
                                          int32_t LastCol) const {
  // The block's bounds are inclusive: for rows 5 to 10, an anchor on rows 6 to 10 goes along and
  // one on rows 6 to 11 does not.
  const int32_t bits = Flag() & 3;
  return (bits == 0 || bits == 2) && Row1() >= FirstRow && Row2() <= LastRow && Col1() >= FirstCol &&
         Col2() <= LastCol;
}

bool TEscherClientAnchorRecord::AllowDelete(int32_t FirstRow, int32_t LastRow, int32_t FirstCol,
                                            int32_t LastCol) const {
  // Anchors with flags 1 to 3 outlive the deletion of their cells; ArrangeInsertRowsAndCols then
  // finds them a new place.
  return (Flag() & 3) == 0 && Row1() >= FirstRow && Row2() <= LastRow && Col1() >= FirstCol && Col2() <= LastCol;
}

void TEscherClientAnchorRecord::SaveObjectCoords(const TSheetMetrics* Sheet) {
  if (!Sheet || (Flag() & 3) == 0) return;
  SaveRect.x1 = ToInt32(CalcAbsCol(*Sheet, Field(Col1Pos), Field(Dx1Pos)));
  SaveRect.y1 = ToInt32(CalcAbsRow(*Sheet, Field(Row1Pos), Field(Dy1Pos)));
  SaveRect.x2 = ToInt32(CalcAbsCol(*Sheet, Field(Col2Pos), Field(Dx2Pos)));
  SaveRect.y2 = ToInt32(CalcAbsRow(*Sheet, Field(Row2Pos), Field(Dy2Pos)));
}

void TEscherClientAnchorRecord::RestoreSize(const TSheetMetrics& Sheet) {
  const int64_t x = CalcAbsCol(Sheet, Field(Col1Pos), Field(Dx1Pos));
  const int64_t y = CalcAbsRow(Sheet, Field(Row1Pos), Field(Dy1Pos));
  int32_t col, dx, row, dy;
  // The far corner is the current top-left plus the recorded extent. With x1 = 100 and x2 = 400
  // recorded and the left edge now at 250, the right edge goes to 550. Without an earlier
  // measurement the extent is 0 and the corners coincide. The subtraction runs in 64 bits, so it
  // cannot overflow.
  CalcColFromAbs(Sheet, x + int64_t{SaveRect.x2} - SaveRect.x1, col, dx);
  CalcRowFromAbs(Sheet, y + int64_t{SaveRect.y2} - SaveRect.y1, row, dy);
  SetField(Col2Pos, col);
  SetField(Dx2Pos, dx);
  SetField(Row2Pos, row);
  SetField(Dy2Pos, dy);
}

void TEscherClientAnchorRecord::RestoreObjectCoords(const TSheetMetrics* Sheet) {
  if (!Sheet) return;
  switch (Flag() & 3) {
    case 1:
    case 2: RestoreSize(*Sheet); break;
    // Both corners come from SaveRect, which is not changed here, so repeated calls start from the
    // same measurements and rounding does not build up.
    case 3: {
      int32_t col, dx, row, dy;
      CalcColFromAbs(*Sheet, SaveRect.x1, col, dx);
      CalcRowFromAbs(*Sheet, SaveRect.y1, row, dy);
      SetField(Col1Pos, col);
      SetField(Dx1Pos, dx);
      SetField(Row1Pos, row);
      SetField(Dy1Pos, dy);
      CalcColFromAbs(*Sheet, SaveRect.x2, col, dx);
      CalcRowFromAbs(*Sheet, SaveRect.y2, row, dy);
      SetField(Col2Pos, col);
      SetField(Dx2Pos, dx);
      SetField(Row2Pos, row);
      SetField(Dy2Pos, dy);
      break;
    }
    default: break;
  }
}

namespace {

// Moves a corner that lies at or after the position; a corner whose cell was
// deleted goes to the position with offset 0.
void MoveCorner(std::span<uint8_t> data, size_t cellPos, size_t offsetPos, int32_t position, int32_t count,
                int32_t maximum) {
  const int32_t value = GetWord(data, cellPos);
  if (value < position) return;
  // With 3 rows deleted at row 5, a corner in row 7 gives 4, below the position, and lands in row
  // 5 with offset 0; one in row 9 moves to row 6 and keeps its offset.
  const int32_t moved = value + count;
  if (moved < position) SetWord(data, offsetPos, 0);
  SetWord(data, cellPos, static_cast<uint16_t>(std::clamp(moved, position, maximum)));
}

// Moves the first corner when it lies at or after the position and the far
// corner by the same amount.
void MoveKeepingSize(std::span<uint8_t> data, size_t firstPos, size_t lastPos, int32_t position, int32_t count,
                     int32_t maximum) {
  const int32_t first = GetWord(data, firstPos);
  if (first < position) return;
  // The far corner follows the distance really moved, not count. With 5 rows deleted at row 8, an
  // anchor on rows 10 to 14 starts at 8 instead of 5, a shift of -2, and ends at 12. At the
  // maximum the span can shrink, but the last cell does not fall before the first.
  const int32_t newFirst = std::clamp(first + count, position, maximum);
  const int32_t newLast = std::clamp(GetWord(data, lastPos) + (newFirst - first), newFirst, maximum);
  SetWord(data, firstPos, static_cast<uint16_t>(newFirst));
  SetWord(data, lastPos, static_cast<uint16_t>(newLast));
}

}  // namespace

void TEscherClientAnchorRecord::ArrangeInsertRowsAndCols(int32_t aRowPos, int32_t aRowCount, int32_t aColPos,
                                                         int32_t aColCount, const TSheetInfo& SheetInfo, bool Forced,
                                                         const TSheetMetrics* dSheet) {
  // Rows and columns changed on another sheet do not move this shape.
  if (SheetInfo.InsSheet != SheetInfo.FormulaSheet) return;
  switch (Forced ? 2 : Flag() & 3) {
    case 0:
      MoveCorner(Data, Row1Pos, Dy1Pos, aRowPos, aRowCount, MaxAnchorRow);
      MoveCorner(Data, Row2Pos, Dy2Pos, aRowPos, aRowCount, MaxAnchorRow);
      MoveCorner(Data, Col1Pos, Dx1Pos, aColPos, aColCount, MaxAnchorCol);
      MoveCorner(Data, Col2Pos, Dx2Pos, aColPos, aColCount, MaxAnchorCol);
      break;
    case 1:
    case 2:
      MoveKeepingSize(Data, Row1Pos, Row2Pos, aRowPos, aRowCount, MaxAnchorRow);
      MoveKeepingSize(Data, Col1Pos, Col2Pos, aColPos, aColCount, MaxAnchorCol);
      // This goes by the stored flag, not by Forced: a forced anchor with flag 0 keeps its shifted
      // cells and offsets. For flags 1 and 2 it recomputes the far corner, as the cells now
      // covered may differ in size from the old ones.
      RestoreObjectCoords(dSheet);
      break;
    default: RestoreObjectCoords(dSheet); break;
  }
}

std::unique_ptr<TEscherRecord> TEscherClientAnchorRecord::DoCopyTo(TEscherDwgCache* NewDwgCache, int32_t RowOfs,
                                                                   int32_t ColOfs, const TSheetMetrics* dSheet) {
  std::unique_ptr<TEscherRecord> copy = TEscherDataRecord::DoCopyTo(NewDwgCache, RowOfs, ColOfs, dSheet);
  auto& anchor = static_cast<TEscherClientAnchorRecord&>(*copy);
  if (auto* container = ShapeContainer(anchor.FParent)) container->ClientAnchor = &anchor;
  // The extent of the source is needed by RestoreSize below, before the copy has measurements of
  // its own.
  anchor.SaveRect = SaveRect;
  for (size_t offset : {Row1Pos, Row2Pos}) anchor.SetField(offset, anchor.Field(offset) + RowOfs);
  for (size_t offset : {Col1Pos, Col2Pos}) anchor.SetField(offset, anchor.Field(offset) + ColOfs);
  // The copy, not its source, is put back at its recorded size where it now is.
  if (dSheet && (anchor.Flag() & 3) != 0) {
    // RestoreObjectCoords would send a copy with flag 3 back to the source's rectangle, so just
    // the size is restored. Measuring comes second, since it overwrites the extent that
    // RestoreSize reads.
    anchor.RestoreSize(*dSheet);
    anchor.SaveObjectCoords(dSheet);
  }
  return copy;
}
