#pragma once
// Workbook control sheets filled in memory as the import of a section
// workbook fills them: file row r and column c (from 1) at grid row r and
// column c, the counts one past the last filled row and column.
#include <vector>

#include "platform/rtl/strings.h"

class TDazGridWorkbook;

// The rows of one sheet, each a list of cell texts from column A.
using TSheetRows = std::vector<std::vector<String>>;

// Replaces the control's sheets by these, in order, and shows sheet 0.
void FillWorkbook(TDazGridWorkbook& aWorkbook, const std::vector<TSheetRows>& aSheets);
