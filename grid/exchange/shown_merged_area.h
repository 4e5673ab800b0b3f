#pragma once
// Which cell an export writes for a merged area: the area shows from its
// first shown column, which is its base cell's column unless that one is
// hidden.
#include <cstdint>
#include <optional>

class TRevUvarorEvur;

// For the cell (real column, row): the real column of the cell whose text,
// look and spans stand in its place, or nothing for a member of a merged area
// that another cell stands for.
std::optional<int32_t> ShownAreaSource(const TRevUvarorEvur& grid, int32_t col, int32_t row);
