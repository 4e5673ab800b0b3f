/*
 * Reads and writes a sheet's window, print, outline and autofilter settings through record
 * pointers cached in the TSheet behind FSheet. Getters test the pointer and fall back to a fixed
 * value, while setters change the record in place, and some first have it made. Records live in
 * the sheet's lists and the cached pointers only refer to them, so code that adds or deletes a
 * record must keep list and pointer in step. New records go to chosen positions, found by
 * searching for neighbouring record ids. The static helpers work on a list passed in, so each
 * sheet kind can supply its own.
 */
#include "xlsAdapter/sheets/sheet_settings.h"

#include <algorithm>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/xls_messages.h"

namespace {

// Record ids.
enum : uint16_t {
  // AddMargin tests the four margin ids as one range from idLeftMargin to idBottomMargin, so they
  // must stay consecutive.
  idLeftMargin = 0x0026,
  idRightMargin = 0x0027,
  idTopMargin = 0x0028,
  idBottomMargin = 0x0029,
  idPLS = 0x004D,
  idPane = 0x0041,
  idDefColWidth = 0x0055,
  idVCenter = 0x0084,
  idFilterMode = 0x009B,
  idAutoFilterInfo = 0x009D,
  idAutoFilter = 0x009E,
  idDimensions = 0x0200,
  idDefaultRowHeight = 0x0225,
};


// A split of 0 shows row or column 1 first; a first row or column below the
// split is raised to it.
uint16_t FirstVisibleFor(int32_t split, uint16_t firstVisible) {
  // With a split of 3, a first visible row of 0 becomes 3 and one of 7 stays 7; with a split of 0,
  // a stored 0 becomes 1.
  return static_cast<uint16_t>(std::max<int32_t>(firstVisible, split > 0 ? split : 1));
}

// Clamps before narrowing, so 70000 is stored as 65535 and -3 as 0 instead of wrapping around.
uint16_t PaneWord(int32_t value) { return static_cast<uint16_t>(std::clamp(value, 0, 0xFFFF)); }

// The first position of a record with the id, or -1.
int32_t FindRecord(const TBaseRecordList& list, std::initializer_list<uint16_t> ids) {
  // List order decides, not the order of the ids: with DIMENSIONS at 4 and DEFCOLWIDTH at 7 the
  // result is 4. Empty slots are skipped.
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TBaseRecord* record = list.Items(i);
    if (record && std::find(ids.begin(), ids.end(), record->Id) != ids.end()) return i;
  }
  return -1;
}

}  // namespace

// Window.

bool TSheetSettings::Selected() const { return FSheet.FWindow2 && FSheet.FWindow2->Selected(); }

void TSheetSettings::SetSelected(bool Value) {
  if (FSheet.FWindow2) FSheet.FWindow2->SetSelected(Value);
}

// Without WINDOW2 grid lines and headers count as shown, whereas Selected reports false.
bool TSheetSettings::ShowGridLines() const { return !FSheet.FWindow2 || FSheet.FWindow2->ShowGridLines(); }

void TSheetSettings::SetShowGridLines(bool Value) {
  if (FSheet.FWindow2) FSheet.FWindow2->SetShowGridLines(Value);
}

bool TSheetSettings::ShowGridHeaders() const { return !FSheet.FWindow2 || FSheet.FWindow2->ShowGridHeaders(); }

void TSheetSettings::SetShowGridHeaders(bool Value) {
  if (FSheet.FWindow2) FSheet.FWindow2->SetShowGridHeaders(Value);
}

int32_t TSheetSettings::SheetZoom() const { return FSheet.FZoom ? FSheet.FZoom->Zoom() : 100; }

void TSheetSettings::SetSheetZoom(int32_t Value) {
  // AddZoomRecord depends on the sheet kind and may leave FZoom null, as it does for an
  // unsupported sheet, so the pointer is tested again before the zoom is written.
  if (!FSheet.FZoom) FSheet.AddZoomRecord();
  if (FSheet.FZoom) FSheet.FZoom->SetZoom(Value);
}

bool TSheetSettings::IsR1C1() const { return FSheet.FRefMode && FSheet.FRefMode->IsR1C1(); }

void TSheetSettings::SetIsR1C1(bool Value) {
  if (FSheet.FRefMode) FSheet.FRefMode->SetIsR1C1(Value);
}

// Freezing at 0, 0 unfreezes: both window flags are cleared, the pane record is dropped and the
// method ends at the null test. With at least one positive count, the pane record is requested
// first and then filled.
void TSheetSettings::FreezePanes(int32_t Row, int32_t Col) {
  const bool frozen = Row > 0 || Col > 0;
  if (FSheet.FWindow2) {
    FSheet.FWindow2->SetIsFrozen(frozen);
    FSheet.FWindow2->SetIsFrozenButNoSplit(frozen);
  }
  FSheet.SetPaneRecord(frozen);
  // Read only after SetPaneRecord, which can create or remove the record.
  TPaneRecord* pane = FSheet.FPane;
  if (!pane) return;
  pane->SetRowSplit(PaneWord(Row));
  pane->SetFirstVisibleRow(FirstVisibleFor(Row, pane->FirstVisibleRow()));
  pane->SetColSplit(PaneWord(Col));
  pane->SetFirstVisibleCol(FirstVisibleFor(Col, pane->FirstVisibleCol()));
  pane->EnsureSelectedVisible();
}

// Uses the same pane record as FreezePanes, with x stored as the column split and y as the row
// split. The frozen flags are cleared first, because they decide whether the stored numbers are
// read back as counts or as offsets.
void TSheetSettings::SplitWindow(int32_t xOffset, int32_t yOffset) {
  if (FSheet.FWindow2) {
    FSheet.FWindow2->SetIsFrozen(false);
    FSheet.FWindow2->SetIsFrozenButNoSplit(false);
  }
  FSheet.SetPaneRecord(xOffset > 0 || yOffset > 0);
  TPaneRecord* pane = FSheet.FPane;
  if (!pane) return;
  pane->SetRowSplit(PaneWord(yOffset));
  pane->SetColSplit(PaneWord(xOffset));
  // The offsets are not row or column numbers, so they give no lower bound for the first visible
  // cell as in FreezePanes; only 0 is raised to 1.
  if (pane->FirstVisibleRow() == 0) pane->SetFirstVisibleRow(1);
  if (pane->FirstVisibleCol() == 0) pane->SetFirstVisibleCol(1);
  pane->EnsureSelectedVisible();
}

bool TSheetSettings::PanesAreFrozen() const { return !FSheet.FWindow2 || FSheet.FWindow2->IsFrozen(); }

// Answers 0, 0 for a pane that is merely split. GetSplitWindow does the reverse, so at most one of
// the two reports a given pane.
void TSheetSettings::GetFrozenPanes(int32_t& Row, int32_t& Col) const {
  Row = Col = 0;
  if (FSheet.FPane && PanesAreFrozen()) {
    Row = FSheet.FPane->RowSplit();
    Col = FSheet.FPane->ColSplit();
  }
}

void TSheetSettings::GetSplitWindow(int32_t& xOffset, int32_t& yOffset) const {
  xOffset = yOffset = 0;
  if (FSheet.FPane && !PanesAreFrozen()) {
    xOffset = FSheet.FPane->ColSplit();
    yOffset = FSheet.FPane->RowSplit();
  }
}

namespace {

// The list starts with WINDOW2. A zoom or pane record goes right after it
// also when nothing follows it: asking for a second record there lost the
// setting without a word for a section that ends with WINDOW2.
bool StartsWithWindow2(const TBaseRecordList& aList) {
  return aList.Count() > 0 && aList.Items(0) && aList.Items(0)->Id == xlr_WINDOW2;
}

}  // namespace

void TSheetSettings::AddZoomRecordAfterWindow2(TSheet& aSheet, TBaseRecordList& aList) {
  if (!StartsWithWindow2(aList)) return;
  // Starts at 100, the value SheetZoom reports without a record, so adding the record alone does
  // not change the zoom read back.
  std::unique_ptr<TSCLRecord> zoom = TSCLRecord::CreateFromData(100);
  // The raw pointer is taken before the move, which hands the record to the list and leaves the
  // local pointer null.
  aSheet.FZoom = zoom.get();
  aList.Insert(1, std::move(zoom));
}

// Needs no WINDOW2 in the list, unlike AddZoomRecordAfterWindow2, so FZoom is set in every case.
void TSheetSettings::AppendZoomRecord(TSheet& aSheet, TBaseRecordList& aList) {
  std::unique_ptr<TSCLRecord> zoom = TSCLRecord::CreateFromData(100);
  aSheet.FZoom = zoom.get();
  aList.Add(std::move(zoom));
}

void TSheetSettings::SetPaneRecordAfterWindow2(TSheet& aSheet, TBaseRecordList& aList, bool Present) {
  if (!Present) {
    // The position is looked up while FPane still names the record; the pointer is then cleared
    // before the deletion so that it never refers to a deleted record.
    const int32_t index = aSheet.FPane ? aList.IndexOf(aSheet.FPane) : -1;
    aSheet.FPane = nullptr;
    if (index >= 0) aList.Delete(index);
    return;
  }
  // An existing pane record is kept with its contents, so repeated requests do not stack up second
  // records.
  if (aSheet.FPane || !StartsWithWindow2(aList)) return;
  auto pane = std::make_unique<TPaneRecord>(idPane, TRecordData(10, 0));
  aSheet.FPane = pane.get();
  aList.Insert(1, std::move(pane));
}

// Header, footer, grid lines, margins and code name.

bool TSheetSettings::PrintGridLines() const { return !FSheet.FPrintGridLines || FSheet.FPrintGridLines->Value(); }

void TSheetSettings::SetPrintGridLines(bool Value) {
  if (FSheet.FPrintGridLines) FSheet.FPrintGridLines->SetValue(Value);
}

String TSheetSettings::PageHeader() const { return FSheet.FPageHeader ? FSheet.FPageHeader->Text() : String(); }

void TSheetSettings::SetPageHeader(const String& Value) {
  if (FSheet.FPageHeader) FSheet.SetHeaderFooterText(FSheet.FPageHeader, Value);
}

String TSheetSettings::PageFooter() const { return FSheet.FPageFooter ? FSheet.FPageFooter->Text() : String(); }

void TSheetSettings::SetPageFooter(const String& Value) {
  if (FSheet.FPageFooter) FSheet.SetHeaderFooterText(FSheet.FPageFooter, Value);
}

TXlsMargins TSheetSettings::Margins() const {
  auto margin = [](const TMarginRecord* record, long double fallback) {
    return record ? static_cast<long double>(record->Value()) : fallback;
  };
  TXlsMargins result;
  result.Left = margin(FSheet.FLeftMargin, DefaultSideMargin);
  result.Right = margin(FSheet.FRightMargin, DefaultSideMargin);
  result.Top = margin(FSheet.FTopMargin, DefaultTopBottomMargin);
  result.Bottom = margin(FSheet.FBottomMargin, DefaultTopBottomMargin);
  // Header and footer margins are fields of SETUP, not records of their own; without SETUP they
  // keep what a new TXlsMargins holds.
  if (FSheet.FSetup) {
    result.Header = FSheet.FSetup->HeaderMargin();
    result.Footer = FSheet.FSetup->FooterMargin();
  }
  return result;
}

void TSheetSettings::SetMargins(const TXlsMargins& Value) {
  SetMargin(FSheet.FLeftMargin, idLeftMargin, Value.Left);
  SetMargin(FSheet.FRightMargin, idRightMargin, Value.Right);
  SetMargin(FSheet.FTopMargin, idTopMargin, Value.Top);
  SetMargin(FSheet.FBottomMargin, idBottomMargin, Value.Bottom);
  if (FSheet.FSetup) {
    FSheet.FSetup->SetHeaderMargin(static_cast<double>(Value.Header));
    FSheet.FSetup->SetFooterMargin(static_cast<double>(Value.Footer));
  }
}

// Takes the sheet's cached pointer by reference, so a record made here is cached at once and the
// next write changes it in place. The pointer stays null if there are no print records.
void TSheetSettings::SetMargin(TMarginRecord*& aRecord, uint16_t aId, long double Value) {
  if (aRecord)
    aRecord->SetValue(static_cast<double>(Value));
  else
    aRecord = AddMargin(aId, Value);
}

TMarginRecord* TSheetSettings::AddMargin(uint16_t aId, long double Value) {
  TBaseRecordList* records = FSheet.FPrintRecords;
  if (!records) return nullptr;
  int32_t position = records->Count();
  // Searches from the end, so each new margin lands behind the one before. If VCENTER at 5 is the
  // last match and no margin exists, SetMargins places left, right, top and bottom at 6, 7, 8 and
  // 9.
  for (int32_t i = records->Count() - 1; i >= 0; --i) {
    const TBaseRecord* record = records->Items(i);
    if (!record) continue;
    const uint16_t id = record->Id;
    if ((id >= idLeftMargin && id <= idBottomMargin) || id == idVCenter || id == idDefaultRowHeight) {
      position = i + 1;
      break;
    }
  }
  auto margin = std::make_unique<TMarginRecord>(aId, TRecordData(8, 0));
  margin->SetValue(static_cast<double>(Value));
  TMarginRecord* result = margin.get();
  records->Insert(position, std::move(margin));
  return result;
}

String TSheetSettings::CodeName() const { return FSheet.FCodeName ? FSheet.FCodeName->SheetName() : String(); }

void TSheetSettings::SetCodeName(const String& Value) { FSheet.FCodeName = TCodeNameRecord::CreateNew(Value); }

// Page setup.

void TSheetSettings::CheckPrintRange(int32_t Value, const char16_t* PropertyName) {
  // Callers check before they look for SETUP, so a bad value throws even on a sheet that could not
  // store it. Without the check, 65536 would be narrowed to 0.
  if (Value < 0 || Value > 0xFFFF) throw Exception(XlsMessages::ErrIndexOutOfRange, {Value, PropertyName, 0, 0xFFFF});
}

int32_t TSheetSettings::PrintScale() const { return FSheet.FSetup ? FSheet.FSetup->Scale() : 100; }

void TSheetSettings::SetPrintScale(int32_t Value) {
  CheckPrintRange(Value, u"PrintScale");
  if (FSheet.FSetup) FSheet.FSetup->SetScale(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintNumberOfHorizontalPages() const { return FSheet.FSetup ? FSheet.FSetup->FitWidth() : 1; }

void TSheetSettings::SetPrintNumberOfHorizontalPages(int32_t Value) {
  if (FSheet.FSetup) FSheet.FSetup->SetFitWidth(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintNumberOfVerticalPages() const { return FSheet.FSetup ? FSheet.FSetup->FitHeight() : 1; }

void TSheetSettings::SetPrintNumberOfVerticalPages(int32_t Value) {
  if (FSheet.FSetup) FSheet.FSetup->SetFitHeight(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintOptions() const { return FSheet.FSetup ? FSheet.FSetup->PrintOptions() : 0; }

void TSheetSettings::SetPrintOptions(int32_t Value) {
  if (FSheet.FSetup) FSheet.FSetup->SetPrintOptions(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintPaperSize() const { return FSheet.FSetup ? FSheet.FSetup->PrintPaperSize() : 1; }

void TSheetSettings::SetPrintPaperSize(int32_t Value) {
  CheckPrintRange(Value, u"PrintPaperSize");
  if (FSheet.FSetup) FSheet.FSetup->SetPrintPaperSize(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintCopies() const { return FSheet.FSetup ? FSheet.FSetup->PrintCopies() : 1; }

void TSheetSettings::SetPrintCopies(int32_t Value) {
  CheckPrintRange(Value, u"PrintCopies");
  if (FSheet.FSetup) FSheet.FSetup->SetPrintCopies(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintXResolution() const { return FSheet.FSetup ? FSheet.FSetup->PrintXResolution() : 600; }

void TSheetSettings::SetPrintXResolution(int32_t Value) {
  CheckPrintRange(Value, u"PrintXResolution");
  if (FSheet.FSetup) FSheet.FSetup->SetPrintXResolution(static_cast<uint16_t>(Value));
}

int32_t TSheetSettings::PrintYResolution() const { return FSheet.FSetup ? FSheet.FSetup->PrintYResolution() : 600; }

void TSheetSettings::SetPrintYResolution(int32_t Value) {
  CheckPrintRange(Value, u"PrintYResolution");
  if (FSheet.FSetup) FSheet.FSetup->SetPrintYResolution(static_cast<uint16_t>(Value));
}

bool TSheetSettings::PrintToFit() const { return FSheet.FWSBool && FSheet.FWSBool->FitToPage(); }

void TSheetSettings::SetPrintToFit(bool Value) {
  if (FSheet.FWSBool) FSheet.FWSBool->SetFitToPage(Value);
}

bool TSheetSettings::PrintHCentered() const { return FSheet.FHCenter && FSheet.FHCenter->Centered(); }

void TSheetSettings::SetPrintHCentered(bool Value) {
  if (FSheet.FHCenter) FSheet.FHCenter->SetCentered(Value);
}

bool TSheetSettings::PrintVCentered() const { return FSheet.FVCenter && FSheet.FVCenter->Centered(); }

void TSheetSettings::SetPrintVCentered(bool Value) {
  if (FSheet.FVCenter) FSheet.FVCenter->SetCentered(Value);
}

bool TSheetSettings::OutlineSummaryRowsBelowDetail() const {
  return !FSheet.FWSBool || FSheet.FWSBool->OutlineSummaryRowsBelowDetail();
}

void TSheetSettings::SetOutlineSummaryRowsBelowDetail(bool Value) {
  if (FSheet.FWSBool) FSheet.FWSBool->SetOutlineSummaryRowsBelowDetail(Value);
}

bool TSheetSettings::OutlineSummaryColsRightOfDetail() const {
  return !FSheet.FWSBool || FSheet.FWSBool->OutlineSummaryColsRightOfDetail();
}

void TSheetSettings::SetOutlineSummaryColsRightOfDetail(bool Value) {
  if (FSheet.FWSBool) FSheet.FWSBool->SetOutlineSummaryColsRightOfDetail(Value);
}

bool TSheetSettings::OutlineAutomaticStyles() const { return FSheet.FWSBool && FSheet.FWSBool->OutlineAutomaticStyles(); }

void TSheetSettings::SetOutlineAutomaticStyles(bool Value) {
  if (FSheet.FWSBool) FSheet.FWSBool->SetOutlineAutomaticStyles(Value);
}

TPrinterDriverSettings TSheetSettings::PrinterDriverSettings() const {
  return FSheet.FPrinterDriverSettings ? FSheet.FPrinterDriverSettings->PrinterData() : TPrinterDriverSettings{};
}

void TSheetSettings::DeletePrintRecords(std::initializer_list<uint16_t> Ids) {
  TBaseRecordList* records = FSheet.FPrintRecords;
  if (!records) return;
  // Goes backwards because a deletion moves the later records down by one; a forward loop would
  // skip the record after each deleted one.
  for (int32_t i = records->Count() - 1; i >= 0; --i) {
    const TBaseRecord* record = records->Items(i);
    if (record && std::find(Ids.begin(), Ids.end(), record->Id) != Ids.end()) records->Delete(i);
  }
  // The sheet's lists name every record that is still cached.
  FSheet.ClearCachedRecords();
  // Rebuilds all the cached pointers, so a record pointer read from the sheet before this call
  // should be read again afterwards.
  FSheet.RelinkCachedRecords();
}

void TSheetSettings::SetPrinterDriverSettings(const TPrinterDriverSettings& Value) {
  if (Value.Data.empty()) {
    DeletePrintRecords({idPLS});
    return;
  }
  TBaseRecordList* records = FSheet.FPrintRecords;
  if (!records) return;
  // Built before the old records are deleted, so if this throws, the sheet keeps its present
  // driver data.
  std::unique_ptr<TPlsRecord> pls = TPlsRecord::CreateFromData(Value);
  if (FSheet.FPrinterDriverSettings) DeletePrintRecords({idPLS});
  // Looked up after the deletion: with PLS at 3 and SETUP at 4, SETUP has moved to 3 by now, and
  // the earlier index would put the new record behind it.
  const int32_t setup = FSheet.FSetup ? records->IndexOf(FSheet.FSetup) : -1;
  FSheet.FPrinterDriverSettings = pls.get();
  records->Insert(setup >= 0 ? setup : records->Count(), std::move(pls));
  // Clears this one option bit and keeps the others, so 0x0007 becomes 0x0003; without SETUP
  // nothing is written.
  SetPrintOptions(PrintOptions() & ~0x0004);
}

// Autofilter records.

bool TSheetSettings::HasAutoFilter() const { return FSheet.FAutoFilterInfo != nullptr; }

void TSheetSettings::SetAutoFilterRecord(int32_t DropDownCount) {
  TBaseRecordList* records = FSheet.FPrintRecords;
  // An existing record stays where it is and only gets the new count. Without print records none
  // can be made, and the count is dropped.
  if (!FSheet.FAutoFilterInfo && records) {
    auto info = std::make_unique<TAutoFilterInfoRecord>(idAutoFilterInfo, TRecordData(2, 0));
    const int32_t before = FindRecord(*records, {idDefColWidth, idDimensions});
    FSheet.FAutoFilterInfo = info.get();
    records->Insert(before >= 0 ? before : records->Count(), std::move(info));
  }
  if (FSheet.FAutoFilterInfo) FSheet.FAutoFilterInfo->SetDropDownCount(static_cast<uint16_t>(DropDownCount));
}

void TSheetSettings::RemoveAutoFilterRecords() {
  // The relinking in DeletePrintRecords also drops the cached AUTOFILTERINFO pointer that
  // HasAutoFilter tests.
  DeletePrintRecords({idAutoFilter, idAutoFilterInfo, idFilterMode});
}
