// Proportional thumbs: the scroll bars' range and page are chosen so that the
// thumb covers about the visible share of the columns (rows) while its last
// position stays the class library's largest thumb position, 127.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/rtl/math.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

// The pixel extents of one direction: the fixed part, the scrollable part,
// the scrolled-away part (each with its grid lines) and all cells together.
struct TExtents {
  int64_t Fixed, Scrollable, ScrolledAway, Cells;
};

template <typename ExtentOf>
TExtents MeasureExtents(int32_t Count, int32_t FixedCount, int32_t FirstShown, int32_t Line, ExtentOf extentOf) {
  TExtents e{Line, Line, Line, 0};
  for (int32_t i = 0; i < Count; ++i) {
    const int32_t extent = extentOf(i);
    e.Cells += extent;
    if (i < FixedCount) {
      e.Fixed += Line + extent;
    } else {
      e.Scrollable += Line + extent;
      if (i < FirstShown) e.ScrolledAway += Line + extent;
    }
  }
  return e;
}

constexpr float kAllVisible = 0.9999f;

// Sets a bar's range 0...max and page from the visible share of Size, the
// position from the scrolled-away part (FullPosition when all fits by size);
// False when everything is visible and nothing changed.
bool SetProportionalInfo(HWND Window, int32_t Bar, const TExtents& E, int32_t Size, int32_t FullPosition) {
  if (E.Scrollable == 0) return false;
  const float share = static_cast<float>(Size - E.Fixed) / static_cast<float>(E.Scrollable);
  if (share >= kAllVisible) return false;
  const int32_t max = static_cast<int32_t>(Trunc((share + 127.0f) / (1.0f - share)));
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = max;
  info.nPage = static_cast<UINT>(max - 126);
  info.nPos = Size < E.Scrollable
                  ? static_cast<int32_t>(Trunc(static_cast<long double>(E.ScrolledAway) / (E.Scrollable - Size) * 128))
                  : FullPosition;
  SetScrollInfo(Window, Bar, &info, TRUE);
  return true;
}

}  // namespace

void TRevUvarorEvur::UpdateHorzProportional() {
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning) || !Priv->FScrollProportional ||
      Priv->FScrollLock || !HandleAllocated())
    return;
  const TExtents e =
      MeasureExtents(ColCount(), FixedCols(), LeftCol(), GridLineWidth(), [this](int32_t c) { return ColWidths(c); });
  if (!SetProportionalInfo(Handle(), SB_HORZ, e, Width(), GetScrollPos(Handle(), SB_HORZ))) return;
  Priv->FFlatBars.CopyInfo(SB_HORZ);
  if (Priv->FScrollBarAlways == saHorz || Priv->FScrollBarAlways == saBoth) return;
  const bool hasHorz = ScrollBars() == ssHorizontal || ScrollBars() == ssBoth;
  if (!(e.Cells >= Width() && hasHorz)) ShowScrollBar(Handle(), SB_HORZ, FALSE);
}

void TRevUvarorEvur::UpdateVertProportional() {
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDesigning) || !Priv->FScrollProportional ||
      Priv->FScrollLock || !HandleAllocated() || VisibleRowCount() + FixedRows() >= RowCount())
    return;
  const TExtents e =
      MeasureExtents(RowCount(), FixedRows(), TopRow(), GridLineWidth(), [this](int32_t r) { return RowHeights(r); });
  if (SetProportionalInfo(Handle(), SB_VERT, e, Height(), 127)) Priv->FFlatBars.CopyInfo(SB_VERT);
}

void TRevUvarorEvur::SetScrollProportional(bool value) {
  Priv->FScrollProportional = value;
  if (value) {
    UpdateVertProportional();
    UpdateHorzProportional();
    return;
  }
  if (Priv->FFlatBars.Active() && Priv->FScrollType == ssNormal) Priv->FFlatBars.Uninitialise();
  // The thumbs of the bars shown go back to their fixed size; a hidden bar
  // keeps its page, which a range left from before would otherwise show.
  if (!HandleAllocated()) return;
  SCROLLINFO info;
  info.fMask = SIF_PAGE;
  info.nPage = 0;
  const LONG_PTR style = GetWindowLong(Handle(), GWL_STYLE);
  if (style & WS_HSCROLL) SetScrollInfo(Handle(), SB_HORZ, &info, TRUE);
  if (style & WS_VSCROLL) SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
  // A bar without range goes with its page; the narrower client area gives no
  // size message here, so the bars kept shown are put back at once.
  UpdateScrollBarVisibility(false);
}
