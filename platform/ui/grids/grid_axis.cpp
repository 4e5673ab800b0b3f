/*
 * Widths are stored only on demand: the vector stays empty until SetExtent writes a value other
 * than the default, and from then on holds one entry per cell. Layout walks forward from the first
 * scrollable cell to find what fits, while FirstCellShowing walks backward from a cell to find
 * where scrolling must start. Both count a cell as its extent plus one line.
 */
#include "platform/ui/grids/grid_axis.h"

#include <algorithm>

void TGridAxis::SetCount(int32_t count) {
  FCount = count;
  if (!FExtents.empty()) FExtents.resize(static_cast<size_t>(count), FDefaultExtent);
}

void TGridAxis::SetDefaultExtent(int32_t extent) {
  FDefaultExtent = extent;
  FExtents.clear();
  FExtents.shrink_to_fit();
}

void TGridAxis::SetExtent(int32_t index, int32_t extent) {
  if (FExtents.empty()) {
    if (extent == FDefaultExtent) return;
    // The write below is unchecked, so index must lie in 0..FCount-1.
    FExtents.assign(static_cast<size_t>(FCount), FDefaultExtent);
  }
  FExtents[index] = extent;
}

void TGridAxis::MoveExtent(int32_t from, int32_t to) {
  if (FExtents.empty() || from == to) return;
  auto first = FExtents.begin();
  // With from 1 and to 3, widths A B C D become A C D B.
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

int32_t TGridAxis::FixedExtent(int32_t lineWidth) const {
  int32_t pixels = 0;
  for (int32_t i = 0; i < FFixed; ++i) pixels += Extent(i) + lineWidth;
  return pixels;
}

TGridAxisDrawInfo TGridAxis::Layout(int32_t first, int32_t extent, int32_t lineWidth) const {
  TGridAxisDrawInfo info;
  info.EffectiveLineWidth = lineWidth;
  info.GridExtent = extent;
  info.FixedCellCount = FFixed;
  info.FirstGridCell = first;
  info.FixedBoundary = FixedExtent(lineWidth);
  info.FullVisBoundary = info.FixedBoundary;
  info.LastFullVisibleCell = first - 1;
  int32_t pos = info.FixedBoundary;
  int32_t cell = first;
  for (; cell < FCount && pos < extent; ++cell) {
    pos += Extent(cell) + lineWidth;
    if (pos <= extent) {
      info.FullVisBoundary = pos;
      info.LastFullVisibleCell = cell;
    }
  }
  info.GridBoundary = std::min(pos, extent);
  info.GridCellCount = cell - first;
  return info;
}

int32_t TGridAxis::FirstCellShowing(int32_t last, int32_t extent, int32_t lineWidth) const {
  int32_t room = extent - FixedExtent(lineWidth);
  int32_t first = std::max(last, FFixed);
  int32_t used = Extent(first) + lineWidth;
  // Cell last is counted even if it alone exceeds the room.
  while (first > FFixed && used + Extent(first - 1) + lineWidth <= room) {
    --first;
    used += Extent(first) + lineWidth;
  }
  return first;
}

int64_t TGridAxis::TotalExtent(int32_t lineWidth) const {
  // Widening before the multiplication keeps large counts from overflowing 32 bits.
  if (FExtents.empty()) return int64_t(FCount) * (FDefaultExtent + lineWidth);
  int64_t total = 0;
  for (int32_t extent : FExtents) total += extent + lineWidth;
  return total;
}
