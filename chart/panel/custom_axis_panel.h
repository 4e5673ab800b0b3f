#pragma once
// `TCustomAxisPanel`: the chart panel with axes and series. Built so far: the
// series list with attaching and removing, the series events sent to the
// listeners, the attached editor's designer, the six standard axes and the
// custom axes, the axes' automatic ranges from the series and the text
// measuring of axis labels. Paging, the depth bookkeeping and the content
// drawing are still to come.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/panel/chart_tools.h"
#include "chart/panel/series_list.h"
#include "chart/panel/custom_zad_panel_extended.h"

class TChartSeries;
class TCustomAxisPanel;
class TCustomChartSeries;

using TAxisOnGetLabel =
    std::function<void(TChartAxis* Sender, TChartSeries* Series, int32_t ValueIndex, String& LabelText)>;

// An attached editor: told to refresh when series change.
class TZadCustomDesigner : public TObject {
 public:
  virtual void Refresh() {}
  virtual void Repaint() {}
};

using TSeriesNotifyEvent = std::function<void(TObject* Sender, TCustomChartSeries* Series)>;
// Whether ASeries may take its points from AComponent; Valid holds the
// chart's answer.
using TValidDataSourceEvent =
    std::function<void(TCustomAxisPanel* Sender, TChartSeries* ASeries, TComponent* AComponent, bool& Valid)>;
// Draws one value of a series instead of the series itself.
using TSeriesDrawValue = std::function<void(TChartSeries* Sender, int32_t ValueIndex)>;

class TCustomAxisPanel : public TCustomZadPanelExtended {
 public:
  explicit TCustomAxisPanel(TComponent* AOwner);
  ~TCustomAxisPanel() override;
  // The axes and the custom axes (these while there are any).
  const TPropertyTable& PublishedProperties() const override;

  // Takes the series in (nothing when it is in already): the series' chart
  // becomes this panel, it is told AttachedToChart, appended, the listeners
  // receive seAdd, OnAddSeries is called and the chart repaints.
  void AttachSeries(TCustomChartSeries* Series);
  // Removes the series at SeriesIndex (nothing for a negative index):
  // seRemove, DetachedFromChart, removal, OnRemoveSeries, seAfterRemove,
  // repaint.
  void RemoveSeries(int32_t SeriesIndex);
  void RemoveSeries(TCustomChartSeries* ASeries) { RemoveSeries(IndexOfSeries(ASeries)); }
  // The ItemIndex-th series shown in the legend (and active with
  // OnlyActive); nil when none.
  TCustomChartSeries* SeriesLegend(int32_t ItemIndex, bool OnlyActive) const;
  TCustomChartSeries* ActiveSeriesLegend(int32_t ItemIndex) const { return SeriesLegend(ItemIndex, true); }
  // Sends a series event to the listeners unless DoNotBroadcast is set.
  void NotifySeriesEvent(TCustomChartSeries* Series, TChartSeriesEvent Event);

  int32_t SeriesCount() const { return static_cast<int32_t>(FSeriesList.size()); }
  TCustomChartSeries* Series(int32_t Index) const { return FSeriesList.at(static_cast<size_t>(Index)); }
  // The series' list position, -1 when it is not in the list.
  int32_t IndexOfSeries(const TCustomChartSeries* ASeries) const;
  const TChartSeriesList& SeriesList() const { return FSeriesList; }
  TChartSeriesList& SeriesList() { return FSeriesList; }

  // Entry Index of ColorPalette counting round, or of the default palette
  // while ColorPalette is empty.
  TColor GetDefaultColor(int32_t Index) const;
  // No other series of the chart has AColor and, with CheckBackground, it is
  // not the panel's colour.
  virtual bool IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const;
  // The first palette colour that is free; the last entry when none is.
  TColor GetFreeSeriesColor(bool CheckBackground, const TCustomChartSeries* Series) const;
  // ---- data sources (custom_axis_panel_sources.cpp)
  // Whether ASeries may take its points from AComponent: a source the series
  // accepts, or a loader that can serve this chart; OnValidDataSource may
  // change a yes.
  virtual bool IsValidDataSource(TChartSeries* ASeries, TComponent* AComponent);
  // Refreshes a series' points from its source: a source series is copied in,
  // a loader loads again, a data function without source recalculates, a
  // series being designed without source, function or stored points gets
  // sample points. Nothing while it loads.
  virtual void CheckDatasource(TChartSeries* ASeries);
  // The series lost Source: a loader that is its data source serves it no more.
  virtual void ReleaseSeriesSource(TChartSeries* Series, TComponent* Source);
  // May veto a data source the chart would accept.
  TValidDataSourceEvent OnValidDataSource;

  // ---- axes
  TChartAxes* Axes() { return &FAxes; }
  TChartAxes* AxesList() { return &FAxes; }
  TChartAxis* BottomAxis() const { return FBottomAxis.get(); }
  TChartAxis* TopAxis() const { return FTopAxis.get(); }
  TChartAxis* LeftAxis() const { return FLeftAxis.get(); }
  TChartAxis* RightAxis() const { return FRightAxis.get(); }
  TChartAxis* DepthAxis() const { return FDepthAxis.get(); }
  TChartAxis* DepthTopAxis() const { return FDepthTopAxis.get(); }
  // Writing an axis copies it into the chart's.
  void SetBottomAxis(TChartAxis* Value) { FBottomAxis->Assign(Value); }
  void SetTopAxis(TChartAxis* Value) { FTopAxis->Assign(Value); }
  void SetLeftAxis(TChartAxis* Value) { FLeftAxis->Assign(Value); }
  void SetRightAxis(TChartAxis* Value) { FRightAxis->Assign(Value); }
  void SetDepthAxis(TChartAxis* Value) { FDepthAxis->Assign(Value); }
  void SetDepthTopAxis(TChartAxis* Value) { FDepthTopAxis->Assign(Value); }
  TChartCustomAxes* CustomAxes() const { return FCustomAxes.get(); }
  void SetCustomAxes(TChartCustomAxes* Value) { FCustomAxes->Assign(Value); }
  // Axes are drawn before the series (else after them).
  bool AxisBehind() const { return FAxisBehind; }
  void SetAxisBehind(bool Value) {
    if (FAxisBehind == Value) return;
    FAxisBehind = Value;
    Invalidate();
  }
  // The thickness of the wall along Axis; a panel has no walls, the chart
  // classes that draw walls tell theirs.
  virtual int32_t WallSizeOfAxis(const TChartAxis* /*Axis*/) const { return 0; }
  // Walls are drawn in 3-D; a change repaints.
  bool View3DWalls() const { return FView3DWalls; }
  void SetView3DWalls(bool Value) { ChangeFlagValue(FView3DWalls, Value); }
  // The 3-D box sizes of the repaint: Width3D, Height3D and the series'
  // slot sizes; the chart class asks for them before it reserves its walls.
  virtual void CalcSize3DWalls() {}
  // Hooks of one repaint for the chart class that owns titles, legend and
  // walls: titles and legend take their room from ChartRect (BeforeSeries)
  // or draw what stands in front (after the series); the walls' room is
  // taken from ChartRect before the axes take theirs; the walls are drawn
  // first of axes and series.
  virtual void DrawTitlesAndLegend(bool /*BeforeSeries*/) {}
  virtual void ReserveWallSpace() {}
  virtual void DrawWalls() {}
  // Whether ChartRect at depth Z turns its back to the viewer: never on a
  // canvas with full rotation, else when its projected corners left-top,
  // right-top and right-bottom do not turn clockwise on screen.
  virtual bool ChartRectFacesAway(int32_t Z);
  // Paging: at most this many points per page (0: no paging) and the page
  // shown, counting from 1.
  int32_t MaxPointsPerPage() const { return FMaxPointsPerPage; }
  // ChartException below 0.
  void SetMaxPointsPerPage(int32_t Value);
  int32_t Page() const { return FPage; }
  void SetPage(int32_t Value);
  // The depth of one series slot in pixels.
  int32_t SeriesWidth3D() const { return FSeriesWidth3D; }
  void SetSeriesWidth3D(int32_t Value) { FSeriesWidth3D = Value; }
  // The legend's symbol: a box in the canvas' brush and pen; chart classes
  // with a legend of their own draw theirs.
  virtual void DrawLegendSymbol(const TRect& Rect);
  // The legend's colour and pen handed to the series' legend symbols (nil:
  // the series pen).
  TColor LegendColor = clWhite;
  TChartPen* LegendPen = nullptr;
  // The view is turned so that the drawing order reverses (set by the
  // drawing from the 3-D view).
  bool InvertedRotation = false;
  // Draws each value of the series instead of the series when set.
  TSeriesDrawValue OnDrawValue;
  // Highest depth slot in use.
  int32_t MaxZOrder() const { return FMaxZOrder; }
  void SetMaxZOrder(int32_t Value) { FMaxZOrder = Value; }

  // ---- axis ranges from the series
  // The smallest (IsMin) or largest X (IsX) or Y value of the series shown
  // on Axis; 0 when no series qualifies.
  double SeriesAxisExtreme(TChartAxis* Axis, bool IsMin, bool IsX);
  double MinXValue(TChartAxis* AAxis) { return SeriesAxisExtreme(AAxis, true, true); }
  double MaxXValue(TChartAxis* AAxis) { return SeriesAxisExtreme(AAxis, false, true); }
  double MinYValue(TChartAxis* AAxis) { return SeriesAxisExtreme(AAxis, true, false); }
  double MaxYValue(TChartAxis* AAxis) { return SeriesAxisExtreme(AAxis, false, false); }
  // The first active series associated with Axis, else the first associated
  // one; nil when none.
  TChartSeries* GetAxisSeries(TChartAxis* Axis) const;
  int32_t CountActiveSeries() const;
  // The largest point count among the active series; 0 when none.
  int32_t GetMaxValuesCount() const;
  // The legend title of the SeriesIndex-th series shown in the legend (its
  // title when the legend title is empty); empty when there is none.
  String SeriesTitleLegend(int32_t SeriesIndex, bool OnlyActive = false) const;

  // ---- text measuring of labels
  // The widest line of S (lines end at LabelLineSeparator) on the canvas
  // with its current font; NumLines counts the lines, a trailing empty one
  // not. An empty S gives 0 and 0 lines.
  int32_t MultiLineTextWidth(const String& S, int32_t& NumLines);
  // The widest point label of any series.
  int32_t MaxTextWidth();
  // The widest mark text of the active series.
  int32_t MaxMarkWidth();
  // The legend text of one value of ASeries; empty here (the chart with a
  // legend formats it).
  virtual String FormattedValueLegend(TChartSeries* ASeries, int32_t ValueIndex);

  // The text of an axis label may be changed here.
  TAxisOnGetLabel OnGetAxisLabel;
  // Supplies the values of axis labels one by one.
  TAxisOnGetNextLabel OnGetNextAxisLabel;

  // The series colours in turn; empty: the default palette.
  std::vector<TColor> ColorPalette;
  // Series events are not sent to the listeners.
  bool DoNotBroadcast = false;
  // An attached editor, freed with the chart.
  std::unique_ptr<TZadCustomDesigner> Designer;

  TSeriesNotifyEvent OnAddSeries;
  TSeriesNotifyEvent OnRemoveSeries;

  // The tools and the animations of the chart.
  TChartTools& Tools() { return *FTools; }
  TChartAnimations& Animations() { return *FAnimations; }

 private:
  TChartSeriesList FSeriesList{this};
  std::unique_ptr<TChartTools> FTools;
  std::unique_ptr<TChartAnimations> FAnimations;
  TChartAxes FAxes{this};
  std::unique_ptr<TChartCustomAxes> FCustomAxes;
  std::unique_ptr<TChartAxis> FBottomAxis, FTopAxis, FLeftAxis, FRightAxis, FDepthAxis, FDepthTopAxis;
  int32_t FMaxZOrder = 0;
  bool FAxisBehind = true;
  bool FView3DWalls = true;
  int32_t FSeriesWidth3D = 0;
  int32_t FMaxPointsPerPage = 0;
  int32_t FPage = 1;
};
