#pragma once
// A worksheet section: loaded from the record stream into its cell store,
// column infos, page breaks, range entries and hyperlinks, with every record
// it does not take apart kept in stream order before and after WINDOW2;
// written back in a fixed order, copied, and changed when rows and columns
// are inserted, copied or deleted. Rows and columns are 0-based here.
#include <cstdint>
#include <memory>

#include "xlsAdapter/sheets/cells.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/drawing/drawing.h"
#include "xlsAdapter/records/hyperlink_records.h"
#include "xlsAdapter/drawing/note_record.h"
#include "xlsAdapter/records/page_break_records.h"
#include "xlsAdapter/records/range_list.h"
#include "xlsAdapter/sheets/sheet.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/drawing/sheet_metrics.h"

class TSST;

class TWorkSheet : public TSheet, public TSheetMetrics {
 public:
  // An empty worksheet: no BOF or EOF, default row height 255 and default
  // column width 2930.
  explicit TWorkSheet(TSheetGlobals* aWorkbookGlobals);
  ~TWorkSheet() override;
  TWorkSheet* AsWorkSheet() override { return this; }
  // A worksheet loaded from the embedded empty workbook.
  static std::unique_ptr<TWorkSheet> CreateFromData(TSheetGlobals* aWorkbookGlobals, TSST* SST);

  // The width units of one character.
  static constexpr int32_t CharWidthUnits = 293;

  void Clear() override;
  // Empties the sheet and loads the empty workbook's sheet into it.
  void ClearValues(TSST* SST);

  // RecordHeader holds the next record's header and is left holding the
  // header of the record after the EOF.
  void LoadFromStream(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBOFRecord> First,
                      TSST* SST) override;
  void SaveToStream(TOle2File& DataStream) override { SaveInWorkbook(DataStream, false); }
  void SaveInWorkbook(TOle2File& DataStream, bool NeedsRecalc) override;
  void SaveRangeToStream(TOle2File& DataStream, int32_t SheetIndex, const TXlsCellRange& CellRange) override;
  int64_t TotalSize() override { return FixTotalSize(false); }
  int64_t FixTotalSize(bool NeedsRecalc) override;
  int64_t TotalRangeSize(int32_t SheetIndex, const TXlsCellRange& CellRange) override;

  void RelinkCachedRecords() override;
  // Header and footer live before WINDOW2 (in a damaged file maybe after
  // it); SCL and PANE right after it.
  void SetHeaderFooterText(TPageHeaderFooterRecord* aRecord, const String& Text) override {
    SetRecordText(FMiscRecords1.IndexOf(aRecord) >= 0 ? FMiscRecords1 : FMiscRecords2, aRecord, Text);
  }
  void AddZoomRecord() override { TSheetSettings::AddZoomRecordAfterWindow2(*this, FMiscRecords2); }
  void SetPaneRecord(bool Present) override {
    TSheetSettings::SetPaneRecordAfterWindow2(*this, FMiscRecords2, Present);
  }
  std::unique_ptr<TSheet> DoCopyTo() const override;

  void InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                const TSheetInfo& SheetInfo, bool OnlyFormulas) override;
  void DeleteRowsAndCols(uint16_t aRow, uint16_t aRowCount, uint16_t aCol, uint16_t aColCount,
                         const TSheetInfo& SheetInfo) override;
  void ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                                const TSheetInfo& SheetInfo) override;
  // The cells' formulas, the drawing's embedded charts and, on the sheet that
  // changes, the conditional formats.
  void CheckArrangeInsert(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos, int32_t InsColCount,
                          const TSheetInfo& SheetInfo, const TXlsCellRange* Removed) const override;
  void ArrangeCopySheet(const TSheetInfo& SheetInfo) override;
  void CheckArrangeCopySheet(const TSheetInfo& SheetInfo) const override;
  void FixRows() override { FCells.FixRows(); }
  // The drawing puts back the cell anchors it remembered at load.
  void RestoreObjectCoords() override { FDrawing->RestoreObjectCoords(this); }

  // Manual page breaks at a row or column.
  void DeleteHPageBreak(int32_t aRow) override { FHPageBreaks->DeleteBreak(aRow); }
  void DeleteVPageBreak(int32_t aCol) override { FVPageBreaks->DeleteBreak(aCol); }
  void InsertHPageBreak(int32_t aRow) override { FHPageBreaks->AddBreak(aRow); }
  void InsertVPageBreak(int32_t aCol) override { FVPageBreaks->AddBreak(aCol); }
  bool HasHPageBreak(int32_t Row) { return FHPageBreaks->HasPageBreak(Row); }
  bool HasVPageBreak(int32_t Col) { return FVPageBreaks->HasPageBreak(Col); }

  // Merged cells.
  TXlsCellRange CellMergedBounds(int32_t aRow, int32_t aCol) const;
  TXlsCellRange CellMergedList(int32_t index) const;
  int32_t CellMergedListCount() const;
  void MergeCells(int32_t aRow1, int32_t aCol1, int32_t aRow2, int32_t aCol2);
  void UnMergeCells(int32_t aRow1, int32_t aCol1, int32_t aRow2, int32_t aCol2);

  // Row heights, column widths and row and column properties.
  int32_t GetRowHeight(int32_t aRow) const;
  // 0 for a hidden row when HiddenIsZero.
  int32_t GetRowHeight(int32_t aRow, bool HiddenIsZero) const override;
  void SetRowHeight(int32_t aRow, int32_t Value);
  int32_t GetColWidth(int32_t aCol) const;
  // 0 for a hidden column when HiddenIsZero.
  int32_t GetColWidth(int32_t aCol, bool HiddenIsZero) const override;
  void SetColWidth(int32_t aCol, int32_t Value);
  bool GetRowHidden(int32_t aRow) const;
  void SetRowHidden(int32_t aRow, bool Value);
  bool GetColHidden(int32_t aCol) const;
  void SetColHidden(int32_t aCol, bool Value);
  // -1 for an unformatted row or column.
  int32_t GetRowFormat(int32_t aRow) const;
  void SetRowFormat(int32_t aRow, int32_t Value);
  int32_t GetColFormat(int32_t aCol) const;
  void SetColFormat(int32_t aCol, int32_t Value);
  int32_t RowOutlineLevel(int32_t aRow) const;
  void SetRowOulineLevel(int32_t aRow, int32_t Value);
  int32_t ColOutlineLevel(int32_t aCol) const;
  void SetColOulineLevel(int32_t aCol, int32_t Value);

  // Autofit, handed to the cell list.
  void RecalcRowHeights(TExcelFile& Workbook, int32_t Row1, int32_t Row2, bool Forced, bool KeepAutoFit,
                        long double Adjustment) {
    FCells.CellList().RecalcRowHeights(Workbook, Row1, Row2, Forced, KeepAutoFit, Adjustment);
  }
  void RecalcColWidths(TExcelFile& Workbook, int32_t Col1, int32_t Col2, bool IgnoreStrings, long double Adjustment) {
    FCells.CellList().RecalcColWidths(Workbook, Col1, Col2, IgnoreStrings, Adjustment);
  }

  TCells& Cells() { return FCells; }
  TDrawing& Drawing() { return *FDrawing; }
  TNoteList& Notes() { return *FNotes; }
  // A comment at the cell with its comment box in the drawing.
  void AddNewComment(int32_t Row, int32_t Col, const String& Txt, const TImageProperties& Properties) {
    FNotes->AddNewComment(Row, Col, Txt, *FDrawing, Properties, this);
  }
  TColInfoList& Columns() { return FColumns; }
  TRangeList& Ranges() { return FRanges; }
  THLinkList& HLinks() { return *FHLinks; }
  THPageBreakList& HPageBreaks() { return *FHPageBreaks; }
  TVPageBreakList& VPageBreaks() { return *FVPageBreaks; }
  TBaseRecordList& MiscRecords1() { return FMiscRecords1; }
  TBaseRecordList& MiscRecords2() { return FMiscRecords2; }
  int32_t DefRowHeight() const { return FDefRowHeight; }
  int32_t DefColWidth() const { return FDefColWidth; }

 protected:
  std::unique_ptr<TSheet> CreateSame(TSheetGlobals* aWorkbookGlobals) const override {
    return std::make_unique<TWorkSheet>(aWorkbookGlobals);
  }

 private:
  // The state of one load: the current kept-record list, the last formula,
  // the default-width records seen and the shared formulas.
  struct TLoadState;
  // Puts one record where it belongs.
  void PlaceRecord(TOle2File& DataStream, TRecordHeader& RecordHeader, std::unique_ptr<TBaseRecord> aRecord,
                   TLoadState& State, TSST* SST);
  void LoadTemplateSheet(TSST* SST);
  // A GUTS record before the first DEFAULTROWHEIGHT, made when there is none.
  void EnsureGuts();
  // The column's entry, made with the default width, format 15 and the options.
  TColInfo& ColumnEntry(int32_t aCol, uint16_t Options);
  TColInfo* FindColumn(int32_t aCol) const;
  TRowRecord& RowRecord(int32_t aRow);
  TRowRecord* FindRow(int32_t aRow) const;
  // "Too many entries ..." when the inserted rows or columns would push
  // anything of the sheet past its last row or column.
  void CheckRoomToInsert(int32_t DestRow, int32_t RowsInserted, int32_t DestCol, int32_t ColsInserted) const;

  TBaseRecordList FMiscRecords1;
  TBaseRecordList FMiscRecords2;
  std::unique_ptr<THPageBreakList> FHPageBreaks = std::make_unique<THPageBreakList>();
  std::unique_ptr<TVPageBreakList> FVPageBreaks = std::make_unique<TVPageBreakList>();
  std::unique_ptr<TDrawing> FDrawing;
  // Notes remove their comment boxes from the drawing: freed before it.
  std::unique_ptr<TNoteList> FNotes = std::make_unique<TNoteList>();
  TColInfoList FColumns;
  TCells FCells;
  TRangeList FRanges;
  std::unique_ptr<THLinkList> FHLinks = std::make_unique<THLinkList>();
  int32_t FDefRowHeight = 255;
  int32_t FDefColWidth = 2930;
};
