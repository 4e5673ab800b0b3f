// Row and column autofit over the cells: every cell's value is formatted with
// its cell format and measured.
#include <algorithm>

#include "platform/rtl/math.h"
#include "xlsAdapter/sheets/cell_list.h"
#include "xlsAdapter/records/column_info_record.h"
#include "xlsAdapter/interface/excel_file.h"
#include "xlsAdapter/formatting/number_formatting.h"
#include "xlsAdapter/sheets/row_col_size_calc.h"
#include "xlsAdapter/records/sheet_records.h"
#include "xlsAdapter/strings/string_records.h"

namespace {

constexpr int32_t DefaultXF = 15;

TRichString FormattedText(TExcelFile& Workbook, const TXlsCellValue& Value, const TRTFRunList& Runs, int32_t XF) {
  const TRazFormat format = Workbook.GetFormatList(XF);
  // FormatCellValue needs somewhere to put a colour, but measuring has no use for it. The cell's
  // own runs are attached to the formatted text so that their fonts count.
  int32_t colour = 0;
  return {FormatCellValue(Value.Value, format.Format, Workbook.Options1904Dates(), colour), Runs};
}

// Adjustment 1 and negative ones leave the size as it is.
int64_t Adjusted(int64_t size, long double Adjustment) {
  if (Adjustment == 1 || Adjustment < 0) return size;
  // An adjustment of 0 is applied like the others: 1.2 turns 300 into 360, and 0 turns it into 0.
  return Round(size * Adjustment);
}

}  // namespace

void TCellList::RecalcRowHeights(TExcelFile& Workbook, int32_t Row1, int32_t Row2, bool Forced, bool KeepAutoFit,
                                 long double Adjustment) {
  TRowHeightCalc calc;
  for (int32_t r = Row1; r <= Row2; ++r) {
    if (!FRowRecordList->HasRow(r)) continue;
    TRowRecord* row = FRowRecordList->Items(r);
    if (!Forced && !row->IsAutoHeight()) continue;
    // Column -1 with empty text measures the row's own format. This is the starting height, so a
    // row without cells still gets one and no cell can lower it.
    int64_t height = calc.CalcCellHeight(r + 1, -1, {}, row->XF(), Workbook, RowUnitsPerPixel, ColUnitsPerPixel);
    if (r < Count()) {
      TCellRecordList* rowList = Items(r);
      for (int32_t i = 0; i < rowList->Count(); ++i) {
        const int32_t col = rowList->Items(i)->Column();
        TXlsCellValue value;
        TRTFRunList runs;
        GetValueX2(r, col, value, runs);
        const int32_t xf = value.XF < 0 ? DefaultXF : value.XF;
        const TRichString text = FormattedText(Workbook, value, runs, xf);
        // The calculator and the workbook count rows and columns from 1, the lists here from 0.
        height = std::max<int64_t>(
            height, calc.CalcCellHeight(r + 1, col + 1, text, xf, Workbook, RowUnitsPerPixel, ColUnitsPerPixel));
      }
    }
    // The limit is applied before narrowing to 16 bits: 40000 becomes 32767.
    row->SetHeight(static_cast<uint16_t>(std::clamp<int64_t>(Adjusted(height, Adjustment), 0, 32767)));
    if (!KeepAutoFit) row->ManualHeight();
  }
}

void TCellList::RecalcColWidths(TExcelFile& Workbook, int32_t Col1, int32_t Col2, bool IgnoreStrings,
                                long double Adjustment) {
  TColWidthCalc calc;
  for (int32_t c = Col1; c <= Col2; ++c) {
    int64_t width = 0;
    // Covers each row up to the last row record, whether or not it has a cell in this column.
    for (int32_t r = FRowRecordList->Count() - 1; r >= 0; --r) {
      TXlsCellValue value;
      TRTFRunList runs;
      GetValueX2(r, c, value, runs);
      int32_t xf = value.XF;
      // Here -1 means the cell gave no format, so the row's is tried. The column's then replaces a
      // result of 0 or below, and 15 is the last resort.
      if (xf == -1 && FRowRecordList->HasRow(r)) xf = FRowRecordList->Items(r)->XF();
      int32_t index = 0;
      if (xf <= 0 && FColInfoList && FColInfoList->Find(c, index)) xf = FColInfoList->Items(index)->XF;
      if (xf < 0) xf = DefaultXF;
      const TRichString text = FormattedText(Workbook, value, runs, xf);
      // Skips only cells stored as shared-string labels; a formula that gives text still counts
      // towards the width.
      if (IgnoreStrings && dynamic_cast<TLabelSSTRecord*>(FindCell(r, c))) continue;
      width = std::max<int64_t>(
          width, calc.CalcCellWidth(r + 1, c + 1, text, xf, Workbook, RowUnitsPerPixel, ColUnitsPerPixel));
    }
    width = std::min<int64_t>(Adjusted(width, Adjustment), 65535);
    // A width of 0, as when every cell was skipped, leaves the column as it is.
    if (width > 0) Workbook.SetColumnWidth(c + 1, static_cast<int32_t>(width));
  }
}
