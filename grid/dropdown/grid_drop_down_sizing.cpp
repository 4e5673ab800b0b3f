// The list's columns sized from the content and the heights of its rows
// with word-wrapped columns.
#include <algorithm>
#include <vector>

#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "grid/dropdown/custom_grid_drop_down.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/draw_text.h"

using dropdown::columnlist::kMinWrappedRowHeight;
using dropdown::columnlist::kTextPadding;

void TCustomDazGridDropDown::AutoSizeListColumns() {
  for (int32_t i = 0; i < FColumns->Count(); ++i) AutoSizeColumn(i);
}

void TCustomDazGridDropDown::WordWrapRowHeights() {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  std::vector<int32_t> wrapped;
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    if (FColumns->Items(c)->Wordwrap()) wrapped.push_back(c);
  if (wrapped.empty()) return;
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  const int32_t fixed = FDazColGrid->FixedRows();
  for (int32_t row = fixed; row < FDazColGrid->RowCount(); ++row) {
    int32_t height = kMinWrappedRowHeight;
    for (int32_t c : wrapped) {
      const String text = FUseItems
                              ? (row - fixed < Items()->Count() ? Items()->Items(row - fixed)->ColumnText(c) : String())
                              : FDazColGrid->Cells(c, row);
      if (text.empty()) continue;
      canvas->SetFont(FColumns->Items(c)->Font());
      TRect bounds{0, 0, FDazColGrid->ColWidths(c), 0};
      DrawText(canvas->RealizedHandle(), text, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
      height = std::max(height, bounds.Height() + kTextPadding);
    }
    FDazColGrid->SetRowHeights(row, height);
  }
}
