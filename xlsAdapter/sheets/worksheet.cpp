/*
 * Loads, saves, copies and edits one worksheet by spreading its records over specialised stores:
 * cells, columns, ranges, notes, drawing, links and page breaks. While loading, PlaceRecord files
 * each record and TLoadState carries what later records need from earlier ones; what depends on
 * the whole sheet is fixed after the EOF. Records without a store of their own are kept in two
 * lists, split at WINDOW2, because the cells are written between them. Saves write the stores in a
 * fixed order that the size methods must mirror. Edits pass the same move to each store, and the
 * matching checks are meant to run before anything changes.
 */
#include "xlsAdapter/sheets/worksheet.h"

#include <algorithm>

#include "platform/rtl/memory_stream.h"
#include "platform/rtl/resource_stream.h"
#include "xlsAdapter/records/cell_value_records.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/records/conditional_format_records.h"
#include "xlsAdapter/drawing/drawing_records.h"
#include "xlsAdapter/formulas/formula_records.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/sheets/sheet_globals.h"
#include "xlsAdapter/strings/string_records.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Highest zero-based row and column of a BIFF8 sheet, used below to span whole rows and whole
// columns.
constexpr int32_t MaxRow = 65535;
constexpr int32_t MaxCol = 255;

// Does no check of its own: the caller must have established the class first, with Is or RecordAs.
template <class Record>
std::unique_ptr<Record> Downcast(std::unique_ptr<TBaseRecord> aRecord) {
  return std::unique_ptr<Record>(static_cast<Record*>(aRecord.release()));
}

template <class Record>
bool Is(const std::unique_ptr<TBaseRecord>& aRecord) {
  return RecordAs<Record>(aRecord.get()) != nullptr;
}

[[noreturn]] void RaiseInvalid() { throw Exception(XlsMessages::ErrExcelInvalid); }

}  // namespace

// Lives for one load. Its pointers are views: the formula and the row list belong to the sheet's
// cell store, the current list to the sheet.
struct TWorkSheet::TLoadState {
  TBaseRecordList* Current = nullptr;
  // The last formula cell placed. Shared formula, array and string records carry no owner of their
  // own here and are tied to this one.
  TFormulaRecord* LastFormula = nullptr;
  // Starts at 8, so a STANDARDWIDTH record is also honoured when no DEFCOLWIDTH came before it.
  int32_t LastDefColWidth = 8;
  bool StandardWidthApplied = false;
  // Gathered until the end of the load, since FixFormulas resolves them with all cells in place.
  // The list dies with the state.
  TShrFmlaRecordList ShrFmlas;
  // The row the last cell went to and its list: a file holds its cells row
  // by row, and the next cell of that row is appended to the list without
  // finding the row again. No row list goes away while a sheet loads.
  int32_t CellRow = -1;
  TCellRecordList* CellRowList = nullptr;

  // For cells in rows 4, 4, 4, 5 the row is looked up twice, for the first cell of each row. A
  // file that jumps between rows still loads, with a lookup at each change.
  void AddCell(TCells& Cells, std::unique_ptr<TCellRecord> aCell, int32_t aRow) {
    if (aRow == CellRow) {
      CellRowList->AppendCell(std::move(aCell));
      return;
    }
    CellRowList = &Cells.AddCell(std::move(aCell), aRow);
    CellRow = aRow;
  }
  // Without a list in return the remembered row stays valid and is kept. Otherwise the row is read
  // from the list's first cell.
  void AddMultipleCells(TCells& Cells, TMultipleValueRecord& aRecord) {
    if (TCellRecordList* cells = Cells.AddMultipleCells(aRecord)) {
      CellRowList = cells;
      CellRow = cells->Items(0)->Row();
    }
  }
};

// The globals may be null; the drawing then works without a drawing group.
TWorkSheet::TWorkSheet(TSheetGlobals* aWorkbookGlobals)
    : TSheet(aWorkbookGlobals),
      FDrawing(std::make_unique<TDrawing>(aWorkbookGlobals ? aWorkbookGlobals->DrawingGroup() : nullptr)),
      FCells(aWorkbookGlobals, &FColumns) {
  FPrintRecords = &FMiscRecords1;
  // The function holds this sheet's address, so a sheet must stay where it was created. It matches
  // the notes to the drawing again whenever shapes go away.
  FDrawing->OnShapesRemoved = [this] { FNotes->FixDwgIds(*FDrawing); };
}

// Runs the full Clear so the pictures are given back to the workbook's store. The globals must
// therefore outlive the sheet; TWorkbook ensures it by declaring them before its sheet list.
TWorkSheet::~TWorkSheet() { TWorkSheet::Clear(); }

std::unique_ptr<TWorkSheet> TWorkSheet::CreateFromData(TSheetGlobals* aWorkbookGlobals, TSST* SST) {
  auto sheet = std::make_unique<TWorkSheet>(aWorkbookGlobals);
  sheet->LoadTemplateSheet(SST);
  return sheet;
}

void TWorkSheet::Clear() {
  TSheet::Clear();
  FMiscRecords1.Clear();
  FMiscRecords2.Clear();
  FHPageBreaks = std::make_unique<THPageBreakList>();
  FVPageBreaks = std::make_unique<TVPageBreakList>();
  FNotes->Clear();
  // Cleared, not destroyed: the sheet's pictures give their references in
  // the workbook's picture store back, so a picture that only this sheet
  // used leaves the store and a shared one keeps a true count.
  FDrawing->Clear();
  FCells.Clear();
  FRanges.Clear();
  FColumns.Clear();
  FHLinks = std::make_unique<THLinkList>();
  OriginalDimensions = {};
}

// Leaves a blank sheet loaded from the template rather than an empty object, so it has its BOF and
// EOF again and can be saved.
void TWorkSheet::ClearValues(TSST* SST) {
  Clear();
  LoadTemplateSheet(SST);
}

// The resource is a complete workbook file, read from memory through the same loader as any other
// sheet.
void TWorkSheet::LoadTemplateSheet(TSST* SST) {
  TResourceStream resource(u"ZUVEMPTYSHEET");
  TMemoryStream memory;
  memory.LoadFromStream(resource);
  TOle2File file(memory);
  file.SelectStream(u"Workbook");
  TRecordHeader recordHeader = ReadRecordHeader(file);
  // Skips the template's globals: each record is read, tested and dropped until the EOF, which
  // leaves the header on the first record of the sheet.
  while (!Is<TEOFRecord>(LoadRecord(file, recordHeader))) {
  }
  std::unique_ptr<TBaseRecord> first = LoadRecord(file, recordHeader);
  if (!Is<TBOFRecord>(first)) RaiseInvalid();
  LoadFromStream(file, recordHeader, Downcast<TBOFRecord>(std::move(first)), SST);
}

// Existing content is dropped first. The steps after the loop need the whole sheet: a note may be
// matched to a shape, or a formula to a shared one, only when both have been read.
void TWorkSheet::LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                                TSST* SST) {
  Clear();
  TLoadState state;
  state.Current = &FMiscRecords1;
  uint16_t id;
  do {
    id = RecordHeader.Id;
    PlaceRecord(DataStream, RecordHeader, LoadRecord(DataStream, RecordHeader), state, SST);
  } while (id != xlr_EOF);
  FNotes->FixDwgIds(*FDrawing);
  FCells.CellList().FixFormulas(state.ShrFmlas);
  // Given the sheet itself, so it waits until the default sizes, columns and rows have been
  // placed.
  FDrawing->SaveObjectCoords(this);
  FCells.FixRows();
  FBOF = std::move(First);
}

// The order of the tests matters. Cells leave first, then values and pointers are noted from
// records that are still stored further down, and the chain at the end hands each record to one
// owner.
void TWorkSheet::PlaceRecord(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> aRecord,
                             TLoadState& State, TSST* SST) {
  // Cells, most of a sheet's records, go straight to the cell store: none of
  // the records the steps below look for is a cell.
  if (auto* cell = RecordAs<TCellRecord>(aRecord.get())) {
    // Stays valid after the move below: ownership passes to the cell store, the record's address
    // does not change.
    if (auto* formula = RecordAs<TFormulaRecord>(cell)) State.LastFormula = formula;
    if (auto* label = RecordAs<TLabelSSTRecord>(cell)) label->AttachToSST(SST);
    const int32_t row = cell->Row();
    // A cell outside the sheet could be neither read nor saved: the file is refused.
    TCellList::CheckRowAndCol(row, cell->Column());
    State.AddCell(FCells, Downcast<TCellRecord>(std::move(aRecord)), row);
    return;
  }
  // Switched before the record is stored, so WINDOW2 and what is kept after it are written behind
  // the cells.
  if (aRecord->Id == xlr_WINDOW2) State.Current = &FMiscRecords2;
  CacheRecordPointer(aRecord.get());
  if (auto* defColWidth = RecordAs<TDefColWidthRecord>(aRecord.get())) {
    // Together with the next step this gives the same result in either record order. A width other
    // than 8 wins over STANDARDWIDTH; a width of 8 gives way to it. So 8 and a standard width of
    // 2000 make 2000, while 10 makes 10 * CharWidthUnits whichever comes first.
    if (!State.StandardWidthApplied || defColWidth->Width() != 8) {
      State.LastDefColWidth = defColWidth->Width();
      FDefColWidth = defColWidth->Width() * CharWidthUnits;
    }
  }
  if (auto* standardWidth = RecordAs<TStandardWidthRecord>(aRecord.get())) {
    if (State.LastDefColWidth == 8) {
      State.StandardWidthApplied = true;
      FDefColWidth = standardWidth->Width();
    }
  }
  if (auto* defRowHeight = RecordAs<TDefRowHeightRecord>(aRecord.get())) FDefRowHeight = defRowHeight->Height();
  if (Is<TDrawingRecord>(aRecord)) {
    // Reads on from the stream as far as the drawing goes, moving RecordHeader with it.
    FDrawing->LoadFromStream(DataStream, RecordHeader, SST, std::move(aRecord));
    return;
  }
  // On true the record has been taken over and must not be touched again.
  if (TakeSectionRecord(aRecord, SST)) return;
  if (auto* note = RecordAs<TNoteRecord>(aRecord.get())) {
    const int32_t row = note->Row();
    FNotes->AddRecord(Downcast<TNoteRecord>(std::move(aRecord)), row);
  } else if (Is<TColInfoRecord>(aRecord)) {
    FColumns.AddRecord(Downcast<TColInfoRecord>(std::move(aRecord)));
  } else if (auto* multiple = RecordAs<TMultipleValueRecord>(aRecord.get())) {
    // The record is spread over single cells and not kept; it is destroyed when this method
    // returns.
    State.AddMultipleCells(FCells, *multiple);
  } else if (Is<TRowRecord>(aRecord)) {
    FCells.AddRow(Downcast<TRowRecord>(std::move(aRecord)));
  } else if (Is<TCondFmtRecord>(aRecord)) {
    // The entry is given the stream and the header, so it can read the records belonging to it
    // before the load goes on. Merged cells below follow the same pattern.
    auto entry = std::make_unique<TCondFmt>();
    entry->LoadFromStream(DataStream, RecordHeader, std::move(aRecord));
    FRanges.Add(std::move(entry));
  } else if (Is<TCellMergingRecord>(aRecord)) {
    auto entry = std::make_unique<TMergedCells>();
    entry->LoadFromStream(DataStream, RecordHeader, std::move(aRecord));
    FRanges.Add(std::move(entry));
  } else if (Is<THLinkRecord>(aRecord)) {
    FHLinks->Add(Downcast<THLinkRecord>(std::move(aRecord)));
  } else if (auto* shared = RecordAs<TShrFmlaRecord>(aRecord.get())) {
    // A shared formula with no formula before it has no cell to belong to, so the file is refused.
    // The string and array records below are treated alike.
    if (!State.LastFormula) RaiseInvalid();
    // Column in the high 16 bits, row in the low: a formula in row 4, column 2 gives 2 * 65536 + 4
    // = 131076.
    shared->Key = uint32_t{State.LastFormula->Column()} << 16 | State.LastFormula->Row();
    State.ShrFmlas.Add(std::move(aRecord));
  } else if (Is<THPageBreakRecord>(aRecord)) {
    FHPageBreaks->AddRecord(Downcast<THPageBreakRecord>(std::move(aRecord)));
  } else if (Is<TVPageBreakRecord>(aRecord)) {
    FVPageBreaks->AddRecord(Downcast<TVPageBreakRecord>(std::move(aRecord)));
  } else if (auto* text = RecordAs<TStringRecord>(aRecord.get())) {
    if (!State.LastFormula) RaiseInvalid();
    // The text is the result of the formula before it, so it becomes that cell's value and the
    // record is not kept.
    State.LastFormula->SetFormulaValue(Variant(text->Value()));
  } else if (Is<TArrayRecord>(aRecord)) {
    if (!State.LastFormula) RaiseInvalid();
    State.LastFormula->SetArrayRecord(Downcast<TArrayRecord>(std::move(aRecord)));
  } else {
    // Whatever no store claimed is kept in file order and written back from the list of its half
    // of the sheet.
    State.Current->Add(std::move(aRecord));
  }
}

// NeedsRecalc must be the value FixTotalSize was given, as the cells' size is measured with it.
void TWorkSheet::SaveInWorkbook(TOle2File& DataStream, bool NeedsRecalc) {
  CheckLoaded();
  FBOF->SaveToStream(DataStream);
  // The outline levels are computed before the kept records are written, because FGuts points at
  // one of them. Clearing the flag spares the work until something marks it again.
  if (FGuts && FGuts->RecalcNeeded) {
    FCells.RowList().CalcGuts(*FGuts);
    FGuts->SetColLevel(FColumns.CalcGuts());
    FGuts->RecalcNeeded = false;
  }
  FMiscRecords1.SaveToStream(DataStream);
  FHPageBreaks->SaveToStream(DataStream);
  FVPageBreaks->SaveToStream(DataStream);
  FColumns.SaveToStream(DataStream);
  FCells.SaveToStream(DataStream, NeedsRecalc);
  FDrawing->SaveToStream(DataStream);
  FNotes->SaveToStream(DataStream);
  FMiscRecords2.SaveToStream(DataStream);
  FRanges.SaveToStream(DataStream);
  FHLinks->SaveToStream(DataStream);
  if (FCodeName) FCodeName->SaveToStream(DataStream);
  FEOF->SaveToStream(DataStream);
}

// Cells, columns, notes, breaks, ranges and links are cut to the range, while the kept records go
// out whole. The sheet index is not needed here.
void TWorkSheet::SaveRangeToStream(TOle2File& DataStream, int32_t, const TXlsCellRange& CellRange) {
  CheckLoaded();
  FBOF->SaveToStream(DataStream);
  FMiscRecords1.SaveToStream(DataStream);
  FHPageBreaks->SaveRangeToStream(DataStream, CellRange);
  FVPageBreaks->SaveRangeToStream(DataStream, CellRange);
  FColumns.SaveRangeToStream(DataStream, CellRange);
  FCells.SaveRangeToStream(DataStream, CellRange);
  FNotes->SaveRangeToStream(DataStream, CellRange);
  FMiscRecords2.SaveToStream(DataStream);
  FRanges.SaveRangeToStream(DataStream, CellRange);
  FHLinks->SaveRangeToStream(DataStream, CellRange);
  if (FCodeName) FCodeName->SaveToStream(DataStream);
  FEOF->SaveToStream(DataStream);
}

// Must cover the parts SaveInWorkbook writes: a store added to one and not the other shifts the
// offsets of the sheets that follow.
int64_t TWorkSheet::FixTotalSize(bool NeedsRecalc) {
  return TSheet::TotalSize() + FMiscRecords1.TotalSize() + FMiscRecords2.TotalSize() + FHPageBreaks->TotalSize() +
         FVPageBreaks->TotalSize() + FCells.FixTotalSize(NeedsRecalc) + FDrawing->TotalSize() + FNotes->TotalSize() +
         FRanges.TotalSize() + FColumns.TotalSize() + FHLinks->TotalSize();
}

// The range save writes no drawing, so the range size counts none.
int64_t TWorkSheet::TotalRangeSize(int32_t, const TXlsCellRange& CellRange) {
  // Each store is measured with the same range SaveRangeToStream passes to it, so the two have to
  // change together.
  return TSheet::TotalSize() + FMiscRecords1.TotalSize() + FMiscRecords2.TotalSize() +
         FHPageBreaks->TotalRangeSize(CellRange) + FVPageBreaks->TotalRangeSize(CellRange) +
         FCells.TotalRangeSize(CellRange) + FNotes->TotalRangeSize(CellRange) + FRanges.TotalRangeSize(CellRange) +
         FColumns.TotalRangeSize(CellRange) +
         FHLinks->TotalRangeSize(CellRange);
}

// The cached pointers are views into the two kept lists, so they are dropped and found again
// whenever those lists have been filled by a copy.
void TWorkSheet::RelinkCachedRecords() {
  ClearCachedRecords();
  CacheRecordPointers(FMiscRecords1);
  CacheRecordPointers(FMiscRecords2);
}

std::unique_ptr<TSheet> TWorkSheet::DoCopyTo() const {
  std::unique_ptr<TSheet> result = TSheet::DoCopyTo();
  // Relies on the base class creating a copy of this object's own class.
  auto& copy = static_cast<TWorkSheet&>(*result);
  copy.FMiscRecords1.CopyFrom(&FMiscRecords1);
  copy.FMiscRecords2.CopyFrom(&FMiscRecords2);
  copy.FHPageBreaks->CopyFrom(FHPageBreaks.get());
  copy.FVPageBreaks->CopyFrom(FVPageBreaks.get());
  copy.FDrawing->CopyFrom(*FDrawing, this);
  copy.FCells.CopyFrom(FCells);
  copy.FRanges.CopyFrom(FRanges);
  copy.FNotes->CopyFrom(*FNotes);
  // The copied notes need the shapes of the copied drawing, not of the source, so this has to
  // follow both copies.
  copy.FNotes->FixDwgIds(*copy.FDrawing);
  copy.FColumns.CopyFrom(FColumns);
  copy.FHLinks->CopyFrom(FHLinks.get());
  copy.FDefColWidth = FDefColWidth;
  copy.FDefRowHeight = FDefRowHeight;
  // Without it the copy's pointers would not lead to its own records. It comes after both kept
  // lists have been copied.
  copy.RelinkCachedRecords();
  return result;
}

// Rows are handled completely before columns, so the column steps work on the sheet with the new
// rows in it. The drawing gets both directions in one call at the end.
void TWorkSheet::InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                          int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                          const TSheetInfo& SheetInfo, bool OnlyFormulas) {
  // All checks come before the first move, so a refusal leaves the sheet unchanged. Two copies of
  // rows 2 to 4 ask for 2 * 3 = 6 free rows; a count of zero or less asks for none.
  CheckRoomToInsert(DestRow, std::max(aRowCount, 0) * (LastRow - FirstRow + 1), DestCol,
                    std::max(aColCount, 0) * (LastCol - FirstCol + 1));
  // Looks at the row block across the full width of the anchors, and below at the column block
  // across their full height.
  if (aRowCount > 0) FDrawing->CheckCopyable(FirstRow, LastRow, 0, MaxAnchorCol + 1);
  if (aColCount > 0) FDrawing->CheckCopyable(0, MaxAnchorRow + 1, FirstCol, LastCol);
  if (aRowCount > 0) {
    const int32_t height = LastRow - FirstRow + 1;
    FCells.InsertAndCopyRows(FirstRow, LastRow, DestRow, aRowCount, SheetInfo, OnlyFormulas);
    FRanges.InsertAndCopyRowsOrCols(FirstRow, LastRow, DestRow, aRowCount, SheetInfo, false);
    FNotes->InsertAndCopyRows(FirstRow, LastRow, DestRow, aRowCount, SheetInfo, false);
    // Page breaks are moved by the total number of new rows but not copied with the block.
    FHPageBreaks->InsertRows(DestRow, height * aRowCount);
    // The range reads left, top, right, bottom: whole rows here, whole columns in the step below.
    FHLinks->InsertAndCopyRange({0, FirstRow, MaxCol, LastRow}, DestRow, 0, aRowCount, 0, SheetInfo);
  }
  if (aColCount > 0) {
    const int32_t width = LastCol - FirstCol + 1;
    FCells.InsertAndCopyCols(FirstCol, LastCol, DestCol, aColCount, SheetInfo, OnlyFormulas);
    FRanges.InsertAndCopyRowsOrCols(FirstCol, LastCol, DestCol, aColCount, SheetInfo, true);
    FNotes->InsertAndCopyCols(FirstCol, LastCol, DestCol, aColCount, SheetInfo, false);
    FVPageBreaks->InsertCols(DestCol, width * aColCount);
    FHLinks->InsertAndCopyRange({FirstCol, 0, LastCol, MaxRow}, 0, DestCol, 0, aColCount, SheetInfo);
  }
  FDrawing->InsertAndCopyRowsAndCols(FirstRow, LastRow, DestRow, aRowCount, FirstCol, LastCol, DestCol, aColCount,
                                     SheetInfo, this);
  // The notes moved and copied their boxes without measuring them.
  FDrawing->SaveCommentCoords(this);
}

// Each direction is skipped when its count is zero. When both are given, the columns are deleted
// from the sheet already shortened.
void TWorkSheet::DeleteRowsAndCols(uint16_t aRow, uint16_t aRowCount, uint16_t aCol, uint16_t aColCount,
                                   const TSheetInfo& SheetInfo) {
  if (aRowCount > 0) {
    FCells.DeleteRows(aRow, aRowCount, SheetInfo);
    FDrawing->DeleteRows(aRow, aRowCount, SheetInfo, this);
    FRanges.DeleteRowsOrCols(aRow, aRowCount, SheetInfo, false);
    FNotes->DeleteRows(aRow, aRowCount, SheetInfo);
    FHPageBreaks->DeleteRows(aRow, aRowCount);
    // The end is inclusive: row 10 with a count of 3 covers 10 to 12. The sum is made in int, so
    // it does not wrap at 16 bits. The pair 1, 0 marks a deletion of rows, 0, 1 below one of
    // columns.
    FHLinks->DeleteRange({0, aRow, MaxCol, aRow + aRowCount - 1}, 1, 0, SheetInfo);
  }
  if (aColCount > 0) {
    FCells.DeleteCols(aCol, aColCount, SheetInfo);
    FDrawing->DeleteCols(aCol, aColCount, SheetInfo, this);
    FRanges.DeleteRowsOrCols(aCol, aColCount, SheetInfo, true);
    FNotes->DeleteCols(aCol, aColCount, SheetInfo);
    FVPageBreaks->DeleteCols(aCol, aColCount);
    FHLinks->DeleteRange({aCol, 0, aCol + aColCount - 1, MaxRow}, 0, 1, SheetInfo);
  }
  // The notes moved their boxes without measuring them.
  FDrawing->SaveCommentCoords(this);
}

// Adjusts formulas in cells and drawing objects to a move described by SheetInfo, which may have
// happened on another sheet. It moves no cells itself.
void TWorkSheet::ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos,
                                          int32_t InsColCount, const TSheetInfo& SheetInfo) {
  FCells.ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  FDrawing->ArrangeInsertRowsAndCols(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo, this);
}

// Changes nothing; it raises what the move would raise, so the caller can ask every sheet before
// the first one is altered.
void TWorkSheet::CheckArrangeInsert(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                    const TSheetInfo& SheetInfo, const TXlsCellRange* Removed) const {
  FCells.CellList().CheckArrangeInsert(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo, Removed);
  // The ranges are left out of ArrangeInsertRowsAndCols and move just with their own sheet's rows
  // and columns, so they are checked when this sheet is the one being changed.
  if (SheetInfo.FormulaSheet == SheetInfo.InsSheet)
    FRanges.CheckArrangeInsert(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo);
  FDrawing->CheckArrangeInsert(InsRowPos, InsRowCount, InsColPos, InsColCount, SheetInfo, Removed);
}

// Adjusts the formulas of a copied sheet, in cells and drawing, through the sheet mapping in
// SheetInfo. CheckArrangeCopySheet asks the same two stores without changing them.
void TWorkSheet::ArrangeCopySheet(const TSheetInfo& SheetInfo) {
  FCells.ArrangeInsertSheet(SheetInfo);
  FDrawing->ArrangeCopySheet(SheetInfo);
}

void TWorkSheet::CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const {
  FCells.CellList().CheckArrangeInsertSheet(SheetInfo);
  FDrawing->CheckArrangeCopySheet(SheetInfo);
}

// Merged cells

TXlsCellRange TWorkSheet::CellMergedBounds(int32_t aRow, int32_t aCol) const {
  // Starts as the cell itself, which is the answer when no merged range holds it. The search ends
  // at the first block that reports a hit.
  TXlsCellRange bounds{aCol, aRow, aCol, aRow};
  for (int32_t i = 0; i < FRanges.Count(); ++i)
    if (auto* merged = dynamic_cast<TMergedCells*>(FRanges.Items(i)); merged && merged->CheckCell(aRow, aCol, bounds))
      break;
  return bounds;
}

// FRanges holds conditional formats as well as merged blocks, so the class test picks the blocks
// out, here and in the methods below.
int32_t TWorkSheet::CellMergedListCount() const {
  int32_t count = 0;
  for (int32_t i = 0; i < FRanges.Count(); ++i)
    if (auto* merged = dynamic_cast<TMergedCells*>(FRanges.Items(i))) count += merged->MergedCount();
  return count;
}

// The index runs through all blocks in turn. With blocks of 3 and 5 ranges, index 4 skips the
// first block and becomes 1 in the second. An index outside the total gives a default range.
TXlsCellRange TWorkSheet::CellMergedList(int32_t index) const {
  if (index < 0) return {};
  for (int32_t i = 0; i < FRanges.Count(); ++i) {
    auto* merged = dynamic_cast<TMergedCells*>(FRanges.Items(i));
    if (!merged) continue;
    if (index < merged->MergedCount()) return merged->MergedCell(index);
    index -= merged->MergedCount();
  }
  return {};
}

// The corners may come in any order. The new range is stored once, after the existing blocks have
// had their say on its final size.
void TWorkSheet::MergeCells(int32_t aRow1, int32_t aCol1, int32_t aRow2, int32_t aCol2) {
  int32_t r1 = std::min(aRow1, aRow2), r2 = std::max(aRow1, aRow2);
  int32_t c1 = std::min(aCol1, aCol2), c2 = std::max(aCol1, aCol2);
  TMergedCells* last = nullptr;
  // Repeated until a pass changes neither the rectangle nor a block's count. If a later block
  // stretches rows 0 to 1 into 0 to 3, an earlier block must be asked again, as the larger area
  // may now touch one of its ranges.
  for (bool changed = true; changed;) {
    changed = false;
    for (int32_t i = 0; i < FRanges.Count(); ++i) {
      auto* merged = dynamic_cast<TMergedCells*>(FRanges.Items(i));
      if (!merged) continue;
      last = merged;
      const int32_t before[] = {r1, c1, r2, c2, merged->MergedCount()};
      merged->PreMerge(r1, c1, r2, c2);
      const int32_t after[] = {r1, c1, r2, c2, merged->MergedCount()};
      changed |= !std::equal(std::begin(before), std::end(before), std::begin(after));
    }
  }
  // The new range joins the last merged block found; a block is created when the sheet has none.
  // Its pointer is taken before the list becomes the owner.
  if (!last) {
    auto entry = std::make_unique<TMergedCells>();
    last = entry.get();
    FRanges.Add(std::move(entry));
  }
  last->MergeCells(r1, c1, r2, c2);
}

// Every merged block is asked, since ranges within the area can be spread over several. A block
// left without ranges stays in the list.
void TWorkSheet::UnMergeCells(int32_t aRow1, int32_t aCol1, int32_t aRow2, int32_t aCol2) {
  const int32_t r1 = std::min(aRow1, aRow2), r2 = std::max(aRow1, aRow2);
  const int32_t c1 = std::min(aCol1, aCol2), c2 = std::max(aCol1, aCol2);
  for (int32_t i = 0; i < FRanges.Count(); ++i)
    if (auto* merged = dynamic_cast<TMergedCells*>(FRanges.Items(i))) merged->UnMergeCells(r1, c1, r2, c2);
}
