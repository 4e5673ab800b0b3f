// The chart part under a point.
#include "chart/axes/axis_settings.h"
#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_marks.h"

namespace {

// The right and bottom edges count as inside.
bool InsideOrOnEdge(const TRect& R, TPoint P) {
  return P.x >= R.Left && P.x <= R.Right && P.y >= R.Top && P.y <= R.Bottom;
}

// The point (or its symbol) or the mark of an active series under P, the
// last series in the list first; Skip passes over a series.
template <class TSkip>
bool FindClickedSeries(const TChartSeriesList& List, TPoint P, TSkip&& Skip, TChartClickedPart& Part) {
  for (auto it = List.rbegin(); it != List.rend(); ++it) {
    auto* series = dynamic_cast<TChartSeries*>(*it);
    if (!series || !series->Active() || Skip(series)) continue;
    const int32_t index = series->Clicked(P);
    if (index == -1) {
      if (!series->Marks()->Visible()) continue;
      const int32_t mark = series->Marks()->Clicked(P);
      if (mark == -1) continue;
      Part = {cpSeriesMarks, mark, series, nullptr};
      return true;
    }
    Part = {cpSeries, index, series, nullptr};
    for (int32_t i = 0; i < series->Count(); ++i)
      if (series->ClickedPointer(i, series->CalcXPos(i), series->CalcYPos(i), P)) {
        Part = {cpSeriesPointer, i, series, nullptr};
        break;
      }
    return true;
  }
  return false;
}

}  // namespace

void TCustomChart::FindClickedPart(TPoint Pos, bool OnlyClickable, TChartClickedPart& Part) {
  Part = {};
  const auto legendItem = [&]() {
    const int32_t item = FLegend->Clicked(Pos);
    if (item != -1) Part = {cpLegend, item, nullptr, nullptr};
    return item != -1;
  };
  // A legend placed over the chart answers first; away from its items the
  // rest of the chart does.
  const bool legendOnTop = FLegend->Visible() && FLegend->CustomPosition();
  if (legendOnTop && legendItem()) return;
  const auto unclickable = [&](TChartSeries* series) {
    return OnlyClickable && !series->HasClickHandlers() && !OnClickSeries;
  };
  if (FindClickedSeries(SeriesList(), Pos, unclickable, Part)) return;
  for (TChartAxis* axis : Axes()->List()) {
    if (axis->Clicked(Pos)) {
      Part = {cpAxis, -1, nullptr, axis};
      return;
    }
    // A turned title (the left axis' stands upright) is hit where it is
    // drawn; a hidden axis drew none.
    if (axis->IsVisible && axis->HasTitle() && axis->Title()->Clicked(Pos)) {
      Part = {cpAxisTitle, -1, nullptr, axis};
      return;
    }
  }
  if (FLegend->Visible() && !legendOnTop && legendItem()) return;
  const std::pair<TChartTitle*, TChartClickedPartStyle> titles[] = {
      {FTitle.get(), cpTitle}, {FSubTitle.get(), cpSubTitle}, {FFoot.get(), cpFoot}, {FSubFoot.get(), cpSubFoot}};
  for (const auto& [title, style] : titles)
    if (title->Clicked(Pos)) {
      Part.Part = style;
      return;
    }
  if (InsideOrOnEdge(ChartRect, Pos) && GetASeries()) Part.Part = cpChartRect;
}
