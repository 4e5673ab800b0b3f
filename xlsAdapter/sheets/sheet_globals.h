#pragma once
// What a sheet and its cell store use of the workbook's globals: the shared
// string table, the sheet references of formulas, the sheet names and
// defined names that formula text shows, and the drawing group the sheets'
// drawings belong to. The workbook globals provide it.
#include "xlsAdapter/formulas/formula_names.h"

class TSST;
class TReferences;
class TDrawingGroup;

class TSheetGlobals : public TFormulaWorkbook {
 public:
  virtual TSST* SST() = 0;
  virtual TReferences& References() = 0;
  virtual TDrawingGroup* DrawingGroup() = 0;
};
