#pragma once
// The workbook's table of sheet references: the supporting books with their
// external names, and the extern-sheet entries that 3-D references and
// external names in formulas point at by index.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/object.h"
#include "xlsAdapter/formulas/external_reference_records.h"

class TFormulaWorkbook;

// How far the table had grown; a failed formula parse returns it there.
struct TReferencesState {
  int32_t SupBooks = 0;
  int32_t ExternRefs = 0;
  int32_t LocalSupBook = -1;
};

class TReferences : public TObject {
 public:
  void Clear();
  // A local SUPBOOK becomes LocalSupBook (a later one replaces an earlier one).
  void AddSupBook(std::unique_ptr<TSupBookRecord> record);
  void AddExternRef(const TExternSheetRecord& record);
  // Appends to the last SUPBOOK; without one "Error reading Excel records. File invalid".
  void AddExternName(std::unique_ptr<TExternNameRecord> record);

  int32_t SupBookCount() const { return static_cast<int32_t>(FSupBooks.size()); }
  const TSupBookRecord& SupBook(int32_t index) const { return *FSupBooks.at(index); }
  int32_t ExternRefCount() const { return FExternRefs.Count(); }
  const TExternRef& ExternRef(int32_t index) const { return FExternRefs[index]; }
  int32_t LocalSupBook() const { return FLocalSupBook; }

  // The sheet of a single-sheet entry of this workbook, else -1 (also for a
  // deleted sheet).
  int32_t GetSheet(int32_t externSheet) const;
  // The index of the entry (this workbook, sheet, sheet), added when missing.
  int32_t SetSheet(int32_t sheet);
  // The index of the entry (this workbook, first, last), added when missing;
  // the local SUPBOOK is created first when there is none.
  int32_t AddSheet(int32_t sheetCount, int32_t firstSheet, int32_t lastSheet);
  // Text of name nameIndex (0-based) of an entry's book; a negative
  // externSheet means this workbook's own names.
  String GetName(int32_t externSheet, int32_t nameIndex, const TFormulaWorkbook& globals) const;
  // The sheet prefix of formula text: 'Sheet1'!, 'Sheet1:Sheet3'!,
  // 'C:\dir\[Book.xls]Data'!, #REF! for a deleted sheet of this workbook, or "".
  String GetSheetName(int32_t externSheet, const TFormulaWorkbook& globals) const;

  // Sheets inserted (count > 0) or deleted (count < 0) before sheet `before`.
  void InsertSheets(int32_t before, int32_t count);

  TReferencesState State() const;
  // Drops what was added since the state was taken.
  void Restore(const TReferencesState& state);

  void SaveToStream(TOle2File& Workbook);
  int64_t TotalSize();

 private:
  void CheckExternSheet(int32_t externSheet, int32_t rangeEnd) const;
  int32_t FindOrAddLocal(int32_t firstSheet, int32_t lastSheet);

  std::vector<std::unique_ptr<TSupBookRecord>> FSupBooks;
  TExternRefList FExternRefs;
  int32_t FLocalSupBook = -1;
};
