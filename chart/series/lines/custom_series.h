#pragma once
// Series drawn point to point: `TCustomLineSeries` (how null points break the
// line) and `TCustomSeries`, a polyline, straight or as stairs, with an
// optional area under it and an optional symbol at every point. They ask the
// axes for room, stack, find the point or segment under the mouse and paint
// their values, their marks and their legend symbol.
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/series/chart_series.h"
#include "chart/series/series_pointer.h"

class TChartBrush;
class TChartHiddenPen;
class TZadEmboss;
class TZadShadow;
class TZadGradient;
class TVisualBlock;

enum TTreatNullsStyle { tnDontPaint, tnSkip, tnIgnore };
enum TCustomSeriesStack { cssNone, cssOverlap, cssStack, cssStack100 };

class TCustomSeries;
using TSeriesClickPointerEvent = std::function<void(TCustomSeries* Sender, int32_t ValueIndex, int32_t X, int32_t Y)>;
using TOnGetPointerStyle = std::function<TSeriesPointerStyle(TChartSeries* Sender, int32_t ValueIndex)>;

class TCustomLineSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  const TPropertyTable& PublishedProperties() const override;
  TTreatNullsStyle TreatNulls() const { return FTreatNulls; }
  void SetTreatNulls(TTreatNullsStyle Value);
  // The series pen; writing it assigns the series pen.
  TChartPen* LinePen() const { return Pen(); }
  void SetLinePen(TChartPen* Value) { SetPen(Value); }

 private:
  TTreatNullsStyle FTreatNulls = tnDontPaint;
};

class TCustomSeries : public TCustomLineSeries {
 public:
  explicit TCustomSeries(TComponent* AOwner);
  ~TCustomSeries() override;
  // From another point-to-point series its line, area, pointer and stacking
  // settings (null handling from a line series too), then the common part.
  void Assign(TPersistent* Source) override;
  String EditorClassName() const override { return u"TCustomSeriesEditor"; }
  void SetParentChart(TCustomAxisPanel* Value) override;
  // The pointer leaves the chart with the series, also when the chart lets
  // go of it (RemoveSeries, or the chart going away).
  void DetachedFromChart() override;
  // Every setting but DrawArea, Smoothed and the events.
  const TPropertyTable& PublishedProperties() const override;
  // Whether S is an instance of this series' class (each class answers).
  virtual bool ClassContains(const TChartSeries* S) const;
  // Either series is an instance of the other's class.
  bool StacksWith(const TChartSeries* S) const;

  // ---- settings
  TBrushStyle AreaBrush() const;
  void SetAreaBrush(TBrushStyle Value);
  TChartBrush* AreaChartBrush() const { return FAreaBrush.get(); }
  void SetAreaChartBrush(TChartBrush* Value);
  TColor AreaColor() const { return FAreaColor; }
  void SetAreaColor(TColor Value) { ChangeColorValue(FAreaColor, Value); }
  TChartPen* AreaLinesPen() const { return FAreaLinesPen.get(); }
  void SetAreaLinesPen(TChartPen* Value);
  bool ClickableLine = true;
  bool GetClickableLine() const { return ClickableLine; }
  void SetClickableLine(bool Value) { ClickableLine = Value; }
  bool ColorEachLine() const { return FColorEachLine; }
  void SetColorEachLine(bool Value) { ChangeFlagValue(FColorEachLine, Value); }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { ChangeFlagValue(FDark3D, Value); }
  bool DrawArea() const { return FDrawArea; }
  void SetDrawArea(bool Value) { ChangeFlagValue(FDrawArea, Value); }
  bool DrawLine() const { return FDrawLine; }
  TZadEmboss* Emboss() const { return FEmboss.get(); }
  void SetEmboss(TZadEmboss* Value);
  TZadGradient* Gradient() const;
  void SetGradient(TZadGradient* Value);
  bool InvertedStairs() const { return FInvertedStairs; }
  void SetInvertedStairs(bool Value) { ChangeFlagValue(FInvertedStairs, Value); }
  TBrushStyle LineBrush() const;
  void SetLineBrush(TBrushStyle Value);
  int32_t LineHeight() const { return FLineHeight; }
  void SetLineHeight(int32_t Value) { ChangeIntValue(FLineHeight, Value); }
  TChartHiddenPen* OutLine() const { return FOutLine.get(); }
  void SetOutLine(TChartPen* Value);
  TSeriesPointer* Pointer() const { return FPointer.get(); }
  void SetPointer(TSeriesPointer* Value) { FPointer->Assign(Value); }
  TZadShadow* Shadow() const { return FShadow.get(); }
  void SetShadow(TZadShadow* Value);
  // The line shows a smooth curve through its points: after the next paint
  // the series holds the curve and a hidden series the points that were
  // added; turned off, the added points come back after the next paint.
  bool Smoothed() const { return FSmoothed; }
  virtual void SetSmoothed(bool Value) { ChangeFlagValue(FSmoothed, Value); }
  TCustomSeriesStack Stacked() const { return FStacked; }
  // Every series of the chart of whose class this one is an instance takes it.
  void SetStacked(TCustomSeriesStack Value);
  bool Stairs() const { return FStairs; }
  void SetStairs(bool Value) { ChangeFlagValue(FStairs, Value); }
  virtual TZadTransparency Transparency() const { return FTransparency; }
  virtual void SetTransparency(TZadTransparency Value);

  TSeriesClickPointerEvent OnClickPointer;
  TOnGetPointerStyle OnGetPointerStyle;

  // ---- smoothing (custom_series_smoothing.cpp)
  // Run after every paint: starts, renews or ends the smoothed curve as
  // Smoothed and the data added since the last paint ask.
  void UpdateSmoothing();
  // Refilled from a source (the hidden series while smoothed), the series
  // holds no points added since a Clear: it is no longer dirty.
  void CopySourceValues(TChartSeries* Source) override;

  // ---- data (custom_series_values.cpp)
  void Clear() override;
  bool Dirty() const { return FDirty; }
  double MaxYValue() override;
  double MinYValue() override;
  // The smallest or largest Y over the non-null points (every point under
  // tnIgnore); 0 without one.
  virtual double MandatoryExtreme(bool IsMin);
  // The Y values at Index of the stacking series before this one, or the
  // absolute values of all of them.
  double StackedSum(int32_t Index, bool Absolute) const;
  int32_t StackedPosition(int32_t Index, double Value);
  virtual int32_t GetOriginPos(int32_t ValueIndex);
  int32_t CalcYPos(int32_t ValueIndex) override;
  void CalcFirstLastVisibleIndex() override;
  // The point's symbol rectangle meets the chart rectangle.
  virtual bool IsValueInView(int32_t ValueIndex);
  void AssignAutoZOrder() override;
  void MeasureHorizMargins(int32_t& Left, int32_t& Right) override;
  void MeasureVertMargins(int32_t& Top, int32_t& Bottom) override;
  // The room a mark with its callout takes above its point.
  virtual int32_t CalloutSpan();

  // ---- mouse (custom_series_clicks.cpp)
  int32_t Clicked(int32_t X, int32_t Y) override;
  bool PointerHit(int32_t ValueIndex, int32_t X, int32_t Y, int32_t PX, int32_t PY) override;
  void FireClick(int32_t ValueIndex, bool OnPointer, TMouseButton Button, TShiftState Shift, int32_t X,
                 int32_t Y) override;
  bool HasClickHandlers() const override;

  // ---- painting (custom_series_paint.cpp, custom_series_symbols.cpp)
  void PaintAllValues() override;
  void PaintValue(int32_t ValueIndex) override;
  // A segment of a value range (error-bar style); the chart does not use it.
  virtual void PaintSegmentTo(int32_t ValueIndex, int32_t Size, double V1, double V2, TChartAxis* Axis);
  // The point's symbol; under psVisual the point's visual block, when it has
  // one, placed over the symbol's rectangle, draws itself instead.
  virtual void PaintPointer(int32_t X, int32_t Y, TColor AColor, int32_t ValueIndex);
  TSeriesPointerStyle PointerStyleOf(int32_t ValueIndex);
  void PaintMark(int32_t ValueIndex, const String& Text, TSeriesMarkPosition& Position) override;
  void PaintLegendSymbol(int32_t ValueIndex, const TRect& Rect) override;
  // Y at screen X on the line from point Index - 1 to point Index.
  int32_t InterpolatedYPos(int32_t Index, int32_t ScreenX);
  // Brings (X, Y), on the line from point Index - 1 to point Index, within
  // the drawable range of -32767 .. 32767.
  void ClipToDrawableRange(int32_t Index, int32_t& X, int32_t& Y);
  // A position kept within -2^26 .. 2^26: values far beyond the chart lie
  // infinitely far away for drawing and hit tests alike, and the sums and
  // differences that symbols, areas, the 3-D projection and the hit tests
  // make of their positions stay within the integer range.
  static int32_t DrawablePosition(int32_t Position);

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

  bool FDrawLine = true;

 private:
  void SettingChanged(TObject*) { Repaint(); }
  // The colour lines and areas take: AreaColor unless automatic or the
  // points have colours of their own, else Color.
  TColor AreaColorFor(TColor Color) const;
  // The point's colour, or the colour of a shadow or outline pass.
  TColor PaintColorOf(int32_t ValueIndex) const;
  TColor LineColor() const;
  void LeadIn(int32_t ValueIndex, int32_t X, int32_t Y, TColor Color);
  void DrawSegment(int32_t ValueIndex, int32_t X, int32_t Y, TColor Color, bool WithPointers, int32_t Neighbour);
  void DrawLine2D(int32_t SegmentIndex, int32_t X, int32_t Y, TColor Color);
  // Segments of a thin solid line without symbols, blending or drawing
  // callbacks join into one polyline: the same pixels, drawn at once.
  bool CanJoinLineRun() const;
  void JoinLineRun(const TPoint& From, const TPoint& To, TColor PenColor);
  void FlushLineRun();
  // The base draw loop, then what is left of the polyline.
  void PaintValuesOnce();
  void DrawLine3D(int32_t X, int32_t Y, TColor Color);
  void DrawAreaPiece(int32_t ValueIndex, int32_t X, int32_t Y, TColor Color);
  // The series' template block placed over the range of the visible points
  // draws itself in the series colour (instead of shadow, emboss and outline).
  void PaintTemplate(TVisualBlock* Template);
  void PaintPass(TZadShadow* Shadow, int32_t Factor);
  void PaintOutlinePass();
  bool SegmentHit(TPoint P, TPoint From, TPoint To, int32_t FromBottom, int32_t ToBottom);
  void PaintPointerVisual(TVisualBlock* Visual, int32_t X, int32_t Y, TColor AColor);
  void StartSmoothing();
  void EndSmoothing();

  std::unique_ptr<TChartBrush> FAreaBrush;
  TColor FAreaColor = clSeriesAuto;
  std::unique_ptr<TChartPen> FAreaLinesPen;
  bool FColorEachLine = true;
  bool FDark3D = true;
  bool FDrawArea = false;
  std::unique_ptr<TZadEmboss> FEmboss;
  bool FInvertedStairs = false;
  int32_t FLineHeight = 0;
  std::unique_ptr<TChartHiddenPen> FOutLine;
  std::unique_ptr<TSeriesPointer> FPointer;
  std::unique_ptr<TZadShadow> FShadow;
  bool FSmoothed = false;
  // The data added while smoothed, and the data source it replaced.
  TCustomSeries* FSmoothSeries = nullptr;
  TComponent* OldDataSource = nullptr;
  TCustomSeriesStack FStacked = cssNone;
  bool FStairs = false;
  TZadTransparency FTransparency = 0;
  bool FDirty = false;

  // Painting state: the previous point, its origin and colour.
  int32_t OldX = 0, OldY = 0, OldBottomPos = 0, BottomPos = 0;
  TColor OldColor = clNone;
  double tmpDark3DRatio = 1.0;
  // Everything a shadow or outline pass draws takes this colour.
  TColor FPassColor = clSeriesAuto;
  // The polyline not drawn yet and its pen colour.
  TPointArray FLineRun;
  TColor FLineRunColor = clNone;
};
