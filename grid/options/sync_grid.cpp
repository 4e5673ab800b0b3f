/*
 * Keeps the settings that tie one grid to another and publishes them as a property table. A new
 * followed grid, whether from the property or from Assign, goes through SetGrid, which keeps the
 * owner's free notification in step with FGrid.
 */
#include "grid/options/sync_grid.h"

#include "platform/rtl/streaming/property_table.h"

void TSyncGrid::SetGrid(TStringGrid* value) {
  // Setting the same grid again stops here, so its notification is not registered twice. Null gets
  // through and ends the link.
  if (value == FOwner || value == FGrid) return;
  // The owner learns when the followed grid is freed.
  if (FGrid && FOwner) FGrid->RemoveFreeNotification(FOwner);
  FGrid = value;
  if (FGrid && FOwner) FGrid->FreeNotification(FOwner);
}

void TSyncGrid::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TSyncGrid*>(Source);
  if (!source) return;
  // A source that follows this object's owner leaves FGrid as it was, yet the switches below are
  // still copied.
  SetGrid(source->FGrid);
  FScrollHorizontal = source->FScrollHorizontal;
  FScrollVertical = source->FScrollVertical;
  FSelectionRow = source->FSelectionRow;
  FSelectionColumn = source->FSelectionColumn;
  FMoveRow = source->FMoveRow;
  FMoveColumn = source->FMoveColumn;
}

const TPropertyTable& TSyncGrid::PublishedProperties() const {
  using P = TPropertyOf<TSyncGrid>;
  using S = TSyncGrid;
  static const TPropertyTable table(
      TPersistent::PublishedProperties(),
      {P::Component(u"Grid", &S::Grid, &S::SetGrid),
       P::Boolean(u"ScrollHorizontal", &S::ScrollHorizontal, &S::SetScrollHorizontal, {.Default = false}),
       P::Boolean(u"ScrollVertical", &S::ScrollVertical, &S::SetScrollVertical, {.Default = false}),
       P::Boolean(u"SelectionRow", &S::SelectionRow, &S::SetSelectionRow, {.Default = false}),
       P::Boolean(u"SelectionColumn", &S::SelectionColumn, &S::SetSelectionColumn, {.Default = false}),
       P::Boolean(u"MoveRow", &S::MoveRow, &S::SetMoveRow, {.Default = false}),
       P::Boolean(u"MoveColumn", &S::MoveColumn, &S::SetMoveColumn, {.Default = false})});
  return table;
}
