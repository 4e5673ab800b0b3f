#pragma once
// Scales column widths to an available width, spreading the rounding error.
#include <cstdint>
#include <vector>

namespace multicolumn {

// Each width w becomes f * w rounded to the nearest integer (halves to the
// even neighbour), f = available / (1 + the sum of the widths). The
// fractions lost accumulate; whenever they exceed one pixel, the column at
// hand gets that pixel. No widths: none.
std::vector<int32_t> ScaleColumnWidths(const std::vector<int32_t>& widths, int32_t available);

}  // namespace multicolumn
