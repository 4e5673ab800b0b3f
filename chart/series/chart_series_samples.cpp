// Random sample points of a series, its small preview look and sorting its
// points by label.
#include <algorithm>
#include <cmath>

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_marks.h"
#include "chart/settings/zad_font.h"
#include "chart/utils/index_sort.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/random.h"

namespace {
constexpr int32_t kSampleSeedRange = 7774444;
constexpr double kLargestSampleRange = 2147483647.0;
}  // namespace

// Replaces the series' points with random ones. A negative count throws before anything is
// touched; zero means INumSampleValues when that is positive, else NumSampleValues().
void TChartSeries::FillSampleValues(int32_t NumValues) {
  if (NumValues < 0) throw ChartException(ChartMessage(cmFillSampleValuesNumValuesMustBe0));
  if (NumValues == 0) NumValues = INumSampleValues > 0 ? INumSampleValues : NumSampleValues();
  Clear();
  RandSeed = static_cast<uint32_t>(Random(kSampleSeedRange));
  InUpdateBracket([&] {
    AddRandomValues(NumValues, false);
    CheckOrder();
  });
  ManualData = false;
}

TSeriesRandomBounds TChartSeries::RandomBounds(int32_t NumValues) {
  TSeriesRandomBounds bounds;
  bounds.MinY = 0;
  bounds.MaxY = 1000;
  TCustomAxisPanel* chart = ParentChart();
  if (chart && chart->GetMaxValuesCount() > 0) {
    // Inside a chart with points, sample within the ranges its series show.
    auto widen = [](double& low, double& high, double whenZero) {
      // A range of no width would put all samples on one value, so it is opened: 0 to 0 becomes 0
      // to whenZero, 5 to 5 becomes 5 to 10.
      if (low == high) high = low == 0 ? whenZero : 2 * low;
    };
    bounds.MinY = chart->MinYValue(FGetVertAxis);
    bounds.MaxY = chart->MaxYValue(FGetVertAxis);
    widen(bounds.MinY, bounds.MaxY, 1000);
    bounds.MinX = chart->MinXValue(FGetHorizAxis);
    bounds.MaxX = chart->MaxXValue(FGetHorizAxis);
    widen(bounds.MinX, bounds.MaxX, NumValues - 1);
    // When X is the mandatory value the ranges trade places, so MinY and MaxY bound the mandatory
    // value either way; AddRandomValues hands the pair to AddXY in swapped order to match.
    if (!FYMandatory) {
      std::swap(bounds.MinX, bounds.MinY);
      std::swap(bounds.MaxX, bounds.MaxY);
    }
  } else {
    bounds.MinX = FX->DateTime() ? static_cast<double>(Date()) : 0;
    bounds.MaxX = bounds.MinX + NumValues - 1;
  }
  // NumValues points leave NumValues - 1 gaps, so 5 points over 0 to 10 step by 2.5. The test
  // keeps a single point from dividing by zero.
  bounds.StepX = bounds.MaxX - bounds.MinX;
  if (NumValues > 1) bounds.StepX /= NumValues - 1;
  bounds.DifY = std::clamp(bounds.MaxY - bounds.MinY, -kLargestSampleRange, kLargestSampleRange);
  bounds.tmpY = Random(100) * bounds.DifY * 0.01 + bounds.MinY;
  bounds.tmpX = bounds.MinX;
  return bounds;
}

void TChartSeries::AddRandomValues(int32_t NumValues, bool OnlyMandatory) {
  TSeriesRandomBounds bounds = RandomBounds(NumValues);
  const double q = bounds.DifY * 0.25;
  for (int32_t i = 0; i < NumValues; ++i) {
    // A random walk: each value moves from the last by -0.5 to 0.49 of q, and fabs folds negatives
    // back up. With a range of 0 to 1000, q is 250, so 50 and a draw of 0 give 50 - 125 = -75,
    // stored as 75.
    bounds.tmpY = std::fabs(q * Random(100) * 0.01 + bounds.tmpY - q * 0.5);
    if (OnlyMandatory) {
      Add(bounds.tmpY);
    } else {
      if (FYMandatory)
        AddXY(bounds.tmpX, bounds.tmpY);
      else
        AddXY(bounds.tmpY, bounds.tmpX);
      bounds.tmpX += bounds.StepX;
    }
  }
}

void TChartSeries::SortByLabels(TChartListOrder Order) {
  if (Order == loNone) return;
  const int32_t sign = Order == loDescending ? -1 : 1;
  SortIndexRange(
      0, Count() - 1,
      [&](int32_t a, int32_t b) {
        const int32_t c = FLabels.GetLabel(a).compare(FLabels.GetLabel(b));
        // compare may return any magnitude, so only its sign is kept; a label that sorts first
        // gives -1 ascending and 1 descending.
        return sign * (c < 0 ? -1 : (c > 0 ? 1 : 0));
      },
      [&](int32_t a, int32_t b) { SwapValueIndex(a, b); });
  FNotMandatory->FillSequence();
  Repaint();
}

// Overwrites the points and marks settings the series had. An enabled series without a parent
// chart keeps its color.
void TChartSeries::PrepareForPreview(bool Enabled) {
  constexpr int32_t kPreviewPoints = 4;
  constexpr int32_t kPreviewFontSize = 7;
  constexpr int32_t kPreviewArrowLength = 4;
  constexpr TColor kDisabledColor = 0xC0C0C0;
  FillSampleValues(kPreviewPoints);
  FMarks->SetVisible(false);
  FMarks->Font()->SetSize(kPreviewFontSize);
  FMarks->SetArrowLength(kPreviewArrowLength);
  FMarks->SetDrawEvery(2);
  FColorEachPoint = true;
  if (!Enabled) {
    SetSeriesColor(kDisabledColor);
  } else if (TCustomAxisPanel* chart = ParentChart()) {
    SetSeriesColor(chart->GetDefaultColor(chart->SeriesCount() > 0 && chart->Series(0) == this ? 0 : 3));
  }
}
