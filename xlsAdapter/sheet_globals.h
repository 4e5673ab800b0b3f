#pragma once
// What a sheet and its cell store use of the workbook's globals: the shared
// string table, the sheet references of formulas, and the sheet names and
// defined names that formula text shows. The workbook globals provide it.
#include "xlsAdapter/formula_names.h"

class TSST;
class TReferences;

class TSheetGlobals : public TFormulaWorkbook {
 public:
  virtual TSST* SST() = 0;
  virtual TReferences& References() = 0;
};
