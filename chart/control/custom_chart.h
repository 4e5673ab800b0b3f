#pragma once
// `TCustomChart`: the axis panel with what surrounds the plot: four text
// blocks (Title and SubTitle above, Foot and SubFoot below), the four walls
// and the legend. Each repaint the titles and the legend take their room from
// the chart rectangle, the walls take theirs before the axes do, the walls
// are drawn before the axes and series, and the walls that stand in front of
// the series are drawn after them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "chart/control/chart_title.h"
#include "chart/control/chart_walls.h"
#include "chart/legend/chart_legend.h"
#include "chart/panel/chart_tools.h"
#include "chart/panel/custom_axis_panel.h"

class TZadBlend;
class TCustomChart;

// May move the text (X, Y) and symbol (XColor) of legend item Index.
using TOnGetLegendPos =
    std::function<void(TCustomChart* Sender, int32_t Index, int32_t& X, int32_t& Y, int32_t& XColor)>;
// May change the legend's box before it is drawn.
using TOnGetLegendRect = std::function<void(TCustomChart* Sender, TRect& Rect)>;
// May change the text of legend item Index.
using TOnGetLegendText =
    std::function<void(TCustomAxisPanel* Sender, TLegendStyle LegendStyle, int32_t Index, String& LegendText)>;
// May refuse a scroll of Sender (AllowScroll) or change its new range.
using TChartAllowScrollEvent = std::function<void(TChartAxis* Sender, double& AMin, double& AMax, bool& AllowScroll)>;
// A press on the plot or the legend.
using TChartClick =
    std::function<void(TCustomChart* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TChartClickAxis = std::function<void(TCustomChart* Sender, TChartAxis* Axis, TMouseButton Button,
                                           TShiftState Shift, int32_t X, int32_t Y)>;
using TChartClickSeries = std::function<void(TCustomChart* Sender, TChartSeries* Series, int32_t ValueIndex,
                                             TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)>;
using TChartClickTitle = std::function<void(TCustomChart* Sender, TChartTitle* ATitle, TMouseButton Button,
                                            TShiftState Shift, int32_t X, int32_t Y)>;

// The scale of one axis before the first zoom or scroll.
struct TAxisSavedScales {
  bool Auto = false;
  bool AutoMin = false;
  bool AutoMax = false;
  double Min = 0;
  double Max = 0;
};
// One entry per axis of the panel's list (depth axes keep empty ones).
using TAllAxisSavedScales = std::vector<TAxisSavedScales>;

class TCustomChart : public TCustomAxisPanel {
 public:
  // Built without repainting; the palette is the one the editor settings
  // name ("DefaultPalette", 13 when there is none).
  explicit TCustomChart(TComponent* AOwner);
  ~TCustomChart() override;
  // From another chart its palette index, titles, legend and walls (never its
  // series), then the panel's settings.
  void Assign(TPersistent* Source) override;

  // ---- palette and colours
  // The named palette in use; writing another index applies that palette.
  int32_t ColorPaletteIndex() const { return FColorPaletteIndex; }
  void SetColorPaletteIndex(int32_t Value);
  // The chart's colour behind a transparent back wall, else the back wall's.
  TColor BackColor() const;
  // The colour behind the plot: BackColor (the zoom rectangle is drawn against it).
  TColor GetPanelBackColor() override { return BackColor(); }
  // Colours the back wall; on a shown chart outside loading its brush
  // becomes solid.
  void SetBackColor(TColor Value);
  // No other series has AColor and, with CheckBackground, it is neither the
  // chart's nor the back wall's colour.
  bool IsFreeSeriesColor(TColor AColor, bool CheckBackground, const TCustomChartSeries* Series) const override;

  // Writing copies the given object's settings into the owned one.
  TChartTitle* Title() const { return FTitle.get(); }
  void SetTitle(TChartTitle* Value) { FTitle->Assign(Value); }
  TChartTitle* SubTitle() const { return FSubTitle.get(); }
  void SetSubTitle(TChartTitle* Value) { FSubTitle->Assign(Value); }
  TChartTitle* Foot() const { return FFoot.get(); }
  void SetFoot(TChartTitle* Value) { FFoot->Assign(Value); }
  TChartTitle* SubFoot() const { return FSubFoot.get(); }
  void SetSubFoot(TChartTitle* Value) { FSubFoot->Assign(Value); }
  TChartWalls* Walls() const { return FWalls.get(); }
  void SetWalls(TChartWalls* Value) { FWalls->Assign(Value); }
  TChartLegend* Legend() const { return FLegend.get(); }
  void SetLegend(TChartLegend* Value) { FLegend->Assign(Value); }
  TChartBackWall* BackWall() const { return FWalls->Back(); }
  void SetBackWall(TChartBackWall* Value) { FWalls->SetBack(Value); }
  TChartLeftWall* LeftWall() const { return FWalls->Left(); }
  void SetLeftWall(TChartLeftWall* Value) { FWalls->SetLeft(Value); }
  TChartRightWall* RightWall() const { return FWalls->Right(); }
  void SetRightWall(TChartRightWall* Value) { FWalls->SetRight(Value); }
  TChartBottomWall* BottomWall() const { return FWalls->Bottom(); }
  void SetBottomWall(TChartBottomWall* Value) { FWalls->SetBottom(Value); }
  // The back wall's pen.
  TChartPen* Frame() const { return FWalls ? FWalls->Back()->Pen() : nullptr; }
  void SetFrame(TChartPen* Value) { FWalls->Back()->SetPen(Value); }

  // ---- series order and clearing (custom_chart_series.cpp)
  // The first active series in list order; nullptr when none is.
  TCustomChartSeries* GetASeries() const;
  // The series changes place with the one before (after) it; nothing at the
  // start (end) of the list or for a series not in it.
  void SeriesUp(TCustomChartSeries* ASeries);
  void SeriesDown(TCustomChartSeries* ASeries);
  // Takes every series out of the chart; the series stay alive.
  void RemoveAllSeries();
  // Frees every series (after detaching their data sources), tool and
  // animation, and takes the settings of a new chart, the palette read from
  // the editor settings included.
  void ClearChart();
  // The panel's page moves on or back.
  void NextPage() { Pages()->NextPage(); }
  void PreviousPage() { Pages()->PreviousPage(); }
  // When the list's series is fed by another series, Proc gets the name of
  // each value list of that series, in order; else nothing.
  virtual void FillValueSourceItems(TChartValueList* ValueList, const std::function<void(const String&)>& Proc);
  // The names of the data sources a series could take, for editors; a plain
  // chart offers none (data-aware charts add theirs).
  virtual void FillSeriesSourceItems(TChartSeries*, const std::function<void(const String&)>&) {}
  // The axis' title, or its name in the message table when the title is empty.
  String AxisTitleOrName(TChartAxis* Axis);

  // ---- the part under a point (custom_chart_clicks.cpp)
  // In this order: a legend item of a custom-positioned legend; the last
  // active series with a point (its symbol, else the point) or a mark under
  // P; an axis or its title; a legend item; Title, SubTitle, Foot, SubFoot;
  // the chart rectangle while a series is active; else cpNone.
  void CalcClickedPart(TPoint Pos, TChartClickedPart& Part) { FindClickedPart(Pos, false, Part); }
  // The same; with OnlyClickable a series counts only when it handles clicks
  // or OnClickSeries is assigned.
  void FindClickedPart(TPoint Pos, bool OnlyClickable, TChartClickedPart& Part);

  // ---- mouse (custom_chart_mouse.cpp)
  // A press fires the click event of the part under it (a legend check box
  // toggles its item) and, unless a handler keeps CancelMouse set, starts a
  // zoom (zoom button) or panning (scroll button) drag.
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  // Drags the zoom rectangle or pans the axes; else the cursor of the
  // series under the mouse.
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  // Ends the drag: a big enough rectangle zooms (or undoes the zoom when
  // drawn up or to the left).
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

  // ---- zoom (custom_chart_zoom.cpp)
  // Zooms the axes to Rect (client pixels).
  void ZoomRect(const TRect& Rect);
  // Zooms about the current view: above 100 in, below 100 out. From 150 on
  // the view would be empty or turned over: such a zoom is refused and
  // changes nothing.
  void ZoomPercent(double PercentZoom);
  // The previous zoom step of the history, else the scales before the
  // first zoom or scroll; then OnUndoZoom and a repaint.
  void UndoZoom() override;
  // Zooms the axes to the zoom's rectangle.
  virtual void ApplyZoomRectangle();
  // The ranges of the top, bottom, left and right axes (those the zoom
  // direction admits), animated when asked; Zoomed, OnZoom.
  void ApplyZoomValues(double TopMin, double TopMax, double BottomMin, double BottomMax, double LeftMin, double LeftMax,
                       double RightMin, double RightMax);
  // Appends the current ranges of the four main and every custom axis to
  // the zoom history.
  void StoreZoomSnapshot();
  // True while no saved scales are pending.
  bool RestoredAxisScales() const { return FRestoredAxisScales; }
  const TAllAxisSavedScales& SavedScales() const { return FSavedScales; }

  // ---- panning and wheel (custom_chart_scroll.cpp)
  // Pans the axes of one orientation from pixel Old to New when panning
  // allows it. Whether any axis was asked to move.
  bool PanAxes(bool Horizontal, int32_t New, int32_t Old);
  // Moves Axis so that the value at pixel Old comes to pixel New, unless
  // OnAllowScroll refuses.
  void PanAxis(TChartAxis* Axis, int32_t Old, int32_t New);
  // Every vertical axis moves 3 percent of its range up (or down).
  void ScrollVerticalAxes(bool Up);
  bool DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

  TChartAllowScrollEvent OnAllowScroll;
  TChartClickAxis OnClickAxis;
  TChartClick OnClickBackground;
  TChartClick OnClickLegend;
  TChartClickSeries OnClickSeries;
  TChartClickTitle OnClickTitle;

  // ---- keys, drags and children (custom_chart_forwarding.cpp)
  // Keys and drags go to the panel first, then to every active tool in
  // list order.
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) override;
  void DragDrop(TObject* Source, int32_t X, int32_t Y) override;
  void DoStartDrag(TDragObject*& DragObject) override;
  void DoEndDrag(TObject* Target, int32_t X, int32_t Y) override;
  // The panel's children, then the tools, then the animations: how tools
  // and animations are written into form data.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  // ---- legend texts and symbols
  // The text of legend item Index as ALegend formats it, then as
  // OnGetLegendText makes it.
  String LegendTextFor(TCustomChartLegend* ALegend, int32_t Index);
  // The text of item SeriesOrValueIndex of the chart's legend.
  String FormattedLegend(int32_t SeriesOrValueIndex) { return LegendTextFor(FLegend.get(), SeriesOrValueIndex); }
  // The legend's text of one value of ASeries; empty without series.
  String FormattedValueLegend(TChartSeries* ASeries, int32_t ValueIndex) override;
  // A series' legend symbol: the legend's symbol in the canvas brush colour.
  void PaintSymbolShape(const TRect& Rect);
  void DrawLegendSymbol(const TRect& Rect) override { PaintSymbolShape(Rect); }

  TOnGetLegendPos OnGetLegendPos;
  TOnGetLegendRect OnGetLegendRect;
  TOnGetLegendText OnGetLegendText;

  // ---- the repaint's steps
  // Titles and legend: before the series they take their room from the chart
  // rectangle; after them the custom-positioned ones are drawn, then the
  // walls (and their axes) that stand in front of the series.
  void PaintTitlesAndLegend(bool BeforeSeries);
  // The titles in their order Title, SubTitle, Foot, SubFoot; with a
  // CustomPosition filter only those whose CustomPosition equals it.
  void PaintTitles(std::optional<bool> CustomPosition = std::nullopt);
  // The walls behind the series.
  void PaintWalls();
  // The room of the 3-D depth and of the walls, taken from the chart rectangle.
  void ReserveWallSpace() override;
  // The thickness of the wall along Axis: the left, bottom or right wall for
  // those axes, the back wall for any other; 0 without 3-D walls or when
  // that wall is hidden.
  int32_t WallSizeOfAxis(const TChartAxis* Axis) const override;

  // ---- geometry of the 3-D walls
  // Whether the side plane at X turns its back to the viewer (always on a
  // canvas with full rotation).
  bool SidePlaneTurned(int32_t X);
  bool LeftWallInFront() { return SidePlaneTurned(ChartRect.Left); }
  bool RightWallInFront() { return !SidePlaneTurned(ChartRect.Right); }
  // No series is active, or some active series uses axes.
  bool SeriesUseAxes() const;
  // Walls are on, and Wall is visible and not hidden in front of the series.
  bool ShouldPaintInFront(const TCustomChartWall* Wall) const;

  // ---- single walls
  void PaintLeftWall();
  void PaintRightWall();
  void PaintBottomWall();
  void PaintBackWall();

 protected:
  // After the panel's own: "BackColor" (read only: a colour name or an
  // integer) and "ColorPaletteIndex" (written when it differs from the
  // ancestor chart's, or without ancestor when above 0).
  void DefineProperties(TFiler& Filer) override;
  void DrawTitlesAndLegend(bool BeforeSeries) override { PaintTitlesAndLegend(BeforeSeries); }
  void DrawWalls() override { PaintWalls(); }

 private:
  void DrawLegend() { FLegend->DrawLegend(); }
  // Pen and brush of Wall on the canvas.
  void PrepareWallCanvas(TCustomChartWall* Wall);
  // The sides of a thick wall are darkened: Dark3D with a brush that fills
  // and has no picture.
  static bool UseDarkSides(TCustomChartWall* Wall);
  // The top and bottom of a side or back wall from its start and end.
  void CalcVerticalExtent(TCustomChartWall* Wall, int32_t& Top, int32_t& Bottom) const;
  // A blend of a side wall at X when it is translucent, else nothing.
  TZadBlend* BeginWallBlend(TCustomChartWall* Wall, int32_t X, int32_t Top, int32_t Bottom);
  // The blend mixed back, after the picture's filters when it has only those.
  void EndWallBlend(TCustomChartWall* Wall, TZadBlend* Blend);
  // A side wall at X: a box from X0 to X1 and depth 0 to BoxDepth, or a plane
  // at PlaneX from depth 0 to PlaneDepth; the picture on the plane at X.
  void PaintSideWall(TCustomChartWall* Wall, int32_t X, int32_t X0, int32_t X1, int32_t BoxDepth, int32_t PlaneX,
                     int32_t PlaneDepth);
  // The back wall's shadow and emboss around R at depth Z.
  void PaintBackWallEffects(TChartBackWall* Wall, const TRect& R, int32_t Z);
  // The axis drawn over a wall in front, without its grid on the back wall.
  void DrawAxisInFront(TChartAxis* Axis);

  // ---- mouse steps
  // The click events of the part under (X, Y); whether a handler kept the
  // press for itself.
  bool FireClickEvents(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  // Starts a zoom or panning drag at (X, Y) when Button is the zoom or the
  // scroll button; whether one started.
  bool StartZoomOrPan(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  // No series is active, or some active one lets the axes zoom and scroll.
  bool SeriesAllowZoomScroll() const;
  // No series is active, or Test answers true for some active one.
  bool NoActiveSeriesOrAny(const std::function<bool(TCustomChartSeries*)>& Test) const;
  // The zoom rectangle follows the mouse.
  void DragZoomRectangle(int32_t X, int32_t Y);
  // The axes follow the mouse.
  void DragPanning(int32_t X, int32_t Y);
  // The zoom drag ends at (X, Y).
  void EndZoomDrag(int32_t X, int32_t Y);
  // Keeps the axis scales once before the first zoom or scroll.
  void SaveAxesScales();
  // Writes the kept scales back and forgets them.
  void RestoreAxesScales();

  friend class TColorPalettes;

  TAllAxisSavedScales FSavedScales;
  bool FRestoredAxisScales = true;

  int32_t FColorPaletteIndex = 0;
  std::unique_ptr<TChartTitle> FTitle;
  std::unique_ptr<TChartTitle> FSubTitle;
  std::unique_ptr<TChartTitle> FFoot;
  std::unique_ptr<TChartTitle> FSubFoot;
  std::unique_ptr<TChartWalls> FWalls;
  std::unique_ptr<TChartLegend> FLegend;
};
