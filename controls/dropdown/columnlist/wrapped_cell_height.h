#pragma once
// The height a cell of a word-wrapped list column needs.
#include <cstdint>

#include "controls/dropdown/multicolumn/drop_down_columns.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

namespace dropdown::columnlist {

// The larger of the image's height when the column shows images and the item
// has one (item may be nil), and the text's height wrapped in width pixels
// in the column's font; each with the text padding, 0 for neither.
int32_t WrappedCellHeight(TCanvas* canvas, const multicolumn::TDropDownColumn& column,
                          const multicolumn::TDropDownItem* item, const String& text, int32_t width,
                          TCustomImageList* images);

}  // namespace dropdown::columnlist
