// The mouse over a series: the point under a pixel, entering and leaving the
// points with the series' cursor, clicks, and the values under the mouse.
#include "chart/axes/chart_axis.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"

// With this answer TrackMouse treats the mouse as outside the series.
int32_t TChartSeries::Clicked(int32_t, int32_t) { return -1; }

bool TChartSeries::PointerHit(int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }

bool TChartSeries::TrackMouse(int32_t X, int32_t Y) {
  // With no cursor to show and no handler to call, the hit test is spared.
  if (FCursor == crDefault && !OnMouseEnter && !OnMouseLeave) return false;
  if (Clicked(X, Y) == -1) {
    if (FIsMouseInside) {
      FIsMouseInside = false;
      if (OnMouseLeave) OnMouseLeave(this);
    }
    return false;
  }
  if (FCursor != crDefault)
    if (TCustomAxisPanel* chart = ParentChart()) chart->SetCursor(FCursor);
  // The flag makes OnMouseEnter fire once per entry; going straight from one point to another
  // fires neither event.
  if (!FIsMouseInside) {
    FIsMouseInside = true;
    if (OnMouseEnter) OnMouseEnter(this);
  }
  return true;
}

void TChartSeries::FireClick(int32_t ValueIndex, bool /*OnPointer*/, TMouseButton Button, TShiftState Shift, int32_t X,
                             int32_t Y) {
  // A double click goes to OnDblClick alone; without that handler it is dropped and not passed to
  // OnClick.
  if (Shift.Contains(ssDouble)) {
    if (OnDblClick) OnDblClick(this, ValueIndex, Button, Shift, X, Y);
  } else if (OnClick) {
    OnClick(this, ValueIndex, Button, Shift, X, Y);
  }
}

int32_t TChartSeries::GetCursorValueIndex() {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return -1;
  return Clicked(chart->GetCursorPos());
}

void TChartSeries::GetCursorValues(double& XValue, double& YValue) {
  TCustomAxisPanel* chart = ParentChart();
  // Without a chart the values are those of pixel (0, 0).
  const TPoint p = chart ? chart->GetCursorPos() : TPoint{0, 0};
  XValue = XScreenToValue(p.x);
  YValue = YScreenToValue(p.y);
}
