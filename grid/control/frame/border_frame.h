#pragma once
// The one-pixel control border the soft and themed looks draw into the
// grid's window frame.
#include "grid/control/core/grid_control_types.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/components/form.h"

struct TBorderFrameLook {
  TColor Border = clNone;
  // The cells fill the grid: an inner ring in the border colour, the
  // outermost ring in the parent's colour (when there is a parent).
  bool FitCellsInGrid = false;
  bool HasParent = false;
  TColor ParentColor = clNone;
  // Without fitting cells the outermost ring is drawn only with themed
  // common controls.
  bool Themed = false;
};

// Whether a grid of this look, border style, border colour and flatness
// draws a border frame at all.
bool DrawsBorderFrame(TGridLook Look, TBorderStyle Style, TColor Border, bool Flat);
// Paints the frame on a canvas over the whole window of the given size.
void PaintBorderFrame(TCanvas& Canvas, int32_t Width, int32_t Height, const TBorderFrameLook& Look);
