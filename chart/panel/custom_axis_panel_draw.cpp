// The content drawing of one repaint of an axis panel: the frame, titles and
// legend, the depth slots, the room of walls and axes, the series margins,
// then walls, axes and series (interleaved where series share a depth slot),
// the marks on top, tools and animations, and OnAfterDraw.
#include <algorithm>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_marks.h"
#include "platform/rtl/math.h"

namespace {
// The chart series of the list, in list order, that are active.
template <class F>
void ForEachActiveSeries(const TChartSeriesList& List, F&& Visit) {
  // The list holds the wider TCustomChartSeries, so elements that are no TChartSeries are passed
  // over without a word. The list itself is walked, not a copy, so Visit must not add or remove
  // series.
  for (TCustomChartSeries* element : List)
    if (auto* series = dynamic_cast<TChartSeries*>(element); series && series->Active()) Visit(series);
}
}  // namespace

void TCustomAxisPanel::BroadcastToolStage(int32_t Stage) {
  // A tool may leave the list while it handles the stage: walk a copy.
  for (TChartTools* list : {static_cast<TChartTools*>(FTools.get()), static_cast<TChartTools*>(FAnimations.get())}) {
    const std::vector<TZadCustomTool*> tools = list->List();
    // Active is asked at each tool's turn, so a tool that an earlier one has switched off no
    // longer hears this stage.
    for (TZadCustomTool* tool : tools)
      if (tool->Active()) tool->ChartStage(Stage);
  }
}

void TCustomAxisPanel::FireAfterDraw() {
  if (OnAfterDraw) OnAfterDraw(this);
}

void TCustomAxisPanel::FireBeforeDrawAxes() {
  if (OnBeforeDrawAxes) OnBeforeDrawAxes(this);
}

void TCustomAxisPanel::FireBeforeDrawChart() {
  if (OnBeforeDrawChart) OnBeforeDrawChart(this);
}

void TCustomAxisPanel::FireBeforeDrawSeries() {
  if (OnBeforeDrawSeries) OnBeforeDrawSeries(this);
}

void TCustomAxisPanel::DrawChartContent(const TRect& Rect) {
  const bool autoRepaint = AutoRepaint();
  // Drawing changes chart state, which must not ask for another repaint while this one runs. The
  // guard's destructor puts the former value back on every way out, also when a handler throws.
  SetAutoRepaint(false);
  struct TRestoreAutoRepaint {
    TCustomAxisPanel* Chart;
    bool Value;
    ~TRestoreAutoRepaint() { Chart->SetAutoRepaint(Value); }
  } restore{this, autoRepaint};

  TCanvas3D* canvas = Canvas();
  const bool fullRotation = canvas->SupportsFullRotation();
  const TView3DOptions* view = View3DOptions();
  // In 2-D this is always False. An orthogonal view is judged by its angle, a perspective one by
  // its rotation: 120 degrees inverts the first, 170 the second.
  InvertedRotation = View3D() && (view->Orthogonal() ? view->OrthoAngle() > 90 : view->Rotation() < 180);
  // With full rotation the frame has to wait until the projection is set below.
  if (!fullRotation) DrawPanelFrame(Rect);
  BroadcastToolStage(2);
  FireBeforeDrawChart();
  for (TCustomChartSeries* series : FSeriesList)
    if (series->Active()) series->PrepareDrawPass();
  if (!IsEmbedded) {
    if (fullRotation) {
      canvas->Projection(Width3D(), ChartBounds(), ChartRect);
      const TRect chartRect = ChartRect;
      // ChartRect spans the whole panel only while the frame is drawn. The former rectangle must
      // come back, because titles, walls and axes take their room from it.
      ChartRect = Rect;
      DrawPanelFrame(Rect);
      ChartRect = chartRect;
    }
    DrawTitlesAndLegend(true);
  }
  // The order matters: the slot count gives the 3-D sizes, and the axes are scaled and take their
  // room before the series margins are turned into a wider axis range.
  CalcZOrders();
  ReserveWallSpace();
  ReserveAxesSpace();
  ForEachActiveSeries(FSeriesList, [](TChartSeries* series) { series->CalcDepthRange(); });
  ApplySeriesMargins();
  // ChartRect has its final size only now, so the projection is set here, before anything that is
  // drawn by it. An embedded chart leaves the canvas' projection as it is.
  if (!IsEmbedded && !fullRotation) canvas->Projection(Width3D(), ChartBounds(), ChartRect);
  DrawAxesAndSeries();
  if (!fullRotation) DrawTitlesAndLegend(false);
  if (FZoom->Active()) DrawZoomRectangle();
  BroadcastToolStage(0);
  // Tools and series may leave pen, brush or clipping changed; OnAfterDraw starts from a reset
  // canvas.
  canvas->ResetState();
  FireAfterDraw();
}

// ---- depth

void TCustomAxisPanel::CalcZOrders() {
  FMaxZOrder = 0;
  const bool applyDepth = ApplyZOrder() && View3D();
  auto forEachPublic = [&](auto&& Visit) {
    ForEachActiveSeries(FSeriesList, [&](TChartSeries* series) {
      if (!series->IInternalUse) Visit(series);
    });
  };
  if (applyDepth) {
    FMaxZOrder = -1;
    forEachPublic([](TChartSeries* series) { series->AssignAutoZOrder(); });
    // Without series there is still the one slot a 3-D chart shows: a
    // highest slot of -1 would give the depth axis the empty range -0.5 to -0.5.
    FMaxZOrder = std::max(FMaxZOrder, 0);
  }
  // An inverted depth axis keeps the slots as assigned; in 2-D every series
  // stands at depth 0 whatever the depth axis says.
  if (applyDepth && FDepthAxis->Inverted()) return;
  // The slots are mirrored: with a highest slot of 2, a series in slot 0 goes to 2 and one in slot
  // 2 to 0. Internal series are not visited and keep their IZOrder.
  forEachPublic([&](TChartSeries* series) { series->IZOrder = applyDepth ? FMaxZOrder - series->ZOrder() : 0; });
}

void TCustomAxisPanel::CalcSize3DWalls() {
  if (!View3D()) {
    FSeriesWidth3D = FSeriesHeight3D = 0;
    SetWidth3D(0);
    SetHeight3D(0);
    return;
  }
  // A highest slot of 2 means three slots, so CalcZOrders has to run first. Without depth ordering
  // all series share one slot.
  const int32_t slots = ApplyZOrder() ? std::max(1, FMaxZOrder + 1) : 1;
  const double slope = View3DOptions()->OrthoSlope();
  if (FCustomWidth3D) {
    // The user's depth is shared by the slots; each slot rises as a computed
    // one does. (Dividing by the percentage factor here would lift a 40-pixel
    // depth by over a thousand pixels, off the chart.)
    FSeriesWidth3D = static_cast<int32_t>(Round(double(Width3D()) / slots));
    // A custom depth of 40 over 3 slots gives 13 pixels a slot; at a slope of 1 the height is 3 *
    // 13 = 39, while Width3D stays 40.
    FSeriesHeight3D = static_cast<int32_t>(Round(FSeriesWidth3D * slope));
    SetHeight3D(slots * FSeriesHeight3D);
    return;
  }
  // The slot is Chart3DPercent tenths of a percent of the chart's width
  // (twice that in perspective), divided exactly: a factor of 0.001 would
  // miss halves such as 9 % of 500 pixels (4.5, which goes to 4).
  const int32_t divisor = View3DOptions()->Orthogonal() ? 1000 : 500;
  // At 15 percent a chart 600 pixels wide gets 600 * 15 / 1000 = 9 pixels a slot, or 18 in
  // perspective.
  FSeriesWidth3D = static_cast<int32_t>(Round(static_cast<long double>(ChartWidth()) * F3DPercent / divisor));
  // In a steep view the width shrinks instead of the rise growing: 10 pixels at slope 2 become 5
  // across and 10 up.
  if (slope > 1) FSeriesWidth3D = static_cast<int32_t>(Round(FSeriesWidth3D / slope));
  FSeriesHeight3D = static_cast<int32_t>(Round(FSeriesWidth3D * slope));
  SetHeight3D(slots * FSeriesHeight3D);
  SetWidth3D(slots * FSeriesWidth3D);
}

void TCustomAxisPanel::ReserveWallSpace() {
  CalcSize3DWalls();
  ReCalcWidthHeight();
}

// ---- axes

void TCustomAxisPanel::ReserveAxesSpace() {
  for (TChartAxis* axis : FAxes.List()) {
    bool visible = FAxisVisible && axis->Visible();
    if (visible && axis->IsDepthAxis()) {
      // Depth axes depend on the 3-D view alone; the series have no say in them.
      visible = View3D();
    } else if (visible) {
      // The first active series that hides axes or uses this one decides;
      // without any decision the axis shows only in a chart without active
      // series.
      bool decided = false, anyActive = false;
      for (TCustomChartSeries* element : FSeriesList) {
        if (!element->Active()) continue;
        anyActive = true;
        auto* series = dynamic_cast<TChartSeries*>(element);
        if (!series) continue;
        // List order counts: if a series using the left axis stands before one without axes, the
        // left axis stays; the other way round it is hidden.
        if (!series->UseAxis()) {
          visible = false;
          decided = true;
          break;
        }
        if (series->AssociatedToAxis(axis)) {
          decided = true;
          break;
        }
      }
      if (!decided) visible = !anyActive;
    }
    axis->IsVisible = visible;
    // Hidden axes are scaled too, since visibility only governs drawing and room.
    axis->AdjustMaxMin();
  }
  for (TChartAxis* axis : FAxes.List()) axis->RecalcPositions();
  TRect r = ChartRect;
  for (int32_t i = 0; i < FAxes.Count(); ++i) {
    TChartAxis* axis = FAxes.Items(i);
    if (axis->IsVisible) {
      // The axis reserves its room on a copy. If what remains no longer overlaps the current
      // rectangle, the copy is dropped and this axis takes nothing.
      TRect placed = r;
      axis->ReserveAxisSpace(placed, i < 5);
      TRect common;
      if (IntersectRect(common, r, placed)) r = placed;
    } else if (FAxes.CalcPosLabels) {
      // A hidden axis still moves its edge when CalcPosLabels is set, by the amount that function
      // returns.
      axis->ShiftRectEdge(r, FAxes.CalcPosLabels(axis, 0));
    }
  }
  ChartRect = r;
  ReCalcWidthHeight();
  // The first positions were computed for the rectangle before the axes took their room, so they
  // are computed again for the smaller one.
  for (TChartAxis* axis : FAxes.List()) axis->RecalcPositions();
}

void TCustomAxisPanel::ApplySeriesMargins() {
  for (TChartAxis* axis : FAxes.List()) {
    TRect margins{0, 0, 0, 0};
    const bool horizontal = axis->Horizontal();
    // Series margins count only at an end that is automatic and has no offset of its own; a fixed
    // limit is not widened for them.
    const bool minFree = axis->MinimumOffset() == 0 && axis->AutomaticMinimum();
    const bool maxFree = axis->MaximumOffset() == 0 && axis->AutomaticMaximum();
    for (TCustomChartSeries* element : FSeriesList) {
      auto* series = dynamic_cast<TChartSeries*>(element);
      if (!series || !series->Active() || !series->AssociatedToAxis(axis)) continue;
      int32_t low = 0, high = 0;
      if (horizontal) {
        series->MeasureHorizMargins(low, high);
        // The largest request wins, they are not added up: series asking for 4 and 10 pixels get
        // 10.
        if (minFree) margins.Left = std::max(margins.Left, low);
        if (maxFree) margins.Right = std::max(margins.Right, high);
      } else {
        // The vertical measure returns the top margin first, hence high before low.
        series->MeasureVertMargins(high, low);
        if (minFree) margins.Bottom = std::max(margins.Bottom, low);
        if (maxFree) margins.Top = std::max(margins.Top, high);
      }
    }
    const bool inverted = axis->Inverted();
    const bool hasOffset = axis->MinimumOffset() != 0 || axis->MaximumOffset() != 0;
    if (hasOffset) {
      // Minimum and maximum change sides on an inverted axis: a maximum offset of 20 on an
      // inverted horizontal axis goes to the left margin.
      int32_t& minSide =
          horizontal ? (inverted ? margins.Right : margins.Left) : (inverted ? margins.Top : margins.Bottom);
      int32_t& maxSide =
          horizontal ? (inverted ? margins.Left : margins.Right) : (inverted ? margins.Bottom : margins.Top);
      minSide += axis->MinimumOffset();
      maxSide += axis->MaximumOffset();
    }
    if (axis->IGapSize > 0) {
      // The gap goes to the side of the maximum, in addition to any offset there.
      int32_t& side =
          horizontal ? (inverted ? margins.Left : margins.Right) : (inverted ? margins.Bottom : margins.Top);
      side += axis->IGapSize;
    }
    axis->AdjustMaxMinRect(margins);
    axis->RoundMinMax();
    // The offsets change the range and with it possibly the label texts, so the title is placed
    // anew outside the labels' current room.
    if (hasOffset && axis->Labels()) axis->PosTitle = axis->MoveOutwards(axis->PosLabels, axis->LabelsSpace());
  }
}

bool TCustomAxisPanel::ChartRectFacesAway(int32_t Z) {
  TCanvas3D* canvas = Canvas();
  if (canvas->SupportsFullRotation()) return false;
  const TPoint p0 = canvas->Calculate3DPosition(ChartRect.Left, ChartRect.Top, Z);
  const TPoint p1 = canvas->Calculate3DPosition(ChartRect.Right, ChartRect.Top, Z);
  const TPoint p2 = canvas->Calculate3DPosition(ChartRect.Right, ChartRect.Bottom, Z);
  // The sign of the cross product at the right-top corner tells the turn. Corners (0,0), (100,0),
  // (100,50) give -100 * 50 = -5000, facing the viewer; mirrored to (100,0), (0,0), (0,50) they
  // give 5000, facing away. A rectangle seen edge-on gives 0 and counts as away. The 64-bit
  // products cannot overflow for screen coordinates.
  const int64_t turn = int64_t(p0.x - p1.x) * (p2.y - p1.y) - int64_t(p2.x - p1.x) * (p0.y - p1.y);
  return turn >= 0;
}

void TCustomAxisPanel::DrawAxes() {
  if (!FAxisVisible) return;
  TCanvas3D* canvas = Canvas();
  canvas->BeginGroup(u"Axes", nullptr);
  FireBeforeDrawAxes();
  // Only the standard bottom axis is left out when the front plane faces away; other axes, custom
  // ones included, are still drawn.
  const bool skipBottom = ChartRectFacesAway(0);
  for (TChartAxis* axis : FAxes.List())
    if (axis->IsVisible && !(skipBottom && axis == FBottomAxis.get())) axis->Draw(true);
  canvas->EndGroup();
}

// ---- series

void TCustomAxisPanel::DrawAxesAndSeries() {
  DrawWalls();
  // Tools hear the stages as 3, 1, 4 with the axes behind and 1, 4, 3 with them in front. Stage 3
  // is sent even when DrawAxes then draws nothing.
  if (FAxisBehind) {
    BroadcastToolStage(3);
    DrawAxes();
  }
  BroadcastToolStage(1);
  FireBeforeDrawSeries();
  DrawAllSeries();
  BroadcastToolStage(4);
  if (!FAxisBehind) {
    BroadcastToolStage(3);
    DrawAxes();
  }
}

void TCustomAxisPanel::DrawAllSeries() {
  TCanvas3D* canvas = Canvas();
  canvas->BeginGroup(u"Series", nullptr);
  std::vector<TChartSeries*> order;
  ForEachActiveSeries(FSeriesList, [&](TChartSeries* series) { order.push_back(series); });
  if (!FSeriesList.empty()) {
    // The first list element decides the direction for all series, even when it is inactive; if it
    // is no TChartSeries the order stays forward.
    auto* first = dynamic_cast<TChartSeries*>(FSeriesList.front());
    const bool forward = canvas->SupportsFullRotation() || !first || first->SeriesOrderForward();
    if (!forward) std::reverse(order.begin(), order.end());
  }
  for (TChartSeries* series : order) DrawOneSeries(series);
  // A second pass, so that these marks also cover series drawn later than their own.
  for (TChartSeries* series : order)
    if (series->Marks()->OnTop()) {
      UnClipSeries();
      DrawSeriesMarks(series);
    }
  canvas->EndGroup();
}

void TCustomAxisPanel::ClipSeries() {
  // The flag keeps clip and unclip paired: a second call while clipped does nothing, so one
  // UnClipSeries is enough.
  if (FSeriesClipped || !CanClip()) return;
  // The clip is one pixel higher and lower than ChartRect, so drawing on its top and bottom edges
  // is kept.
  Canvas()->ClipCube({ChartRect.Left, ChartRect.Top - 1, ChartRect.Right, ChartRect.Bottom + 1}, 0, Width3D());
  FSeriesClipped = true;
}

void TCustomAxisPanel::UnClipSeries() {
  if (!FSeriesClipped) return;
  Canvas()->UnClipRectangle();
  FSeriesClipped = false;
}

void TCustomAxisPanel::DrawSeriesMarks(TChartSeries* ASeries) {
  TSeriesMarks* marks = ASeries->Marks();
  if (ASeries->Count() == 0 || !marks->Visible()) return;
  if (marks->Clip()) ClipSeries();
  TCanvas3D* canvas = Canvas();
  canvas->BeginGroup(u"Marks", nullptr);
  // The index range must be current; DrawOneSeries computes it before the marks are drawn.
  ASeries->PaintMarks(ASeries->FirstValueIndex(), ASeries->LastValueIndex());
  canvas->EndGroup();
  UnClipSeries();
}

void TCustomAxisPanel::DrawOneSeries(TChartSeries* ASeries) {
  TCanvas3D* canvas = Canvas();
  if (!canvas->SupportsFullRotation() && View3D() && ASeries->SharesZOrder()) {
    // The first series of a slot draws for all of them; the others return here, or their values
    // would be painted twice.
    if (!ASeries->FirstInZOrder()) return;
    // The active series of this slot from ASeries on, each drawing value by
    // value with the others.
    std::vector<TChartSeries*> slot;
    int32_t first = -1, last = -1;
    const int32_t own = IndexOfSeries(ASeries);
    for (int32_t i = own; i < SeriesCount(); ++i) {
      auto* series = dynamic_cast<TChartSeries*>(Series(i));
      if (!series || !series->Active() || series->ZOrder() != ASeries->ZOrder()) continue;
      series->CalcFirstLastVisibleIndex();
      // -1 means no visible value. Such a series must not enter the range below, nor be started,
      // since only series in slot are finished.
      if (series->FirstValueIndex() == -1) continue;
      // The range is the union: visible values 2..5 and 4..9 give 2..9.
      first = first == -1 ? series->FirstValueIndex() : std::min(first, series->FirstValueIndex());
      last = std::max(last, series->LastValueIndex());
      series->StartValuesDrawing();
      if (FClipPoints) ClipSeries();
      slot.push_back(series);
    }
    if (first != -1) {
      auto paintValue = [&](int32_t v) {
        std::vector<int32_t> positions;
        ASeries->SeriesDrawOrder(own, SeriesCount(), v, positions);
        if (positions.empty())
          for (int32_t i = own; i < SeriesCount(); ++i) positions.push_back(i);
        // The leading series may have fewer points than the others; it is asked about v only when
        // it has that value.
        const bool forward = v >= ASeries->Count() || ASeries->DrawSeriesForward(v);
        if (!forward) std::reverse(positions.begin(), positions.end());
        for (int32_t position : positions) {
          auto* series = dynamic_cast<TChartSeries*>(Series(position));
          // The common range can pass the end of a shorter series: one with 6 points skips values
          // 6 to 9.
          if (series && series->Active() && series->ZOrder() == ASeries->ZOrder() && series->Count() > v)
            series->PaintValue(v);
        }
      };
      std::vector<int32_t> values;
      ASeries->ValueDrawOrder(first, last, false, values);
      if (values.empty())
        for (int32_t v = first; v <= last; ++v) values.push_back(v);
      if (!ASeries->DrawValuesForward()) std::reverse(values.begin(), values.end());
      for (int32_t v : values) paintValue(v);
    }
    // The shared clipping ends before the marks, because each series' marks choose their own.
    UnClipSeries();
    for (TChartSeries* series : slot) {
      if (!series->Marks()->OnTop()) DrawSeriesMarks(series);
      series->FinishValuesDrawing();
    }
    return;
  }
  ASeries->CalcFirstLastVisibleIndex();
  // Leaving here, before the group is opened and drawing started, keeps both pairs balanced.
  if (ASeries->FirstValueIndex() == -1) return;
  const bool group = canvas->SupportsID;
  if (group) ASeries->StartSeriesGroup();
  ASeries->StartValuesDrawing();
  // A hidden series skips its values and the marks drawn here, yet its drawing is still started
  // and finished.
  if (!ASeries->IHideWhenVisible) {
    // Series without axes are not clipped to the chart rectangle.
    if (ASeries->UseAxis() && FClipPoints) ClipSeries();
    ASeries->PaintAllValues();
    UnClipSeries();
    if (!ASeries->Marks()->OnTop()) DrawSeriesMarks(ASeries);
  }
  ASeries->FinishValuesDrawing();
  if (group) canvas->EndGroup();
}
