// Milliseconds for each bitmap filter of chart pictures on a 1000 x 1000
// 24-bit bitmap (rebuilt outside the timing), and for redrawing 3D charts:
// 500 cubes and a 12-slice 3D pie.
#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/filters/bitmap_filters.h"
#include "platform/graphics/bitmap.h"

namespace {

// Times the bitmap filters one by one, then two 3D scenes on a buffered canvas. Every filter
// benchmark runs through one template, which sets the filter up once and hands it a newly made
// picture on each pass, so no pass works on an already filtered one. The 3D benchmarks keep one
// chart for all passes but start each with Begin, which sets up the window and the projection
// before anything is drawn.
constexpr int32_t kSide = 1000;

std::unique_ptr<TBitmap> Photo() {
  auto bitmap = std::make_unique<TBitmap>(kSide, kSide);
  // The format has to be set before the rows are written, as the loop below counts on three bytes
  // per pixel, 3000 per row.
  bitmap->SetPixelFormat(pf24bit);
  for (int32_t y = 0; y < kSide; ++y) {
    auto* row = static_cast<uint8_t*>(bitmap->ScanLine(y));
    // The pattern varies along both axes and wraps at 256: byte 10 of row 20 is 70 + 260 = 330,
    // stored as 74.
    for (int32_t x = 0; x < kSide * 3; ++x) row[x] = static_cast<uint8_t>((x * 7 + y * 13) & 0xFF);
  }
  return bitmap;
}

// One filter class set up by prepare, applied to a fresh bitmap each time.
template <typename Filter>
void ApplyFilter(benchmark::State& state, void (*prepare)(Filter&)) {
  Filter filter;
  // With nullptr the filter keeps the settings its constructor gave it.
  if (prepare) prepare(filter);
  for (auto _ : state) {
    state.PauseTiming();
    auto bitmap = Photo();
    state.ResumeTiming();
    filter.Apply(bitmap.get());
    benchmark::DoNotOptimize(bitmap->ScanLine(0));
  }
}

// The filter type is named explicitly in the call, so both nullptr and a lambda without captures
// convert to the function pointer. Name becomes a function and must be unique, hence Rotate45 and
// Rotate90 for one class. A lambda passed here must have no comma outside parentheses, or the
// preprocessor splits it into two arguments.
#define FILTER_BENCHMARK(Filter, Name, Prepare)                                                \
  void Name(benchmark::State& state) { ApplyFilter<Filter>(state, Prepare); }                 \
  BENCHMARK(Name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(TInvertFilter, Invert, nullptr);
FILTER_BENCHMARK(TGrayScaleFilter, GrayScale, [](TGrayScaleFilter& f) { f.SetMethod(gmEye); });
FILTER_BENCHMARK(TMosaicFilter, Mosaic, nullptr);
FILTER_BENCHMARK(TFlipFilter, Flip, nullptr);
FILTER_BENCHMARK(TReverseFilter, Reverse, nullptr);
FILTER_BENCHMARK(TBrightnessFilter, Brightness, nullptr);
FILTER_BENCHMARK(TContrastFilter, Contrast, nullptr);
FILTER_BENCHMARK(TColorFilter, Colour, [](TColorFilter& f) { f.SetRed(40); f.SetBlue(-20); });
FILTER_BENCHMARK(THueLumSatFilter, HueLumSat, [](THueLumSatFilter& f) { f.SetHue(30); f.SetSaturation(10); });
FILTER_BENCHMARK(TBlurFilter, Blur, nullptr);
FILTER_BENCHMARK(TSharpenFilter, Sharpen, nullptr);
FILTER_BENCHMARK(TGammaCorrectionFilter, Gamma, nullptr);
FILTER_BENCHMARK(TEmbossFilter, Emboss, nullptr);
FILTER_BENCHMARK(TSoftenFilter, Antialias, nullptr);
FILTER_BENCHMARK(TCropFilter, Crop, [](TCropFilter& f) { f.SetLeft(100); f.SetTop(100); f.SetWidth(600); f.SetHeight(600); });
FILTER_BENCHMARK(TResizeFilter, Resize, [](TResizeFilter& f) { f.SetWidth(800); f.SetHeight(800); });
FILTER_BENCHMARK(TRotateFilter, Rotate45, [](TRotateFilter& f) { f.SetAngle(45); });
FILTER_BENCHMARK(TRotateFilter, Rotate90, [](TRotateFilter& f) { f.SetAngle(90); });
FILTER_BENCHMARK(TMirrorFilter, Mirror, nullptr);
FILTER_BENCHMARK(TTileFilter, Tile, nullptr);
FILTER_BENCHMARK(TBevelFilter, Bevel, nullptr);
FILTER_BENCHMARK(TZoomFilter, Zoom, nullptr);

// A buffered GDI canvas over a 3D chart area in the default oblique view.
struct TChart3D {
  // The canvas is given a pointer to these options; declared before it, they are destroyed after
  // it.
  TView3DOptions options{nullptr};
  TZadCanvas3D canvas;
  TRect area{0, 0, 800, 600};
  void Begin() {
    canvas.InitWindow(nullptr, &options, clWhite, true, area);
    canvas.Projection(100, area, area);
  }
};

void FiveHundredCubes(benchmark::State& state) {
  TChart3D chart;
  for (auto _ : state) {
    chart.Begin();
    chart.canvas.Brush()->SetColor(clTeal);
    for (int32_t i = 0; i < 500; ++i) {
      // Ten rows of 50 cubes, all inside the 800 x 600 area. Cube 123 is in column 23 of row 2:
      // left 342, top 180, and with 123 % 7 = 4 its depth runs from 40 to 60.
      const int32_t left = 20 + (i % 50) * 14, top = 100 + (i / 50) * 40;
      chart.canvas.Cube(left, left + 10, top, top + 30, (i % 7) * 10, (i % 7) * 10 + 20, true, 0);
    }
    benchmark::DoNotOptimize(chart.canvas.GetPixel(10, 10));
  }
}
BENCHMARK(FiveHundredCubes)->Unit(benchmark::kMillisecond);

void TwelveSlicePie3D(benchmark::State& state) {
  TChart3D chart;
  const double slice = 2 * std::numbers::pi / 12;
  for (auto _ : state) {
    chart.Begin();
    for (int32_t i = 0; i < 12; ++i) {
      // The product is taken before the mask, which drops what exceeds 24 bits from the eighth
      // slice on: 0x203040 * 8 = 0x1018200 becomes 0x018200.
      chart.canvas.Brush()->SetColor(static_cast<TColor>(0x203040 * (i + 1) & 0xFFFFFF));
      chart.canvas.Pie3D(400, 300, 250, 150, 0, 40, i * slice, (i + 1) * slice, true, true, 0, nullptr, 0,
                         TEdgeStyle::edCurved, 0);
    }
    benchmark::DoNotOptimize(chart.canvas.GetPixel(400, 300));
  }
}
BENCHMARK(TwelveSlicePie3D)->Unit(benchmark::kMillisecond);

}  // namespace
