#pragma once
// Column widths and row heights for measuring anchors in tests: every column
// and row has the default size unless set; rows and columns can be inserted
// and deleted as a sheet would move its sizes.
#include <map>

#include "xlsAdapter/drawing/sheet_metrics.h"

class FakeSheetMetrics : public TSheetMetrics {
 public:
  int32_t DefColWidth = 1024;
  int32_t DefRowHeight = 255;
  std::map<int32_t, int32_t> ColWidths, RowHeights;

  int32_t GetColWidth(int32_t aCol, bool) const override { return Size(ColWidths, aCol, DefColWidth); }
  int32_t GetRowHeight(int32_t aRow, bool) const override { return Size(RowHeights, aRow, DefRowHeight); }

  // Sizes at or after the position move by count (negative: deleted).
  void InsertRows(int32_t position, int32_t count) { Shift(RowHeights, position, count); }
  void InsertCols(int32_t position, int32_t count) { Shift(ColWidths, position, count); }

 private:
  static int32_t Size(const std::map<int32_t, int32_t>& sizes, int32_t index, int32_t fallback) {
    auto found = sizes.find(index);
    return found == sizes.end() ? fallback : found->second;
  }
  static void Shift(std::map<int32_t, int32_t>& sizes, int32_t position, int32_t count) {
    std::map<int32_t, int32_t> moved;
    for (auto [index, size] : sizes) {
      if (index < position)
        moved[index] = size;
      else if (index + count >= position)
        moved[index + count] = size;
    }
    sizes = std::move(moved);
  }
};
