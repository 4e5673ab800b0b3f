#pragma once
// `TChartSeries`, the base of every series type, as a holder of data: one
// double per value list for each point (X ascending and Y, further lists after
// them), an optional colour and label per point, null points, the update
// bracket and data events, the series that take their points from this one,
// its data sources, the points stored in form data, its marks and their texts.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "chart/series/chart_value_lists.h"
#include "chart/series/custom_chart_series.h"
#include "chart/series/labels_list.h"
#include "chart/series/series_marks.h"
#include "chart/series/visuals_list.h"
#include "platform/rtl/set.h"
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/keyboard.h"

class TChartAxis;
class TZadFunction;
class TStream;

enum THorizAxis { aTopAxis, aBottomAxis, aBothHorizAxis, aCustomHorizAxis };
enum TVertAxis { aLeftAxis, aRightAxis, aBothVertAxis, aCustomVertAxis };

enum TSeriesValueEvent { sveCleared, sveAdded, sveDeleted, sveRefreshed, sveModified };
enum TLegendTextStyle {
  ltsPlain,
  ltsLeftValue,
  ltsRightValue,
  ltsLeftPercent,
  ltsRightPercent,
  ltsXValue,
  ltsValue,
  ltsPercent,
  ltsXAndValue,
  ltsXAndPercent,
  ltsXAndText
};
enum TSeriesRecalcOption { rOnDelete, rOnModify, rOnInsert, rOnClear };
using TSeriesRecalcOptions = TSet<TSeriesRecalcOption>;

using TSeriesOnBeforeAdd = std::function<bool(TChartSeries* Sender)>;
using TSeriesOnAfterAdd = std::function<void(TChartSeries* Sender, int32_t ValueIndex)>;
using TSeriesClearValues = std::function<void(TChartSeries* Sender)>;
using TSeriesOnGetMarkText = std::function<void(TChartSeries* Sender, int32_t ValueIndex, String& MarkText)>;
using TSeriesClick = std::function<void(TChartSeries* Sender, int32_t ValueIndex, TMouseButton Button,
                                        TShiftState Shift, int32_t X, int32_t Y)>;

// The stored colour of a point without a colour of its own is clSeriesAuto;
// a null point's is this one.
inline constexpr TColor clNullPoint = 0x1FFFFFFF;

// What sample filling draws from: the value ranges and the first point.
struct TSeriesRandomBounds {
  double tmpX = 0, StepX = 0, tmpY = 0, MinX = 0, DifY = 0, MaxX = 0, MaxY = 0, MinY = 0;
};

class TChartSeries;

// The data sources of a series: components (series, loaders) in order, the
// first being the series' DataSource.
class TDataSourcesList {
 public:
  explicit TDataSourcesList(TChartSeries* ASeries) : Series(ASeries) {}
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TComponent* Get(int32_t Index) const { return FItems.at(static_cast<size_t>(Index)); }
  int32_t IndexOf(const TComponent* Value) const;
  // Adds through the series' checks; -1 when it was in the list already.
  int32_t Add(TComponent* Value);
  // Unlinks the series from its source series, empties the list and clears
  // the points of a series without manual data.
  void Clear();
  // Takes the entry out; the series hears that it lost that source and takes
  // its points again from the sources left (none left: as Clear).
  void Delete(int32_t Index);
  const std::vector<TComponent*>& Items() const { return FItems; }

  TChartSeries* Series;

 private:
  friend class TChartSeries;
  std::vector<TComponent*> FItems;
};

class TChartSeries : public TCustomChartSeries {
 public:
  explicit TChartSeries(TComponent* AOwner);
  ~TChartSeries() override;
  // From another series its settings and, as the source holds them, its
  // points or its data sources; from any other series only the common part.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // ---- adding points; each returns the index used, -1 when refused
  virtual int32_t AddXY(double AXValue, double AYValue, const String& ALabel = String(), TColor AColor = clSeriesAuto);
  virtual int32_t Add(double AValue, const String& ALabel = String(), TColor AColor = clSeriesAuto);
  int32_t AddX(double AXValue, const String& ALabel = String(), TColor AColor = clSeriesAuto);
  int32_t AddY(double AYValue, const String& ALabel = String(), TColor AColor = clSeriesAuto);
  virtual int32_t AddNull(const String& ALabel = String());
  int32_t AddNull(double Value);
  virtual int32_t AddNullXY(double X, double Y, const String& ALabel = String());
  // Each value with Add inside one update bracket; returns the number given.
  int32_t AddArray(std::span<const double> Values);
  int32_t AddArray(std::span<const int32_t> Values);
  // Pairs with AddXY; only as many pairs as the shorter array holds.
  int32_t AddArray(std::span<const double> XValues, std::span<const double> YValues);

  // ---- removing points
  virtual void Clear();
  // Raises ChartException for an index outside the points.
  virtual void Delete(int32_t ValueIndex);
  virtual void Delete(int32_t Start, int32_t Quantity, bool RemoveGap = false);
  // Exchanges two points in every value list, colours, labels, visuals and
  // stored mark positions.
  virtual void SwapValueIndex(int32_t a, int32_t b);

  // ---- update bracket
  void BeginUpdate() { ++IUpdating; }
  // The outermost one refreshes; an unmatched one is ignored.
  void EndUpdate();
  bool Updating() const { return IUpdating > 0; }
  // Runs Body inside the bracket, closing it also when Body raises.
  void InUpdateBracket(const std::function<void()>& Body);
  // Linked series hear sveRefreshed; the chart broadcasts seDataChanged.
  void RefreshSeries();

  // ---- linked series and copying from a source series
  virtual void NotifyLinkedSeries(TSeriesValueEvent Event, int32_t ValueIndex);
  virtual void NotifyValueAdded(TChartSeries* Sender, int32_t ValueIndex);
  virtual int32_t CopySourceValue(TChartSeries* Source, int32_t ValueIndex);
  virtual void AddSourcePoint(TChartSeries* Source, int32_t ValueIndex);
  // Deletes the point when this series holds that index and places points as
  // Source does; otherwise copies all of Source's points again.
  virtual void DeleteSourcePoint(TChartSeries* Source, int32_t ValueIndex);
  virtual void CopySourceValues(TChartSeries* Source);
  void AssignValues(TChartSeries* Source) { CopySourceValues(Source); }
  const std::vector<TChartSeries*>& LinkedSeries() const { return FLinkedSeries; }
  TSeriesRecalcOptions RecalcOptions() const { return FRecalcOptions; }
  void SetRecalcOptions(TSeriesRecalcOptions Value) { FRecalcOptions = Value; }

  // ---- data sources
  TComponent* DataSource() const;
  // A component inserts it as the only source; none drops the first source.
  void SetDataSource(TComponent* Value);
  TDataSourcesList* DataSources();
  bool HasDataSources() const { return FDataSources && FDataSources->Count() > 0; }
  // Validates C (ChartException), refuses a source already in the list (-1),
  // checks for a cycle, replaces the sources when asked, adds C and checks the
  // data source.
  int32_t InsertDataSource(TComponent* C, bool Replace);
  // Appends C without validation; a series C links this series. -1 for none.
  int32_t AddDataSourceEntry(TComponent* C);
  // This series lost the source C.
  void DataSourceRemoved(TComponent* C);
  // Leaves the linked-series lists of the source series.
  void UnlinkFromSources();
  // Unlinked source series no longer tell this series of their end: it asks
  // for their free notification instead, so that none stays in its list.
  void WatchSeriesSources();
  void RemoveDataSource(TComponent* Value);
  // Outside the update bracket, the chart refreshes the points from the sources.
  virtual void CheckDataSource();
  virtual bool IsValidSourceOf(TChartSeries* Value) const { return Value != this; }
  virtual bool IsValidSeriesSource(TChartSeries* Value) const;
  bool AcceptsSeriesSource(TComponent* Value) const;
  TZadFunction* FunctionType() const { return FZadFunction; }
  // Takes the function over (freeing the old one) and checks the data source.
  void SetFunction(TZadFunction* Value);
  // The function moved to another series: forgotten, not freed.
  void FunctionLeft(TZadFunction* Function);
  const String& XLabelsSource() const { return FLabelsSource; }
  void SetXLabelsSource(const String& Value);
  const String& ColorSource() const { return FColorSource; }
  void SetColorSource(const String& Value);

  // ---- values, colours and labels
  int32_t Count() const { return FX->Count(); }
  TChartValueLists* ValuesList() const { return FValuesList.get(); }
  TChartValueList* XValues() const { return FX; }
  TChartValueList* YValues() const { return FY; }
  void SetXValues(TChartValueList* Value);
  void SetYValues(TChartValueList* Value);
  TChartValueList* MandatoryValueList() const { return FMandatory; }
  TChartValueList* NotMandatoryValueList() const { return FNotMandatory; }
  bool YMandatory() const { return FYMandatory; }
  // X becomes the mandatory list (horizontal series types).
  void MakeHorizontal();
  // NewList takes OldList's place and name (and its X or Y role); OldList is
  // freed. Nothing when OldList is not a list of the series.
  void ReplaceList(TChartValueList* OldList, TChartValueList* NewList);
  virtual double MaxXValue() { return FX->MaxValue(); }
  virtual double MaxYValue() { return FY->MaxValue(); }
  virtual double MinXValue() { return FX->MinValue(); }
  virtual double MinYValue() { return FY->MinValue(); }
  // Both the depth slot in effect.
  virtual double MaxZValue() { return IZOrder; }
  virtual double MinZValue() { return IZOrder; }
  // The further list named AListName (ignoring case), else the mandatory list.
  virtual TChartValueList* GetYValueList(const String& AListName) const;
  double XValue(int32_t Index) const { return FX->GetValue(Index); }
  void SetXValue(int32_t Index, double Value);
  double YValue(int32_t Index) const { return FY->GetValue(Index); }
  void SetYValue(int32_t Index, double Value);
  TVisualsList* Visuals() const { return FVisuals.get(); }
  TLabelsList& Labels() { return FLabels; }
  const TLabelsList& Labels() const { return FLabels; }
  String XLabel(int32_t Index) const { return FLabels.GetLabel(Index); }
  void SetXLabel(int32_t Index, const String& Value) { FLabels.SetLabel(Index, Value); }
  // The per-point colours, or none while no point has a colour of its own.
  const std::vector<TColor>* Colors() const { return FColors.get(); }
  // The stored colour: clSeriesAuto without one, clNullPoint for a null point.
  TColor StoredColor(int32_t Index) const;
  // The colour the point shows.
  virtual TColor GetValueColor(int32_t ValueIndex) const;
  TColor ValueColor(int32_t Index) const { return GetValueColor(Index); }
  void SetValueColor(int32_t Index, TColor Value);
  bool IsNull(int32_t ValueIndex) const { return GetValueColor(ValueIndex) == clNullPoint; }
  void SetNull(int32_t ValueIndex, bool Null = true);
  void ColorRange(TChartValueList* AValueList, double FromValue, double ToValue, TColor AColor);
  double DefaultNullValue() const { return FDefaultNull; }
  void SetDefaultNullValue(double Value) { FDefaultNull = Value; }
  // Stored mark positions of the points (the marks' position list).
  TSeriesMarksPositions& MarkPositions() { return FMarks->Positions(); }
  TSeriesMarks* Marks() const { return FMarks.get(); }
  void SetMarks(TSeriesMarks* Value) { FMarks->Assign(Value); }

  // ---- series colour
  TColor SeriesColor() const { return FColor == clSeriesAuto ? ISeriesColor : FColor; }
  // The series takes its colour from the chart's palette.
  bool SeriesColorIsAuto() const { return FColor == clSeriesAuto; }
  virtual void SetSeriesColor(TColor Value);
  TColor Color() const { return SeriesColor(); }
  void SetColor(TColor Value) { SetSeriesColor(Value); }
  // The colour in effect becomes Value; an automatic series stays automatic.
  void ApplyPaletteColor(TColor Value);
  bool ColorEachPoint() const { return FColorEachPoint; }
  virtual void SetColorEachPoint(bool Value) { ChangeFlagValue(FColorEachPoint, Value); }
  const String& ValueFormat() const { return FValueFormat; }
  virtual void SetValueFormat(const String& Value) { ChangeTextValue(FValueFormat, Value); }
  const String& PercentFormat() const { return FPercentFormat; }
  void SetPercentFormat(const String& Value) { ChangeTextValue(FPercentFormat, Value); }

  // ---- axes
  // A changed choice drops the custom axis (unless it chooses the custom axis
  // or the series is loading), binds the axes again and repaints.
  THorizAxis HorizAxis() const { return FHorizAxis; }
  void SetHorizAxis(THorizAxis Value);
  TVertAxis VertAxis() const { return FVertAxis; }
  void SetVertAxis(TVertAxis Value);
  // A custom axis chooses aCustomHorizAxis (aCustomVertAxis); none chooses
  // the bottom (left) axis.
  TChartAxis* CustomHorizAxis() const { return FCustomHorizAxis; }
  void SetCustomHorizAxis(TChartAxis* Value);
  TChartAxis* CustomVertAxis() const { return FCustomVertAxis; }
  void SetCustomVertAxis(TChartAxis* Value);
  // The axes the series draws against; none outside a chart.
  TChartAxis* GetHorizAxis() const { return FGetHorizAxis; }
  TChartAxis* GetVertAxis() const { return FGetVertAxis; }
  // Binds the chosen axes of the chart.
  void ResolveAxes();
  // Whether the series is shown along Axis.
  bool AssociatedToAxis(const TChartAxis* Axis) const;
  // The X list (horizontal axis) or Y list of an associated axis, else none.
  TChartValueList* ValueListOfAxis(const TChartAxis* Axis) const;
  // The axis of the mandatory values.
  TChartAxis* MandatoryAxis() const { return FYMandatory ? FGetVertAxis : FGetHorizAxis; }
  virtual bool UseAxis() const { return true; }
  // The range of points to draw, -1 when none: all points, or while the
  // not-mandatory values are ordered, those inside the chart rectangle.
  virtual void CalcFirstLastVisibleIndex();
  int32_t FirstValueIndex() const { return FFirstVisibleIndex; }
  int32_t LastValueIndex() const { return FLastVisibleIndex; }
  // Points in view: all when the range spans every point, else those from
  // first to last inside the axes' current ranges.
  int32_t VisibleCount() const;
  // The first and last visible point in drawing order.
  int32_t FirstDisplayedIndex() const { return DrawValuesForward() ? FFirstVisibleIndex : FLastVisibleIndex; }
  int32_t LastDisplayedIndex() const { return DrawValuesForward() ? FLastVisibleIndex : FFirstVisibleIndex; }
  // The points of the chart's current page (-1, -1 without points; all
  // without paging). A page past the end gives the last page.
  void CalcPageRange(int32_t& First, int32_t& Last) const;

  // ---- values and pixels through the series' axes (0 without axes)
  virtual int32_t CalcXPos(int32_t ValueIndex);
  virtual int32_t CalcYPos(int32_t ValueIndex);
  virtual void CalcPointPosition(int32_t ValueIndex, int32_t& X, int32_t& Y);
  int32_t CalcXPosValue(double Value) const;
  int32_t CalcYPosValue(double Value) const;
  // Along the mandatory axis.
  int32_t CalcPosValue(double Value) const { return FYMandatory ? CalcYPosValue(Value) : CalcXPosValue(Value); }
  int32_t CalcXSizeValue(double Value) const;
  int32_t CalcYSizeValue(double Value) const;
  double XScreenToValue(int32_t ScreenPos) const;
  double YScreenToValue(int32_t ScreenPos) const;
  // The value as the axis labels show it.
  String XValueToText(double AValue) const;
  String YValueToText(double AValue) const;
  // The point's pixel lies in the chart rectangle, edges included.
  virtual bool PointInChartRect(int32_t ValueIndex);
  virtual double GetxValue(int32_t ValueIndex) { return XValue(ValueIndex); }
  virtual double GetyValue(int32_t ValueIndex) { return YValue(ValueIndex); }
  virtual double GetMarkValue(int32_t ValueIndex) { return FMandatory->GetValue(ValueIndex); }
  virtual double GetOriginValue(int32_t ValueIndex) { return GetMarkValue(ValueIndex); }
  virtual bool CanZoomScroll() const { return UseAxis(); }
  // The chart turns its zoom rectangle into axis values through this
  // series' own axes (when it is the last active one that zooms).
  bool ZoomSeries() const { return FZoomSeries; }
  void SetZoomSeries(bool Value) { FZoomSeries = Value; }

  // ---- drawing (series_drawing.cpp)
  // Points are drawn first to last (else last to first).
  virtual bool DrawValuesForward() const;
  virtual bool DrawSeriesForward(int32_t ValueIndex) const;
  // Series are drawn first to last.
  virtual bool SeriesOrderForward() const;
  // An explicit order of the values First .. Last; empty: index order.
  virtual void ValueDrawOrder(int32_t First, int32_t Last, bool OwnValuesOnly, std::vector<int32_t>& Order);
  // An explicit order of the series for one value; empty: list order.
  virtual void SeriesDrawOrder(int32_t SeriesIndex, int32_t SeriesCount, int32_t ValueIndex,
                               std::vector<int32_t>& Order);
  // Frame the values: BeforeDrawValues and AfterDrawValues fire.
  virtual void StartValuesDrawing();
  virtual void FinishValuesDrawing();
  // Draws the visible values in drawing order, each through the chart's
  // OnDrawValue or PaintValue.
  virtual void PaintAllValues();
  // Draws one value; nothing here.
  virtual void PaintValue(int32_t ValueIndex);
  // The legend symbol of a point, or of the whole series for -1.
  virtual void DrawLegend(int32_t ValueIndex, const TRect& Rect);
  virtual void PaintLegendSymbol(int32_t ValueIndex, const TRect& Rect);
  // May change the symbol's background colour and brush style; nothing here.
  virtual void PrepareLegendBrush(int32_t ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle);
  virtual int32_t CountLegendItems() { return Count(); }
  virtual int32_t LegendToValueIndex(int32_t LegendIndex) { return LegendIndex; }
  virtual TColor LegendItemColor(int32_t LegendIndex) { return GetValueColor(LegendIndex); }
  // Hands the names of the series' looks to AddSubStyle: "Normal" here.
  virtual void ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const;
  // Gives Series look Index of ListSubStyles; nothing here.
  virtual void ApplySubStyle(TChartSeries* Series, int32_t Index);

  // ---- depth
  // The fixed slot, or the automatic one while the slot is -1.
  int32_t ZOrder() const { return FZOrder == -1 ? IZOrder : FZOrder; }
  void SetZOrder(int32_t Value);
  // Takes the next slot of the chart (or raises its count to a fixed slot).
  virtual void AssignAutoZOrder();
  // StartZ, MiddleZ and EndZ from the slot and the depth.
  virtual void CalcDepthRange();
  // Another active series without depth values shares the slot.
  virtual bool SharesZOrder() const;
  // No earlier active series of the chart has the same slot.
  bool FirstInZOrder() const;
  // The canvas opens a group named SeriesDisplayName.
  void StartSeriesGroup();
  // The name, or "Series" and the 1-based list position when unnamed.
  String SeriesDisplayName() const;
  int32_t StartZ = 0, MiddleZ = 0, EndZ = 0;

  // ---- mouse (series_mouse.cpp)
  // The point under the chart pixel (x, y); -1 for none (always here).
  virtual int32_t Clicked(int32_t x, int32_t y);
  int32_t Clicked(TPoint P) { return Clicked(P.x, P.y); }
  // Whether (X, Y) hits the symbol drawn at (PX, PY); never here.
  virtual bool PointerHit(int32_t ValueIndex, int32_t X, int32_t Y, int32_t PX, int32_t PY);
  bool ClickedPointer(int32_t ValueIndex, int32_t X, int32_t Y, TPoint P) {
    return PointerHit(ValueIndex, X, Y, P.x, P.y);
  }
  // Over a point the series' cursor becomes the chart's and OnMouseEnter
  // fires once; leaving fires OnMouseLeave once. Whether a point is under
  // the mouse.
  virtual bool TrackMouse(int32_t X, int32_t Y);
  // OnDblClick for a double click, else OnClick.
  virtual void FireClick(int32_t ValueIndex, bool OnPointer, TMouseButton Button, TShiftState Shift, int32_t X,
                         int32_t Y);
  virtual bool HasClickHandlers() const { return OnClick || OnDblClick; }
  // The point under the mouse, -1 for none.
  int32_t GetCursorValueIndex();
  // The axis values at the mouse.
  void GetCursorValues(double& XValue, double& YValue);
  // The mouse is over a point (changes only in TrackMouse).
  bool IsMouseInside() const { return FIsMouseInside; }

  TSeriesClick OnClick;
  TSeriesClick OnDblClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent BeforeDrawValues;
  TNotifyEvent AfterDrawValues;

  // ---- mark and legend texts (series_mark_texts.cpp)
  // The point's mark text in the marks' style (or its mark item's own
  // lines); OnGetMarkText may change it.
  virtual String GetMarkText(int32_t ValueIndex);
  // Sets the point's label.
  void SetMarkText(int32_t ValueIndex, const String& Value) { FLabels.SetLabel(ValueIndex, Value); }
  // The point's share of the absolute total in PercentFormat, with AddTotal
  // followed by "of" and the total.
  String MarkPercent(int32_t ValueIndex, bool AddTotal = false);
  // The legend line of a legend entry; columns apart by ColumnSeparator.
  virtual String LegendString(int32_t LegendIndex, TLegendTextStyle LegendTextStyle);
  // The title with columns joined by spaces, or SeriesDisplayName for a
  // blank title.
  String SeriesTitleText() const;
  TSeriesOnGetMarkText OnGetMarkText;

  // ---- marks (series_marks_painting.cpp)
  // Draws the marks of the points First .. Last.
  virtual void PaintMarks(int32_t First, int32_t Last);
  // Measures the mark of Text in Shape's look and places it at (X, Y).
  void PlaceMark(TZadCustomShape* Shape, const String& Text, int32_t X, int32_t Y, TSeriesMarkPosition& Position);
  // Draws one mark in the point's colour.
  virtual void PaintMark(int32_t ValueIndex, const String& Text, TSeriesMarkPosition& Position);
  // The widest mark text among points whose mark shape is visible; 0 for none.
  int32_t MaxMarkWidth();
  // 3-D depth in pixels; -1 = the chart's series depth.
  int32_t Depth() const { return FDepth; }
  void SetDepth(int32_t Value) { ChangeIntValue(FDepth, Value); }
  // The mouse cursor over the series; 0 = the default.
  int16_t Cursor() const { return FCursor; }
  void SetCursor(int16_t Value) { FCursor = Value; }

  // ---- order and samples
  virtual void CheckOrder();
  void SortByLabels(TChartListOrder Order);
  // Raises ChartException for a negative count; 0 takes the default count.
  virtual void FillSampleValues(int32_t NumValues = 0);
  virtual int32_t NumSampleValues() const { return 25; }
  // Sample points are wanted while the series is being designed.
  bool WantsSampleValues() const { return ComponentState().Contains(csDesigning); }
  TSeriesRandomBounds RandomBounds(int32_t NumValues);
  // The small sample look of a series type: four sample points, small marks
  // on every second point, a colour per point; grey when not Enabled.
  virtual void PrepareForPreview(bool Enabled);
  virtual void AddRandomValues(int32_t NumValues, bool OnlyMandatory);

  // ---- chart
  // Leaves the chart it is in (RemoveSeries), then the new chart takes it in.
  void SetParentChart(TCustomAxisPanel* Value) override;
  void AttachedToChart() override;
  void DetachedFromChart() override;

  // ---- form data
  // Writes the "Data" block of the points.
  virtual void WriteDataStream(TStream& Stream);
  // Reads a "Data" block: EReadError on a short or inconsistent block, the
  // points read so far kept.
  void ReadDataStream(TStream& Stream);
  // The flags byte the writer would choose now.
  uint8_t DataStreamFlags() const;
  void Loaded() override;

  TSeriesOnBeforeAdd OnBeforeAdd;
  TSeriesOnAfterAdd OnAfterAdd;
  TSeriesClearValues OnClearValues;

  // The points came from form data (or from a series whose did).
  bool ManualData = false;
  bool DontSaveData = false;
  bool ForceSaveData = false;
  // The not-mandatory list carries data worth storing.
  bool IUseNotMandatory = true;
  // The depth slot in effect.
  int32_t IZOrder = 0;
  // The points carry depth values of their own.
  bool HasZValues = false;
  // The visible range is searched (else every point is drawn).
  bool CalcVisiblePoints = true;
  // The series draws nothing of its own while the chart shows it (its values
  // and marks are left out of the drawing).
  bool IHideWhenVisible = false;
  // The visible range keeps one point beyond its end (connected points).
  bool DrawBetweenPoints = false;
  // One point can show a value over all points (a function places it at
  // the middle of the source's range; else it draws a line across).
  bool AllowSinglePoint = true;
  // Hints for editors and series types that the series' pen is essential to
  // its look (always, or in 2-D charts); the series base itself never reads
  // them.
  bool IMandatoryPen = false;
  bool IMandatoryPen2D = false;
  // The number of sample points; 0 = NumSampleValues.
  int32_t INumSampleValues = 0;

 protected:
  // Every value list drops its values; colours, labels, mark positions and
  // items (unless a form's items are being read) and visuals go.
  virtual void EmptyAllLists();
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void DefineProperties(TFiler& Filer) override;
  // The data function is stored inside the series.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  // Series types that widen or narrow the range found by
  // CalcFirstLastVisibleIndex set it here.
  void SetVisibleRange(int32_t First, int32_t Last) {
    FFirstVisibleIndex = First;
    FLastVisibleIndex = Last;
  }

 private:
  friend class TDataSourcesList;
  // Inserts the point's colour and label at Index as adding does.
  void InsertColorAndLabel(int32_t Index, TColor AColor, const String& ALabel);
  void SetColorTo(int32_t Index, TColor AColor);
  // Repaints when active, in a chart that is not going away.
  void RepaintIfShown();
  void AddLinkedSeries(TChartSeries* Series);
  void RemoveLinkedSeries(TChartSeries* Series);
  // Whether this series feeds Source: Source takes its points from it,
  // through any chain of series sources.
  bool Feeds(const TComponent* Source) const;
  // ChartException when adding Source would make a chain of series feed itself.
  void CheckCircularSource(const TComponent* Source) const;
  bool Destroying() const { return ComponentState().Contains(csDestroying); }

  std::unique_ptr<TChartValueLists> FValuesList;
  std::unique_ptr<TVisualsList> FVisuals;
  TChartValueList* FX = nullptr;
  TChartValueList* FY = nullptr;
  TChartValueList* FMandatory = nullptr;
  TChartValueList* FNotMandatory = nullptr;
  bool FYMandatory = true;
  TColor FColor = clSeriesAuto;
  TColor ISeriesColor = clSeriesAuto;
  bool FColorEachPoint = false;
  String FColorSource;
  String FLabelsSource;
  std::unique_ptr<TDataSourcesList> FDataSources;
  std::vector<TChartSeries*> FLinkedSeries;
  TLabelsList FLabels;
  std::unique_ptr<std::vector<TColor>> FColors;
  std::unique_ptr<TSeriesMarks> FMarks;
  String FPercentFormat;
  String FValueFormat;
  std::unique_ptr<std::vector<String>> FTempDataSources;
  double FDefaultNull = 0;
  THorizAxis FHorizAxis = aBottomAxis;
  TVertAxis FVertAxis = aLeftAxis;
  TChartAxis* FCustomHorizAxis = nullptr;
  TChartAxis* FCustomVertAxis = nullptr;
  TChartAxis* FGetHorizAxis = nullptr;
  TChartAxis* FGetVertAxis = nullptr;
  int32_t FFirstVisibleIndex = -1;
  int32_t FLastVisibleIndex = -1;
  int32_t FDepth = -1;
  int32_t FZOrder = -1;
  int16_t FCursor = 0;
  bool FZoomSeries = false;
  bool FIsMouseInside = false;
  TSeriesRecalcOptions FRecalcOptions{rOnDelete, rOnModify, rOnInsert, rOnClear};
  TZadFunction* FZadFunction = nullptr;
  int32_t IUpdating = 0;
};
