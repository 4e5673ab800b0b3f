#pragma once
// Helpers for the tests of the cell store and the sheets: workbook globals
// with a string table, sheet references and sheet names, and records split
// back into id and body from the bytes written.
#include <cstdint>
#include <vector>

#include "xlsAdapter/drawing/drawing_group.h"
#include "xlsAdapter/formulas/external_references.h"
#include "xlsAdapter/strings/shared_string_table.h"
#include "xlsAdapter/sheets/sheet_globals.h"
#include "xlsAdapter/tests/records/record_test_support.h"

class TTestGlobals : public TSheetGlobals {
 public:
  std::vector<String> Sheets{u"Sheet1", u"Sheet2"};
  TSST Strings;
  TReferences Refs;
  TDrawingGroup Drawings;

  TSST* SST() override { return &Strings; }
  TReferences& References() override { return Refs; }
  TDrawingGroup* DrawingGroup() override { return &Drawings; }
  int32_t SheetCount() const override { return static_cast<int32_t>(Sheets.size()); }
  String SheetName(int32_t sheet) const override { return Sheets.at(sheet); }
  const TFormulaNameList* Names() const override { return nullptr; }
};

// Records as written: id and body.
inline std::vector<Rec> SplitRecords(const std::vector<uint8_t>& bytes) {
  std::vector<Rec> records;
  for (size_t p = 0; p + 4 <= bytes.size();) {
    const uint16_t id = GetWord(bytes, p), size = GetWord(bytes, p + 2);
    records.push_back({id, std::vector<uint8_t>(bytes.begin() + p + 4, bytes.begin() + p + 4 + size)});
    p += 4 + size;
  }
  return records;
}

inline std::vector<uint16_t> IdsOf(const std::vector<Rec>& records) {
  std::vector<uint16_t> ids;
  for (const Rec& r : records) ids.push_back(r.id);
  return ids;
}

inline TSheetInfo SameSheetInfo(int32_t sheet = 0) {
  TSheetInfo info;
  info.InsSheet = info.FormulaSheet = sheet;
  return info;
}

// The BOF of a BIFF8 substream of the given type (5 the workbook globals,
// 0x10 a worksheet, 0x20 a chart).
inline Rec Bof(uint16_t type) { return {0x0809, Words({0x0600, type, 0x1FA0, 0x07CD, 0xC9, 0, 6, 0})}; }
// A BOF body with only the version and the substream's type.
inline std::vector<uint8_t> BofBody(uint16_t type) { return Words({0x0600, type, 0, 0, 0, 0, 0, 0}); }
inline const Rec Eof{0x000A, {}};
inline const Rec Window1{0x003D, Words({0x168, 0x1E, 0x3000, 0x2000, 0x38, 0, 0, 1, 0x258})};
inline Rec BoundSheet(const char* name, uint16_t flags = 0) {
  return {0x0085, Join({Words({0, 0, flags}), {uint8_t(std::strlen(name)), 0}, Latin1(name)})};
}
