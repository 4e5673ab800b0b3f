#pragma once
// Where a cell's graphic goes in the cell: by its own alignment against the
// cell and the text, and for check boxes by the cell's text alignment.
#include "grid/control/core/grid_control_types.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/cell_types.h"
#include "platform/system/geometry.h"
#include "platform/ui/controls/alignment.h"

struct TGraphicPlacement {
  TRect Area;         // the cell's room for the graphic (GR)
  int32_t Width = 0;  // the graphic's size (GW, GH)
  int32_t Height = 0;
  TAlignment HA = taLeftJustify;  // the cell's text alignment
  int32_t TextExtent = 0;         // the width the text took, 2 added when above 0
};

// The horizontal extent by the graphic's own alignment (Top and Bottom of
// the result are Area's).
TRect PlaceGraphicHorizontally(const TGraphicPlacement& P, TCellHAlign Align);
// The vertical extent by the graphic's alignment, into R's Top and Bottom.
void PlaceGraphicVertically(const TGraphicPlacement& P, TCellVAlign Align, TRect& R);
// The left edge of a check box by the cell's text alignment; the plain check
// box, radio button and three-state box keep clear of the text.
int32_t CheckBoxLeft(const TGraphicPlacement& P, TCellType Kind);
// The check-box kinds placed as check boxes.
bool IsCheckBoxKind(TCellType Kind);
