#pragma once
// Keeps the changes of one operation together in the grid's undo list, so
// that undo and redo take them back and forth as one step.
#include "grid/model/base_grid.h"

class TUndoSequence {
 public:
  explicit TUndoSequence(TBaseGrid& grid) : FUndo(grid.UndoRedo()) {
    if (FUndo) FUndo->StartSequence();
  }
  ~TUndoSequence() {
    if (FUndo) FUndo->StopSequence();
  }
  TUndoSequence(const TUndoSequence&) = delete;
  TUndoSequence& operator=(const TUndoSequence&) = delete;

 private:
  TDazGridUndoRedo* FUndo;
};
