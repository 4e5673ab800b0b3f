#pragma once
// Putting the columns back into a saved column order (entry p: the first
// recorded index of the column shown at position p).
#include <cstdint>
#include <vector>

class TRevUvarorEvur;

// For each column index in ascending order, the position at which it stands
// in the order; indexes the order does not hold are left out.
std::vector<int32_t> InverseColumnOrder(const std::vector<int32_t>& order);

// Moves the columns into the order, keeps the hidden columns hidden and
// leaves the order in the grid's ColumnOrder.
void RestoreColumnOrder(TRevUvarorEvur& grid, const std::vector<int32_t>& order);
