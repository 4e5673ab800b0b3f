// The labels of an axis: the label step chosen from the range and the room
// the label texts need, the label texts, and the label pass that fills the
// tick list and the label items of one drawing.
#include <algorithm>
#include <cmath>

#include "chart/axes/axis_angles.h"
#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/utils/chart_text.h"
#include "chart/utils/date_steps.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/scope_exit.h"
#include "platform/rtl/scoped_value.h"

namespace {

constexpr double kMinimumStep = 1e-12;
constexpr double kOneSecond = 1.0 / 86400;
constexpr double kYear = 365;
constexpr double kMaxDateTimeSteps = 1000000;
constexpr double kLargestLabelCount = 2147483647;
// Caps on loop passes, so that a step too small to change the value, or a handler that does not
// stop, cannot keep a loop going.
constexpr int32_t kMaxValueLabels = 10000;
constexpr int32_t kMaxEventLabels = 2000;
constexpr int32_t kMaxMeasuredLabels = 5000;

double Microsecond() { return DateStepTable[0]; }

// Value cut to a multiple of Step towards 0. The quotient of two decimal
// numbers may fall just short of a whole number in binary (0.3 / 0.1 gives
// 2.9999999999999996), which would lose the label at a maximum that is a
// multiple of the step; the next multiple, read through its decimal text, is
// taken when it does not pass Value.
double TruncToStep(double Value, double Step) {
  // A negative value is cut upwards: -23 with a step of 5 gives -20, which CalcValueLabels then
  // steps down to get below its maximum.
  const double whole = std::trunc(Value / Step);
  if (!std::isfinite(whole)) return whole * Step;
  const double above = static_cast<double>(ThroughText((whole + 1) * Step));
  return above <= Value ? above : whole * Step;
}

}  // namespace

// ---- the step

double TChartAxis::NextNiceStep(double x) {
  // Gives the next larger step of the row 1, 2, 5, 10, scaled by tens: 0.3 is read as 3 and gives
  // 0.5, 20 is read as 2 and gives 50. This test also catches NaN, and it keeps 0 and infinity out
  // of the scaling below, which would recurse without end.
  if (std::isinf(x) || !(x > 0)) return 1;
  if (x >= 10) return NextNiceStep(x * 0.1) * 10;
  if (x < 1) return NextNiceStep(x * 10) * 0.1;
  if (x < 2) return 2;
  if (x < 5) return 5;
  return 10;
}

// Looks for an active series whose points are strung along this axis and number no more than the
// labels that fit; LabelsIncrement then avoids steps below 1.
bool TChartAxis::SomeSmallSeriesAlongAxis(int32_t MaxNumLabels) {
  for (TCustomChartSeries* element : FParentChart->SeriesList()) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || !series->Active() || !series->AssociatedToAxis(this)) continue;
    if (FHorizontal == series->YMandatory() && series->Count() <= MaxNumLabels) return true;
  }
  return false;
}

// Turns the number of labels that fit into a step. On a date axis the step grows until the count
// fits, on others only if FLabelsSeparation is above 0; a number below 1 returns the smallest step
// at once.
double TChartAxis::LabelsIncrement(int32_t MaxNumLabels) {
  if (MaxNumLabels < 1) return IAxisDateTime ? Microsecond() : kMinimumStep;
  if (IAxisDateTime) {
    double step = std::max(FIncrement, Microsecond());
    // Starts the search no lower than a millionth of the range: for 3650 days that is 0.00365
    // days, about 315 seconds. An infinite range makes the step infinite and the count NaN, which
    // ends the loop at once.
    if (IRange / step > kMaxDateTimeSteps) step = IRange / kMaxDateTimeSteps;
    // More labels than room; an infinite count is too many, an undefined one not.
    auto tooMany = [&] {
      const double count = IRange / step;
      return std::isfinite(count) ? Round(count) > MaxNumLabels : count > 0;
    };
    while (tooMany()) {
      if (step >= kYear)
        step *= 2;
      else if (step >= kOneSecond)
        step = NextDateStep(step);
      else
        step = NextNiceStep(step);
    }
    return std::max(step, Microsecond());
  }
  double step = 0;
  if (FIncrement > 0) {
    step = FIncrement;
  } else if (IRange == 0) {
    step = 1;
  } else {
    // Dividing by one more than the limit starts with one label too many, which lets the loop
    // below replace the raw quotient by a nice step. Range 100 with room for 9 starts at 10,
    // counts 10 labels, grows to 20 and stops with 5.
    step = std::fabs(IRange) / (MaxNumLabels + 1);
    if (FLogarithmic && std::isfinite(step))
      step = std::pow(FLogarithmicBase, Round(std::log(step) / std::log(FLogarithmicBase)));
    if (IRange >= 1.1 && SomeSmallSeriesAlongAxis(MaxNumLabels)) step = std::max(step, 1.0);
  }
  if (FLabelsSeparation > 0) {
    // A base below 1 would shrink the step, so the step grows by its inverse.
    const double logFactor = FLogarithmicBase > 1 ? FLogarithmicBase : 1 / FLogarithmicBase;
    auto grow = [&] { step = FLogarithmic ? step * logFactor : NextNiceStep(step); };
    // Starts above the limit so that a quotient too large to round, which leaves the count as it
    // is, keeps the loop going.
    int64_t count = static_cast<int64_t>(MaxNumLabels) + 1;
    do {
      const double quotient = IRange / step;
      if (std::fabs(quotient) < kLargestLabelCount) {
        count = Round(quotient);
        if (count > MaxNumLabels) grow();
      } else {
        grow();
      }
    } while (count > MaxNumLabels && !(step > IRange) && !std::isinf(step));
  }
  if (std::isinf(step)) return IRange;
  return std::max(step, kMinimumStep);
}

// Counts how many labels of this pixel size, widened by FLabelsSeparation percent, fit on the
// axis: 400 pixels, size 40 and separation 10 give 400 / 44, so 9 labels. Without a usable size
// the count is 1.
double TChartAxis::CalcXYIncrement(int32_t MaxLabelSize) {
  int32_t maxNumLabels = 1;
  if (MaxLabelSize > 0 && IAxisSize > 0) {
    int32_t room = MaxLabelSize;
    if (FLabelsSeparation > 0) room += static_cast<int32_t>(Round(FLabelsSeparation * 0.01 * MaxLabelSize));
    maxNumLabels = static_cast<int32_t>(Round(static_cast<double>(IAxisSize) / room));
  }
  return LabelsIncrement(maxNumLabels);
}

// Estimates the step from the largest of a few sample texts: both ends, the middle and, with a set
// increment, the neighbours of the ends. The labels' font has to be on the canvas before they are
// measured.
double TChartAxis::CalcIncrementOnce() {
  FParentChart->Canvas()->AssignFont(LabelsFont());
  double tmpMin = IMinimum, tmpMax = IMaximum;
  if (FRoundFirstLabel && FIncrement != 0) {
    tmpMin =
        (std::fabs(IMinimum) > 9.223372036854776e18 ? IMinimum : static_cast<double>(Round(IMinimum))) * FIncrement;
    tmpMax = static_cast<double>(Int(IMaximum)) * FIncrement;
  }
  // The middle sample keeps its decimals, so that their room is measured.
  double middle = (tmpMin + tmpMax) * 0.5;
  // Halves a whole middle until it has a fraction: 0 to 20 gives 10, 5, then 2.5. Zero would stay
  // whole forever and is left out; the limit covers the exponent range of a double.
  for (int32_t halvings = 0; middle != 0 && std::isfinite(middle) && middle == std::trunc(middle) && halvings < 1100;
       ++halvings)
    middle *= 0.5;
  int32_t size = std::max({InternalLabelSize(FHorizontal, middle), InternalLabelSize(FHorizontal, tmpMin),
                           InternalLabelSize(FHorizontal, tmpMax)});
  if (FIncrement != 0)
    size = std::max({size, InternalLabelSize(FHorizontal, tmpMin + FIncrement),
                     InternalLabelSize(FHorizontal, tmpMax - FIncrement)});
  return CalcXYIncrement(size);
}

double TChartAxis::CalcIncrement() {
  double step = CalcIncrementOnce();
  if (!FLabelsAlternate && FIncrement == 0 && step >= 2) {
    // A second estimate that starts from a step of 1.
    FIncrement = 1;
    // While FIncrement is 1 the condition above is false, so the recursion goes one level deep.
    // Without the reset the axis would keep the 1 as if it were a set increment.
    const TScopeExit reset([this] { FIncrement = 0; });
    step = CalcIncrement();
  }
  // Neighbouring labels lie in different rows and may come twice as close, so 10 becomes 5; a
  // logarithmic axis goes down by one factor of the base.
  if (FLabelsAlternate) step = FLogarithmic ? step / FLogarithmicBase : step * 0.5;
  return step;
}

// ---- label texts and sizes

String TChartAxis::FormatLabelValue(double Value) {
  if (IAxisDateTime)
    return FormatDateTime(FDateTimeFormat.empty() ? DefaultDateTimeFormat(IRange) : FDateTimeFormat, Value);
  return FormatFloat(FAxisValuesFormat, Value);
}

// Value labels reach the event without a series and with index -1. Blanks are replaced after it,
// so those in a handler's text break lines too: "12 Jan" becomes two lines.
String TChartAxis::LabelValue(double Value) {
  String text = FormatLabelValue(Value);
  if (FParentChart->OnGetAxisLabel) FParentChart->OnGetAxisLabel(this, nullptr, -1, text);
  if (FLabelsMultiLine) text = ReplaceTextChar(text, u' ', LabelLineSeparator);
  return text;
}

// Where the angle stacks the lines in the asked direction, the size is the line height times the
// lines, otherwise the widest line. At 45 degrees both directions use the widest line.
int32_t TChartAxis::TextSize(bool IsWidth, const String& Text) {
  int32_t lines = 0;
  const int32_t width = FParentChart->MultiLineTextWidth(Text, lines);
  const int32_t angle = NormalAngle(FLabelsAngle);
  if ((IsWidth && (angle == 90 || angle == 270)) || (!IsWidth && (angle == 0 || angle == 180)))
    return FParentChart->Canvas()->FontHeight() * lines;
  return width;
}

int32_t TChartAxis::InternalLabelSize(bool IsWidth, double Value) { return TextSize(IsWidth, LabelValue(Value)); }

// Leaves the font it measured with on the canvas, so a caller that goes on to draw must assign its
// own again, as PaintLabel does.
int32_t TChartAxis::MaxLabelsWidth() {
  TCanvas3D* canvas = FParentChart->Canvas();
  // The widest text, whatever the labels' angle.
  auto widthOf = [&](const String& Text) {
    int32_t lines = 0;
    return FParentChart->MultiLineTextWidth(Text, lines);
  };
  if (!FItems->Automatic) {
    int32_t widest = 0;
    for (int32_t i = 0; i < FItems->Count(); ++i) {
      TAxisItem* item = FItems->Items(i);
      canvas->AssignFont(item->EffectiveFormat()->Font());
      widest = std::max(widest, widthOf(item->Text().empty() ? LabelValue(item->Value()) : item->Text()));
    }
    return widest;
  }
  canvas->AssignFont(LabelsFont());
  switch (CalcLabelStyle()) {
    case talValue:
    case talPointValue: {
      const double step = CalcIncrement();
      canvas->AssignFont(LabelsFont());
      double low = IMinimum, high = IMaximum;
      if (step != 0 && ((IAxisDateTime && FExactDateTime) || FRoundFirstLabel)) {
        low = static_cast<double>(Int(IMinimum / step)) * step;
        high = static_cast<double>(Int(IMaximum / step)) * step;
      }
      int32_t widest = 0;
      {
        // The chart's label event is off while these samples are measured and comes back at the
        // end of the block, so the widths are those of the formatted values alone.
        const TScopedValue<TAxisOnGetLabel> unlabelled(FParentChart->OnGetAxisLabel, nullptr);
        if (step != 0) {
          int32_t measured = 0;
          for (double v = high; v >= low && measured < kMaxMeasuredLabels; v -= step, ++measured)
            widest = std::max(widest, widthOf(LabelValue(v)));
        } else {
          widest = std::max(widthOf(LabelValue(low)), widthOf(LabelValue(high)));
        }
      }
      return widest + canvas->TextWidth(u" ");
    }
    case talMark: return FParentChart->MaxMarkWidth();
    case talText: {
      if (!FParentChart->OnGetAxisLabel) return FParentChart->MaxTextWidth();
      int32_t widest = 0;
      for (TCustomChartSeries* element : FParentChart->SeriesList())
        if (auto* series = dynamic_cast<TChartSeries*>(element))
          for (int32_t i = 0; i < series->Count(); ++i) {
            String text = series->XLabel(i);
            FParentChart->OnGetAxisLabel(this, series, i, text);
            widest = std::max(widest, widthOf(text));
          }
      return widest;
    }
    default: return 0;
  }
}

// An axis without active series gets no labels, and a series alone makes it show values. The first
// non-empty point text settles it as texts, but only from a series without Z values whose points
// run along this axis.
TAxisLabelStyle TChartAxis::AutomaticLabelStyle() {
  TAxisLabelStyle style = talNone;
  for (TCustomChartSeries* element : FParentChart->SeriesList()) {
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series || !series->Active() || !series->AssociatedToAxis(this)) continue;
    style = talValue;
    if (series->HasZValues || FHorizontal != series->YMandatory()) continue;
    for (int32_t i = 0; i < series->Count(); ++i)
      if (!series->XLabel(i).empty()) return talText;
  }
  return style;
}

// ---- the label pass

void TChartAxis::CalcLabels() {
  Tick.clear();
  if (!FItems->Automatic) {
    CalcCustomLabels();
    return;
  }
  FItems->ClearQuietly();
  const TAxisLabelStyle style = CalcLabelStyle();
  if (style == talNone) return;
  FParentChart->Canvas()->AssignFont(LabelsFont());
  const double increment = CalcIncrement();
  int32_t dateStep = NoDateStep;
  if (IAxisDateTime && FExactDateTime && FIncrement != 0) {
    dateStep = FindDateStep(FIncrement);
    if (dateStep != NoDateStep)
      while (dateStep < dtOneYear && increment > DateStepTable[static_cast<size_t>(dateStep)]) ++dateStep;
  }
  // Steps in this span go by the calendar rather than by increment, so they pass the next test
  // even when increment is not positive.
  const bool calendarStep = dateStep >= dtHalfMonth && dateStep <= dtOneYear;
  if (!((increment > 0 || calendarStep) && IMaximum >= IMinimum)) return;
  switch (style) {
    case talValue:
      // A handler that stops on its first call leaves the axis to the usual labels below.
      if (FParentChart->OnGetNextAxisLabel && CalcEventLabels()) return;
      if (FLogarithmic && FIncrement == 0)
        CalcLogLabels();
      else
        CalcValueLabels(increment, dateStep);
      return;
    case talText:
      if (IDepthAxis) {
        CalcDepthSeriesLabels();
        return;
      }
      CalcPointLabels(style);
      return;
    default: CalcPointLabels(style); return;
  }
}

// Callers add the tick themselves unless FTickOnLabelsOnly is set; then it is added here, so a
// position without a label gets none.
void TChartAxis::AddLabel(double Value, const String& Text, int32_t Pos) {
  if (FTickOnLabelsOnly) AddTick(Pos);
  // Labels behind the axis line are painted before it.
  if (FLabelsBehind)
    PaintLabel(Pos, Text, FItems->Format());
  else
    FItems->AddAutomatic(Value, Text, Pos);
}

void TChartAxis::AddValueLabel(double Value) {
  const int32_t pos = CalcPosValue(Value);
  if (!((FLabelsOnAxis && IGapSize < 1) || (pos > IStartPos && pos < IEndPos))) return;
  if (!FTickOnLabelsOnly) AddTick(pos);
  if (Labels()) AddLabel(Value, LabelValue(Value), pos);
}

// Works from the maximum down to the minimum. A range of 10000 steps or more, or a quotient that
// is NaN, adds no labels and no ticks.
void TChartAxis::CalcValueLabels(double Increment, int32_t DateStep) {
  if (!(std::fabs(IRange / Increment) < kMaxValueLabels)) return;
  const bool exactDates = IAxisDateTime && FExactDateTime;
  // Steps of half a month to a year have no fixed number of days, so they go by DateStep; exact
  // dates without a date step use plain subtraction.
  auto stepDown = [&](double& v) {
    TDateTime value = v;
    if (exactDates && DateStep >= dtHalfMonth && DateStep <= dtOneYear)
      StepDateTime(true, false, value, DateStep, Increment);
    else if (exactDates && DateStep == NoDateStep)
      value = v - Increment;
    else
      StepDateTime(false, false, value, DateStep, Increment);
    v = value;
  };
  double v = 0;
  if (exactDates && DateStep >= dtOneDay && DateStep <= dtOneYear)
    v = RoundDateToStep(IMaximum, DateStep);
  else if (FloatToStr(IMinimum) == FloatToStr(IMaximum) || !FRoundFirstLabel)
    v = IMaximum;
  else
    v = TruncToStep(IMaximum, Increment);
  for (int32_t guard = 0; v > IMaximum && guard < kMaxValueLabels; ++guard) stepDown(v);
  if (IRangeZero) {
    AddValueLabel(v);
    return;
  }
  if (OnCalcMaxLabel)
    for (int32_t call = 0; call < 2; ++call) {
      double moved = v;
      bool stop = false;
      OnCalcMaxLabel(this, -1, moved, stop);
      v -= moved;
    }
  if (std::fabs(IMaximum - IMinimum) < 1e-10 || FloatToStr(v) == FloatToStr(v - Increment)) {
    AddValueLabel(v);
    return;
  }
  // Repeated subtraction may end just below the minimum: 0.3 less three times 0.1 gives about
  // -2.8e-17. The slightly lower bound still lets the label at 0 through.
  const double bound = IMinimum >= 0 ? (IMinimum - 1e-12) / (1 + 1e-12) : IMinimum;
  for (int32_t drawn = 0; v >= bound && drawn < kMaxValueLabels; ++drawn) {
    if (OnNextLabelValue) {
      OnNextLabelValue(this, v);
      if (!(v >= bound)) break;
    }
    AddValueLabel(v);
    stepDown(v);
  }
}

void TChartAxis::CalcLogLabels() {
  if (IRangeZero) return;
  auto roundedPower = [&](double value) {
    return std::pow(FLogarithmicBase, Round(std::log(value) / std::log(FLogarithmicBase)));
  };
  // Zero and below have no logarithm, so the minimum itself is replaced, 0 by 0.1, and the ranges
  // are recalculated before any position is asked for.
  if (!(IMinimum > 0)) {
    IMinimum = IMinimum < 0 ? roundedPower(1e-10) : 0.1;
    RecalcRanges();
  }
  // The start is the power nearest to the minimum and may lie on either side: with base 10, 30
  // gives 10, which the loop skips, and 40 gives 100.
  const double first = roundedPower(IMinimum);
  const bool minorGrid = FMinorGrid->Visible();
  if (minorGrid && first / FLogarithmicBase < IMinimum) AddTick(CalcPosValue(first / FLogarithmicBase));
  bool any = false;
  double v = first;
  for (int32_t k = 0; v <= IMaximum && k < kMaxValueLabels; ++k, v *= FLogarithmicBase)
    if (v >= IMinimum) {
      AddValueLabel(v);
      any = true;
    }
  if (!any && FLogarithmicBase > 1)
    for (double w = first / FLogarithmicBase; w >= IMinimum; w /= FLogarithmicBase)
      if (w <= IMaximum) AddValueLabel(w);
  if (minorGrid) AddTick(CalcPosValue(v));
}

bool TChartAxis::CalcEventLabels() {
  // Value and Stop carry from one call to the next: a handler may set Stop
  // once and then only move the value on.
  double v = IMinimum;
  // A handler that does nothing leaves stop at true and ends the pass at index 0; the result is
  // then false, and CalcLabels goes on to its own labels.
  bool stop = true;
  for (int32_t index = 0; index <= kMaxEventLabels; ++index) {
    FParentChart->OnGetNextAxisLabel(this, index, v, stop);
    if (stop) return index > 0;
    if (v < IMinimum - 1e-7 || v > IMaximum + 1e-7) return true;
    AddValueLabel(v);
  }
  return true;
}

void TChartAxis::CalcCustomLabels() {
  for (int32_t i = 0; i < FItems->Count(); ++i) {
    TAxisItem* item = FItems->Items(i);
    if (item->Value() < FMinimum || item->Value() > FMaximum) continue;
    item->LabelPos = CalcPosValue(item->Value());
    if (!FTickOnLabelsOnly) AddTick(item->LabelPos);
    // A hidden item has its tick by now, unless ticks belong to labels only. The text is painted
    // here just for labels behind the axis; the others have only their LabelPos stored.
    if (!item->EffectiveFormat()->Visible()) continue;
    if (FTickOnLabelsOnly) AddTick(item->LabelPos);
    if (FLabelsBehind)
      PaintLabel(item->LabelPos, item->Text().empty() ? LabelValue(item->Value()) : item->Text(),
                 item->EffectiveFormat());
  }
}

void TChartAxis::CalcDepthSeriesLabels() {
  if (FParentChart->CountActiveSeries() == 0) return;
  for (int64_t i = Trunc(IMinimum); i <= Trunc(IMaximum); ++i) {
    // Puts each title at the middle of its unit of depth, counted down from the maximum: with a
    // maximum of 3, index 0 lies at 2.5 and index 1 at 1.5.
    const double v = IMaximum - static_cast<double>(i) - 0.5;
    const int32_t pos = CalcYPosValue(v);
    if (!FTickOnLabelsOnly) AddTick(pos);
    String text = FParentChart->SeriesTitleLegend(static_cast<int32_t>(i), true);
    if (FParentChart->OnGetAxisLabel) FParentChart->OnGetAxisLabel(this, nullptr, static_cast<int32_t>(i), text);
    AddLabel(v, text, pos);
  }
}

void TChartAxis::CollectAxisSeries() {
  ISeriesList.clear();
  for (TCustomChartSeries* element : FParentChart->SeriesList())
    if (auto* series = dynamic_cast<TChartSeries*>(element);
        series && series->Active() && series->AssociatedToAxis(this))
      ISeriesList.push_back(series);
}

void TChartAxis::CalcPointLabels(TAxisLabelStyle Style) {
  CollectAxisSeries();
  int32_t first = -1, last = -1;
  for (TChartSeries* series : ISeriesList) {
    series->CalcFirstLastVisibleIndex();
    if (series->FirstValueIndex() != -1 && (first == -1 || series->FirstValueIndex() < first))
      first = series->FirstValueIndex();
    last = std::max(last, series->LastValueIndex());
  }
  if (first == -1) return;
  // Label sizes run along the axis: widths on a horizontal axis with level
  // labels or a vertical axis with upright ones, else line heights.
  const bool widthsAlong = FHorizontal != IsUpright(FLabelsAngle);
  for (TChartSeries* series : ISeriesList) {
    FHasLastLabel = false;
    for (int32_t i = first; i <= last; ++i) {
      if (i < series->FirstValueIndex() || i > series->LastValueIndex()) continue;
      String text;
      if (Style == talMark)
        text = series->GetMarkText(i);
      else if (Style == talText)
        text = series->XLabel(i);
      else
        text = FormatLabelValue(this == series->MandatoryAxis() ? series->MandatoryValueList()->GetValue(i)
                                                                : series->NotMandatoryValueList()->GetValue(i));
      if (FParentChart->OnGetAxisLabel) FParentChart->OnGetAxisLabel(this, series, i, text);
      if (text.empty()) continue;
      const double value = FHorizontal ? series->XValue(i) : series->YValue(i);
      if (value < IMinimum || value > IMaximum) continue;
      const int32_t pos = CalcPosValue(value);
      // Looked up before the point's own tick is added, which would otherwise pass for a duplicate
      // and suppress the label. A position already ticked gets no second tick and no second label.
      const bool hadTick = std::find(Tick.begin(), Tick.end(), pos) != Tick.end();
      if (!FTickOnLabelsOnly && !hadTick) AddTick(pos);
      int32_t lines = 0;
      const int32_t width = FParentChart->MultiLineTextWidth(text, lines);
      const int32_t size = widthsAlong ? width : FParentChart->Canvas()->FontHeight() * lines;
      bool keep = true;
      int32_t half = size / 2;
      if (FLabelsSeparation != 0 && FHasLastLabel) {
        // Half the label with its separation: size 40 and separation 10 give (8 + 40) / 2 = 24. If
        // the last label is at 100 with the same half, the next is kept at 150, since 126 >= 124,
        // and dropped at 145. The two cases below serve positions that fall or rise.
        half = (static_cast<int32_t>(Trunc(size * 0.02 * FLabelsSeparation)) + size) / 2;
        keep = pos < FLastLabelPos ? FLastLabelPos - FLastLabelHalf >= pos + half
                                   : pos - half >= FLastLabelPos + FLastLabelHalf;
      }
      if (!keep) continue;
      if (!hadTick) AddLabel(value, text, pos);
      // Only kept labels are remembered, so a dropped one takes no room from the next.
      FLastLabelPos = pos;
      FLastLabelHalf = half;
      FHasLastLabel = true;
    }
  }
}
