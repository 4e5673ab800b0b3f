#pragma once
// `TCustomAxisPanel`: the chart panel with axes and series: the six standard
// axes and the custom axes, the series list in drawing order with its events,
// tools and animations, the paging of points, the depth slots of 3-D charts,
// the room the axes take, the automatic axis ranges from the series and the
// content drawing of one repaint. Titles, legend and walls belong to the
// chart classes that derive from it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/panel/chart_page.h"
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
  // From another axis panel its axes, 3-D settings, palette and pages (not
  // its series); then the extended panel's settings.
  void Assign(TPersistent* Source) override;
  // The mouse leaving the chart: the panel's handling, then tools and
  // animations hear stage 5.
  void Dispatch(TMessage& Message) override;

  // Takes the series in (nothing when it is in already): the series' chart
  // becomes this panel, it is told AttachedToChart, appended, the listeners
  // receive seAdd, OnAddSeries is called and the chart repaints.
  void AttachSeries(TCustomChartSeries* Series);
  // Removes the series at SeriesIndex (nothing for a negative index):
  // seRemove, DetachedFromChart, removal, OnRemoveSeries, seAfterRemove,
  // repaint.
  void RemoveSeries(int32_t SeriesIndex);
  void RemoveSeries(TCustomChartSeries* ASeries) { RemoveSeries(IndexOfSeries(ASeries)); }
  // The series' chart becomes this panel (it leaves its previous chart).
  TCustomChartSeries* AddSeries(TCustomChartSeries* ASeries);
  void AddSeries(std::initializer_list<TCustomChartSeries*> ASeries) {
    for (TCustomChartSeries* series : ASeries) AddSeries(series);
  }
  // A new series of class T owned by the chart's owner, added.
  template <class T>
  T* AddSeries() {
    T* series = new T(Owner());
    AddSeries(series);
    return series;
  }
  // Detaches and frees the series for which Free answers True (every series
  // without Free).
  void FreeAllSeries(const std::function<bool(const TCustomChartSeries*)>& Free = nullptr);
  // Exchanges the series at two list positions (an internal one stands for
  // the next series that is not); seSwap, repaint.
  void ExchangeSeries(int32_t A, int32_t B);
  // Two series of this chart change places; of different charts, charts.
  void ExchangeSeries(TCustomChartSeries* A, TCustomChartSeries* B);
  // Every active series, last to first, follows the mouse; whether any
  // point is under it.
  bool TrackSeriesMouse(int32_t X, int32_t Y);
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
  // Writing copies Value into the chart's groups.
  TSeriesGroups* SeriesGroups() const { return FSeriesList.Groups(); }
  void SetSeriesGroups(TSeriesGroups* Value) { FSeriesList.SetGroups(Value); }
  // The component that owns the chart's series.
  TComponent* SeriesOwner() const { return Owner(); }

  // Entry Index of ColorPalette counting round, or of the default palette
  // while ColorPalette is empty.
  TColor GetDefaultColor(int32_t Index) const;
  // No other series of the chart has AColor and, with CheckBackground, it is
  // not the panel's colour.
  virtual bool IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const;
  // The first palette colour that is free; the last entry when none is.
  TColor GetFreeSeriesColor(bool CheckBackground, const TCustomChartSeries* Series) const;
  // Every automatic-colour series gets a free palette colour.
  void ApplyPaletteToSeries();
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
  void SetAxisBehind(bool Value) { ChangeFlagValue(FAxisBehind, Value); }
  // Axes are drawn at all.
  bool AxisVisible() const { return FAxisVisible; }
  void SetAxisVisible(bool Value) { ChangeFlagValue(FAxisVisible, Value); }
  // Series are clipped to the chart rectangle.
  bool ClipPoints() const { return FClipPoints; }
  void SetClipPoints(bool Value) { ChangeFlagValue(FClipPoints, Value); }
  // Walls are drawn in 3-D.
  bool View3DWalls() const { return FView3DWalls; }
  void SetView3DWalls(bool Value) { ChangeFlagValue(FView3DWalls, Value); }
  // The thickness of the wall along Axis; a panel has no walls, the chart
  // classes that draw walls tell theirs.
  virtual int32_t WallSizeOfAxis(const TChartAxis* /*Axis*/) const { return 0; }
  // Paging: at most this many points per page (0: no paging) and the page
  // shown, counting from 1.
  TChartPage* Pages() const { return FPage.get(); }
  void SetPages(TChartPage* Value) { FPage->Assign(Value); }
  int32_t MaxPointsPerPage() const { return FPage->MaxPointsPerPage(); }
  // ChartException below 0.
  void SetMaxPointsPerPage(int32_t Value) { FPage->SetMaxPointsPerPage(Value); }
  int32_t Page() const { return FPage->Current(); }
  void SetPage(int32_t Value) { FPage->SetCurrent(Value); }
  bool ScaleLastPage() const { return FPage->ScaleLastPage(); }
  void SetScaleLastPage(bool Value) { FPage->SetScaleLastPage(Value); }
  int32_t NumPages() const { return FPage->Count(); }
  // Prints the pages FromPage .. ToPage (0: the first, the last) on the
  // program's printer, one printer page each; the current page comes back.
  void PrintPages(int32_t FromPage = 0, int32_t ToPage = 0);
  // The depth of the 3-D effect in percent of the chart width, 1 .. 100
  // (Exception outside).
  int32_t Chart3DPercent() const { return F3DPercent; }
  void SetChart3DPercent(int32_t Value);
  // Width3D is the user's (else computed from Chart3DPercent).
  bool CustomWidth3D() const { return FCustomWidth3D; }
  void SetCustomWidth3D(bool Value) { ChangeFlagValue(FCustomWidth3D, Value); }
  // The depth of one series slot in pixels, across and up.
  int32_t SeriesWidth3D() const { return FSeriesWidth3D; }
  void SetSeriesWidth3D(int32_t Value) { FSeriesWidth3D = Value; }
  int32_t SeriesHeight3D() const { return FSeriesHeight3D; }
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
  // The series sizes of the 3-D effect: the slot depth from Chart3DPercent
  // (or the custom Width3D) and the slot count.
  void CalcSize3DWalls();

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
  // The legend title of the SeriesIndex-th series shown in the legend; when
  // that is empty, its title text (title columns joined by spaces, or its
  // display name when the title is blank); empty when there is no series.
  String SeriesTitleLegend(int32_t SeriesIndex, bool OnlyActive = false) const;

  // ---- text measuring of labels
  // The widest line of S (lines end at LabelLineSeparator) on the canvas
  // with its current font; NumLines counts the lines, a trailing empty one
  // not. An empty S gives 0 and 0 lines. Mark-up text (ttfHtml) is
  // measured as the mark-up draws it.
  int32_t MultiLineTextWidth(const String& S, int32_t& NumLines, TTextFormat TextFormat = ttfNormal);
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

  // ---- drawing (custom_axis_panel_draw.cpp)
  // One repaint's content: frame, titles and legend, depth slots, walls,
  // axes and series, marks, tools, then OnAfterDraw.
  void DrawChartContent(const TRect& Rect) override;
  // Takes the room of the 3-D depth and of the walls from ChartRect; a
  // panel has no walls and only computes the 3-D sizes.
  virtual void ReserveWallSpace();
  virtual void FireAfterDraw();
  virtual void FireBeforeDrawAxes();
  virtual void FireBeforeDrawChart();
  virtual void FireBeforeDrawSeries();
  // Titles and legend: before the chart rectangle is divided (True) and,
  // without full rotation, after axes and series (False). None here.
  virtual void DrawTitlesAndLegend(bool /*BeforeSeries*/) {}
  // Whether ChartRect at depth Z turns its back to the viewer: never on a
  // canvas with full rotation, else when its projected corners left-top,
  // right-top and right-bottom do not turn clockwise on screen.
  virtual bool ChartRectFacesAway(int32_t Z);
  // The walls; none here.
  virtual void DrawWalls() {}
  // Assigns the depth slots of the active series.
  void CalcZOrders();
  // Scales the axes and takes their room from ChartRect.
  void ReserveAxesSpace();
  // Every axis widens its range for the pixel margins series ask for, its
  // offsets and its gap.
  void ApplySeriesMargins();
  // Walls, axes (behind or in front) and series.
  void DrawAxesAndSeries();
  // The axes visible in this pass, in list order.
  void DrawAxes();
  // Every active series, then the marks that stand on top.
  void DrawAllSeries();
  // One series, or the values of the series sharing its depth slot one by one.
  void DrawOneSeries(TChartSeries* ASeries);
  // The series' marks, clipped when they ask for it.
  void DrawSeriesMarks(TChartSeries* ASeries);
  // Tools, then animations, that are active hear the drawing stage.
  void BroadcastToolStage(int32_t Stage);
  // The active tools, then the active animations, hear the mouse; in each
  // list the first one that sets CancelMouse is the last to hear it.
  void BroadcastToolMouse(TChartMouseKind Kind, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  // The active tools hear the wheel until one sets CancelMouse.
  void BroadcastToolWheel(TChartWheelKind Kind, int32_t Delta, int32_t X, int32_t Y);

  TNotifyEvent OnBeforeDrawChart;
  TNotifyEvent OnBeforeDrawAxes;
  TNotifyEvent OnBeforeDrawSeries;
  // The sender is the page object.
  TNotifyEvent OnPageChange;

 protected:
  // The legacy page settings "MaxPointsPerPage", "Page" and "ScaleLastPage"
  // of older forms are read into Pages.
  void DefineProperties(TFiler& Filer) override;
  // After the controls, the series of the list that are to be serialised.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  // Once the series are read, the groups read back the series at their
  // stored list positions, and the axes their partners.
  void Loaded() override;
  // A freed series that a group of this chart holds leaves the group, also
  // one of another chart.
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  // Clipping of the series to the chart cube; ending only what was started.
  void ClipSeries();
  void UnClipSeries();
  bool FSeriesClipped = false;

  TChartSeriesList FSeriesList{this};
  std::unique_ptr<TChartTools> FTools;
  std::unique_ptr<TChartAnimations> FAnimations;
  TChartAxes FAxes{this};
  std::unique_ptr<TChartCustomAxes> FCustomAxes;
  std::unique_ptr<TChartAxis> FBottomAxis, FTopAxis, FLeftAxis, FRightAxis, FDepthAxis, FDepthTopAxis;
  std::unique_ptr<TChartPage> FPage;
  int32_t F3DPercent = 15;
  int32_t FMaxZOrder = 0;
  bool FAxisBehind = true;
  bool FAxisVisible = true;
  bool FClipPoints = true;
  bool FView3DWalls = true;
  bool FCustomWidth3D = false;
  int32_t FSeriesWidth3D = 0;
  int32_t FSeriesHeight3D = 0;
};
