/*
 * Scales the widths in one pass, carrying each column's rounding error on to the next.
 */
#include "controls/dropdown/multicolumn/column_scaling.h"

#include <cfenv>
#include <cmath>
#include <numeric>

namespace multicolumn {

std::vector<int32_t> ScaleColumnWidths(const std::vector<int32_t>& widths, int32_t available) {
  std::vector<int32_t> scaled;
  if (widths.empty()) return scaled;
  // The added 1 keeps the divisor above zero when all widths are 0.
  const double total = 1.0 + std::accumulate(widths.begin(), widths.end(), 0.0);
  const double factor = available / total;
  // The result of nearbyint depends on the thread's rounding mode, so the caller's mode is saved
  // and put back.
  const int previousRounding = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double carried = 0;
  for (int32_t width : widths) {
    const double exact = factor * width;
    auto rounded = static_cast<int32_t>(std::nearbyint(exact));
    carried += exact - rounded;
    // Four widths of 1 in 7 pixels give a factor of 1.4: the carry runs 0.4, 0.8, 1.2, so the
    // third column gets the pixel and the result is 1, 1, 2, 1.
    if (carried > 1) {
      carried -= 1;
      ++rounded;
    }
    scaled.push_back(rounded);
  }
  std::fesetround(previousRounding);
  return scaled;
}

}  // namespace multicolumn
