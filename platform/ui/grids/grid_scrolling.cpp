// Scroll bars and scrolling: the bars show when the cells do not fit, their
// thumb runs from 0 to 127 whatever the number of rows or columns, and
// WM_HSCROLL / WM_VSCROLL move the left column or top row.
#include <algorithm>

#include "platform/rtl/math.h"
#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/windowing/scroll_bars.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {
// The thumb's range whenever a bar is needed.
constexpr int32_t kThumbRange = 127;

// Whether the window shows the bar now, whoever showed or hid it.
bool BarShown(HWND window, int32_t bar) {
  return (GetWindowLong(window, GWL_STYLE) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}
}  // namespace

void TCustomGrid::UpdateScrollRange() {
  if (FInScrollRangeUpdate) return;
  FInScrollRangeUpdate = true;
  TGridDrawInfo info;
  TGridCoord maxTopLeft;
  // Showing one bar narrows the client area and may call for the other.
  for (int32_t pass = 0; pass < 3; ++pass) {
    CalcDrawInfo(info);
    maxTopLeft = CalcMaxTopLeft({ColCount() - 1, RowCount() - 1}, info);
    if (!HandleAllocated()) break;
    bool wantHorz = (FScrollBars == ssHorizontal || FScrollBars == ssBoth) && maxTopLeft.X > FixedCols();
    bool wantVert = (FScrollBars == ssVertical || FScrollBars == ssBoth) && maxTopLeft.Y > FixedRows();
    if (wantHorz == BarShown(Handle(), SB_HORZ) && wantVert == BarShown(Handle(), SB_VERT)) break;
    SetScrollRange(Handle(), SB_HORZ, 0, wantHorz ? kThumbRange : 0, TRUE);
    SetScrollRange(Handle(), SB_VERT, 0, wantVert ? kThumbRange : 0, TRUE);
  }
  FInScrollRangeUpdate = false;
  TGridCoord topLeft{std::min(LeftCol(), std::max(maxTopLeft.X, FixedCols())),
                     std::min(TopRow(), std::max(maxTopLeft.Y, FixedRows()))};
  if (!(topLeft == FTopLeft))
    MoveTopLeft(topLeft.X, topLeft.Y);
  else
    UpdateScrollPos();
}

void TCustomGrid::UpdateScrollPos() {
  if (!HandleAllocated()) return;
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TGridCoord maxTopLeft = CalcMaxTopLeft({ColCount() - 1, RowCount() - 1}, info);
  if (BarShown(Handle(), SB_HORZ) && maxTopLeft.X > FixedCols())
    SetScrollPos(Handle(), SB_HORZ, MulDiv(LeftCol() - FixedCols(), kThumbRange, maxTopLeft.X - FixedCols()), TRUE);
  if (BarShown(Handle(), SB_VERT) && maxTopLeft.Y > FixedRows())
    SetScrollPos(Handle(), SB_VERT, MulDiv(TopRow() - FixedRows(), kThumbRange, maxTopLeft.Y - FixedRows()), TRUE);
}

void TCustomGrid::WMScroll(int32_t bar, int32_t code, int32_t pos) {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  TGridCoord maxTopLeft = CalcMaxTopLeft({ColCount() - 1, RowCount() - 1}, info);
  bool vertical = bar == SB_VERT;
  const TGridAxisDrawInfo& axis = vertical ? info.Vert : info.Horz;
  int32_t fixed = vertical ? FixedRows() : FixedCols();
  int32_t first = vertical ? TopRow() : LeftCol();
  int32_t last = std::max(vertical ? maxTopLeft.Y : maxTopLeft.X, fixed);
  int32_t page = std::max(axis.LastFullVisibleCell - first + 1, 1);
  int32_t target = first;
  switch (code) {
    case SB_LINEUP: target = first - 1; break;
    case SB_LINEDOWN: target = first + 1; break;
    case SB_PAGEUP: target = first - page; break;
    case SB_PAGEDOWN: target = first + page; break;
    case SB_THUMBTRACK:
      if (!FOptions.Contains(goThumbTracking)) return;
      [[fallthrough]];
    case SB_THUMBPOSITION: target = fixed + MulDiv(pos, last - fixed, kThumbRange); break;
    case SB_TOP: target = fixed; break;
    case SB_BOTTOM: target = last; break;
    default: return;
  }
  target = std::clamp(target, fixed, last);
  if (vertical)
    MoveTopLeft(LeftCol(), target);
  else
    MoveTopLeft(target, TopRow());
}
