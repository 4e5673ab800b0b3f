// Rating mode: a row of pictures, one per value above Min, instead of the
// groove and thumb.
#include "controls/trackbar/custom_track_bar.h"
#include "controls/trackbar/painting/track_bar_drawing.h"

using namespace trackbar;

void TCustomTrackBar::DrawRating() {
  const TSize cell = GetRatingCellSize();
  for (int64_t value = int64_t{FMin} + 1; value <= FMax; ++value) {
    if (RatingCellRect(int32_t(value), cell) == kNoneRect) break;
    DrawRatingCell(int32_t(value));
  }
}

void TCustomTrackBar::DrawRatingCell(int32_t Value) {
  if (Value <= FMin) return;
  const TRect cell = RatingCellRect(Value);
  if (cell.Left <= 0 || cell.Bottom <= 0) return;
  DrawPictureAt(Canvas(), Value <= FPosition ? FRateActive.get() : FRateInActive.get(), cell.Left, cell.Top);
}
