/*
 * Turns the points of a vertical bar series into pixel positions, hit areas and axis extremes.
 * MeasureHorizMargins works out IBarSize from the slots that the base class counted, and the
 * horizontal positions and bounds read it, so it has to run before them. PointOrigin supplies the
 * value a bar starts from, which is the sum of the preceding values in the stacked modes. The
 * extremes use the same sums, so the range they report covers the stacked bars and not just the
 * single values.
 */
#include "chart/series/bars/bar_series.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/zad_gradient.h"
#include "chart/utils/hit_tests.h"
#include "platform/rtl/streaming/property_table.h"

namespace {
// Round half to even, as every pixel computation of the bars does.
int32_t RoundEven(double Value) { return static_cast<int32_t>(std::nearbyint(Value)); }

// Round(Numerator / Denominator) with halves to the even neighbour, worked
// out on whole numbers: a bar width in per cent of a position is a decimal
// fraction, and in floating point 70 % of 15 pixels comes out a hair above
// 10.5 and would round to 11 instead of 10.
int64_t RoundQuotient(int64_t Numerator, int64_t Denominator) {
  assert(Denominator > 0);
  // C++ division truncates towards zero, so a negative remainder is shifted to give the floor. -7
  // / 2 yields -3 remainder -1, which becomes -4 remainder 1; that is a tie, and the even -4
  // stays.
  int64_t quotient = Numerator / Denominator, remainder = Numerator % Denominator;
  if (remainder < 0) {
    remainder += Denominator;
    --quotient;
  }
  // The second condition settles exact ties: 1050 / 100 is 10 remainder 50 and stays 10, while
  // 1150 / 100 goes from 11 to 12.
  if (2 * remainder > Denominator || (2 * remainder == Denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// The edges of a bar far off the chart or of a huge fixed width may lie
// beyond the integer range: they are summed wide and saturate there.
int32_t Pixel(int64_t Sum) { return static_cast<int32_t>(std::clamp<int64_t>(Sum, INT32_MIN, INT32_MAX)); }
}  // namespace

TBarSeries::TBarSeries(TComponent* AOwner) : TCustomBarSeries(AOwner) {
  YValues()->SetName(ChartMessage(cmBar2));
  Gradient()->SetDirection(gdTopBottom);
}

const TPropertyTable& TBarSeries::PublishedProperties() const {
  using P = TPropertyOf<TBarSeries>;
  using S = TBarSeries;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const TPropertyTable table(
      TCustomBarSeries::PublishedProperties(),
      {P::Integer(u"CustomBarWidth", &S::CustomBarWidth, &S::SetCustomBarWidth, {.Default = 0})});
  return table;
}

// ---- margins

void TBarSeries::MeasureHorizMargins(int32_t& Left, int32_t& Right) {
  // Fixes IBarSize first and then reserves margins from it. A custom width is taken as it is; with
  // no points or no category axis the width is 0.
  TCustomBarSeries::MeasureHorizMargins(Left, Right);
  TChartAxis* axis = CategoryAxis();
  if (FCustomBarSize != 0) {
    IBarSize = FCustomBarSize;
  } else if (IMaxBarPoints > 0 && axis) {
    // The automatic size divides the axis by its value range plus 2: 600 pixels from 0 to 10 give
    // 600 / 12 = 50 pixels per point.
    const int32_t space = AutoBarSize() ? RoundEven(axis->IAxisSize / (axis->Maximum() + 2 - axis->Minimum()))
                                        : axis->IAxisSize / IMaxBarPoints;
    // Percent × 0.01 × space × 0.8 self-stacked, else percent × 0.01 × space / slots.
    const int64_t share = int64_t{BarWidthPercent()} * space;
    // Dividing by 125 equals × 0.8 / 100, so 70 % of 50 pixels gives 3500 / 125 = 28. With two
    // slots it is 3500 / 200 = 17.5, rounded to 18. The lower bound of 1 keeps the divisor above
    // zero when no slot was counted.
    IBarSize = Pixel(MultiBar() == mbSelfStack ? RoundQuotient(share, 125)
                                               : RoundQuotient(share, 100 * int64_t{std::max(INumBars, 1)}));
    // A computed width is made even so that the IBarSize / 2 used for centring is exact: 35
    // becomes 36.
    if (IBarSize > 0 && IBarSize % 2 == 1) ++IBarSize;
  } else {
    IBarSize = 0;
  }
  int32_t m = IBarSize;
  // Side by side, the whole group of slots needs room: three bars of 20 pixels ask for 60 on each
  // side, or 30 without side margins. In the two excluded modes one bar stands at each position,
  // so one width is enough.
  if (MultiBar() != mbSideAll && MultiBar() != mbSelfStack) m *= INumBars;
  if (!SideMargins()) m /= 2;
  Left += m;
  Right += m;
}

void TBarSeries::MeasureVertMargins(int32_t& Top, int32_t& Bottom) {
  TCustomBarSeries::MeasureVertMargins(Top, Bottom);
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || Count() == 0 || !Marks()->Visible()) return;
  TCanvas3D* canvas = chart->Canvas();
  // The font must be on the canvas before FontHeight is read.
  canvas->AssignFont(Marks()->Font());
  int32_t length = canvas->FontHeight() + Marks()->Callout()->Length();
  if (Marks()->Pen()->Visible()) length += 2 * Marks()->Pen()->Width();
  if (length <= 0) return;
  const bool inverted = ValueAxis() && ValueAxis()->Inverted();
  TChartValueList* values = MandatoryValueList();
  // Marks stand beyond the value end, so values under the origin need room on the opposite side.
  // With values on both sides of the origin both margins grow, and an inverted axis exchanges
  // them.
  if (UseYOrigin() && values->MinValue() < YOrigin()) (inverted ? Top : Bottom) += length + 1;
  if (!(UseYOrigin() && values->MaxValue() <= YOrigin())) (inverted ? Bottom : Top) += length + 1;
}

// ---- positions

int32_t TBarSeries::CalcXPos(int32_t ValueIndex) {
  // Summed in 64 bits and saturated by Pixel at the end, because positions far off the chart could
  // overflow 32 bits.
  int64_t x = 0;
  switch (MultiBar()) {
    // Points are numbered on behind those of the earlier series: with IPreviousCount 5, point 2
    // stands at position 7.
    case mbSideAll: x = int64_t{CalcXPosValue(ValueIndex + IPreviousCount)} - IBarSize / 2; break;
    // The points of a self-stacked series share one position, the index of the series in the
    // chart.
    case mbSelfStack: x = int64_t{CalcXPosValue(MinXValue())} - IBarSize / 2; break;
    case mbNone: x = int64_t{TCustomBarSeries::CalcXPos(ValueIndex)} - IBarSize / 2; break;
    default:
      // Slots are laid out around the point's position. With two slots of 20 pixels, slot 1 starts
      // at (1 - 1 - 1) × 20 = -20 and slot 2 at 0, so they meet at the point.
      x = int64_t{TCustomBarSeries::CalcXPos(ValueIndex)} + RoundEven((IOrderPos - INumBars * 0.5 - 1) * IBarSize);
      break;
  }
  if (OffsetPercent() != 0) x += RoundEven(OffsetPercent() * IBarSize * 0.01);
  return Pixel(x);
}

int32_t TBarSeries::StackedPosition(int32_t ValueIndex, double Value) {
  if (MultiBar() != mbStacked100) return CalcYPosValue(Value);
  // The total adds magnitudes, so negative values enlarge it too; a stacked value of 30 in a total
  // of 120 lands at 25 per cent.
  const double total = PointOrigin(ValueIndex, true);
  // A stack without magnitude sits on the axis' origin (its end when 0 is
  // outside the axis) instead of at a made-up pixel row.
  if (total == 0) {
    TChartAxis* axis = ValueAxis();
    if (!axis) return 0;
    return axis->IMinimum <= 0 && axis->IMaximum >= 0 ? CalcYPosValue(0) : axis->IEndPos;
  }
  return CalcYPosValue(Value * 100 / total);
}

int32_t TBarSeries::CalcYPos(int32_t ValueIndex) {
  switch (MultiBar()) {
    case mbStacked:
    case mbSelfStack:
    // The value end is the sum of the preceding values plus the bar's own value.
    case mbStacked100: return StackedPosition(ValueIndex, PointOrigin(ValueIndex, false) + YValue(ValueIndex));
    default: return TCustomBarSeries::CalcYPos(ValueIndex);
  }
}

int32_t TBarSeries::GetOriginPos(int32_t ValueIndex) {
  const double origin = PointOrigin(ValueIndex, false);
  switch (MultiBar()) {
    case mbStacked:
    case mbSelfStack:
    case mbStacked100: return StackedPosition(ValueIndex, origin);
    default:
      if (UseYOrigin()) return CalcYPosValue(origin);
      // Without an origin value the bars start from the end of the axis.
      return ValueAxis() ? ValueAxis()->IEndPos : 0;
  }
}

TRect TBarSeries::CalcBarBounds(int32_t ValueIndex) {
  TRect r;
  r.Left = CalcXPos(ValueIndex);
  const TChartPen* pen = BarPen();
  // Bars of full width end where their neighbour begins, so rounded positions leave no gaps
  // between them. Under mbSide the neighbouring slot may belong to another series, and a fixed
  // width must be kept, so these take the plain width below.
  const bool touching =
      BarWidthPercent() == 100 && FCustomBarSize == 0 && MultiBar() != mbSelfStack && MultiBar() != mbSide;
  if (touching) {
    const int32_t p = pen->Visible() ? std::max(pen->Width(), 1) : 0;
    // On an inverted axis the neighbour to the right is the previous point, not the next one.
    if (CategoryAxis() && CategoryAxis()->Inverted())
      r.Right = ValueIndex > 0 ? CalcXPos(ValueIndex - 1) : Pixel(int64_t{r.Left} + IBarSize + p);
    else if (ValueIndex < Count() - 1)
      r.Right = Pixel(int64_t{CalcXPos(ValueIndex + 1)} + 1 - p / 2);
    else
      r.Right = Pixel(int64_t{r.Left} + IBarSize + 1 - p / 2);
  } else {
    r.Right = Pixel(int64_t{r.Left} + IBarSize + 1);
  }
  r.Top = CalcYPos(ValueIndex);
  r.Bottom = GetOriginPos(ValueIndex);
  // Without an outline nothing covers the last row and column, so the bounds grow by one pixel. A
  // bar can have Top greater than Bottom, hence the choice of whichever edge is lower on the
  // screen.
  if (!pen->Visible()) {
    int32_t& lower = r.Top > r.Bottom ? r.Top : r.Bottom;
    lower = Pixel(int64_t{lower} + 1);
    r.Right = Pixel(int64_t{r.Right} + 1);
  }
  return r;
}

bool TBarSeries::BarHit(int32_t ValueIndex, TPoint P) {
  TCustomAxisPanel* chart = ParentChart();
  const bool in3D = chart && chart->View3D();
  const int32_t x = CalcXPos(ValueIndex), right = Pixel(int64_t{x} + IBarSize);
  // In 3D this test has to wait, because the mouse point is still in screen coordinates there.
  if (!in3D && (P.x < x || P.x > right)) return false;
  int32_t t = CalcYPos(ValueIndex), b = GetOriginPos(ValueIndex);
  if (t > b) std::swap(t, b);
  const TBarStyle style = BarStyleOf(ValueIndex);
  const int32_t middle = Pixel(int64_t{x} + IBarSize / 2);
  const bool upward = style == bsPyramid || style == bsCone;
  if (upward || style == bsInvPyramid || style == bsInvCone) {
    const int32_t base = upward ? b : t, tip = upward ? t : b;
    if (!in3D) return PointInsideTriangle(P, x, right, base, tip);
    // The triangle is projected to the screen and compared with the untouched mouse point; the tip
    // lies in the middle of the depth.
    TCanvas3D* canvas = chart->Canvas();
    const TPointArray triangle{canvas->Calculate3DPosition(x, base, StartZ),
                               canvas->Calculate3DPosition(middle, tip, MiddleZ),
                               canvas->Calculate3DPosition(right, base, StartZ)};
    return PointInsidePolygon(P, triangle);
  }
  if (in3D) {
    // For the other styles the mouse point is taken back to the front plane instead, and only then
    // compared with the bar's edges.
    chart->Canvas()->Calculate2DPosition(P.x, P.y, StartZ);
    if (P.x < x || P.x > right) return false;
  }
  if (style == bsEllipse) return PointInsideEllipse(P, x, t, right, b);
  return P.y >= t && P.y <= b;
}

// ---- extremes

double TBarSeries::MinXValue() {
  if (MultiBar() == mbSelfStack) return ParentChart() ? ParentChart()->IndexOfSeries(this) : 0;
  return TCustomBarSeries::MinXValue();
}

double TBarSeries::MaxXValue() {
  // The last position follows from the numbering in CalcXPos: 5 earlier points and 3 own ones end
  // at 7.
  if (MultiBar() == mbSideAll) return Count() + IPreviousCount - 1;
  if (MultiBar() == mbSelfStack) return MinXValue();
  return TCustomBarSeries::MaxXValue();
}

double TBarSeries::MaxYValue() {
  // The percentage scale is fixed at its top; only the lower end depends on the data.
  if (MultiBar() == mbStacked100) return 100;
  double result = TCustomBarSeries::MaxYValue();
  if (MultiBar() == mbStacked || MultiBar() == mbSelfStack)
    for (int32_t i = 0; i < Count(); ++i) result = std::max(result, PointOrigin(i, false) + YValue(i));
  if (UseYOrigin()) result = std::max(result, YOrigin());
  return result;
}

double TBarSeries::MinYValue() {
  double result = TCustomBarSeries::MinYValue();
  if (MultiBar() == mbStacked100) {
    result = 0;
    for (int32_t i = 0; i < Count(); ++i) {
      const double total = PointOrigin(i, true);
      // Negative values pull the minimum below 0: -10 beside 30 has a total of 40 and gives -25.
      // Points with a zero total are skipped to avoid the division.
      if (total != 0) result = std::min(result, (PointOrigin(i, false) + YValue(i)) * 100 / total);
    }
  } else if (MultiBar() == mbStacked || MultiBar() == mbSelfStack) {
    for (int32_t i = 0; i < Count(); ++i) result = std::min(result, PointOrigin(i, false) + YValue(i));
  }
  if (UseYOrigin()) result = std::min(result, YOrigin());
  return result;
}

bool TBarSeries::DrawSeriesForward(int32_t ValueIndex) const {
  switch (MultiBar()) {
    case mbNone:
    case mbSide:
    case mbSideAll: return TCustomBarSeries::DrawSeriesForward(ValueIndex);
    case mbSelfStack: {
      // A self-stacked bar takes its direction from the side of the origin its value lies on, and
      // an inverted axis turns it round.
      const bool above = MandatoryValueList()->GetValue(ValueIndex) >= YOrigin();
      return ValueAxis() && ValueAxis()->Inverted() ? !above : above;
    }
    default: return !(ValueAxis() && ValueAxis()->Inverted());
  }
}
