#include "grid/settings/persistence/saved_column_order.h"

#include "grid/control/core/grid_control.h"
#include "grid/model/int_list.h"

std::vector<int32_t> InverseColumnOrder(const std::vector<int32_t>& order) {
  // Where each position first appears in the order, -1 where it does not.
  const auto count = static_cast<int32_t>(order.size());
  std::vector<int32_t> first(order.size(), -1);
  for (int32_t i = count - 1; i >= 0; --i)
    if (order[i] >= 0 && order[i] < count) first[order[i]] = i;
  std::vector<int32_t> inverse;
  for (const int32_t index : first)
    if (index >= 0) inverse.push_back(index);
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
