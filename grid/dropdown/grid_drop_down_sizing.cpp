// The list's columns sized from the content and the heights of its rows
// with word-wrapped columns.
#include <algorithm>
#include <vector>

#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/columnlist/wrapped_cell_height.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/graphics/bitmap.h"

using dropdown::columnlist::kMinWrappedRowHeight;
using dropdown::columnlist::WrappedCellHeight;

void TCustomDazGridDropDown::AutoSizeListColumns() {
  for (int32_t i = 0; i < FColumns->Count(); ++i) AutoSizeColumn(i);
}

void TCustomDazGridDropDown::WordWrapRowHeights() {
  // Heights are set only while the popup form is the grid's parent; with no grid, or one parented
  // elsewhere, nothing is touched.
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  std::vector<int32_t> wrapped;
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    if (FColumns->Items(c)->Wordwrap()) wrapped.push_back(c);
  if (wrapped.empty()) return;
  // The one-pixel bitmap only supplies a canvas to measure text on.
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  const int32_t fixed = FDazColGrid->FixedRows();
  for (int32_t row = fixed; row < FDazColGrid->RowCount(); ++row) {
    // The rows are filled in the items' order; the application's cells have no images.
    const griddropdown::TDropDownItem* item =
        FUseItems && row - fixed < Items()->Count() ? Items()->Items(row - fixed) : nullptr;
    // The height starts at the minimum and can only grow, so the tallest wrapped cell decides:
    // cells needing 40 and 60 give 60 when the minimum is lower.
    int32_t height = kMinWrappedRowHeight;
    for (int32_t c : wrapped) {
      // A row beyond the items is measured with empty text; the grid's own cells are read only
      // when the items are not in use.
      const String text = item ? item->ColumnText(c) : FUseItems ? String() : FDazColGrid->Cells(c, row);
      height = std::max(
          height, WrappedCellHeight(canvas, *FColumns->Items(c), item, text, FDazColGrid->ColWidths(c), Images()));
    }
    FDazColGrid->SetRowHeights(row, height);
  }
}
