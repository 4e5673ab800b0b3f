/*
 * Gives autofit fixed measures without looking at the cell, its text or its format: 255 for a row
 * height, 0 for a column width.
 */
#include "xlsAdapter/sheets/row_col_size_calc.h"

namespace {
constexpr int32_t StandardRowHeight = 255;
}

int32_t TRowHeightCalc::CalcCellHeight(int32_t, int32_t, const TRichString&, int32_t, TExcelFile&, long double,
                                       long double) {
  return StandardRowHeight;
}

int32_t TColWidthCalc::CalcCellWidth(int32_t, int32_t, const TRichString&, int32_t, TExcelFile&, long double,
                                     long double) {
  return 0;
}
