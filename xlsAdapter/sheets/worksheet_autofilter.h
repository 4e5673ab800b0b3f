#pragma once
// A worksheet's autofilter: the AUTOFILTERINFO record with its drop-down
// count, one drop-down button per column in the sheet's drawing, and the
// built-in filter-database name (character 13) of the workbook that holds the
// filtered range. Rows and columns are 0-based.
#include <cstdint>

#include "xlsAdapter/interface_types.h"

class TWorkSheet;
class TWorkbookGlobals;

class TWorkSheetAutoFilter {
 public:
  TWorkSheetAutoFilter(TWorkSheet& aSheet, TWorkbookGlobals& aGlobals) : FSheet(aSheet), FGlobals(aGlobals) {}

  // SheetIndex is the sheet's own index in the workbook. Col2 < Col1 removes
  // the filter instead.
  void SetAutoFilter(int32_t SheetIndex, int32_t Row, int32_t Col1, int32_t Col2);
  // The filter's records and buttons go; the name stays.
  void RemoveAutoFilter();
  bool HasAutoFilter() const;
  // A filter exists and the cell lies in its range.
  bool HasAutoFilter(int32_t Sheet, int32_t Row, int32_t Col) const;
  // The range of the sheet's filter-database name; -1 in every field without
  // a filter or without the name.
  TXlsCellRange GetAutoFilterRange(int32_t Sheet) const;

 private:
  TWorkSheet& FSheet;
  TWorkbookGlobals& FGlobals;
};
