#include "grid/settings/persistence/saved_column_order.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"

std::vector<int32_t> InverseColumnOrder(const std::vector<int32_t>& order) {
  std::vector<int32_t> inverse;
  for (int32_t p = 0; p < static_cast<int32_t>(order.size()); ++p) {
    const auto found = std::find(order.begin(), order.end(), p);
    if (found != order.end()) inverse.push_back(static_cast<int32_t>(found - order.begin()));
  }
  return inverse;
}

void RestoreColumnOrder(TRevUvarorEvur& grid, const std::vector<int32_t>& order) {
  std::vector<int32_t> hidden;
  for (int32_t c = 0; c < grid.TotalColCount(); ++c)
    if (grid.IsHiddenColumn(c)) hidden.push_back(c);
  TIntList& columnOrder = *grid.ColumnOrder();
  columnOrder.Clear();
  for (const int32_t position : InverseColumnOrder(order)) columnOrder.Add(position);
  grid.UnHideColumnsAll();
  if (columnOrder.Count() > 0) grid.ResetColumnOrder();
  for (auto it = hidden.rbegin(); it != hidden.rend(); ++it) grid.HideColumn(*it);
  columnOrder.Clear();
  for (const int32_t entry : order) columnOrder.Add(entry);
}
