/*
 * Measures how high a cell must be for its image and its text wrapped at the given width, taking
 * the larger of the two, each with padding.
 */
#include "controls/dropdown/columnlist/wrapped_cell_height.h"

#include <algorithm>

#include "controls/dropdown/columnlist/column_list_sizing.h"
#include "platform/graphics/draw_text.h"

namespace dropdown::columnlist {

int32_t WrappedCellHeight(TCanvas* canvas, const multicolumn::TDropDownColumn& column,
                          const multicolumn::TDropDownItem* item, const String& text, int32_t width,
                          TCustomImageList* images) {
  int32_t height = 0;
  if (item && images && column.ColumnType() == multicolumn::ctImage && item->ImageIndex() >= 0)
    height = images->Height() + kTextPadding;
  if (text.empty()) return height;
  canvas->SetFont(column.Font());
  TRect bounds{0, 0, width, 0};
  // DT_CALCRECT only sets the bounds and draws nothing. A text 39 high gives 45, which wins over a
  // 16 high image with its 22.
  DrawText(canvas->RealizedHandle(), text, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
  return std::max(height, bounds.Height() + kTextPadding);
}

}  // namespace dropdown::columnlist
