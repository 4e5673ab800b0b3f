// The chart's construction, its titles and legend in the repaint and the room
// its walls take.
#include "chart/control/custom_chart.h"

#include <cstdlib>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/view3d_options.h"
#include "chart/series/chart_series.h"
#include "chart/utils/editor_settings.h"
#include "platform/rtl/scope_exit.h"

namespace {
// The palette of a chart when the editor settings name none.
constexpr int32_t kDefaultPaletteIndex = 13;
}  // namespace

// The parts take this chart as parent and may ask it to repaint from their constructors, so
// automatic repainting stays off until all of them exist.
TCustomChart::TCustomChart(TComponent* AOwner) : TCustomAxisPanel(AOwner) {
  SetAutoRepaint(false);
  FTitle = std::make_unique<TChartTitle>(this);
  FSubTitle = std::make_unique<TChartTitle>(this);
  FFoot = std::make_unique<TChartFootTitle>(this);
  FSubFoot = std::make_unique<TChartFootTitle>(this);
  FWalls = std::make_unique<TChartWalls>(this);
  FLegend = std::make_unique<TChartLegend>(this);
  // The field starts at 0, so a stored 0 leaves the panel's palette.
  SetColorPaletteIndex(ReadEditorSetting(u"DefaultPalette", kDefaultPaletteIndex));
  SetAutoRepaint(true);
}

// Repainting is switched off first, so that releasing a part cannot make a half-dismantled chart
// draw itself.
TCustomChart::~TCustomChart() {
  SetAutoRepaint(false);
  FSubTitle.reset();
  FTitle.reset();
  FSubFoot.reset();
  FFoot.reset();
  FWalls.reset();
  FLegend.reset();
}

// The handler gets the text by reference, so whatever it leaves there is the result; without a
// handler the formatted text is returned as it is.
String TCustomChart::LegendTextFor(TCustomChartLegend* ALegend, int32_t Index) {
  String text = ALegend->FormattedLegend(Index);
  if (OnGetLegendText) OnGetLegendText(this, ALegend->InternalLegendStyle(), Index, text);
  return text;
}

String TCustomChart::FormattedValueLegend(TChartSeries* ASeries, int32_t ValueIndex) {
  // No series here carries a legend of its own, so the chart's formats.
  return ASeries ? FLegend->FormattedValue(ASeries, ValueIndex) : String();
}

// The colour is read from the canvas brush, so the caller must set the brush before asking for the
// symbol.
void TCustomChart::PaintSymbolShape(const TRect& Rect) {
  FLegend->Symbol()->PaintSymbol(Canvas()->Brush()->Color(), Rect);
}

// The order of the table decides the stacking, as each title without a custom position shrinks the
// chart rectangle for the next: Title lies outermost above, Foot outermost below. The outer group
// is opened at the first title that passes the filter, so a pass that selects none leaves no empty
// group.
void TCustomChart::PaintTitles(std::optional<bool> CustomPosition) {
  struct TNamedTitle {
    TChartTitle* Title;
    const char16_t* Group;
  };
  const TNamedTitle titles[] = {
      {FTitle.get(), u"Title"}, {FSubTitle.get(), u"Subtitle"}, {FFoot.get(), u"Foot"}, {FSubFoot.get(), u"Subfoot"}};
  TCanvas3D* canvas = Canvas();
  bool opened = false;
  for (const TNamedTitle& entry : titles) {
    if (CustomPosition && entry.Title->CustomPosition() != *CustomPosition) continue;
    if (!opened) {
      canvas->BeginGroup(u"Titles", nullptr);
      opened = true;
    }
    canvas->BeginGroup(entry.Group, nullptr);
    entry.Title->DrawTitle();
    canvas->EndGroup();
  }
  if (opened) canvas->EndGroup();
}

void TCustomChart::DrawAxisInFront(TChartAxis* Axis) {
  if (!Axis->IsVisible) return;
  Axis->IHideBackGrid = true;
  // Restores the flag even if Draw throws; left set, it would keep the back grid hidden in later
  // repaints.
  const TScopeExit showBackGrid([Axis] { Axis->IHideBackGrid = false; });
  Axis->Draw(false);
}

// Called once before and once after the series. Titles and legend are drawn between
// FrontPlaneBegin and FrontPlaneEnd, and the walls and axes in front only after that plane is
// closed.
void TCustomChart::PaintTitlesAndLegend(bool BeforeSeries) {
  TCanvas3D* canvas = Canvas();
  const bool fullRotation = canvas->SupportsFullRotation();
  const bool legendShows = FLegend->ShouldDraw();
  canvas->FrontPlaneBegin();
  if (fullRotation) {
    if (legendShows) DrawLegend();
    PaintTitles();
  } else if (BeforeSeries) {
    // Whoever draws first takes room first. A vertical legend precedes the titles, which then
    // align within the remaining width; a horizontal one follows them and lies between titles and
    // plot. A custom-positioned legend waits for the pass after the series.
    if (FLegend->CustomPosition() || !legendShows) {
      PaintTitles(false);
    } else if (FLegend->Vertical()) {
      DrawLegend();
      PaintTitles(false);
    } else {
      PaintTitles(false);
      DrawLegend();
    }
  } else {
    if (FLegend->CustomPosition() && legendShows) DrawLegend();
    PaintTitles(true);
  }
  canvas->FrontPlaneEnd();
  // What follows is for the pass after the series only, in 3-D with axes in use, and not for
  // canvases with full rotation.
  if (BeforeSeries || fullRotation || !SeriesUseAxes() || !View3D()) return;
  if (RightWallInFront()) {
    if (ShouldPaintInFront(RightWall())) PaintRightWall();
    DrawAxisInFront(RightAxis());
  }
  if (LeftWallInFront()) {
    if (ShouldPaintInFront(LeftWall())) PaintLeftWall();
    DrawAxisInFront(LeftAxis());
  }
  // The top and bottom axes' grids are redrawn without their side part, and before the back wall,
  // which is painted over them.
  if (ChartRectFacesAway(Width3D())) {
    for (TChartAxis* axis : {TopAxis(), BottomAxis()}) {
      if (!axis->IsVisible) continue;
      axis->IHideSideGrid = true;
      axis->DrawGrids(static_cast<int32_t>(axis->Tick.size()));
      axis->IHideSideGrid = false;
    }
    if (ShouldPaintInFront(BackWall())) PaintBackWall();
  }
}

// Stops at the first active series that passes. An empty chart or one with all series inactive
// answers true, so it still counts as using axes.
bool TCustomChart::NoActiveSeriesOrAny(const std::function<bool(TCustomChartSeries*)>& Test) const {
  bool anyActive = false;
  for (TCustomChartSeries* series : SeriesList()) {
    if (!series->Active()) continue;
    anyActive = true;
    if (Test(series)) return true;
  }
  return !anyActive;
}

bool TCustomChart::SeriesUseAxes() const {
  return NoActiveSeriesOrAny([](TCustomChartSeries* series) {
    auto* chartSeries = dynamic_cast<TChartSeries*>(series);
    // A series that is not a TChartSeries cannot be asked and counts as using axes.
    return !chartSeries || chartSeries->UseAxis();
  });
}

bool TCustomChart::ShouldPaintInFront(const TCustomChartWall* Wall) const {
  return View3DWalls() && Wall->Visible() && !Wall->AutoHide();
}

int32_t TCustomChart::WallSizeOfAxis(const TChartAxis* Axis) const {
  if (!View3D() || !View3DWalls()) return 0;
  const TCustomChartWall* wall = BackWall();
  if (Axis == LeftAxis())
    wall = LeftWall();
  else if (Axis == BottomAxis())
    wall = BottomWall();
  else if (Axis == RightAxis())
    wall = RightWall();
  return wall->Visible() ? wall->Size() : 0;
}

// Projects three corners of the side plane, front top, front bottom and back bottom, and judges by
// their order on screen. The lower edge includes the bottom wall's thickness and the depth
// includes the back wall's.
bool TCustomChart::SidePlaneTurned(int32_t X) {
  TCanvas3D* canvas = Canvas();
  if (canvas->SupportsFullRotation()) return true;
  const int32_t bottom = ChartRect.Bottom + WallSizeOfAxis(BottomAxis());
  return IsBackFace(canvas->Calculate3DPosition(X, ChartRect.Top, 0), canvas->Calculate3DPosition(X, bottom, 0),
                    canvas->Calculate3DPosition(X, bottom, BackWall()->Size() + Width3D()));
}

// Example at an angle of 45: Width3D 20, a back wall of 5 and a visible right wall of 4 take 25 +
// 5 = 30 from the right; Height3D of -15 moves the top down by 5 + 15 = 20. Above 90 degrees the
// same room comes off the left, with the left wall's size.
void TCustomChart::ReserveWallSpace() {
  CalcSize3DWalls();
  if (View3D() && View3DOptions()->Orthogonal()) {
    const int32_t back = SeriesUseAxes() ? BackWall()->Size() : 0;
    const int32_t depth = std::abs(Width3D()) + back;
    if (View3DOptions()->OrthoAngle() <= 90) {
      ChartRect.Right -= depth;
      if (RightWall()->Visible()) ChartRect.Right -= RightWall()->Size() + 1;
    } else {
      ChartRect.Left += depth;
      if (LeftWall()->Visible()) ChartRect.Left += LeftWall()->Size() + 1;
    }
    ChartRect.Top += back + std::abs(Height3D());
  }
  // Runs in 2-D as well, so the derived sizes match the rectangle even when no room was taken.
  ReCalcWidthHeight();
}
