// One value over all points of a source, or one per period of points or of
// X range.
#include <algorithm>
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/functions/zad_function.h"
#include "chart/series/chart_series.h"
#include "chart/utils/date_steps.h"
#include "platform/rtl/math.h"

void TZadFunction::DoCalculation(TChartSeries* Source, TChartValueList* NotMandatorySource) {
  if (FPeriod != 0)
    CalculateByPeriod(Source, NotMandatorySource);
  else
    CalculateAllPoints(Source, NotMandatorySource);
}

void TZadFunction::CalculatePeriod(TChartSeries* Source, int32_t First, int32_t Last, double APos) {
  AddFunctionXY(Source->YMandatory(), APos, Calculate(Source, First, Last));
}

void TZadFunction::CalculateAllPoints(TChartSeries* Source, TChartValueList* NotMandatorySource) {
  const double value = Calculate(Source, -1, -1);
  TChartValueList& list = *NotMandatorySource;
  if (FParent->AllowSinglePoint) {
    const double middle = list.Range() * 0.5 + list.MinValue();
    if (FParent->YMandatory())
      FParent->AddXY(middle, value);
    else
      FParent->AddXY(value, middle);
  } else {
    AddFunctionXY(Source->YMandatory(), list.MinValue(), value);
    AddFunctionXY(Source->YMandatory(), list.MaxValue(), value);
  }
}

void TZadFunction::CalculateByPeriod(TChartSeries* Source, TChartValueList* NotMandatorySource) {
  const int32_t count = Source->Count();
  if (count == 0) return;
  const TChartValueList& list = *NotMandatorySource;
  // At least one point per period: a period that rounds to no points would
  // never move on. A period that rounds beyond the point count holds them
  // all, short (rounded apart from the count, so that a huge one cannot overflow).
  const long double rounded = std::nearbyint(static_cast<long double>(FPeriod));
  const int64_t pointsPerPeriod =
      rounded > count ? int64_t{count} + 1 : std::max<int64_t>(1, static_cast<int64_t>(rounded));
  const int32_t step = FindDateStep(FPeriod);
  TChartAxis* axis = FParent->GetHorizAxis();
  const bool exactDates = step != NoDateStep && axis && axis->ExactDateTime() && axis->IsDateTime();
  TDateTime t = list.GetValue(0);
  int32_t index = 0;
  while (index <= count - 1) {
    int64_t last = index;
    double start = 0, end = 0;
    if (FPeriodStyle == psNumPoints) {
      start = list.GetValue(index);
      last = index + pointsPerPeriod - 1;
      end = last < count ? list.GetValue(static_cast<int32_t>(last)) : 0;
    } else {
      start = t;
      StepDateTime(exactDates, true, t, step, FPeriod);
      // A period too small to move the position any further ends the walk.
      if (t <= start) return;
      end = t - 0.001 * FPeriod;
      while (last < count - 1 && list.GetValue(static_cast<int32_t>(last) + 1) < t) ++last;
    }
    const bool holdsPoints = FPeriodStyle == psNumPoints || list.GetValue(index) < t;
    if (last < count) {
      double position = (start + end) * 0.5;
      if (FPeriodAlign == paFirst)
        position = start;
      else if (FPeriodAlign == paLast)
        position = end;
      if (holdsPoints)
        CalculatePeriod(Source, index, static_cast<int32_t>(last), position);
      else
        AddFunctionXY(Source->YMandatory(), position, 0);
    }
    if (!holdsPoints) continue;
    if (last >= count) return;
    index = static_cast<int32_t>(last) + 1;
  }
}
