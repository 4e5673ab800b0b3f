/*
 * Copies column size settings between objects and announces each stretch setting through
 * OnStretchChange, after storing it and even when the value is the same.
 */
#include "grid/settings/column_size.h"

void TColumnSize::SetStretch(bool value) {
  FStretch = value;
  if (OnStretchChange) OnStretchChange(this);
}

void TColumnSize::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TColumnSize*>(Source);
  if (!source) return;
  FRows = source->FRows;
  FSave = source->FSave;
  FKey = source->FKey;
  FSection = source->FSection;
  // Written to the field directly, so copying does not fire OnStretchChange.
  FStretch = source->FStretch;
  FStretchColumn = source->FStretchColumn;
  FSynchWithGrid = source->FSynchWithGrid;
  FSynchNormalCellsOnly = source->FSynchNormalCellsOnly;
  FLocation = source->FLocation;
}
