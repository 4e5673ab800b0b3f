#pragma once
// The base of every sheet section (worksheet, chart sheet, sheet kept as
// records): the workbook globals it belongs to, cached references to the
// single records that window and print settings edit, its code name and the
// dimensions it was read with.
#include <cstdint>
#include <memory>

#include "xlsAdapter/records/other_records.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_section.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/records/record_ids.h"

class TSheetGlobals;
class TSST;
class TWorkSheet;
class TSheetSettings;

class TSheet : public TBaseSection {
 public:
  explicit TSheet(TSheetGlobals* aWorkbookGlobals) : FWorkbookGlobals(aWorkbookGlobals) {}

  // The body of the DIMENSIONS record as read; zero when none was read.
  TDimensionsRec OriginalDimensions{};

  // Frees BOF, EOF and the code name and forgets the cached records.
  void Clear() override;
  // BOF, EOF and the code name; a descendant adds its contents.
  int64_t TotalSize() override;

  // This sheet as a worksheet, or nil for a chart or unsupported sheet
  // (asked for every cell read, so it is not a run-time class test).
  virtual TWorkSheet* AsWorkSheet() { return nullptr; }
  virtual void RelinkCachedRecords() {}
  // Abstract here.
  virtual void SetHeaderFooterText(TPageHeaderFooterRecord* aRecord, const String& Text);
  virtual void AddZoomRecord();
  virtual void SetPaneRecord(bool) {}
  // A new sheet of the same class and globals with copies of BOF and EOF and
  // no code name; descendants copy their contents.
  virtual std::unique_ptr<TSheet> DoCopyTo() const;
  static std::unique_ptr<TSheet> CopyTo(const TSheet* aSheet) { return aSheet ? aSheet->DoCopyTo() : nullptr; }
  // Abstract here.
  virtual void InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount,
                                        int32_t FirstCol, int32_t LastCol, int32_t DestCol, int32_t aColCount,
                                        const TSheetInfo& SheetInfo, bool OnlyFormulas);
  virtual void DeleteRowsAndCols(uint16_t aRow, uint16_t aRowCount, uint16_t aCol, uint16_t aColCount,
                                 const TSheetInfo& SheetInfo);
  virtual void ArrangeInsertRowsAndCols(int32_t InsRowPos, int32_t InsRowCount, int32_t InsColPos,
                                        int32_t InsColCount, const TSheetInfo& SheetInfo);
  // Raises what moving rows or columns (SheetInfo.InsSheet is the sheet that
  // changes) would raise for a formula of this sheet whose tokens cannot be
  // shifted, and changes nothing. Removed, on the sheet that changes, is the
  // block deleted before the rest moves: what lies there is not shifted and
  // not checked. A sheet without formulas raises nothing.
  virtual void CheckArrangeInsert(int32_t, int32_t, int32_t, int32_t, const TSheetInfo&, const TXlsCellRange*) const {}
  virtual void ArrangeCopySheet(const TSheetInfo&) {}
  // Raises what ArrangeCopySheet would raise on a copy of this sheet, and
  // changes nothing.
  virtual void CheckArrangeCopySheet(const TSheetInfo&) const {}
  virtual void DeleteHPageBreak(int32_t) {}
  virtual void DeleteVPageBreak(int32_t) {}
  virtual void InsertHPageBreak(int32_t) {}
  virtual void InsertVPageBreak(int32_t) {}
  virtual int64_t FixTotalSize(bool) { return TotalSize(); }
  // Writes the sheet as part of a whole workbook; with NeedsRecalc, formulas
  // whose results were not given drop their cached values on the way.
  virtual void SaveInWorkbook(TOle2File& DataStream, bool) { SaveToStream(DataStream); }
  virtual void RestoreObjectCoords() {}
  virtual void FixRows() {}

  TSheetGlobals* WorkbookGlobals() const { return FWorkbookGlobals; }
  TCodeNameRecord* CodeName() const { return FCodeName.get(); }
  TBaseRecordList* PrintRecords() const { return FPrintRecords; }

  // Cached records; nil when the sheet has none.
  TWindow2Record* Window2() const { return FWindow2; }
  TSCLRecord* Zoom() const { return FZoom; }
  TPageHeaderRecord* PageHeader() const { return FPageHeader; }
  TPageFooterRecord* PageFooter() const { return FPageFooter; }
  TPrintGridLinesRecord* PrintGridLines() const { return FPrintGridLines; }
  TMarginRecord* LeftMargin() const { return FLeftMargin; }
  TMarginRecord* RightMargin() const { return FRightMargin; }
  TMarginRecord* TopMargin() const { return FTopMargin; }
  TMarginRecord* BottomMargin() const { return FBottomMargin; }
  TSetupRecord* Setup() const { return FSetup; }
  TPlsRecord* PrinterDriverSettings() const { return FPrinterDriverSettings; }
  TWsBoolRecord* WSBool() const { return FWSBool; }
  TPrintCenteredRecord* HCenter() const { return FHCenter; }
  TPrintCenteredRecord* VCenter() const { return FVCenter; }
  TPaneRecord* Pane() const { return FPane; }
  TGutsRecord* Guts() const { return FGuts; }
  TRefModeRecord* RefMode() const { return FRefMode; }
  TAutoFilterInfoRecord* AutoFilterInfo() const { return FAutoFilterInfo; }

 protected:
  // Window and print settings edit and create the cached records.
  friend class TSheetSettings;
  // The virtual constructor: an empty sheet of this object's own class.
  virtual std::unique_ptr<TSheet> CreateSame(TSheetGlobals* aWorkbookGlobals) const = 0;
  // When the record is one of the cached kinds, its field takes it.
  void CacheRecordPointer(TBaseRecord* aRecord);
  void ClearCachedRecords();
  // What every sheet kind does alike with a record just read: a BOF fails
  // the load, a text cell joins the string table, a dropped record is freed,
  // DIMENSIONS is remembered and freed, EOF and CODENAME are taken. True when
  // the record was taken (aRecord is then empty).
  bool TakeSectionRecord(std::unique_ptr<TBaseRecord>& aRecord, TSST* SST);
  // Every record of the list through CacheRecordPointer.
  void CacheRecordPointers(const TBaseRecordList& aList);
  // Writes a sheet kept as one list of records: BOF, the records, CODENAME
  // (when there is one), EOF.
  void SaveSection(TOle2File& DataStream, TBaseRecordList& aRecords);
  // Sets the text of a header or footer record (when there is one) that lives
  // in the list, whose byte total follows the record's new size.
  static void SetRecordText(TBaseRecordList& aList, TPageHeaderFooterRecord* aRecord, const String& Text);

  TSheetGlobals* FWorkbookGlobals;
  TBaseRecordList* FPrintRecords = nullptr;
  std::unique_ptr<TCodeNameRecord> FCodeName;

  TWindow2Record* FWindow2 = nullptr;
  TSCLRecord* FZoom = nullptr;
  TPageHeaderRecord* FPageHeader = nullptr;
  TPageFooterRecord* FPageFooter = nullptr;
  TPrintGridLinesRecord* FPrintGridLines = nullptr;
  TMarginRecord* FLeftMargin = nullptr;
  TMarginRecord* FRightMargin = nullptr;
  TMarginRecord* FTopMargin = nullptr;
  TMarginRecord* FBottomMargin = nullptr;
  TSetupRecord* FSetup = nullptr;
  TPlsRecord* FPrinterDriverSettings = nullptr;
  TWsBoolRecord* FWSBool = nullptr;
  TPrintCenteredRecord* FHCenter = nullptr;
  TPrintCenteredRecord* FVCenter = nullptr;
  TPaneRecord* FPane = nullptr;
  TGutsRecord* FGuts = nullptr;
  TRefModeRecord* FRefMode = nullptr;
  TAutoFilterInfoRecord* FAutoFilterInfo = nullptr;
};
