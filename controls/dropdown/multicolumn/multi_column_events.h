#pragma once
// The events of the multi-column drop-down and its list.
#include <functional>

#include "platform/graphics/canvas.h"
#include "platform/rtl/strings.h"

class TObject;

namespace multicolumn {

// Draws one cell of the list (Row 0 is the header) instead of the default drawing.
using TDrawCellEvent = std::function<void(TObject* Sender, int32_t Column, int32_t Row, TCanvas* ACanvas, TRect ARect)>;
// May change a cell's text before it is drawn.
using TGetCellTextEvent = std::function<void(TObject* Sender, int32_t Column, int32_t Row, String& Text)>;
// May change a cell's font and colours before it is drawn; an AColorTo other
// than clNone fills a data cell as a vertical gradient from AColor.
using TGetCellPropEvent =
    std::function<void(TObject* Sender, int32_t Column, int32_t Row, TFont* Font, TColor& AColor, TColor& AColorTo)>;

}  // namespace multicolumn
