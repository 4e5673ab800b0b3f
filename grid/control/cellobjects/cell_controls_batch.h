#pragma once
// A batch of column width or row height changes: the controls placed in
// cells are laid out once when the outermost batch ends (and only when a
// size changed), however its scope is left.
#include "grid/control/core/grid_control.h"

class TCellControlsBatch {
 public:
  explicit TCellControlsBatch(TRevUvarorEvur& Grid) : FGrid(Grid) { FGrid.HoldCellControlsLayout(true); }
  ~TCellControlsBatch() { FGrid.HoldCellControlsLayout(false); }
  TCellControlsBatch(const TCellControlsBatch&) = delete;
  TCellControlsBatch& operator=(const TCellControlsBatch&) = delete;

 private:
  TRevUvarorEvur& FGrid;
};
