// Milliseconds for one redraw of a flat chart of 1000 x 600 pixels through the
// whole drawing sequence (panel frame, axes with labels and grid, the series
// clipped to the chart rectangle), its series drawing a line through its
// points and a rectangle symbol at each; beside it the same lines and
// rectangles drawn straight onto a bitmap's canvas. The argument is the
// number of points: the redraw has to stay under 50 ms at 10,000 points,
// within twice the straight drawing, and grow linearly with the points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/series/chart_series.h"
#include "chart/series/series_pointer.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/form.h"

namespace {

constexpr int32_t kChartWidth = 1000, kChartHeight = 600;

// A river level that rises and falls over the points.
double LevelAt(int32_t Index) { return 50 + 30 * std::sin(Index * 0.01) + 10 * std::sin(Index * 0.37); }

// A line through the points with a rectangle symbol at each.
class TLinePointsSeries : public TChartSeries {
 public:
  TLinePointsSeries() : TChartSeries(nullptr), FPointer(std::make_unique<TSeriesPointer>(this)) {
    FPointer->SetSize(2);
  }
  void StartValuesDrawing() override {
    TChartSeries::StartValuesDrawing();
    FFirst = true;
  }
  void PaintValue(int32_t ValueIndex) override {
    TCanvas3D* canvas = ParentChart()->Canvas();
    const int32_t x = CalcXPos(ValueIndex), y = CalcYPos(ValueIndex);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetColor(SeriesColor());
    if (FFirst)
      canvas->MoveTo(x, y);
    else
      canvas->LineTo(x, y);
    FFirst = false;
    FPointer->PrepareCanvas(canvas, SeriesColor());
    FPointer->DrawPointer(canvas, false, x, y, FPointer->HorizSize(), FPointer->VertSize(), SeriesColor(), psRectangle);
    canvas->MoveTo(x, y);
  }

 private:
  std::unique_ptr<TSeriesPointer> FPointer;
  bool FFirst = true;
};

struct ShownChart {
  explicit ShownChart(int32_t Points) : form(MakeForm<TForm>(nullptr)) {
    form->SetBounds(0, 0, kChartWidth + 50, kChartHeight + 50);
    chart = new TCustomAxisPanel(form.get());
    chart->SetParent(form.get());
    chart->SetBounds(0, 0, kChartWidth, kChartHeight);
    chart->SetView3D(false);
    for (int32_t i = 0; i < Points; ++i) series.AddXY(i, LevelAt(i));
    series.SetSeriesColor(clNavy);
    chart->AddSeries(&series);
    form->Show();
    driver.RunUntilIdle();
  }
  ~ShownChart() { series.SetParentChart(nullptr); }
  TTestDriver driver;
  std::unique_ptr<TForm> form;
  TCustomAxisPanel* chart = nullptr;
  TLinePointsSeries series;
};

void BM_ChartRedraw(benchmark::State& state) {
  ShownChart shown(static_cast<int32_t>(state.range(0)));
  TBitmap bitmap(kChartWidth, kChartHeight);
  for (auto _ : state) shown.chart->Draw(bitmap.Canvas(), {0, 0, kChartWidth, kChartHeight});
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ChartRedraw)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

// The same lines and 5 x 5 rectangles on a plain canvas over a white fill.
void BM_StraightCanvasLinesAndRectangles(benchmark::State& state) {
  const auto points = static_cast<int32_t>(state.range(0));
  std::vector<TPoint> pixels;
  for (int32_t i = 0; i < points; ++i)
    pixels.push_back(
        {40 + static_cast<int32_t>(int64_t(i) * 940 / points), 560 - static_cast<int32_t>(LevelAt(i) * 5)});
  TBitmap bitmap(kChartWidth, kChartHeight);
  TCanvas* canvas = bitmap.Canvas();
  for (auto _ : state) {
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect({0, 0, kChartWidth, kChartHeight});
    canvas->MoveTo(pixels[0].x, pixels[0].y);
    for (const TPoint& p : pixels) {
      canvas->Pen()->SetColor(clNavy);
      canvas->LineTo(p.x, p.y);
      canvas->Pen()->SetColor(clBlack);
      canvas->Brush()->SetColor(clNavy);
      canvas->Rectangle(p.x - 2, p.y - 2, p.x + 3, p.y + 3);
      canvas->MoveTo(p.x, p.y);
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StraightCanvasLinesAndRectangles)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
