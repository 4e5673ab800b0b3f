#include "grid/excelio/grid_row_outline.h"

#include "grid/control/core/grid_control.h"

// The node's block as the displayed rows hold it: rows hidden inside it
// (under a collapsed node) are not exported, so they are not counted.
TRowOutline RowOutlineOf(TRevUvarorEvur& Grid, int32_t ARow) {
  if (!Grid.IsNode(ARow)) return {};
  const int32_t lastReal = Grid.DisplToRealRow(ARow) + Grid.GetNodeSpan(ARow);
  return {Grid.GetNodeLevel(ARow), Grid.RealToDisplRow(lastReal) - ARow};
}
