#pragma once
// `TChartAxis`: one axis of a chart panel. It holds the axis settings
// (scaling, label format, pens, title, positions), turns the extremes of the
// series shown on it into the range that is drawn, converts between values
// and pixels for every series, and chooses the label step and label texts
// (chart_axis_labels.cpp). A panel has six standard axes and any number of
// custom axes, which live in its CustomAxes collection.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "chart/axes/axis_items.h"
#include "chart/axes/axis_settings.h"
#include "chart/panel/custom_zad_panel.h"
#include "platform/rtl/collection.h"

class TChartSeries;
class TChartValueList;
class TCustomAxisPanel;
class TZadFont;

enum TAxisLabelStyle { talAuto, talNone, talValue, talMark, talText, talPointValue };
enum TAxisLabelAlign { alDefault, alOpposite };

class TChartAxis;
using TAxisDrawLabelEvent =
    std::function<void(TChartAxis* Sender, int32_t& X, int32_t& Y, int32_t& Z, String& Text, bool& DrawLabel)>;
using TAxisOnGetNextLabel = std::function<void(TChartAxis* Sender, int32_t LabelIndex, double& LabelValue, bool& Stop)>;
using TChartAxisLabelValue = std::function<void(TChartAxis* Sender, double& tmpValue)>;

// The largest pixel position a clamping axis returns (set at start-up).
extern int32_t ZadMaxPixelPos;
// Where any axis puts a value beyond the pixel range: far off every canvas,
// with room left for the sizes and offsets drawing adds to a position.
inline constexpr int32_t FarPixelPos = INT32_MAX / 4;

class TChartAxis : public TCollectionItem {
 public:
  // An item of Collection (a panel's custom axes): a standard axis while the
  // panel holds fewer than six axes, else a custom axis in the collection.
  explicit TChartAxis(TCollection* Collection);
  // A custom axis in Chart's CustomAxes.
  explicit TChartAxis(TCustomAxisPanel* Chart);
  // Series bound to this axis as custom axis go back to the bottom or left
  // axis; the axis leaves the panel's axis list.
  ~TChartAxis() override;

  // From another axis its settings, without repainting.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  TPersistent* GetOwner() override;

  // ---- virtual operations
  // The label style talAuto stands for.
  virtual TAxisLabelStyle AutomaticLabelStyle();
  virtual void SetInverted(bool Value);
  // The text of a value label.
  virtual String LabelValue(double Value);

  // ---- settings
  bool Automatic() const { return FAutomatic; }
  // Unless the panel is loading, both ends follow.
  void SetAutomatic(bool Value);
  bool AutomaticMaximum() const { return FAutomaticMaximum; }
  void SetAutomaticMaximum(bool Value);
  bool AutomaticMinimum() const { return FAutomaticMinimum; }
  void SetAutomaticMinimum(bool Value);
  TChartAxisPen* Axis() const { return FAxisPen.get(); }
  void SetAxis(TChartAxisPen* Value) { FAxisPen->Assign(Value); }
  const String& AxisValuesFormat() const { return FAxisValuesFormat; }
  void SetAxisValuesFormat(const String& Value) { ChangeText(FAxisValuesFormat, Value); }
  const String& DateTimeFormat() const { return FDateTimeFormat; }
  void SetDateTimeFormat(const String& Value) { ChangeText(FDateTimeFormat, Value); }
  bool ExactDateTime() const { return FExactDateTime; }
  void SetExactDateTime(bool Value) { ChangeFlag(FExactDateTime, Value); }
  TAxisGridPen* Grid() const { return FGrid.get(); }
  void SetGrid(TAxisGridPen* Value) { FGrid->Assign(Value); }
  bool GridCentered() const { return FGrid->Centered(); }
  void SetGridCentered(bool Value) { FGrid->SetCentered(Value); }
  double Increment() const { return FIncrement; }
  // AxisException for a value not >= 0.
  void SetIncrement(double Value);
  bool Inverted() const { return FInverted; }
  bool Horizontal() const { return FHorizontal; }
  void SetHorizontal(bool Value);
  bool OtherSide() const { return FOtherSide; }
  void SetOtherSide(bool Value) { ChangeFlag(FOtherSide, Value); }
  // Sets OtherSide as the panel does for its standard axes; a form stores
  // OtherSide only when it differs from that start.
  void InitOtherSide(bool Value) { FOtherSide = FDefaultOtherSide = Value; }
  bool Labels() const;
  void SetLabels(bool Value);
  TAxisLabelAlign LabelsAlign() const { return FLabelsAlign; }
  void SetLabelsAlign(TAxisLabelAlign Value) { ChangeValue(FLabelsAlign, Value); }
  bool LabelsAlternate() const { return FLabelsAlternate; }
  void SetLabelsAlternate(bool Value) { ChangeFlag(FLabelsAlternate, Value); }
  int32_t LabelsAngle() const { return FLabelsAngle; }
  // Stored modulo 360, keeping the sign.
  void SetLabelsAngle(int32_t Value) { ChangeValue(FLabelsAngle, Value % 360); }
  bool LabelsExponent() const { return FLabelsExponent; }
  void SetLabelsExponent(bool Value) { ChangeFlag(FLabelsExponent, Value); }
  TZadFont* LabelsFont() const;
  void SetLabelsFont(TZadFont* Value);
  bool LabelsMultiLine() const { return FLabelsMultiLine; }
  void SetLabelsMultiLine(bool Value) { ChangeFlag(FLabelsMultiLine, Value); }
  bool LabelsOnAxis() const { return FLabelsOnAxis; }
  void SetLabelsOnAxis(bool Value) { ChangeFlag(FLabelsOnAxis, Value); }
  int32_t LabelsSeparation() const { return FLabelsSeparation; }
  // AxisException below 0; 0 is accepted.
  void SetLabelsSeparation(int32_t Value);
  int32_t LabelsSize() const { return FLabelsSize; }
  void SetLabelsSize(int32_t Value) { ChangeValue(FLabelsSize, Value); }
  TAxisLabelStyle LabelStyle() const { return FLabelStyle; }
  void SetLabelStyle(TAxisLabelStyle Value) { ChangeValue(FLabelStyle, Value); }
  bool LabelsBehind() const { return FLabelsBehind; }
  void SetLabelsBehind(bool Value) { ChangeFlag(FLabelsBehind, Value); }
  bool Logarithmic() const { return FLogarithmic; }
  // AxisException on a date-time axis or when the automatic range reaches
  // below 0.
  void SetLogarithmic(bool Value);
  double LogarithmicBase() const { return FLogarithmicBase; }
  // AxisException for 1 and values not above 0.
  void SetLogarithmicBase(double Value);
  double Maximum() const { return FMaximum; }
  // AxisException below Minimum, unless the panel reads its form.
  void SetMaximum(double Value);
  int32_t MaximumOffset() const { return FMaximumOffset; }
  void SetMaximumOffset(int32_t Value) { ChangeValue(FMaximumOffset, Value); }
  bool MaximumRound() const { return FMaximumRound; }
  void SetMaximumRound(bool Value) { ChangeFlag(FMaximumRound, Value); }
  double Minimum() const { return FMinimum; }
  // AxisException above Maximum, unless the panel reads its form.
  void SetMinimum(double Value);
  int32_t MinimumOffset() const { return FMinimumOffset; }
  void SetMinimumOffset(int32_t Value) { ChangeValue(FMinimumOffset, Value); }
  bool MinimumRound() const { return FMinimumRound; }
  void SetMinimumRound(bool Value) { ChangeFlag(FMinimumRound, Value); }
  TChartHiddenPen* MinorGrid() const { return FMinorGrid.get(); }
  void SetMinorGrid(TChartHiddenPen* Value) { FMinorGrid->Assign(Value); }
  int32_t MinorTickCount() const { return FMinorTickCount; }
  void SetMinorTickCount(int32_t Value) { ChangeValue(FMinorTickCount, Value); }
  int32_t MinorTickLength() const { return FMinorTickLength; }
  void SetMinorTickLength(int32_t Value) { ChangeValue(FMinorTickLength, Value); }
  TTicks* MinorTicks() const { return FMinorTicks.get(); }
  void SetMinorTicks(TTicks* Value) { FMinorTicks->Assign(Value); }
  double StartPosition() const { return FStartPosition; }
  void SetStartPosition(double Value) { ChangeValue(FStartPosition, Value); }
  double EndPosition() const { return FEndPosition; }
  void SetEndPosition(double Value) { ChangeValue(FEndPosition, Value); }
  double PositionPercent() const { return FPositionPercent; }
  void SetPositionPercent(double Value) { ChangeValue(FPositionPercent, Value); }
  TChartAxis* PartnerAxis() const { return FPartnerAxis; }
  void SetPartnerAxis(TChartAxis* Value) { ChangeValue(FPartnerAxis, Value); }
  // The chart, once a form is read, gives the axis the partner at the
  // position the form held; nothing when it held none.
  void ResolveStoredPartner();
  TZadUnits PositionUnits() const { return FPositionUnits; }
  void SetPositionUnits(TZadUnits Value) { ChangeValue(FPositionUnits, Value); }
  bool RoundFirstLabel() const { return FRoundFirstLabel; }
  void SetRoundFirstLabel(bool Value) { ChangeFlag(FRoundFirstLabel, Value); }
  int32_t TickInnerLength() const { return FTickInnerLength; }
  void SetTickInnerLength(int32_t Value) { ChangeValue(FTickInnerLength, Value); }
  int32_t TickLength() const { return FTickLength; }
  void SetTickLength(int32_t Value) { ChangeValue(FTickLength, Value); }
  TTicks* Ticks() const { return FTicks.get(); }
  void SetTicks(TTicks* Value) { FTicks->Assign(Value); }
  TTicks* TicksInner() const { return FTicksInner.get(); }
  void SetTicksInner(TTicks* Value) { FTicksInner->Assign(Value); }
  bool TickOnLabelsOnly() const { return FTickOnLabelsOnly; }
  void SetTickOnLabelsOnly(bool Value) { ChangeFlag(FTickOnLabelsOnly, Value); }
  // Created on first read: angle 90 on the left axis, 270 on the right one.
  TChartAxisTitle* Title();
  // nil frees the title; a title is copied.
  void SetTitle(TChartAxisTitle* Value);
  bool HasTitle() const { return FTitle != nullptr; }
  int32_t TitleSize() const { return FTitleSize; }
  void SetTitleSize(int32_t Value) { ChangeValue(FTitleSize, Value); }
  bool UsePartnerAxis() const { return FUsePartnerAxis; }
  void SetUsePartnerAxis(bool Value) { ChangeFlag(FUsePartnerAxis, Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { ChangeFlag(FVisible, Value); }
  void Hide() { SetVisible(false); }
  double ZPosition() const { return FZPosition; }
  // A stored 0 becomes 0.01.
  void SetZPosition(double Value);
  // Sets ZPosition as the panel does for its standard axes.
  void InitZPosition(double Value) { FZPosition = Value; }
  TAxisItems* Items() const { return FItems.get(); }
  void SetItems(TAxisItems* Value) { FItems->CopyFrom(Value); }

  TAxisDrawLabelEvent OnDrawLabel;

  // ---- plain properties
  bool IsDepthAxis() const { return IDepthAxis; }
  // An axis whose range a custom axis copies.
  TChartAxis* MasterAxis() const { return FMasterAxis; }
  // AxisException for a master that is this axis or follows it through its
  // own masters: the range would be passed round without end.
  void SetMasterAxis(TChartAxis* Value);
  int32_t PosAxis = 0, PosLabels = 0, PosTitle = 0;
  TCustomAxisPanel* ParentChart() const { return FParentChart; }
  // A custom axis: an item of the panel's CustomAxes.
  bool IsCustom() const;

  // ---- scaling (chart_axis_scaling.cpp)
  // The automatic range from the series, the drawn range and its rounding.
  void AdjustMaxMin();
  // Widens the range so that the old extremes lie Rect's margins inside.
  void AdjustMaxMinRect(const TRect& Rect);
  void CalcMinMax(double& AMin, double& AMax);
  // A fixed range in either order; a range below 1e-10 widens to it.
  void SetMinMax(double AMin, double AMax);
  // Moves the range by Offset; with CheckLimits only towards series values
  // beyond it.
  void Scroll(double Offset, bool CheckLimits = false);
  // Minimum and maximum stored as given, without the order check of their
  // setters; repaints when one changes. Saved scales come back this way.
  void StoreMinMax(double AMin, double AMax);
  void RecalcPositions();
  void RecalcRanges();
  // Rounds automatic ends to the label step as MaximumRound and MinimumRound ask.
  void RoundMinMax();
  // Whether the series shown on the axis hold dates.
  bool IsDateTime();

  // ---- values and pixels
  int32_t CalcXPosValue(double Value) const { return (this->*FCalcXPos)(Value); }
  int32_t CalcYPosValue(double Value) const { return (this->*FCalcYPos)(Value); }
  int32_t CalcPosValue(double Value) const { return FHorizontal ? CalcXPosValue(Value) : CalcYPosValue(Value); }
  double CalcPosPoint(int32_t Value) const { return InternalCalcPosPoint(Value); }
  // Pixels of a length Value along the axis.
  int32_t CalcSizeValue(double Value) const;

  // ---- increments and labels (chart_axis_labels.cpp)
  // The label step for drawing and rounding the range.
  double CalcIncrement();
  // The step for labels MaxLabelSize pixels long.
  double CalcXYIncrement(int32_t MaxLabelSize);
  // The step for at most MaxNumLabels labels.
  double LabelsIncrement(int32_t MaxNumLabels);
  // The next step of the 1-2-5 series above x.
  static double NextNiceStep(double x);
  // Pixels one label takes across (width) or along the text lines (height).
  int32_t LabelWidth(double Value) { return InternalLabelSize(true, Value); }
  int32_t LabelHeight(double Value) { return InternalLabelSize(false, Value); }
  // The widest label of the current style, with one blank.
  int32_t MaxLabelsWidth();
  TAxisLabelStyle CalcLabelStyle() { return FLabelStyle == talAuto ? AutomaticLabelStyle() : FLabelStyle; }
  // Fills Tick and, unless labels paint at once, Items with this drawing's labels.
  void CalcLabels();

  // ---- drawing (chart_axis_draw.cpp, chart_axis_label_draw.cpp)
  // Paints title, labels, line, ticks, grid and minor marks; with
  // CalcPosAxis the line's position comes from the chart rectangle first.
  void Draw(bool CalcPosAxis);
  // Draws at the given positions over the axis' own start and end.
  void CustomDraw(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible);
  void CustomDrawStartEnd(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible, int32_t AStartPos,
                          int32_t AEndPos);
  // As CustomDraw over a range of the caller's; the axis' own range, step and
  // Automatic come back afterwards, also when drawing fails.
  void CustomDrawMinMax(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible, double AMinimum,
                        double AMaximum, double AIncrement);
  void CustomDrawMinMaxStartEnd(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible,
                                double AMinimum, double AMaximum, double AIncrement, int32_t AStartPos,
                                int32_t AEndPos);
  // Draws one label or title text at (x, y) turned by Angle; nil Format is
  // the common label look. z is the depth on a depth axis.
  void DrawAxisLabel(int32_t x, int32_t y, int32_t Angle, const String& St, TZadShape* Format, int32_t z = 0);
  // The grid lines at the first TickCount ticks.
  void DrawGrids(int32_t TickCount);

  // ---- room and hit tests (chart_axis_space.cpp)
  // Places the axis on Rect; with TakeRoom Rect shrinks by the room the
  // title, labels, ticks and line take.
  void ReserveAxisSpace(TRect& Rect, bool TakeRoom);
  // Moves the edge of Rect on the axis' side inwards by Size.
  void ShiftRectEdge(TRect& Rect, int32_t Size) const;
  // Pos moved Amount pixels away from the chart rectangle.
  int32_t MoveOutwards(int32_t Pos, int32_t Amount) const;
  // Room of the labels across the axis (two rows with LabelsAlternate).
  int32_t LabelsSpace();
  // Room of the axis line and the outer ticks.
  int32_t TicksAndLineSize() const;
  // Whether P hits the axis as the last drawing showed it.
  bool Clicked(TPoint P);
  bool Clicked(int32_t x, int32_t y) { return Clicked(TPoint{x, y}); }

  // ---- working state of the scaling and the last drawing
  double IMinimum = 0, IMaximum = 0, IRange = 0;
  bool IRangeZero = true;
  double IAxisSizeRange = 0;
  double ILogMin = 0, ILogMax = 0, IRangeLog = 0, IAxisLogSizeRange = 0;
  int32_t IStartPos = 0, IEndPos = 0, IAxisSize = 0, ICenterPos = 0;
  int32_t IZPos = 0;
  bool IAxisDateTime = false;
  bool IDepthAxis = false;
  // The associated active series while labels are computed.
  std::vector<TChartSeries*> ISeriesList;
  bool IsVisible = true;
  int32_t IWallSize = 0;
  int32_t IGapSize = 0;
  bool IHideBackGrid = false, IHideSideGrid = false;
  bool IUseZadMaxPixelPos = false;
  // The tick positions of the last label pass.
  std::vector<int32_t> Tick;
  TAxisOnGetNextLabel OnCalcMaxLabel;
  TChartAxisLabelValue OnNextLabelValue;
  std::function<void(TChartAxis*)> OnDrawAxis;
  std::function<void(TChartAxis*)> OnDrawGrids;

  // Picks the value-to-pixel functions for the kind of axis (creation, and
  // changes of Horizontal, Logarithmic or the axes' fast calculation).
  void SetCalcPosValue();

 protected:
  // "PartnerAxis": the partner's position among the chart's axes (the
  // standard axes first, then the custom ones), while there is a partner.
  void DefineProperties(TFiler& Filer) override;
  void ChangeFlag(bool& Field, bool Value) { ChangeValue(Field, Value); }
  void ChangeText(String& Field, const String& Value) { ChangeValue(Field, Value); }
  template <typename T>
  void ChangeValue(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    Repaint();
  }
  void Repaint();
  bool ChartLoading() const;
  bool ChartReading() const;

  bool FInverted = false;

 private:
  using TAxisCalcPos = int32_t (TChartAxis::*)(double) const;
  void Init();
  void AssignSettings(TChartAxis* source);
  void ApplyAutomatic(bool Value);

  // Value-to-pixel mappings.
  int32_t LinearXPos(double Value) const;
  int32_t LinearYPos(double Value) const;
  int32_t ClampedXPos(double Value) const;
  int32_t ClampedYPos(double Value) const;
  int32_t DepthPos(double Value) const;
  int32_t LogXPos(double Value) const;
  int32_t LogYPos(double Value) const;
  // Pixels from the axis' start (its end when inverted) to Value.
  double PixelsFromStart(int32_t Value) const;
  double InternalCalcPosPoint(int32_t Value) const;
  double LinearOffset(double Value) const { return (Value - IMinimum) * IAxisSizeRange; }

  // The series' largest (IsMax) or smallest value on this axis.
  double SeriesExtreme(bool IsMax);

  // chart_axis_labels.cpp
  // The value as date or number, before the panel's label event.
  String FormatLabelValue(double Value);
  // The room of a label text across (IsWidth) or along its lines.
  int32_t TextSize(bool IsWidth, const String& Text);
  int32_t InternalLabelSize(bool IsWidth, double Value);
  double CalcIncrementOnce();
  bool SomeSmallSeriesAlongAxis(int32_t MaxNumLabels);
  void AddTick(int32_t Pos) { Tick.push_back(Pos); }
  void CollectAxisSeries();
  void AddValueLabel(double Value);
  void AddLabel(double Value, const String& Text, int32_t Pos);
  void CalcValueLabels(double Increment, int32_t DateStep);
  void CalcLogLabels();
  bool CalcEventLabels();
  void CalcCustomLabels();
  void CalcDepthSeriesLabels();
  void CalcPointLabels(TAxisLabelStyle Style);

  // chart_axis_draw.cpp
  void DrawTitle();
  void DrawAxisLine();
  // One tick at p, o pixels off the line and l long.
  void DrawTick(int32_t p, int32_t o, int32_t l);
  void DrawTicks(TTicks* Pen, const std::vector<int32_t>& Positions, int32_t Offset, int32_t Length,
                 const String& Group);
  void DrawGridLine(int32_t p);
  // The minor marks between and beyond the ticks.
  std::vector<int32_t> MinorPositions() const;
  // The depth position of a depth axis' labels and title.
  int32_t DepthLabelsY() const;
  // The edge of Rect on the axis' side.
  int32_t SideOfRect(const TRect& Rect) const;
  // Pos moved inwards by PositionPercent of Rect.
  int32_t ApplyPositionPercent(int32_t Pos, const TRect& Rect) const;
  // chart_axis_label_draw.cpp
  // Paints one label at p along the axis.
  void PaintLabel(int32_t p, const String& Text, TZadShape* Format);
  // One text line, as mantissa and raised exponent when it has an "E".
  void DrawExponentText(int32_t x, int32_t y, int32_t z, const String& Text, int32_t Align);
  // chart_axis_space.cpp
  // The title's room across the axis.
  int32_t TitleSpace();
  // A text's room across the axis: FixedSize unless 0, the line height when
  // the text stands across the axis, else its width (the widest label for
  // labels).
  int32_t TextSpaceAcross(int32_t FixedSize, int32_t Angle, const String& Text, bool ForLabels);

  TCustomAxisPanel* FParentChart = nullptr;
  TAxisCalcPos FCalcXPos = &TChartAxis::LinearXPos;
  TAxisCalcPos FCalcYPos = &TChartAxis::LinearYPos;

  bool FAutomatic = true;
  bool FAutomaticMaximum = true;
  bool FAutomaticMinimum = true;
  std::unique_ptr<TChartAxisPen> FAxisPen;
  String FAxisValuesFormat;
  String FDateTimeFormat;
  bool FExactDateTime = true;
  std::unique_ptr<TAxisGridPen> FGrid;
  double FIncrement = 0;
  bool FHorizontal = false;
  bool FOtherSide = false;
  TAxisLabelAlign FLabelsAlign = alDefault;
  bool FLabelsAlternate = false;
  int32_t FLabelsAngle = 0;
  bool FLabelsExponent = false;
  bool FLabelsMultiLine = false;
  bool FLabelsOnAxis = true;
  int32_t FLabelsSeparation = 10;
  int32_t FLabelsSize = 0;
  TAxisLabelStyle FLabelStyle = talAuto;
  bool FLabelsBehind = false;
  bool FLogarithmic = false;
  double FLogarithmicBase = 10;
  double FMaximum = 0;
  int32_t FMaximumOffset = 0;
  bool FMaximumRound = false;
  double FMinimum = 0;
  int32_t FMinimumOffset = 0;
  bool FMinimumRound = false;
  std::unique_ptr<TChartHiddenPen> FMinorGrid;
  int32_t FMinorTickCount = 3;
  int32_t FMinorTickLength = 2;
  std::unique_ptr<TTicks> FMinorTicks;
  double FStartPosition = 0;
  double FEndPosition = 100;
  double FPositionPercent = 0;
  TChartAxis* FPartnerAxis = nullptr;
  TChartAxis* FMasterAxis = nullptr;
  // The partner's position read from a form, until the chart resolves it (a
  // custom partner may be read after this axis).
  std::optional<int32_t> FStoredPartner;
  TZadUnits FPositionUnits = muPercent;
  bool FRoundFirstLabel = true;
  int32_t FTickInnerLength = 0;
  int32_t FTickLength = 4;
  std::unique_ptr<TTicks> FTicks;
  std::unique_ptr<TTicks> FTicksInner;
  bool FTickOnLabelsOnly = true;
  std::unique_ptr<TChartAxisTitle> FTitle;
  int32_t FTitleSize = 0;
  bool FUsePartnerAxis = false;
  bool FVisible = true;
  bool FDefaultOtherSide = false;
  double FZPosition = 0;
  std::unique_ptr<TAxisItems> FItems;
  // The overlap test of point labels: the last kept label's position and half size.
  int32_t FLastLabelPos = 0, FLastLabelHalf = 0;
  bool FHasLastLabel = false;
  // The row of the next label with LabelsAlternate: True the inner one.
  bool FInnerLabelRow = true;
  // The exponent form is off while the title is drawn.
  bool FExponentSuspended = false;
};

// A depth axis; inverting it inverts the other depth axis too.
class TChartDepthAxis : public TChartAxis {
 public:
  using TChartAxis::TChartAxis;
  TAxisLabelStyle AutomaticLabelStyle() override;
  void SetInverted(bool Value) override;
  // Depth axes start hidden: Visible is stored when shown.
  const TPropertyTable& PublishedProperties() const override;
};
