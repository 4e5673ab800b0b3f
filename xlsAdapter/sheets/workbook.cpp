#include "xlsAdapter/sheets/workbook.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/string_utils.h"
#include "xlsAdapter/sheets/chart_sheet.h"
#include "xlsAdapter/storage/compound_document.h"
#include "xlsAdapter/drawing/escher_group_records.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/formulas/external_reference_records.h"
#include "xlsAdapter/records/record_pool.h"
#include "xlsAdapter/records/record_stream.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/unsupported_sheet.h"
#include "xlsAdapter/sheets/worksheet.h"
#include "xlsAdapter/xls_messages.h"

namespace {

std::unique_ptr<TSheet> NewSection(uint16_t BOFType, TWorkbookGlobals* Globals) {
  switch (BOFType) {
    case xlb_Worksheet: return std::make_unique<TWorkSheet>(Globals);
    case xlb_Chart: return std::make_unique<TRazChart>(Globals);
    default: return std::make_unique<TRazUnsupportedSheet>(Globals);
  }
}

// The sheet name's trailing run of the digits 0 to 9 and what comes before it.
void SplitTrailingNumber(const String& name, String& base, String& digits) {
  size_t start = name.size();
  while (start > 0 && name[start - 1] >= u'0' && name[start - 1] <= u'9') --start;
  base = name.substr(0, start);
  digits = name.substr(start);
}

// The digits' value; a run too long for 64 bits counts as the largest value.
int64_t DigitsValue(const String& digits) {
  int64_t value = 0;
  for (char16_t c : digits) {
    if (value > (INT64_MAX - 9) / 10) return INT64_MAX - 1;
    value = value * 10 + (c - u'0');
  }
  return value;
}

}  // namespace

TWorkbook::TWorkbook() = default;

TWorkbook::~TWorkbook() {
  // A record a cell: every one goes back to the pool in a row, the text
  // cells without counting down their shared strings, which go next.
  const TRecordPool::THold pool;
  FGlobals.SST()->GoingAway();
  FSheets.Clear();
}

TSheet& TWorkbook::Sheet(int32_t SheetNo) const {
  if (SheetNo < 0 || SheetNo >= FSheets.Count())
    throw Exception(XlsMessages::ErrInvalidSheetNo, {SheetNo, 0, FSheets.Count() - 1});
  return *FSheets.Items(SheetNo);
}

bool TWorkbook::IsWorksheet(int32_t index) const { return WorkSheets(index) != nullptr; }

TSheetInfo TWorkbook::NewSheetInfo(int32_t InsSheet, int32_t FormulaSheet) {
  TSheetInfo SheetInfo;
  SheetInfo.InsSheet = InsSheet;
  SheetInfo.FormulaSheet = FormulaSheet;
  SheetInfo.GetSheet = FGlobals.GetSheetFunction();
  SheetInfo.SetSheet = FGlobals.SetSheetFunction();
  return SheetInfo;
}

// Loading.

void TWorkbook::LoadFromStream(TOle2File& DataStream) {
  // A record a cell: the pool makes them in a row. Nothing here waits for
  // another thread.
  const TRecordPool::THold pool;
  FSheets.Clear();
  FGlobals.Clear();
  TRecordHeader RecordHeader = ReadRecordHeader(DataStream);
  while (!DataStream.NextEof(3) && RecordHeader.Id != 0) {
    const uint16_t id = RecordHeader.Id;
    std::unique_ptr<TBaseRecord> record = LoadRecord(DataStream, RecordHeader);
    if (id == xlr_EOF) continue;  // between sections: ignored
    auto* bof = dynamic_cast<TBOFRecord*>(record.get());
    if (id != xlr_BOF || !bof) throw Exception(XlsMessages::ErrExcelInvalid);
    record.release();
    std::unique_ptr<TBOFRecord> First(bof);
    if (First->BOFType() == xlb_Globals) {
      FGlobals.LoadFromStream(DataStream, RecordHeader, std::move(First), FGlobals.SST());
    } else {
      TSheet* sheet = FSheets.Add(NewSection(First->BOFType(), &FGlobals));
      sheet->LoadFromStream(DataStream, RecordHeader, std::move(First), FGlobals.SST());
    }
    if (FGlobals.SheetCount() > 0 && FSheets.Count() >= FGlobals.SheetCount()) break;
  }
  if (TEscherBStoreRecord* store = FGlobals.DrawingGroup()->RecordCache()->BStore) store->ContainedRecords.Sort();
}

// Saving.

// Code names compare as sheet and defined names do, without regard to case
// in any alphabet.
void TWorkbook::EnsureCodeNames() {
  std::set<String> used;  // upper-cased
  if (!FGlobals.CodeName().empty()) used.insert(UpperCaseUnicode(FGlobals.CodeName()));
  for (int32_t i = 0; i < FSheets.Count(); ++i) {
    const String codeName = TSheetSettings(*FSheets.Items(i)).CodeName();
    if (!codeName.empty()) used.insert(UpperCaseUnicode(codeName));
  }
  for (int32_t i = 0; i < FSheets.Count(); ++i) {
    TSheetSettings settings(*FSheets.Items(i));
    if (!settings.CodeName().empty()) continue;
    String base, suffix;
    SplitTrailingNumber(FGlobals.SheetName(i), base, suffix);
    int64_t n = DigitsValue(suffix);
    const String upperBase = UpperCaseUnicode(base);
    while (used.count(upperBase + suffix)) suffix = IntToStr(++n);
    settings.SetCodeName(base + suffix);
    used.insert(upperBase + suffix);
  }
}

void TWorkbook::PrepareSave() {
  if (FGlobals.HasMacro()) EnsureCodeNames();
  for (int32_t i = 0; i < FSheets.Count(); ++i) FSheets.Items(i)->FixRows();
  FGlobals.SST()->FixRefs();
}

void TWorkbook::CheckVisibleSheets() {
  int32_t firstVisible = -1;
  for (int32_t i = FSheets.Count() - 1; i >= 0; --i) {
    if (FGlobals.SheetVisible(i) == sv_Visible)
      firstVisible = i;
    else if (TSheetSettings(*FSheets.Items(i)).Selected())
      throw Exception(XlsMessages::ErrHiddenSheetSelected);
  }
  if (firstVisible < 0) throw Exception(XlsMessages::ErrNoVisibleSheet);
  FGlobals.SetFirstSheetVisible(firstVisible);
}

// Each sheet's offset in the globals is filled in as the sheet is reached, so
// the sheets are walked once, to be written, and not measured before.
// A sheet list that disagrees with the sections is refused before anything
// is prepared: the code names are made from the listed names.
void TWorkbook::SaveToStream(TOle2File& DataStream, bool NeedsRecalc) {
  if (FGlobals.SheetCount() != FSheets.Count()) throw Exception(XlsMessages::ErrExcelInvalid);
  PrepareSave();
  CheckVisibleSheets();
  FGlobals.SaveToStream(DataStream);
  for (int32_t i = 0; i < FSheets.Count(); ++i) {
    const int64_t offset = DataStream.Position();
    if (offset > UINT32_MAX)
      throw Exception(XlsMessages::ErrTooManyEntries, {offset, static_cast<int64_t>(UINT32_MAX)});
    FGlobals.BoundSheets().SetWrittenOffset(DataStream, i, static_cast<uint32_t>(offset));
    FSheets.Items(i)->SaveInWorkbook(DataStream, NeedsRecalc);
  }
}

void TWorkbook::SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex, const TXlsCellRange& CellRange,
                                  bool NeedsRecalc) {
  TSheet& sheet = Sheet(SheetIndex);
  if (FGlobals.SheetCount() != FSheets.Count()) throw Exception(XlsMessages::ErrExcelInvalid);
  PrepareSave();
  const int64_t offset = FGlobals.TotalRangeSize(SheetIndex, CellRange);
  FGlobals.SheetSetOffset(SheetIndex, static_cast<uint32_t>(offset));
  sheet.FixTotalSize(NeedsRecalc);
  FGlobals.SaveRangeToStream(DataStream, SheetIndex, CellRange);
  sheet.SaveRangeToStream(DataStream, SheetIndex, CellRange);
}

void TWorkbook::SetActiveSheet(int32_t Value) {
  // A number outside the workbook is refused before anything changes: the
  // window settings would name a sheet the saved file does not have.
  TSheet& selected = *FSheets.Items(Value);
  for (int32_t i = 0; i < FSheets.Count(); ++i) TSheetSettings(*FSheets.Items(i)).SetSelected(false);
  FGlobals.SetActiveSheet(Value);
  TSheetSettings(selected).SetSelected(true);
}

// Sheets.

void TWorkbook::InsertSheets(int32_t CopyFrom, int32_t InsertBefore, int32_t SheetCount) {
  const int32_t count = FSheets.Count();
  if (CopyFrom < -1 || CopyFrom >= count) throw Exception(XlsMessages::ErrInvalidSheetNo, {CopyFrom, -1, count - 1});
  if (InsertBefore < 0 || InsertBefore > count)
    throw Exception(XlsMessages::ErrInvalidSheetNo, {InsertBefore, 0, count});
  // A count below 0 would move every sheet reference as if sheets were
  // deleted, and one past what sheet references can number would fail half
  // done: both are refused before anything changes.
  const int32_t room = MaxSheetNumber - count;
  if (SheetCount < 0 || SheetCount > room)
    throw Exception(XlsMessages::ErrIndexOutOfRange, {SheetCount, String(u"SheetCount"), 0, room});
  TSheet* source = CopyFrom >= 0 ? FSheets.Items(CopyFrom) : nullptr;
  const uint16_t optionFlags = source ? FGlobals.SheetOptionFlags(CopyFrom) : 0;
  // A sheet that cannot be copied (it holds an embedded OLE object), or a
  // formula that cannot follow it to the copy, fails here, before the globals
  // list names for sheets that would never come.
  std::unique_ptr<TSheet> firstCopy = source && SheetCount > 0 ? TSheet::CopyTo(source) : nullptr;
  if (firstCopy) {
    TSheetInfo SheetInfo = NewSheetInfo(InsertBefore, CopyFrom);
    SheetInfo.Names = &FGlobals.NameList();
    source->CheckArrangeCopySheet(SheetInfo);
    FGlobals.NameList().CheckInsertSheets(CopyFrom, SheetInfo);
  }
  FGlobals.InsertSheets(CopyFrom, InsertBefore, optionFlags, u"Sheet", SheetCount);
  // The references already count the new sheets: the source is found where
  // the insertion has moved it.
  TSheetInfo SheetInfo = NewSheetInfo(-1, CopyFrom < InsertBefore ? CopyFrom : CopyFrom + SheetCount);
  SheetInfo.Names = &FGlobals.NameList();
  for (int32_t i = 0; i < SheetCount; ++i) {
    SheetInfo.InsSheet = InsertBefore + SheetCount - 1 - i;
    if (source) {
      std::unique_ptr<TSheet> copy = firstCopy ? std::move(firstCopy) : TSheet::CopyTo(source);
      FSheets.Insert(InsertBefore, std::move(copy))->ArrangeCopySheet(SheetInfo);
    } else {
      FSheets.Insert(InsertBefore, TWorkSheet::CreateFromData(&FGlobals, FGlobals.SST()));
    }
  }
}

void TWorkbook::DeleteSheets(int32_t SheetPos, int32_t SheetCount) {
  const int32_t count = FSheets.Count();
  if (SheetPos < 0 || SheetPos > count) throw Exception(XlsMessages::ErrInvalidSheetNo, {SheetPos, 0, count});
  // Only sheets that exist are deleted, so the sheet list and the globals stay in step.
  SheetCount = std::clamp(SheetCount, 0, count - SheetPos);
  FGlobals.DeleteSheets(SheetPos, SheetCount);
  for (int32_t i = 0; i < SheetCount; ++i) {
    if (TWorkSheet* sheet = WorkSheets(SheetPos)) sheet->Clear();
    FSheets.Delete(SheetPos);
  }
}

// Rows and columns.

void TWorkbook::InsertAndCopyRowsAndCols(int32_t SheetNo, int32_t FirstRow, int32_t LastRow, int32_t DestRow,
                                         int32_t aRowCount, int32_t FirstCol, int32_t LastCol, int32_t DestCol,
                                         int32_t aColCount, bool OnlyFormulas) {
  // A negative number of copies would move the other sheets' references as
  // if rows were deleted, while the sheet itself stays as it is.
  auto blockIsBad = [](int32_t first, int32_t last, int32_t dest, int32_t copies, int32_t maximum) {
    return first > last || first < 0 || last > maximum || (first < dest && dest <= last) ||
           int64_t(dest) + int64_t(copies) * (int64_t(last) - first + 1) > maximum || dest < 0 || copies < 0;
  };
  if (blockIsBad(FirstRow, LastRow, DestRow, aRowCount, 65535) || blockIsBad(FirstCol, LastCol, DestCol, aColCount, 255))
    throw Exception(XlsMessages::ErrBadCopyRows);
  TSheet& sheet = Sheet(SheetNo);
  const int32_t rowCount = aRowCount * (LastRow - FirstRow + 1);
  const int32_t colCount = aColCount * (LastCol - FirstCol + 1);
  CheckTokenShifts(SheetNo, DestRow, rowCount, DestCol, colCount, nullptr, nullptr);
  TSheetInfo SheetInfo = NewSheetInfo(SheetNo, SheetNo);
  sheet.InsertAndCopyRowsAndCols(FirstRow, LastRow, DestRow, aRowCount, FirstCol, LastCol, DestCol, aColCount,
                                 SheetInfo, OnlyFormulas);
  for (int32_t i = 0; i < FSheets.Count(); ++i) {
    if (i == SheetNo) continue;
    SheetInfo.FormulaSheet = i;
    FSheets.Items(i)->ArrangeInsertRowsAndCols(DestRow, rowCount, DestCol, colCount, SheetInfo);
  }
  SheetInfo.FormulaSheet = SheetNo;
  FGlobals.InsertAndCopyRowsAndCols(FirstRow, LastRow, DestRow, aRowCount, FirstCol, LastCol, DestCol, aColCount,
                                    SheetInfo);
}

void TWorkbook::DeleteRowsAndCols(int32_t SheetNo, uint16_t aRow, uint16_t aRowCount, uint16_t aCol,
                                  uint16_t aColCount) {
  TSheet& sheet = Sheet(SheetNo);
  const TXlsCellRange removedRows{0, aRow, MaxAnchorCol + 1, aRow + aRowCount - 1};
  const TXlsCellRange removedCols{aCol, 0, aCol + aColCount - 1, MaxAnchorRow + 1};
  CheckTokenShifts(SheetNo, aRow, -aRowCount, aCol, -aColCount, &removedRows, &removedCols);
  TSheetInfo SheetInfo = NewSheetInfo(SheetNo, SheetNo);
  sheet.DeleteRowsAndCols(aRow, aRowCount, aCol, aColCount, SheetInfo);
  for (int32_t i = 0; i < FSheets.Count(); ++i) {
    if (i == SheetNo) continue;
    SheetInfo.FormulaSheet = i;
    FSheets.Items(i)->ArrangeInsertRowsAndCols(aRow, -aRowCount, aCol, -aColCount, SheetInfo);
  }
  SheetInfo.FormulaSheet = SheetNo;
  FGlobals.DeleteRowsAndCols(aRow, aRowCount, aCol, aColCount, SheetInfo);
}

void TWorkbook::CheckTokenShifts(int32_t SheetNo, int32_t RowPos, int32_t RowCount, int32_t ColPos, int32_t ColCount,
                                 const TXlsCellRange* RemovedRows, const TXlsCellRange* RemovedCols) {
  TSheetInfo SheetInfo = NewSheetInfo(SheetNo, SheetNo);
  // The sheet that changes moves its rows and its columns one after the other.
  if (RowCount != 0) Sheet(SheetNo).CheckArrangeInsert(RowPos, RowCount, 0, 0, SheetInfo, RemovedRows);
  if (ColCount != 0) Sheet(SheetNo).CheckArrangeInsert(0, 0, ColPos, ColCount, SheetInfo, RemovedCols);
  for (int32_t i = 0; i < FSheets.Count(); ++i) {
    if (i == SheetNo) continue;
    SheetInfo.FormulaSheet = i;
    FSheets.Items(i)->CheckArrangeInsert(RowPos, RowCount, ColPos, ColCount, SheetInfo, nullptr);
  }
  SheetInfo.FormulaSheet = SheetNo;
  FGlobals.NameList().CheckArrangeInsert(RowPos, RowCount, ColPos, ColCount, SheetInfo);
}
