#pragma once
// What formula code reads of the workbook it belongs to: the defined names
// (in file order, 0-based) and the sheets. The workbook globals and their
// name list provide these.
#include <cstdint>

#include "platform/rtl/strings.h"

class TFormulaNameList {
 public:
  virtual ~TFormulaNameList() = default;
  virtual int32_t NameCount() const = 0;
  virtual String NameText(int32_t index) const = 0;
  // 0-based sheet of a local name, -1 for a global one.
  virtual int32_t NameSheet(int32_t index) const = 0;
};

class TFormulaWorkbook {
 public:
  virtual ~TFormulaWorkbook() = default;
  virtual int32_t SheetCount() const = 0;
  virtual String SheetName(int32_t sheet) const = 0;
  // The workbook's defined names; nullptr when it has none.
  virtual const TFormulaNameList* Names() const = 0;
};
