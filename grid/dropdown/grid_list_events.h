#pragma once
// The events of the grid drop-down's hosted list grid.
#include <functional>

#include "platform/graphics/canvas.h"
#include "platform/rtl/strings.h"
#include "platform/ui/grids/grid_types.h"

class TObject;

namespace griddropdown {

// Draws over a cell after the grid painted it (Row 0 is the header).
using TDrawCellEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TCanvas* ACanvas, TRect ARect,
                                          TGridDrawState AState)>;
// May change the text a cell shows.
using TGetCellTextEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, String& Text)>;
// May change a cell's font and background colour before it is painted.
using TGetCellPropEvent = std::function<void(TObject* Sender, int32_t ACol, int32_t ARow, TFont* AFont, TBrush* ABrush,
                                             TGridDrawState AState)>;

}  // namespace griddropdown
