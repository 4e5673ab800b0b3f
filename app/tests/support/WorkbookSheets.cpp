/*
 * Rebuilds the control sheet by sheet: a sheet is added, made active so that the control's grid is
 * the one to fill, cleared, sized and then written.
 */
#include "app/tests/support/WorkbookSheets.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/number_format.h"

void FillWorkbook(TDazGridWorkbook& aWorkbook, const std::vector<TSheetRows>& aSheets) {
  aWorkbook.Sheets()->Clear();
  for (size_t s = 0; s < aSheets.size(); ++s) {
    aWorkbook.AddSheet(u"Sheet" + IntToStr(static_cast<int64_t>(s + 1)));
    aWorkbook.SetActiveSheet(static_cast<int32_t>(s));
    TRevUvarorEvur& grid = *aWorkbook.Grid();
    grid.ClearAll();
    const TSheetRows& rows = aSheets[s];
    size_t columns = 0;
    // Rows may differ in length, so the widest one sets the column count.
    for (const auto& row : rows) columns = std::max(columns, row.size());
    // Three rows give a count of 4, as grid row 0 takes no data; an empty sheet still keeps one
    // row beyond the fixed ones.
    grid.SetRowCount(std::max(static_cast<int32_t>(rows.size()) + 1, grid.FixedRows() + 1));
    grid.SetColCount(std::max(static_cast<int32_t>(columns) + 1, grid.FixedCols() + 1));
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        grid.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), rows[r][c]);
  }
  aWorkbook.SetActiveSheet(0);
}
