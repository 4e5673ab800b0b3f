// The heights of the list's rows with word-wrapped columns.
#include <algorithm>
#include <vector>

#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/draw_text.h"

using multicolumn::TDropDownColumn;
using multicolumn::TDropDownItem;

using dropdown::columnlist::kMinWrappedRowHeight;
using dropdown::columnlist::kTextPadding;

void TDazMultiColumnDropDown::WordWrapRowHeights() {
  if (!FDazColGrid || FDazColGrid->Parent() != DropDownForm()) return;
  std::vector<int32_t> wrapped;
  for (int32_t c = 0; c < FColumns->Count(); ++c)
    if (FColumns->Items(c)->Wordwrap()) wrapped.push_back(c);
  if (wrapped.empty()) return;
  TBitmap measure(1, 1);
  TCanvas* canvas = measure.Canvas();
  TCustomImageList* images = Images();
  for (int32_t i = 0; i < Items()->Count() && i + 1 < FDazColGrid->RowCount(); ++i) {
    const TDropDownItem* item = Items()->Items(i);
    int32_t height = kMinWrappedRowHeight;
    for (int32_t c : wrapped) {
      const TDropDownColumn* column = FColumns->Items(c);
      if (column->ColumnType() == multicolumn::ctImage && item->ImageIndex() >= 0 && images)
        height = std::max(height, images->Height() + kTextPadding);
      canvas->SetFont(column->Font());
      TRect bounds{0, 0, FDazColGrid->ColWidths(c), 0};
      const String text = item->ColumnText(c);
      if (text.empty()) continue;
      DrawText(canvas->RealizedHandle(), text, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
      height = std::max(height, bounds.Height() + kTextPadding);
    }
    FDazColGrid->SetRowHeights(i + 1, height);
  }
}
