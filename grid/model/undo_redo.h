#pragma once
// `TDazGridUndoRedo`: the undo component a grid can be linked to. The link
// is kept in both directions; the grid forgets it when the component goes.
// The undo history itself comes with the undo and redo operations.
#include "platform/rtl/component.h"

class TBaseGrid;

class TDazGridUndoRedo : public TComponent {
 public:
  using TComponent::TComponent;
  TBaseGrid* Grid() const { return FGrid; }
  void SetGrid(TBaseGrid* value) { FGrid = value; }

 private:
  TBaseGrid* FGrid = nullptr;
};
