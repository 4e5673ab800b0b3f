// Zooming the chart: to a rectangle, by a percentage, animated in steps, the
// history of zoom steps and the axis scales kept before the first zoom or
// scroll, and the way back.
#include <algorithm>
#include <cmath>
#include <memory>

#include "chart/axes/chart_axis.h"
#include "chart/control/custom_chart.h"
#include "chart/series/chart_series.h"

namespace {

// Each animated step covers this part of the remaining distance.
constexpr double kAnimationFactor = 3;
// From this percentage on a zoom leaves an empty (or turned over) range.
constexpr double kEmptyZoomPercent = 150;

// The axis moves one animated step towards its target range.
void AnimateAxisStep(TChartAxis* Axis, double TargetMin, double TargetMax) {
  const double min = Axis->Minimum();
  const double max = Axis->Maximum();
  Axis->SetMinMax(min + (TargetMin - min) / kAnimationFactor, max - (max - TargetMax) / kAnimationFactor);
}

// The values at the two ends of the axis, the lower screen edge first for a
// vertical axis.
void VisibleRange(TChartAxis* Axis, double& Low, double& High) {
  // An axis that was never laid out has no pixels to read its ends at (every
  // pixel reads 0, which would zoom it to nothing): its view is the range the
  // next drawing gives it.
  if (Axis->IAxisSize < 1) {
    Axis->CalcMinMax(Low, High);
    return;
  }
  const int32_t first = Axis->Horizontal() ? Axis->IStartPos : Axis->IEndPos;
  const int32_t last = Axis->Horizontal() ? Axis->IEndPos : Axis->IStartPos;
  Low = Axis->CalcPosPoint(first);
  High = Axis->CalcPosPoint(last);
}

}  // namespace

void TCustomChart::ZoomRect(const TRect& Rect) {
  FZoom->X0 = Rect.Left;
  FZoom->Y0 = Rect.Top;
  FZoom->X1 = Rect.Right;
  FZoom->Y1 = Rect.Bottom;
  ApplyZoomRectangle();
}

void TCustomChart::ApplyZoomRectangle() {
  TZadZoom& zoom = *FZoom;
  zoom.Check();
  TChartSeries* zoomingSeries = nullptr;
  for (TCustomChartSeries* element : SeriesList())
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->Active() && series->CanZoomScroll())
      zoomingSeries = series;
  double topMin, topMax, bottomMin, bottomMax, leftMin, leftMax, rightMin, rightMax;
  if (zoomingSeries && zoomingSeries->ZoomSeries()) {
    topMin = bottomMin = zoomingSeries->XScreenToValue(zoom.X0);
    topMax = bottomMax = zoomingSeries->XScreenToValue(zoom.X1);
    leftMin = rightMin = zoomingSeries->YScreenToValue(zoom.Y1);
    leftMax = rightMax = zoomingSeries->YScreenToValue(zoom.Y0);
  } else {
    topMin = TopAxis()->CalcPosPoint(zoom.X0);
    topMax = TopAxis()->CalcPosPoint(zoom.X1);
    bottomMin = BottomAxis()->CalcPosPoint(zoom.X0);
    bottomMax = BottomAxis()->CalcPosPoint(zoom.X1);
    leftMin = LeftAxis()->CalcPosPoint(zoom.Y1);
    leftMax = LeftAxis()->CalcPosPoint(zoom.Y0);
    rightMin = RightAxis()->CalcPosPoint(zoom.Y1);
    rightMax = RightAxis()->CalcPosPoint(zoom.Y0);
  }
  ApplyZoomValues(topMin, topMax, bottomMin, bottomMax, leftMin, leftMax, rightMin, rightMax);
  if (zoom.History()) StoreZoomSnapshot();
}

void TCustomChart::ApplyZoomValues(double TopMin, double TopMax, double BottomMin, double BottomMax, double LeftMin,
                                   double LeftMax, double RightMin, double RightMax) {
  if (FRestoredAxisScales) SaveAxesScales();
  const bool vertical = FZoom->Direction() != tzdHorizontal;
  const bool horizontal = FZoom->Direction() != tzdVertical;
  if (FZoom->Animated()) {
    for (int32_t step = 1; step < FZoom->AnimatedSteps(); ++step) {
      if (vertical) {
        AnimateAxisStep(LeftAxis(), LeftMin, LeftMax);
        AnimateAxisStep(RightAxis(), RightMin, RightMax);
      }
      if (horizontal) {
        AnimateAxisStep(TopAxis(), TopMin, TopMax);
        AnimateAxisStep(BottomAxis(), BottomMin, BottomMax);
      }
      Repaint();
    }
  }
  if (vertical) {
    LeftAxis()->SetMinMax(LeftMin, LeftMax);
    RightAxis()->SetMinMax(RightMin, RightMax);
  }
  if (horizontal) {
    TopAxis()->SetMinMax(TopMin, TopMax);
    BottomAxis()->SetMinMax(BottomMin, BottomMax);
  }
  FZoomed = true;
  if (OnZoom) OnZoom(this);
}

void TCustomChart::ZoomPercent(double PercentZoom) {
  // The new range is (100 - 2 (P - 100)) percent of the old one: none at 150,
  // turned over above.
  if (!std::isfinite(PercentZoom) || PercentZoom >= kEmptyZoomPercent) return;
  const auto zoomed = [&](TChartAxis* Axis, bool Admitted, double& Low, double& High) {
    VisibleRange(Axis, Low, High);
    if (!Admitted) return;
    const double change = (High - Low) * (PercentZoom - 100) * 0.01;
    Low += change;
    High -= change;
  };
  const bool horizontal = FZoom->Direction() != tzdVertical;
  const bool vertical = FZoom->Direction() != tzdHorizontal;
  double topMin, topMax, bottomMin, bottomMax, leftMin, leftMax, rightMin, rightMax;
  zoomed(LeftAxis(), vertical, leftMin, leftMax);
  zoomed(RightAxis(), vertical, rightMin, rightMax);
  zoomed(TopAxis(), horizontal, topMin, topMax);
  zoomed(BottomAxis(), horizontal, bottomMin, bottomMax);
  ApplyZoomValues(topMin, topMax, bottomMin, bottomMax, leftMin, leftMax, rightMin, rightMax);
  Repaint();
}

void TCustomChart::StoreZoomSnapshot() {
  auto snapshot = std::make_unique<TZoomSnapshot>();
  const TChartAxis* main[] = {LeftAxis(), TopAxis(), RightAxis(), BottomAxis()};
  for (size_t i = 0; i < std::size(main); ++i) {
    snapshot->AxesMinMax[2 * i] = main[i]->Minimum();
    snapshot->AxesMinMax[2 * i + 1] = main[i]->Maximum();
  }
  TChartCustomAxes* custom = CustomAxes();
  snapshot->CustomCount = custom->Count();
  for (int32_t i = 0; i < custom->Count(); ++i) {
    snapshot->CustomMinMax.push_back(custom->Items(i)->Minimum());
    snapshot->CustomMinMax.push_back(custom->Items(i)->Maximum());
  }
  FZoom->AxesHistory()->Add(std::move(snapshot));
}

void TCustomChart::UndoZoom() {
  TZoomSnapshots* history = FZoom->History() ? FZoom->AxesHistory() : nullptr;
  if (history && history->Count() > 1) {
    const TZoomSnapshot& previous = *history->Item(history->Count() - 2);
    TChartAxis* main[] = {LeftAxis(), TopAxis(), RightAxis(), BottomAxis()};
    for (size_t i = 0; i < std::size(main); ++i)
      main[i]->SetMinMax(previous.AxesMinMax[2 * i], previous.AxesMinMax[2 * i + 1]);
    // The custom axes kept in the step come back too (as far as they still
    // exist).
    TChartCustomAxes* custom = CustomAxes();
    const int32_t kept = std::min(previous.CustomCount, custom->Count());
    for (int32_t i = 0; i < kept; ++i)
      custom->Items(i)->SetMinMax(previous.CustomMinMax[2 * i], previous.CustomMinMax[2 * i + 1]);
    history->Delete(history->Count() - 1);
  } else {
    if (history && history->Count() == 1) history->Delete(0);
    if (!FRestoredAxisScales) RestoreAxesScales();
  }
  FZoomed = false;
  TCustomAxisPanel::UndoZoom();
}

void TCustomChart::SaveAxesScales() {
  const std::vector<TChartAxis*>& axes = Axes()->List();
  FSavedScales.assign(axes.size(), TAxisSavedScales());
  for (size_t i = 0; i < axes.size(); ++i) {
    const TChartAxis* axis = axes[i];
    if (axis->IsDepthAxis()) continue;
    FSavedScales[i] = {axis->Automatic(), axis->AutomaticMinimum(), axis->AutomaticMaximum(), axis->Minimum(),
                       axis->Maximum()};
  }
  FRestoredAxisScales = false;
}

void TCustomChart::RestoreAxesScales() {
  const std::vector<TChartAxis*> axes = Axes()->List();
  const size_t count = std::min(axes.size(), FSavedScales.size());
  for (size_t i = 0; i < count; ++i) {
    TChartAxis* axis = axes[i];
    // Depth axes were not saved: their empty entries are no scale.
    if (axis->IsDepthAxis()) continue;
    const TAxisSavedScales& saved = FSavedScales[i];
    axis->SetAutomatic(saved.Auto);
    axis->SetAutomaticMinimum(saved.AutoMin);
    axis->SetAutomaticMaximum(saved.AutoMax);
    axis->StoreMinMax(saved.Min, saved.Max);
  }
  FSavedScales.clear();
  FRestoredAxisScales = true;
}
