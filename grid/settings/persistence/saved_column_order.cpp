#include "grid/settings/persistence/saved_column_order.h"

#include <algorithm>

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
  const std::vector<int32_t> inverse = InverseColumnOrder(order);
  // A hidden column stays hidden where the order puts it: a column the order
  // moves is known by its entry, which travels with it through the moves.
  std::vector<int32_t> hiddenEntries, hiddenInPlace;
  for (int32_t c = 0; c < grid.TotalColCount(); ++c) {
    if (!grid.IsHiddenColumn(c)) continue;
    if (c < static_cast<int32_t>(inverse.size()))
      hiddenEntries.push_back(inverse[static_cast<size_t>(c)]);
    else
      hiddenInPlace.push_back(c);
  }
  TIntList& columnOrder = *grid.ColumnOrder();
  columnOrder.Clear();
  for (const int32_t position : inverse) columnOrder.Add(position);
  grid.UnHideColumnsAll();
  if (columnOrder.Count() > 0) grid.ResetColumnOrder();
  // Entries are places in the saved order, so below its length.
  std::vector<int32_t> placeOfEntry(order.size(), -1);
  for (int32_t p = 0; p < columnOrder.Count(); ++p) placeOfEntry[static_cast<size_t>(columnOrder.Items(p))] = p;
  for (const int32_t entry : hiddenEntries) hiddenInPlace.push_back(placeOfEntry[static_cast<size_t>(entry)]);
  std::sort(hiddenInPlace.rbegin(), hiddenInPlace.rend());
  for (const int32_t column : hiddenInPlace) grid.HideColumn(column);
  columnOrder.Clear();
  for (const int32_t entry : order) columnOrder.Add(entry);
}
