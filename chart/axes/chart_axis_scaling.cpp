// The axis' scaling: the automatic range from the series, fixed ranges,
// margins and rounding, scrolling, and the mapping between values and pixels.
#include <algorithm>
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "platform/rtl/math.h"

namespace {

constexpr double kSmallestRange = 1e-10;

// A pixel from an unrounded position, saturating far off the canvas.
int32_t PixelOf(long double Position) {
  // Both tests are negated on purpose: NaN fails every comparison, so it leaves here as
  // -FarPixelPos instead of reaching the integer cast.
  if (!(Position > -FarPixelPos)) return -FarPixelPos;
  if (!(Position < FarPixelPos)) return FarPixelPos;
  return static_cast<int32_t>(Round(Position));
}

// Base plus (or minus) the rounded Offset, saturating far off the canvas.
int32_t OffsetPixel(int32_t Base, long double Offset, bool Subtract = false) {
  // The bound stays below the largest 64-bit integer, about 9.22e18, so the rounded offset fits
  // and adding a 32-bit Base to it cannot overflow. NaN has to leave before the clamp, which would
  // pass it on to Round.
  constexpr long double kFar = 4e18L;
  if (std::isnan(Offset)) return PixelOf(Offset);
  const int64_t offset = Round(std::clamp(Offset, -kFar, kFar));
  return PixelOf(static_cast<long double>(Subtract ? Base - offset : Base + offset));
}

// The natural logarithm of an end of a logarithmic range; 0 for an end not above 0.
double LogOfEnd(double Value) { return Value > 0 ? std::log(Value) : 0; }

}  // namespace

// ---- values to pixels

int32_t TChartAxis::LinearXPos(double Value) const {
  // With a zero range there is no scale, so each value lands on the centre of the axis. Otherwise
  // the offset runs forward from the start or, on an inverted axis, back from the end.
  if (IRangeZero) return ICenterPos;
  const long double a = LinearOffset(Value);
  return FInverted ? OffsetPixel(IEndPos, a, true) : OffsetPixel(IStartPos, a);
}

// Pixels grow downwards while values grow upwards, so the normal case subtracts from IEndPos, the
// lower end, and the inverted one adds to IStartPos.
int32_t TChartAxis::LinearYPos(double Value) const {
  if (IRangeZero) return ICenterPos;
  const long double a = LinearOffset(Value);
  return FInverted ? OffsetPixel(IStartPos, a) : OffsetPixel(IEndPos, a, true);
}

int32_t TChartAxis::ClampedXPos(double Value) const {
  if (IRangeZero) return ICenterPos;
  const long double a = LinearOffset(Value);
  // The position is tested unrounded and in floating point, so a far value meets the limit before
  // any conversion to an integer.
  const long double p = FInverted ? IEndPos - a : IStartPos + a;
  if (IUseZadMaxPixelPos && p > ZadMaxPixelPos) return ZadMaxPixelPos;
  if (IUseZadMaxPixelPos && p < -ZadMaxPixelPos) return -ZadMaxPixelPos;
  return FInverted ? OffsetPixel(IEndPos, a, true) : OffsetPixel(IStartPos, a);
}

int32_t TChartAxis::ClampedYPos(double Value) const {
  if (IRangeZero) return ICenterPos;
  const long double a = LinearOffset(Value);
  const long double p = FInverted ? IStartPos + a : IEndPos - a;
  if (IUseZadMaxPixelPos && p > ZadMaxPixelPos) return ZadMaxPixelPos;
  if (IUseZadMaxPixelPos && p < -ZadMaxPixelPos) return -ZadMaxPixelPos;
  return FInverted ? OffsetPixel(IStartPos, a) : OffsetPixel(IEndPos, a, true);
}

// Unlike the X and Y mappings, this adds no start position: the result counts from 0. With a range
// of 0 to 10 at 4 pixels per unit, the value 3 gives 12, or 28 when inverted.
int32_t TChartAxis::DepthPos(double Value) const {
  if (IRangeZero) return ICenterPos;
  return PixelOf(FInverted ? (IMaximum - Value) * IAxisSizeRange : (Value - IMinimum) * IAxisSizeRange);
}

// Equal ratios take equal lengths. With a range of 1 to 100 on 200 pixels starting at 100, the
// scale is 200 / 4.605 = 43.43, so the value 10 lies 2.303 * 43.43 = 100 pixels in, at 200.
int32_t TChartAxis::LogXPos(double Value) const {
  if (IRangeLog == 0) return ICenterPos;
  // Zero, negative values and NaN have no usable logarithm and go to the end where the minimum
  // stands.
  if (!(Value > 0)) return FInverted ? IEndPos : IStartPos;
  const double logValue = std::log(Value);
  return OffsetPixel(IStartPos, IAxisLogSizeRange * (FInverted ? ILogMax - logValue : logValue - ILogMin));
}

int32_t TChartAxis::LogYPos(double Value) const {
  if (IRangeLog == 0) return ICenterPos;
  if (!(Value > 0)) return FInverted ? IStartPos : IEndPos;
  const double logValue = std::log(Value);
  return OffsetPixel(IEndPos, IAxisLogSizeRange * (FInverted ? ILogMax - logValue : logValue - ILogMin), true);
}

// ---- pixels to values

double TChartAxis::PixelsFromStart(int32_t Value) const {
  // One operand becomes a double before the subtraction, so two distant 32-bit pixels cannot
  // overflow.
  return FInverted ? static_cast<double>(IEndPos) - Value : static_cast<double>(Value) - IStartPos;
}

// The reverse mapping. PixelsFromStart counts from the minimum on a horizontal axis but from the
// maximum on a vertical one, inverted or not, hence the plus and the minus below. On a vertical
// axis from pixel 50 to 250 with a range of 0 to 100, pixel 100 gives 100 - 50 * 100 / 200 = 75.
double TChartAxis::InternalCalcPosPoint(int32_t Value) const {
  if (FLogarithmic) {
    // The pixels at the ends give the exact end values.
    const bool minimumAtStart = FHorizontal != FInverted;
    // Going through exp would also miss an end that is not above 0, because LogOfEnd has replaced
    // its logarithm with 0.
    if (Value == IStartPos) return minimumAtStart ? IMinimum : IMaximum;
    if (Value == IEndPos) return minimumAtStart ? IMaximum : IMinimum;
    if (IRangeLog == 0 || IAxisSize == 0) return IMinimum;
    const double c = PixelsFromStart(Value) * IRangeLog / IAxisSize;
    return FHorizontal ? std::exp(ILogMin + c) : std::exp(ILogMax - c);
  }
  if (IAxisSize < 1) return 0;
  const double a = PixelsFromStart(Value) * IRange / IAxisSize;
  return FHorizontal ? IMinimum + a : IMaximum - a;
}

// Converts a length, not a position, so the minimum plays no part. On a logarithmic axis Value is
// a ratio: the result is the distance between any v and v * Value.
int32_t TChartAxis::CalcSizeValue(double Value) const {
  if (!(Value > 0)) return 0;
  if (FLogarithmic) return IRangeLog != 0 ? PixelOf(std::log(Value) * IAxisLogSizeRange) : 0;
  return IRange != 0 ? PixelOf(Value * IAxisSizeRange) : 0;
}

// ---- ranges and positions

void TChartAxis::RecalcRanges() {
  // The mappings read these derived fields rather than recomputing them, so this must run after
  // every change to IMinimum, IMaximum or IAxisSize.
  IRange = IMaximum - IMinimum;
  IRangeZero = IRange == 0;
  IAxisSizeRange = IRangeZero ? 0 : IAxisSize / IRange;
  if (FLogarithmic) {
    // An end not above 0 counts as logarithm 0, which is the value 1: a range of -5 to 100 is
    // scaled as 1 to 100.
    ILogMin = LogOfEnd(IMinimum);
    ILogMax = LogOfEnd(IMaximum);
    IRangeLog = ILogMax - ILogMin;
    IAxisLogSizeRange = IRangeLog == 0 ? 0 : IAxisSize / IRangeLog;
  }
  const int32_t depth = IDepthAxis ? FParentChart->ChartHeight() : FParentChart->Width3D();
  IZPos = PixelOf(FZPosition * depth * 0.01);
}

void TChartAxis::RecalcPositions() {
  int32_t base = 0, size = 0;
  if (IDepthAxis) {
    size = FParentChart->Width3D();
  } else if (FHorizontal) {
    base = FParentChart->ChartRect.Left;
    size = FParentChart->ChartWidth();
  } else {
    base = FParentChart->ChartRect.Top;
    size = FParentChart->ChartHeight();
  }
  // Start and end are percentages of the chart's extent. With a left edge of 20, a width of 400
  // and positions 0 and 50, the axis runs from 20 to 220.
  IStartPos = OffsetPixel(base, size * 0.01L * FStartPosition);
  IEndPos = OffsetPixel(base, size * 0.01L * FEndPosition);
  IAxisSize = PixelOf(static_cast<long double>(IEndPos) - IStartPos);
  // The sum is taken in 64 bits because two large pixel positions could overflow 32.
  ICenterPos = static_cast<int32_t>((static_cast<int64_t>(IStartPos) + IEndPos) / 2);
  RecalcRanges();
}

// ---- the automatic range

double TChartAxis::SeriesExtreme(bool IsMax) {
  if (FHorizontal) return IsMax ? FParentChart->MaxXValue(this) : FParentChart->MinXValue(this);
  return IsMax ? FParentChart->MaxYValue(this) : FParentChart->MinYValue(this);
}

// An automatic end is written back to its field, so when Scroll or StoreMinMax takes over later,
// the fields hold the range found last.
void TChartAxis::CalcMinMax(double& AMin, double& AMax) {
  if (FAutomatic || FAutomaticMaximum) FMaximum = SeriesExtreme(true);
  if (FAutomatic || FAutomaticMinimum) FMinimum = SeriesExtreme(false);
  AMin = FMinimum;
  AMax = FMaximum;
}

void TChartAxis::AdjustMaxMin() {
  // Refreshed before each drawing: whether the labels show dates.
  IAxisDateTime = IsDateTime();
  double low = 0, high = 0;
  CalcMinMax(low, high);
  IMaximum = high;
  IMinimum = low;
  if (OnCalcMaxLabel) {
    double value = IMaximum;
    bool stop = false;
    OnCalcMaxLabel(this, -1, value, stop);
    IMaximum -= value;
  }
  // RoundMinMax tests IRangeZero, so the ranges must be fresh before it runs.
  RecalcRanges();
  RoundMinMax();
}

void TChartAxis::RoundMinMax() {
  if (IAxisSize == 0 || IRangeZero) return;
  double step = 0;
  bool rounded = false;
  // The quotients round in floating point: a 32-bit integer would overflow
  // on large values.
  if (FMaximumRound && (FAutomatic || FAutomaticMaximum)) {
    step = CalcIncrement();
    if (step != 0) {
      // Rounding only widens the range: with a step of 20, a maximum of 93 becomes 100 and a
      // minimum of 7 becomes 0.
      IMaximum = step * std::ceil(IMaximum / step);
      rounded = true;
    }
  }
  if (FMinimumRound && (FAutomatic || FAutomaticMinimum)) {
    // The step found for the maximum is reused, so both ends fall on multiples of the same step
    // although IMaximum has already moved.
    if (step == 0) step = CalcIncrement();
    if (step != 0) {
      IMinimum = step * std::floor(IMinimum / step);
      rounded = true;
    }
  }
  if (rounded) RecalcRanges();
}

// Rect holds margins in pixels, not a rectangle. The axis is shortened by them for a moment, the
// values at its old ends are read off, and these become the range at full length. On a linear axis
// of 0 to 100 over 200 pixels, margins of 20 leave 160 pixels and give -12.5 to 112.5.
void TChartAxis::AdjustMaxMinRect(const TRect& Rect) {
  const int32_t a = FHorizontal ? Rect.Left : Rect.Top;
  const int32_t b = FHorizontal ? Rect.Right : Rect.Bottom;
  const int32_t oldStart = IStartPos;
  const int32_t oldEnd = IEndPos;
  IStartPos += a;
  IEndPos -= b;
  IAxisSize = IEndPos - IStartPos;
  RecalcRanges();
  double atStart = CalcPosPoint(oldStart);
  double atEnd = CalcPosPoint(oldEnd);
  RecalcPositions();
  // Where the maximum stands at the start, as on a normal vertical axis, the two values arrive in
  // reverse order.
  if (atStart > atEnd) std::swap(atStart, atEnd);
  IMinimum = atStart;
  IMaximum = atEnd;
  RecalcRanges();
}

void TChartAxis::SetMinMax(double AMin, double AMax) {
  // All three flags must go, or the next CalcMinMax would overwrite the given ends with the
  // series' extremes.
  FAutomatic = false;
  FAutomaticMinimum = false;
  FAutomaticMaximum = false;
  if (AMin > AMax) std::swap(AMin, AMax);
  ChangeValue(FMinimum, AMin);
  ChangeValue(FMaximum, AMax);
  if (FMaximum - FMinimum < kSmallestRange) ChangeValue(FMaximum, FMinimum + kSmallestRange);
  FParentChart->CustomAxes()->ResetScales(this);
}

// Leaves the automatic flags alone and does not order the ends, so an end that is still automatic
// is replaced at the next CalcMinMax.
void TChartAxis::StoreMinMax(double AMin, double AMax) {
  ChangeValue(FMinimum, AMin);
  ChangeValue(FMaximum, AMax);
}

void TChartAxis::Scroll(double Offset, bool CheckLimits) {
  if (CheckLimits) {
    // Scrolling goes on only while the series reach beyond the current end in that direction, and
    // an offset of 0 stops here. The step itself is not shortened: with a maximum of 50 and data
    // up to 80, an offset of 40 still moves the maximum to 90.
    if (Offset > 0 ? !(SeriesExtreme(true) > FMaximum) : Offset < 0 ? !(SeriesExtreme(false) < FMinimum) : true) return;
  }
  FAutomatic = false;
  FAutomaticMinimum = false;
  FAutomaticMaximum = false;
  FMaximum += Offset;
  FMinimum += Offset;
  Repaint();
}

// The first active series with a value list for this axis decides; later ones are not asked.
bool TChartAxis::IsDateTime() {
  for (TCustomChartSeries* element : FParentChart->SeriesList()) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || !series->Active()) continue;
    if (TChartValueList* list = series->ValueListOfAxis(this)) return list->DateTime();
  }
  return false;
}
