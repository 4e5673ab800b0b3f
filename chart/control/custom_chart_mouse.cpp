// The chart under the mouse: the click events of the part pressed, the start
// of a zoom or panning drag, the zoom rectangle following the mouse, the axes
// following a panning drag, and the end of a drag.
#include <cmath>
#include <cstdlib>

#include "chart/control/custom_chart.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/math.h"

namespace {

// The right and bottom edges count as inside.
bool InsideChartRect(const TRect& R, int32_t X, int32_t Y) {
  return X >= R.Left && X <= R.Right && Y >= R.Top && Y <= R.Bottom;
}

}  // namespace

void TCustomChart::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TCustomAxisPanel::MouseDown(Button, Shift, X, Y);
  // A press cancelled by the inherited handling goes no further, and neither does a second button
  // pressed during a zoom or panning drag, which would otherwise fire clicks in the middle of it.
  if (FCancelMouse || FZoom->Active() || FPanning->Active()) return;
  FCancelMouse = false;
  BroadcastToolMouse(cmkDown, Button, Shift, X, Y);
  // The tools come before the click events, so a tool that sets FCancelMouse keeps the press from
  // the series, titles, axes and background.
  if (!FCancelMouse) FireClickEvents(Button, Shift, X, Y);
  FCancelMouse = false;
}

// Finds the part under the mouse, fires its events and, if nobody claims the press, tries to start
// a drag. The result tells whether a handler, a legend toggle or a drag used the press.
bool TCustomChart::FireClickEvents(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TChartClickedPart part;
  FindClickedPart({X, Y}, true, part);
  // A handler that leaves CancelMouse set keeps the press for itself.
  const auto handledBy = [this](const auto& Fire) {
    // The flag is raised before the call, so a handler that never touches it claims the press; it
    // has to clear the flag to let a drag start.
    FCancelMouse = true;
    Fire();
    return FCancelMouse;
  };
  bool handled = false;
  // One press fires OnClickBackground once at most, also when its handler
  // lets the chart go on and no drag starts.
  bool backgroundFired = false;
  const auto fireBackground = [&] {
    if (!OnClickBackground || backgroundFired) return;
    backgroundFired = true;
    handled = handledBy([&] { OnClickBackground(this, Button, Shift, X, Y); });
  };
  TChartTitle* title = nullptr;
  switch (part.Part) {
    case cpLegend:
      handled = FLegend->ToggleItem(part.PointIndex);
      if (OnClickLegend) handled = handledBy([&] { OnClickLegend(this, Button, Shift, X, Y); });
      break;
    case cpAxis:
      if (OnClickAxis) handled = handledBy([&] { OnClickAxis(this, part.AAxis, Button, Shift, X, Y); });
      if (!handled) handled = StartZoomOrPan(Button, Shift, X, Y);
      break;
    case cpSeries:
    case cpSeriesPointer:
      // The series' own handlers work the other way round from handledBy: the flag starts cleared,
      // and they must set it to claim the press.
      FCancelMouse = false;
      part.ASeries->FireClick(part.PointIndex, part.Part == cpSeriesPointer, Button, Shift, X, Y);
      handled = FCancelMouse;
      if (OnClickSeries)
        handled = handledBy([&] { OnClickSeries(this, part.ASeries, part.PointIndex, Button, Shift, X, Y); });
      if (!handled) handled = StartZoomOrPan(Button, Shift, X, Y);
      break;
    case cpTitle: title = FTitle.get(); break;
    case cpSubTitle: title = FSubTitle.get(); break;
    case cpFoot: title = FFoot.get(); break;
    case cpSubFoot: title = FSubFoot.get(); break;
    case cpChartRect:
      fireBackground();
      if (!handled) handled = StartZoomOrPan(Button, Shift, X, Y);
      break;
    default: break;
  }
  if (title) {
    if (OnClickTitle) handled = handledBy([&] { OnClickTitle(this, title, Button, Shift, X, Y); });
    if (!handled) handled = StartZoomOrPan(Button, Shift, X, Y);
  }
  // Parts without a case of their own, such as series marks and axis titles, end here too, as does
  // a press that started no drag.
  if (!handled) fireBackground();
  return handled;
}

bool TCustomChart::SeriesAllowZoomScroll() const {
  return NoActiveSeriesOrAny([](TCustomChartSeries* element) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    return series && series->CanZoomScroll();
  });
}

// Zoom and panning are tested independently, so one press can start both; MouseMove then serves
// the zoom first.
bool TCustomChart::StartZoomOrPan(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  if (!SeriesAllowZoomScroll()) return false;
  bool started = false;
  // The required shift keys need only be among those held; extra ones do no harm, and an empty
  // KeyShift always matches.
  if (FZoom->Allow() && Button == FZoom->MouseButton() && FZoom->KeyShift().SubsetOf(Shift)) {
    const TZadZoomDirection direction = FZoom->Direction();
    // A zoom in one direction spans the whole plot in the other. With a plot from 40 to 400
    // across, a vertical zoom pressed at X 120 starts at 40, and X1 is then set to 400.
    if (direction == tzdVertical)
      X = ChartRect.Left;
    else if (direction == tzdHorizontal)
      Y = ChartRect.Top;
    FZoom->Activate(X, Y);
    if (direction == tzdVertical)
      FZoom->X1 = ChartRect.Right;
    else if (direction == tzdHorizontal)
      FZoom->Y1 = ChartRect.Bottom;
    DrawZoomRectangle();
    started = true;
  }
  if (FAllowPanning != TPanningMode::pmNone && Button == FScrollMouse) {
    FPanning->Activate(X, Y);
    // Panning that may leave the plot needs the capture to keep getting mouse moves outside the
    // control; MouseUp releases it under the same condition.
    if (!FPanning->InsideBounds()) SetMouseCapture(true);
    started = true;
  }
  if (started) SetCursor(FOriginalCursor);
  return started;
}

void TCustomChart::MouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  TCustomAxisPanel::MouseMove(Shift, X, Y);
  if (!ComponentState().Contains(csDesigning)) BroadcastToolMouse(cmkMove, mbLeft, Shift, X, Y);
  if (FCancelMouse) return;
  if (FZoom->Active())
    DragZoomRectangle(X, Y);
  else if (FPanning->Active())
    DragPanning(X, Y);
  else if (!TrackSeriesMouse(X, Y))
    SetCursor(FOriginalCursor);
}

void TCustomChart::DragZoomRectangle(int32_t X, int32_t Y) {
  const TZadZoomDirection direction = FZoom->Direction();
  if (direction == tzdVertical)
    X = ChartRect.Right;
  else if (direction == tzdHorizontal)
    Y = ChartRect.Bottom;
  // The fixed side was just set to the plot's edge, so in a one-way zoom only movement along its
  // own direction gets past this test.
  if (X == FZoom->X1 && Y == FZoom->Y1) return;
  // Drawn at the old corners before X1 and Y1 change, then again at the new ones below; the order
  // matters because the drawing works from the zoom's current corners.
  DrawZoomRectangle();
  TZadZoom& zoom = *FZoom;
  // The plot's shape gives the ratio; a plot without width or height has
  // none (it would divide by zero), and the band follows the mouse.
  if (zoom.KeepAspectRatio() && ChartWidth() > 0 && ChartHeight() > 0) {
    const long double ratio = static_cast<long double>(ChartWidth()) / ChartHeight();
    // The side that moved further since the last corner leads, and is then recomputed from the
    // rounded other side. With a 400 by 200 plot the ratio is 2: from a start and last corner of
    // 100, 100, a move to 151, 110 gives Y1 = 100 + 26 and X1 = 100 + 52, so 152 rather than 151.
    if (std::abs(Y - zoom.Y1) > std::abs(X - zoom.X1)) {
      zoom.X1 = zoom.X0 + static_cast<int32_t>(Round((Y - zoom.Y0) * ratio));
      zoom.Y1 = zoom.Y0 + static_cast<int32_t>(Round((zoom.X1 - zoom.X0) / ratio));
    } else {
      zoom.Y1 = zoom.Y0 + static_cast<int32_t>(Round((X - zoom.X0) / ratio));
      zoom.X1 = zoom.X0 + static_cast<int32_t>(Round((zoom.Y1 - zoom.Y0) * ratio));
    }
  } else {
    zoom.X1 = X;
    zoom.Y1 = Y;
  }
  DrawZoomRectangle();
}

void TCustomChart::DragPanning(int32_t X, int32_t Y) {
  // Panning bound to the plot ends as soon as the mouse leaves it, without waiting for the button;
  // the axes stay where the last move put them.
  if (FPanning->InsideBounds() && !InsideChartRect(ChartRect, X, Y)) {
    FPanning->SetActive(false);
    return;
  }
  if (X == FPanning->X1 && Y == FPanning->Y1) return;
  // This has to precede PanAxes, which changes the very scales being saved.
  if (FRestoredAxisScales) SaveAxesScales();
  bool scrolled = PanAxes(true, X, FPanning->X1);
  // PanAxes stands left of the || so that it runs even when the horizontal pan already scrolled;
  // the other way round, a diagonal drag would move one direction only.
  scrolled = PanAxes(false, Y, FPanning->Y1) || scrolled;
  FPanning->X1 = X;
  FPanning->Y1 = Y;
  if (!scrolled) return;
  if (OnScroll) OnScroll(this);
  Repaint();
}

void TCustomChart::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  FCancelMouse = false;
  TCustomAxisPanel::MouseUp(Button, Shift, X, Y);
  if (FZoom->Active() && Button == FZoom->MouseButton()) EndZoomDrag(X, Y);
  // Any button's release ends panning, while the zoom above waits for its own button.
  FPanning->SetActive(false);
  if (!FPanning->InsideBounds()) SetMouseCapture(false);
  BroadcastToolMouse(cmkUp, Button, Shift, X, Y);
}

void TCustomChart::EndZoomDrag(int32_t X, int32_t Y) {
  TZadZoom& zoom = *FZoom;
  zoom.SetActive(false);
  DrawZoomRectangle();
  // The canvas is shared with later drawing, which must not inherit the pen mode used for the
  // band.
  Canvas()->Pen()->SetMode(pmCopy);
  const TZadZoomDirection direction = zoom.Direction();
  if (direction != tzdVertical) zoom.X1 = X;
  if (direction != tzdHorizontal) zoom.Y1 = Y;
  // The test is strict: with MinimumPixels at 16, a drag of 16 pixels is dropped and one of 17
  // counts. A one-way zoom is measured along its own direction only.
  const bool wideEnough = direction == tzdVertical || std::abs(zoom.X1 - zoom.X0) > zoom.MinimumPixels();
  const bool highEnough = direction == tzdHorizontal || std::abs(zoom.Y1 - zoom.Y0) > zoom.MinimumPixels();
  if (!wideEnough || !highEnough) return;
  // Except in a vertical zoom, X alone decides: a drag from 200 to 120 undoes the zoom, even if it
  // went downwards, unless UpLeftZooms is set.
  const bool forwards = direction == tzdVertical ? zoom.Y1 > zoom.Y0 : zoom.X1 > zoom.X0;
  if (zoom.UpLeftZooms() || forwards)
    ApplyZoomRectangle();
  else
    UndoZoom();
  Repaint();
}
