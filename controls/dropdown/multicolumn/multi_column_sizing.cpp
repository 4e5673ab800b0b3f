// The heights of the list's rows with word-wrapped columns.
#include <algorithm>
#include <vector>

#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/columnlist/wrapped_cell_height.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/graphics/bitmap.h"

using multicolumn::TDropDownItem;

using dropdown::columnlist::kMinWrappedRowHeight;
using dropdown::columnlist::WrappedCellHeight;

// Each row ends up as high as its tallest wrapped cell, measured at the grid's current column
// widths, so the widths must be final before this runs. Columns that do not wrap have no say in
// the height.
void TDazMultiColumnDropDown::WordWrapRowHeights() {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  std::vector<int32_t> wrapped;
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    if (FColumns->Items(c)->Wordwrap()) wrapped.push_back(c);
  if (wrapped.empty()) return;
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  // Grid row 0 is not an item, so item i belongs to row i + 1: with 3 items and a RowCount of 4,
  // rows 1 to 3 are set. The second bound ends the loop early when the grid has fewer rows than
  // the list has items.
  for (int32_t i = 0; i < Items()->Count() && i + 1 < FDazColGrid->RowCount(); ++i) {
    const TDropDownItem* item = Items()->Items(i);
    int32_t height = kMinWrappedRowHeight;
    for (int32_t c : wrapped)
      height = std::max(height, WrappedCellHeight(canvas, *FColumns->Items(c), item, item->ColumnText(c),
                                                  FDazColGrid->ColWidths(c), Images()));
    FDazColGrid->SetRowHeights(i + 1, height);
  }
}
