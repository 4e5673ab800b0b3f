#pragma once
// The node of a group or sub-group of the grouping.
#include "grid/control/core/grid_control.h"

// Spans the header at displayed row Header and its rows up to displayed row
// End - 1, the rows hidden between them counted (a node spans real rows).
inline void AddGroupNode(TRevUvarorEvur& Grid, int32_t Header, int32_t End) {
  const int32_t first = Grid.DisplToRealRow(Header);
  Grid.AddNode(first, Grid.DisplToRealRow(End - 1) + 1 - first);
}
