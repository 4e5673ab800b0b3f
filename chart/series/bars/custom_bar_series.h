#pragma once
// `TCustomBarSeries`: what a bar series keeps apart from the geometry of one
// bar: its settings, the counting of bar slots among the chart's series, the
// stacking origins, the shared depth slot and the three painting passes of a
// bar (shadow, emboss, bar). `TBarSeries` adds vertical bar geometry.
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/series/chart_series.h"
#include "chart/settings/zad_shadow.h"

class TZadGradient;
class TZadBlend;
class TVisualBlock;

enum TMultiBar { mbNone, mbSide, mbStacked, mbStacked100, mbSideAll, mbSelfStack };
enum TBarStyle {
  bsRectangle,
  bsPyramid,
  bsInvPyramid,
  bsCilinder,
  bsEllipse,
  bsArrow,
  bsRectGradient,
  bsCone,
  bsBevel,
  bsSlantCube,
  bsDiamond,
  bsInvArrow,
  bsInvCone,
  bsCustom,
  bsRoundRectangle
};
enum TBarRound { brNone, brAtValue, brBothEnds };
enum TMarksLocation { mlStart, mlCenter, mlEnd };

class TCustomBarSeries;
using TGetBarStyleEvent = std::function<void(TCustomBarSeries* Sender, int32_t ValueIndex, TBarStyle& Style)>;

class TCustomBarSeries : public TChartSeries {
 public:
  explicit TCustomBarSeries(TComponent* AOwner);
  ~TCustomBarSeries() override;
  // From another bar series its bar settings as plain values, then the
  // series' common settings and data.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  String EditorClassName() const override { return u"TBarSeriesEditor"; }
  // Attaching takes MultiBar and SideMargins from the chart's first series of
  // this class.
  void SetParentChart(TCustomAxisPanel* Value) override;

  // ---- settings
  bool AutoBarSize() const { return FAutoBarSize; }
  void SetAutoBarSize(bool Value) { ChangeFlagValue(FAutoBarSize, Value); }
  bool AutoMarkPosition() const { return FAutoMarkPosition; }
  void SetAutoMarkPosition(bool Value) { ChangeFlagValue(FAutoMarkPosition, Value); }
  TChartBrush* BarBrush() const { return Brush(); }
  TChartPen* BarPen() const { return Pen(); }
  void SetBarPen(TChartPen* Value) { SetPen(Value); }
  TBarRound BarRound() const { return FBarRound; }
  void SetBarRound(TBarRound Value);
  TBarStyle BarStyle() const { return FBarStyle; }
  void SetBarStyle(TBarStyle Value);
  int32_t BarWidthPercent() const { return FBarWidthPercent; }
  void SetBarWidthPercent(int32_t Value) { ChangeIntValue(FBarWidthPercent, Value); }
  int32_t BevelSize() const { return FBevelSize; }
  void SetBevelSize(int32_t Value) { ChangeIntValue(FBevelSize, Value); }
  int32_t ConePercent() const { return FConePercent; }
  void SetConePercent(int32_t Value) { ChangeIntValue(FConePercent, Value); }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { ChangeFlagValue(FDark3D, Value); }
  int32_t DarkPen() const { return FDarkPen; }
  void SetDarkPen(int32_t Value) { ChangeIntValue(FDarkPen, Value); }
  int32_t DepthPercent() const { return FDepthPercent; }
  void SetDepthPercent(int32_t Value) { ChangeIntValue(FDepthPercent, Value); }
  TZadEmboss* Emboss() const { return FEmboss.get(); }
  void SetEmboss(TZadEmboss* Value) { FEmboss->Assign(Value); }
  // The bar brush's gradient.
  TZadGradient* Gradient() const;
  void SetGradient(TZadGradient* Value);
  bool GradientRelative() const { return FGradientRelative; }
  void SetGradientRelative(bool Value) { ChangeFlagValue(FGradientRelative, Value); }
  TMarksLocation MarksLocation() const { return FMarksLocation; }
  void SetMarksLocation(TMarksLocation Value);
  bool MarksOnBar() const { return FMarksOnBar; }
  void SetMarksOnBar(bool Value) { ChangeFlagValue(FMarksOnBar, Value); }
  TMultiBar MultiBar() const { return FMultiBar; }
  // Stores, repaints and gives the mode to the chart's other series of this class.
  void SetMultiBar(TMultiBar Value);
  int32_t OffsetPercent() const { return FOffsetPercent; }
  void SetOffsetPercent(int32_t Value) { ChangeIntValue(FOffsetPercent, Value); }
  int32_t RoundSize() const { return FRoundSize; }
  void SetRoundSize(int32_t Value) { ChangeIntValue(FRoundSize, Value); }
  TZadShadow* Shadow() const { return FShadow.get(); }
  void SetShadow(TZadShadow* Value) { FShadow->Assign(Value); }
  bool SideMargins() const { return FSideMargins; }
  // Also gives the value to the chart's other series of this class, changed or not.
  void SetSideMargins(bool Value);
  int32_t StackGroup() const { return FStackGroup; }
  void SetStackGroup(int32_t Value) { ChangeIntValue(FStackGroup, Value); }
  TChartHiddenPen* TickLines() const { return FTickLines.get(); }
  void SetTickLines(TChartPen* Value) { FTickLines->Assign(Value); }
  TZadTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TZadTransparency Value);
  bool UseYOrigin() const { return FUseYOrigin; }
  void SetUseYOrigin(bool Value) { ChangeFlagValue(FUseYOrigin, Value); }
  double YOrigin() const { return FYOrigin; }
  void SetYOrigin(double Value) { ChangeRealValue(FYOrigin, Value); }
  TGetBarStyleEvent OnGetBarStyle;

  // The rectangle of the bar being drawn.
  const TRect& BarBounds() const { return FBarBounds; }
  int32_t AddBar(double Value, const String& ALabel, TColor AColor) { return Add(Value, ALabel, AColor); }

  // ---- layout
  // Counts the bar slots and bar positions among the chart's active series.
  void PrepareDrawPass() override;
  // The value a bar starts from: the sum of the stack below it (or, with
  // SumAll, of the whole stack's magnitudes), or YOrigin.
  virtual double PointOrigin(int32_t ValueIndex, bool SumAll);
  virtual TRect CalcBarBounds(int32_t ValueIndex) = 0;
  // Whether P hits bar ValueIndex.
  virtual bool BarHit(int32_t ValueIndex, TPoint P) = 0;
  virtual bool AllowsStackStyles() const { return true; }
  // A new series of this series' class owned by AOwner.
  virtual TCustomBarSeries* CreateSibling(TComponent* AOwner) const = 0;
  // The style of one bar: BarStyle, or what OnGetBarStyle makes of it.
  TBarStyle BarStyleOf(int32_t ValueIndex);

  // The first visible bar under (x, y), else -1.
  int32_t Clicked(int32_t x, int32_t y) override;
  void CalcFirstLastVisibleIndex() override;
  // Whether the bar's rectangle meets the chart rectangle.
  bool IsValueInView(int32_t ValueIndex);

  // ---- depth and drawing order
  void AssignAutoZOrder() override;
  void CalcDepthRange() override;
  bool SharesZOrder() const override;
  bool DrawValuesForward() const override;
  bool SeriesOrderForward() const override;
  void ValueDrawOrder(int32_t First, int32_t Last, bool OwnValuesOnly, std::vector<int32_t>& Order) override;
  void SeriesDrawOrder(int32_t SeriesIndex, int32_t SeriesCount, int32_t ValueIndex,
                       std::vector<int32_t>& Order) override;

  // ---- painting
  void PaintValue(int32_t ValueIndex) override;
  // Paints the bar in FBarBounds; StartPos and EndPos are its smaller and
  // larger vertical coordinate.
  virtual void DrawBar(int32_t BarIndex, int32_t StartPos, int32_t EndPos) = 0;
  // The canvas pen and brush of a bar in BarColor.
  void SetPenBrushBar(TColor BarColor, int32_t ValueIndex);
  void PrepareLegendBrush(int32_t ValueIndex, TColor& BackColor, TBrushStyle& BrushStyle) override;
  void PaintLegendSymbol(int32_t ValueIndex, const TRect& Rect) override;

  // ---- samples and gallery
  int32_t NumSampleValues() const override;
  void AddRandomValues(int32_t NumValues, bool OnlyMandatory) override;
  void ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const override;
  // Stacking and side styles (6 on) first give a chart holding only this
  // series a second sample series of this class to stack with.
  void ApplySubStyle(TChartSeries* Series, int32_t Index) override;
  // The preview look of the chart gallery.
  void SetGalleryLook();

  // ---- working fields of the current repaint
  int32_t INumBars = 0;
  int32_t IOrderPos = 1;
  int32_t IMaxBarPoints = -1;
  int32_t IPreviousCount = 0;
  int32_t IBarSize = 0;
  int32_t FCustomBarSize = 0;
  TColor NormalBarColor = clNone;

 protected:
  // The same-class series of the chart take MultiBar and SideMargins: from
  // the first of them when attaching, from this one when it is set.
  void SyncMultiBar(bool FromThisSeries);
  // The axis along the categories and the one along the values.
  TChartAxis* CategoryAxis() const { return GetHorizAxis(); }
  TChartAxis* ValueAxis() const { return GetVertAxis(); }
  // Active series of the chart that are of this series' class.
  std::vector<TCustomBarSeries*> SameClassSeries(bool ActiveOnly) const;
  // The chart's points per page (0 without paging or chart).
  int32_t PointsPerPage() const;
  // The bar pass with transparency t.
  void DrawBarPass(int32_t ValueIndex, TZadTransparency t);
  // A blend over the bar (in 3D both its faces) for a transparency above 0.
  TZadBlend* BeginBarBlending(TZadTransparency t);
  // Places the point's visual block over the bar and lets it draw itself
  // with the bar pen and the bar brush in the bar's colour.
  void PaintVisual(TVisualBlock* Visual);
  // The shadow pass of shadow s moved by factor f.
  void DrawShadowPass(int32_t ValueIndex, TZadShadow* s, int32_t f);
  TRect FBarBounds{};

 private:
  void ShadowChanged(TObject*) { Repaint(); }

  bool FAutoBarSize = false;
  bool FAutoMarkPosition = true;
  TBarRound FBarRound = brAtValue;
  TBarStyle FBarStyle = bsRectangle;
  int32_t FBarWidthPercent = 70;
  int32_t FBevelSize = 1;
  int32_t FConePercent = 0;
  bool FDark3D = true;
  int32_t FDarkPen = 0;
  int32_t FDepthPercent = 100;
  std::unique_ptr<TZadEmboss> FEmboss;
  bool FGradientRelative = false;
  TMarksLocation FMarksLocation = mlEnd;
  bool FMarksOnBar = false;
  TMultiBar FMultiBar = mbSide;
  int32_t FOffsetPercent = 0;
  int32_t FRoundSize = 16;
  std::unique_ptr<TZadShadow> FShadow;
  bool FSideMargins = true;
  int32_t FStackGroup = 0;
  std::unique_ptr<TChartHiddenPen> FTickLines;
  TZadTransparency FTransparency = 0;
  bool FUseYOrigin = true;
  double FYOrigin = 0;
};
