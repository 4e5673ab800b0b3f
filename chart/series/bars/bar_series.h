#pragma once
// `TBarSeries`: vertical bars: one per point at its X position on the
// horizontal axis, from the origin value to the point's value.
#include "chart/series/bars/custom_bar_series.h"

class TBarSeries : public TCustomBarSeries {
 public:
  explicit TBarSeries(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TCustomBarSeries* CreateSibling(TComponent* AOwner) const override { return new TBarSeries(AOwner); }

  // A fixed bar width in pixels; 0 = computed.
  int32_t CustomBarWidth() const { return FCustomBarSize; }
  void SetCustomBarWidth(int32_t Value) { ChangeIntValue(FCustomBarSize, Value); }
  // The computed bar width.
  int32_t BarWidth() const { return IBarSize; }

  // ---- geometry
  // Computes IBarSize and keeps room for the outer bars.
  void MeasureHorizMargins(int32_t& Left, int32_t& Right) override;
  // Keeps room for the marks above (and below) the bars.
  void MeasureVertMargins(int32_t& Top, int32_t& Bottom) override;
  // The bar's left edge.
  int32_t CalcXPos(int32_t ValueIndex) override;
  // The bar's value end.
  int32_t CalcYPos(int32_t ValueIndex) override;
  // The bar's origin end.
  int32_t GetOriginPos(int32_t ValueIndex);
  TRect CalcBarBounds(int32_t ValueIndex) override;
  bool BarHit(int32_t ValueIndex, TPoint P) override;
  double MaxXValue() override;
  double MinXValue() override;
  double MaxYValue() override;
  double MinYValue() override;
  bool DrawSeriesForward(int32_t ValueIndex) const override;

  // ---- drawing (bar_series_draw.cpp)
  void DrawBar(int32_t BarIndex, int32_t StartPos, int32_t EndPos) override;
  // A flat bar in the canvas pen and brush; Rounded rounds its corners as
  // BarRound says.
  void BarRectangle(TColor BarColor, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom, bool Rounded);
  void BarRectangle(TColor BarColor, const TRect& R, bool Rounded) {
    BarRectangle(BarColor, R.Left, R.Top, R.Right, R.Bottom, Rounded);
  }
  // One tick line across the bar at vertical position Position.
  void PaintTickLine(int32_t Position, TBarStyle Style);
  void PaintMark(int32_t ValueIndex, const String& Text, TSeriesMarkPosition& Position) override;
  // The gradient's end colour from NormalBarColor (scaled by the value's
  // place in the value range with GradientRelative); true when it exchanged
  // the gradient's colours.
  bool PrepareBarGradient(int32_t ValueIndex);

 private:
  void DrawBarBevel();
  void DrawBarTickLines(int32_t StartPos, int32_t EndPos, TBarStyle Style);
  // The vertical position of a stacked value, or of the stack total's share
  // in per cent under mbStacked100 (the axis' origin for a zero total).
  int32_t StackedPosition(int32_t ValueIndex, double Value);
};
