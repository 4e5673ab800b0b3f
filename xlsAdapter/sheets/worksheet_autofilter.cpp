/*
 * Puts a drop-down filter on one header row and answers questions about it. Setting one writes the
 * record, replaces the buttons and adds the workbook name, in that order. Afterwards the record
 * decides whether a filter exists, while the name supplies its range. Since removal leaves the
 * name behind, range queries test the record first.
 */
#include "xlsAdapter/sheets/worksheet_autofilter.h"

#include "platform/rtl/number_format.h"
#include "xlsAdapter/drawing/drawing.h"
#include "xlsAdapter/engine_utilities.h"
#include "xlsAdapter/sheets/sheet_settings.h"
#include "xlsAdapter/sheets/workbook_globals.h"
#include "xlsAdapter/sheets/worksheet.h"

namespace {

// The built-in name of a filtered range, and its flags: hidden and built-in.
const String FilterDatabaseName(1, char16_t(13));
constexpr int32_t FilterDatabaseFlags = 33;

}  // namespace

void TWorkSheetAutoFilter::SetAutoFilter(int32_t SheetIndex, int32_t Row, int32_t Col1, int32_t Col2) {
  if (Col2 < Col1) {
    RemoveAutoFilter();
    return;
  }
  // Refused before anything changes: a filter off the sheet would leave its
  // record and buttons behind without the name that the next step fails to make.
  TCellList::CheckRowAndCol(Row, Col1);
  TCellList::CheckRowAndCol(Row, Col2);
  // Both ends count: columns 1 to 3 give 3 drop-downs.
  TSheetSettings(FSheet).SetAutoFilterRecord(Col2 - Col1 + 1);
  FSheet.Drawing().RemoveAutoFilter();
  FSheet.Drawing().AddAutoFilter(Row, Col1, Col2, &FSheet);
  const String row = IntToStr(Row + 1);
  TXlsNamedRange range;
  range.Name = FilterDatabaseName;
  // Row 0 with columns 1 to 3 becomes =$B$1:$D$1, a range one row high.
  range.RangeFormula = u"=$" + ColumnNumberToLetters(Col1 + 1) + u"$" + row + u":$" + ColumnNumberToLetters(Col2 + 1) +
                       u"$" + row;
  range.OptionFlags = FilterDatabaseFlags;
  range.NameSheetIndex = SheetIndex;
  FGlobals.AddName(range, &FSheet.Cells().CellList());
}

void TWorkSheetAutoFilter::RemoveAutoFilter() {
  TSheetSettings(FSheet).RemoveAutoFilterRecords();
  FSheet.Drawing().RemoveAutoFilter();
}

bool TWorkSheetAutoFilter::HasAutoFilter() const { return TSheetSettings(FSheet).HasAutoFilter(); }

bool TWorkSheetAutoFilter::HasAutoFilter(int32_t Sheet, int32_t Row, int32_t Col) const {
  if (!HasAutoFilter()) return false;
  // Without a usable name each field is -1, so no 0-based cell falls inside.
  const TXlsCellRange range = GetAutoFilterRange(Sheet);
  return Row >= range.Top && Row <= range.Bottom && Col >= range.Left && Col <= range.Right;
}

TXlsCellRange TWorkSheetAutoFilter::GetAutoFilterRange(int32_t Sheet) const {
  const TNameRecord* name = HasAutoFilter() ? FGlobals.GetName(Sheet, FilterDatabaseName) : nullptr;
  if (!name || name->GetR1() < 0) return {-1, -1, -1, -1};
  // The fields run left, top, right, bottom, hence column before row.
  return {name->GetC1(), name->GetR1(), name->GetC2(), name->GetR2()};
}
