#pragma once
// The window and print settings of a sheet (selection, grid lines, zoom,
// panes, reference style, header and footer, margins, page setup, printer
// driver data, outline options, code name), read and written through the
// sheet's cached records. A setting whose record is absent reads as a fixed
// default; writing it either creates the record at a fixed place or does
// nothing. The settings object holds nothing but the sheet.
#include <cstdint>
#include <memory>

#include "platform/rtl/strings.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/sheets/sheet.h"


class TSheetSettings {
 public:
  explicit TSheetSettings(TSheet& aSheet) : FSheet(aSheet) {}

  // Window.
  bool Selected() const;
  void SetSelected(bool Value);
  bool ShowGridLines() const;
  void SetShowGridLines(bool Value);
  bool ShowGridHeaders() const;
  void SetShowGridHeaders(bool Value);
  int32_t SheetZoom() const;
  // Stored as 10..400 percent; the sheet makes its SCL record when it keeps one.
  void SetSheetZoom(int32_t Value);
  bool IsR1C1() const;
  void SetIsR1C1(bool Value);
  // Row and Col are the numbers of frozen rows and columns.
  void FreezePanes(int32_t Row, int32_t Col);
  void GetFrozenPanes(int32_t& Row, int32_t& Col) const;
  // Offsets in the units of the PANE record.
  void SplitWindow(int32_t xOffset, int32_t yOffset);
  void GetSplitWindow(int32_t& xOffset, int32_t& yOffset) const;

  // Header, footer, grid lines, margins and code name.
  bool PrintGridLines() const;
  void SetPrintGridLines(bool Value);
  String PageHeader() const;
  void SetPageHeader(const String& Value);
  String PageFooter() const;
  void SetPageFooter(const String& Value);
  TXlsMargins Margins() const;
  // Missing margin records are created; header and footer margins need SETUP.
  void SetMargins(const TXlsMargins& Value);
  String CodeName() const;
  // A new CODENAME record replaces the old one.
  void SetCodeName(const String& Value);

  // Page setup. The five range-checked writers refuse a value outside
  // 0..65535 with the index-range message naming the property.
  int32_t PrintScale() const;
  void SetPrintScale(int32_t Value);
  int32_t PrintNumberOfHorizontalPages() const;
  void SetPrintNumberOfHorizontalPages(int32_t Value);
  int32_t PrintNumberOfVerticalPages() const;
  void SetPrintNumberOfVerticalPages(int32_t Value);
  int32_t PrintOptions() const;
  void SetPrintOptions(int32_t Value);
  int32_t PrintPaperSize() const;
  void SetPrintPaperSize(int32_t Value);
  int32_t PrintCopies() const;
  void SetPrintCopies(int32_t Value);
  int32_t PrintXResolution() const;
  void SetPrintXResolution(int32_t Value);
  int32_t PrintYResolution() const;
  void SetPrintYResolution(int32_t Value);
  bool PrintToFit() const;
  void SetPrintToFit(bool Value);
  bool PrintHCentered() const;
  void SetPrintHCentered(bool Value);
  bool PrintVCentered() const;
  void SetPrintVCentered(bool Value);
  bool OutlineSummaryRowsBelowDetail() const;
  void SetOutlineSummaryRowsBelowDetail(bool Value);
  bool OutlineSummaryColsRightOfDetail() const;
  void SetOutlineSummaryColsRightOfDetail(bool Value);
  bool OutlineAutomaticStyles() const;
  void SetOutlineAutomaticStyles(bool Value);
  TPrinterDriverSettings PrinterDriverSettings() const;
  // Empty data removes every PLS record; other data replaces them with one
  // PLS record in front of SETUP.
  void SetPrinterDriverSettings(const TPrinterDriverSettings& Value);

  // Autofilter bookkeeping of the print records: the AUTOFILTERINFO record
  // (created in front of the first DEFCOLWIDTH or DIMENSIONS record) holds
  // the drop-down count; removing deletes every AUTOFILTER, AUTOFILTERINFO
  // and FILTERMODE record.
  bool HasAutoFilter() const;
  void SetAutoFilterRecord(int32_t DropDownCount);
  void RemoveAutoFilterRecords();

  // What the sheet kinds use for their zoom and pane records: a worksheet
  // inserts them right after WINDOW2 (position 1 of the list that starts
  // with it) when it has a WINDOW2; a chart appends its zoom record.
  static void AddZoomRecordAfterWindow2(TSheet& aSheet, TBaseRecordList& aList);
  static void AppendZoomRecord(TSheet& aSheet, TBaseRecordList& aList);
  static void SetPaneRecordAfterWindow2(TSheet& aSheet, TBaseRecordList& aList, bool Present);

  static constexpr long double DefaultSideMargin = 0.7480314960629921L;      // 1.9 cm
  static constexpr long double DefaultTopBottomMargin = 0.984251968503937L;  // 2.5 cm

 private:
  // Panes count as frozen without WINDOW2 or with its frozen flag.
  bool PanesAreFrozen() const;
  void SetMargin(TMarginRecord*& aRecord, uint16_t aId, long double Value);
  // Inserts a margin record after the last margin, VCENTER or
  // DEFAULTROWHEIGHT record of the print records (at their end without one).
  TMarginRecord* AddMargin(uint16_t aId, long double Value);
  // Deletes every record with one of the ids from the print records and
  // forgets the cached ones among them.
  void DeletePrintRecords(std::initializer_list<uint16_t> Ids);
  static void CheckPrintRange(int32_t Value, const char16_t* PropertyName);

  TSheet& FSheet;
};
