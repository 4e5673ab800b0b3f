#include "grid/excelio/sheet_placement.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "platform/rtl/math.h"

namespace {

constexpr long double kTwipsPerPixel = 15.0L;
constexpr long double kWidthUnitsPerPixel = 256.0L / 7.0L;

}  // namespace

int32_t TSheetPlacement::PixelHeight(int32_t twips) const {
  return static_cast<int32_t>(Round(twips / kTwipsPerPixel * Zoom)) + XYOffset.y;
}

int32_t TSheetPlacement::PixelWidth(int32_t widthUnits) const {
  return static_cast<int32_t>(Round(widthUnits / kWidthUnitsPerPixel * Zoom)) + XYOffset.x;
}

int32_t TSheetPlacement::CellCol(const TRevUvarorEvur& Grid, int32_t c) const { return Grid.RealColIndex(GridCol(c)); }

void MergeInsideGrid(TRevUvarorEvur& Grid, int32_t ACol, int32_t ARow, int32_t SpanX, int32_t SpanY) {
  if (ACol < 0 || ARow < 0) return;
  // Merged areas are kept by stored column: the area reaches the stored
  // column of its last shown one, over the hidden columns between.
  const int32_t lastShown = std::min(Grid.RealToDisplCol(ACol) + SpanX - 1, Grid.ColCount() - 1);
  const int32_t storedSpanX = Grid.RealColIndex(lastShown) - ACol + 1;
  SpanY = std::min(SpanY, Grid.RowCount() - ARow);
  if (storedSpanX > 1 || SpanY > 1) Grid.MergeCells(ACol, ARow, std::max(storedSpanX, 1), SpanY);
}
