#pragma once
// `TStoredCheckBox`: a plain, data or tri-state check box as a cell's
// properties keep it while nothing needs the box as a graphic object of its
// own. A column of a million boxes then costs nothing beyond the cells'
// properties; the grid class turns a box into its cell graphic, with the
// same kind, look and state, the first time a caller asks for that graphic.
#include <cstdint>

#include "grid/control/core/grid_control_types.h"
#include "grid/model/cell_types.h"

struct TStoredCheckBox {
  // ctCheckBox, ctDataCheckBox or ctTriStateCheckBox; ctNone: no box.
  TCellType Kind = ctNone;
  // Plain and data boxes: 1 when checked; tri-state boxes: a TCheckBoxState.
  uint8_t State = 0;
  // The grid's vertical alignment when the box was added.
  TVAlignment VAlignment = vtaTop;

  bool Present() const { return Kind != ctNone; }
};
