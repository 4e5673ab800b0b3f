// Scrolling the chart: panning the axes with a mouse drag and moving the
// vertical axes with the wheel; both ask OnAllowScroll first.
#include "chart/axes/chart_axis.h"
#include "chart/control/custom_chart.h"

bool TCustomChart::PanAxes(bool Horizontal, int32_t New, int32_t Old) {
  if (New == Old) return false;
  const TPanningMode matching = Horizontal ? TPanningMode::pmHorizontal : TPanningMode::pmVertical;
  if (FAllowPanning != matching && FAllowPanning != TPanningMode::pmBoth) return false;
  const std::vector<TChartAxis*> axes = Axes()->List();
  for (TChartAxis* axis : axes)
    if (!axis->IsDepthAxis() && axis->Horizontal() == Horizontal) PanAxis(axis, Old, New);
  return true;
}

void TCustomChart::PanAxis(TChartAxis* Axis, int32_t Old, int32_t New) {
  const double distance = Axis->CalcPosPoint(Old) - Axis->CalcPosPoint(New);
  double newMin = distance + (Axis->MinimumOffset() != 0 ? Axis->Minimum() : Axis->IMinimum);
  double newMax = distance + (Axis->MaximumOffset() != 0 ? Axis->Maximum() : Axis->IMaximum);
  bool allowScroll = true;
  if (OnAllowScroll) OnAllowScroll(Axis, newMin, newMax, allowScroll);
  if (allowScroll) Axis->SetMinMax(newMin, newMax);
}

void TCustomChart::ScrollVerticalAxes(bool Up) {
  const std::vector<TChartAxis*> axes = Axes()->List();
  for (TChartAxis* axis : axes) {
    if (axis->Horizontal()) continue;
    double offset = (axis->Maximum() - axis->Minimum()) * 3 * 0.01;
    if (!Up) offset = -offset;
    bool allowScroll = true;
    if (OnAllowScroll) {
      // The handler may only refuse: the wheel keeps its own step.
      double newMin = axis->Minimum() + offset;
      double newMax = axis->Maximum() + offset;
      OnAllowScroll(axis, newMin, newMax, allowScroll);
    }
    if (allowScroll) axis->Scroll(offset, false);
  }
}

bool TCustomChart::DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) {
  const bool handled = TCustomAxisPanel::DoMouseWheel(Shift, WheelDelta, MousePos);
  const TPoint at = GetCursorPos();
  FCancelMouse = false;
  BroadcastToolWheel(cwkTurn, WheelDelta, at.x, at.y);
  return handled;
}

namespace {

// The wheel scrolls when it is meant to and vertical panning is allowed,
// never while the chart is being designed.
bool WheelScrolls(TCustomChart& Chart) {
  const TPanningMode panning = Chart.AllowPanning();
  return Chart.Panning()->MouseWheel() != pmwNone &&
         (panning == TPanningMode::pmVertical || panning == TPanningMode::pmBoth) &&
         !Chart.ComponentState().Contains(csDesigning);
}

// One notch: the vertical axes move when the wheel scrolls, then the tools
// hear it. Whether the axes moved.
bool WheelNotch(TCustomChart& Chart, TChartWheelKind Kind, bool Up) {
  const bool scrolls = WheelScrolls(Chart);
  if (scrolls) Chart.ScrollVerticalAxes(Up);
  const TPoint at = Chart.GetCursorPos();
  Chart.SetCancelMouse(false);
  Chart.BroadcastToolWheel(Kind, 0, at.x, at.y);
  return scrolls;
}

}  // namespace

bool TCustomChart::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
  const bool handled = TCustomAxisPanel::DoMouseWheelDown(Shift, MousePos);
  // A notch that scrolled the chart is used up: the form does not hand it
  // round again.
  return WheelNotch(*this, cwkDown, Panning()->MouseWheel() == pmwInverted) || handled;
}

bool TCustomChart::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
  const bool handled = TCustomAxisPanel::DoMouseWheelUp(Shift, MousePos);
  return WheelNotch(*this, cwkUp, Panning()->MouseWheel() == pmwNormal) || handled;
}
