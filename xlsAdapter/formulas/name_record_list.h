#pragma once
// The workbook's defined names in file order: validated, added or replaced,
// looked up, and kept in step when sheets are inserted, copied or deleted and
// when rows or columns move. The pair (sheet, upper-cased text) identifies a
// name. Formulas read the names through TFormulaNameList.
#include <cstdint>

#include "xlsAdapter/formulas/formula_names.h"
#include "xlsAdapter/interface_types.h"
#include "xlsAdapter/formulas/name_record.h"
#include "xlsAdapter/records/record_lists.h"
#include "xlsAdapter/records/record_ids.h"

class TFormulaParseContext;

class TNameRecordList : public TBaseRecordList, public TFormulaNameList {
 public:
  TNameRecord* Items(int32_t Index) const { return static_cast<TNameRecord*>(TBaseRecordList::Items(Index)); }

  // A name may be given; built-in names (one character 0x00..0x0D) get the
  // built-in flag in OptionFlags.
  static bool IsValidRangeName(const String& Name, int32_t& OptionFlags);
  // Checks the name (its flags go back into Range.OptionFlags), then replaces
  // the first name of the same sheet and text in place, or appends a new one.
  // An invalid name raises "Invalid named range" and changes nothing; so do
  // the parser's errors. True when a name was appended.
  bool AddName(TXlsNamedRange& Range, const TFormulaWorkbook& Globals, TFormulaParseContext* CellList);
  // The last name of that sheet (-1: the workbook) and text, ignoring case; nil when none.
  TNameRecord* GetName(int32_t Sheet, const String& aName) const;

  // A built-in name replaces the country setting: when the flag is set, the
  // last COUNTRY record of the globals' kept records goes.
  static void CheckInternalNames(int32_t OptionFlags, TBaseRecordList& GlobalRecords);
  static void DeleteCountry(TBaseRecordList& GlobalRecords);

  void ArrangeInsertRowsAndCols(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                                const TSheetInfo& SheetInfo);
  // Raises what ArrangeInsertRowsAndCols would raise; changes nothing.
  void CheckArrangeInsert(int32_t InsRow, int32_t aRowCount, int32_t InsCol, int32_t aColCount,
                          const TSheetInfo& SheetInfo) const;
  void DeleteRowsAndCols(int32_t aRow, int32_t aRowCount, int32_t aCol, int32_t aColCount, const TSheetInfo& SheetInfo);
  void InsertAndCopyRowsAndCols(int32_t FirstRow, int32_t LastRow, int32_t DestRow, int32_t aRowCount, int32_t FirstCol,
                                int32_t LastCol, int32_t DestCol, int32_t aColCount, const TSheetInfo& SheetInfo);
  // Names of the deleted sheets go; names of later sheets move down.
  void DeleteSheets(int32_t SheetIndex, int32_t SheetCount);
  // Names of CopyFrom, and workbook names whose definition starts on it,
  // are copied to each new sheet; then every name follows the insertion.
  void InsertSheets(int32_t CopyFrom, int32_t BeforeSheet, int32_t SheetCount, TSheetInfo SheetInfo);
  // Raises what InsertSheets would raise while it copies names, and changes
  // nothing; SheetInfo maps the sheets as they are before the insertion, its
  // FormulaSheet is CopyFrom.
  void CheckInsertSheets(int32_t CopyFrom, const TSheetInfo& SheetInfo) const;

  // TFormulaNameList
  int32_t NameCount() const override { return Count(); }
  String NameText(int32_t index) const override { return Items(index)->Name(); }
  int32_t NameSheet(int32_t index) const override { return Items(index)->RangeSheet(); }

 private:
  // Whether InsertSheets copies the name along with sheet CopyFrom.
  static bool CopiedWithSheet(const TNameRecord& Name, int32_t CopyFrom, const TSheetInfo& SheetInfo);
};
