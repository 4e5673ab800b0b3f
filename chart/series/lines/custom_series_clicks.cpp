// The point or segment of a point-to-point series under the mouse, and the
// click events of its symbols.
#include <cstdlib>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/series/lines/custom_series.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/utils/hit_tests.h"

// A hidden symbol is not hit: the chart's search for a clicked symbol would
// otherwise report one, and OnClickPointer fire, for a line without symbols.
bool TCustomSeries::PointerHit(int32_t ValueIndex, int32_t X, int32_t Y, int32_t PX, int32_t PY) {
  return FPointer->Visible() && PointerStyleOf(ValueIndex) != psNothing && std::abs(X - PX) < FPointer->HorizSize() &&
         std::abs(Y - PY) < FPointer->VertSize();
}

bool TCustomSeries::SegmentHit(TPoint P, TPoint From, TPoint To, int32_t FromBottom, int32_t ToBottom) {
  TCustomAxisPanel* chart = ParentChart();
  const bool is3D = chart->View3D();
  // The bend of a step: at the old height first, or vertical first.
  const TPoint corner = FInvertedStairs ? TPoint{From.x, To.y} : TPoint{To.x, From.y};
  if (!is3D) {
    if (FStairs) {
      if (PointNearSegment(P, From.x, From.y, corner.x, corner.y) ||
          PointNearSegment(P, corner.x, corner.y, To.x, To.y))
        return true;
    } else if (PointNearSegment(P, From.x, From.y, To.x, To.y)) {
      return true;
    }
  } else {
    const int32_t dx = chart->SeriesWidth3D(), dy = chart->SeriesHeight3D();
    const TPointArray ribbon{To, {To.x + dx, To.y - dy}, {From.x + dx, From.y - dy}, From};
    if (PointInsidePolygon(P, ribbon)) return true;
  }
  if (!FDrawArea) return false;
  if (FStairs) {
    const int32_t top = FInvertedStairs ? To.y : From.y;
    const int32_t bottom = FInvertedStairs ? ToBottom : FromBottom;
    const TPointArray step{{From.x, top}, {To.x, top}, {To.x, bottom}, {From.x, bottom}};
    return PointInsidePolygon(P, step);
  }
  const TPointArray area{From, To, {To.x, ToBottom}, {From.x, FromBottom}};
  return PointInsidePolygon(P, area);
}

int32_t TCustomSeries::Clicked(int32_t X, int32_t Y) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return -1;
  if (chart->View3D()) chart->Canvas()->Calculate2DPosition(X, Y, StartZ);
  if (const int32_t marked = TChartSeries::Clicked(X, Y); marked != -1) return marked;
  const int32_t first = FirstValueIndex(), last = LastValueIndex();
  if (first == -1) return -1;
  const TChartAxis* horiz = GetHorizAxis();
  const bool backwards = horiz && horiz->Inverted();
  const int32_t start = ClickableLine ? std::max(0, first - 1) : first;
  const TPoint click{X, Y};
  TPoint previous{};
  int32_t previousIndex = -1, previousBottom = 0;
  bool previousGap = false;
  const int32_t step = backwards ? -1 : 1;
  for (int32_t i = backwards ? last : start; backwards ? i >= start : i <= last; i += step) {
    if (i >= Count()) continue;
    const TPoint p{DrawablePosition(CalcXPos(i)), DrawablePosition(CalcYPos(i))};
    const int32_t bottom = DrawablePosition(GetOriginPos(i));
    // A null point that breaks the line draws neither its symbol nor the
    // segments to and from it: nothing there to click.
    const bool gap = TreatNulls() == tnDontPaint && IsNull(i);
    if (!gap && (PointerHit(i, X, Y, p.x, p.y) || (X == p.x && Y == p.y))) return i;
    if (ClickableLine && previousIndex != -1 && !gap && !previousGap &&
        SegmentHit(click, previous, p, previousBottom, bottom))
      return previousIndex;
    previous = p;
    previousIndex = i;
    previousBottom = bottom;
    previousGap = gap;
  }
  return -1;
}

void TCustomSeries::FireClick(int32_t ValueIndex, bool OnPointer, TMouseButton Button, TShiftState Shift, int32_t X,
                              int32_t Y) {
  TChartSeries::FireClick(ValueIndex, OnPointer, Button, Shift, X, Y);
  const TCustomAxisPanel* chart = ParentChart();
  if (OnPointer && OnClickPointer && !(chart && chart->CancelMouse())) OnClickPointer(this, ValueIndex, X, Y);
}

bool TCustomSeries::HasClickHandlers() const {
  return TChartSeries::HasClickHandlers() || (FPointer->Visible() && OnClickPointer);
}
