// Milliseconds for one redraw of a flat chart 1,000 pixels wide through the
// whole drawing sequence with a line series: 100,000 points have to paint in
// under 100 ms on one core. Beside it the line series with its rectangle
// symbols shown at 2,500 / 10,000 / 40,000 / 100,000 points, to set against
// the chart redraw benchmark's hand-drawn series of the same points and
// (100,000 points) against matplotlib: scripts/compare_chart_speed.py.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "chart/panel/custom_axis_panel.h"
#include "chart/series/lines/line_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/form.h"

namespace {

constexpr int32_t kLineChartWidth = 1000, kLineChartHeight = 600;

// A river level that rises and falls over the points.
double RiverLevelAt(int32_t Index) { return 50 + 30 * std::sin(Index * 0.01) + 10 * std::sin(Index * 0.37); }

struct ShownLineChart {
  ShownLineChart(int32_t Points, bool WithSymbols) : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, kLineChartWidth + 50, kLineChartHeight + 50);
    chart = new TCustomAxisPanel(form.get());
    chart->SetParent(form.get());
    chart->SetBounds(0, 0, kLineChartWidth, kLineChartHeight);
    chart->SetView3D(false);
    series.BeginUpdate();
    for (int32_t i = 0; i < Points; ++i) series.AddXY(i, RiverLevelAt(i));
    series.EndUpdate();
    series.SetSeriesColor(clNavy);
    if (WithSymbols) {
      series.Pointer()->SetVisible(true);
      series.Pointer()->SetDraw3D(false);
      series.Pointer()->SetSize(2);
    }
    chart->AddSeries(&series);
    form->Show();
    driver.RunUntilIdle();
  }
  ~ShownLineChart() { series.SetParentChart(nullptr); }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TCustomAxisPanel* chart = nullptr;
  TLineSeries series{nullptr};
};

void RedrawRepeatedly(benchmark::State& state, bool WithSymbols) {
  ShownLineChart shown(static_cast<int32_t>(state.range(0)), WithSymbols);
  TBitmap bitmap(kLineChartWidth, kLineChartHeight);
  for (auto _ : state) shown.chart->Draw(bitmap.Canvas(), {0, 0, kLineChartWidth, kLineChartHeight});
  state.SetComplexityN(state.range(0));
}

void BM_LineSeriesRedraw(benchmark::State& state) { RedrawRepeatedly(state, false); }
BENCHMARK(BM_LineSeriesRedraw)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LineSeriesWithSymbolsRedraw(benchmark::State& state) { RedrawRepeatedly(state, true); }
BENCHMARK(BM_LineSeriesWithSymbolsRedraw)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
