#pragma once
// `TDazGridUndoRedo`: the undo component a grid can be linked to. The link
// is kept in both directions; the grid forgets it when the component goes.
// The undo history itself comes with the undo and redo operations.
#include "platform/rtl/component.h"
#include "platform/rtl/strings.h"

class TBaseGrid;

class TDazGridUndoRedo : public TComponent {
 public:
  using TComponent::TComponent;
  TBaseGrid* Grid() const { return FGrid; }
  void SetGrid(TBaseGrid* value) { FGrid = value; }
  // A cell's text changed from OldValue to NewValue. The history that keeps
  // these changes comes with the undo and redo operations.
  virtual void RegisterChange(int32_t /*ACol*/, int32_t /*ARow*/, const String& /*OldValue*/,
                              const String& /*NewValue*/) {}

 private:
  TBaseGrid* FGrid = nullptr;
};
