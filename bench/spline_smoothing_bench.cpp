// Smoothing a long series: the spline through 25,000 .. 100,000 points,
// solved for the interpolating vertices and evaluated at the 601 curve points
// a smoothed series gets. Time must grow linearly with the points (the
// complexity line reports the fit); 100,000 points within 100 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "chart/functions/b_spline.h"

namespace {

void SmoothPoints(benchmark::State& state) {
  const auto count = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    TBSpline spline;
    for (int32_t i = 0; i < count; ++i) spline.AddPoint(i, std::sin(i * 0.01) * 100 + (i % 17));
    spline.SetInterpolated(true);
    spline.SetFragments(TBSpline::kMaxFragments);
    double sum = 0;
    for (int32_t a = 0; a <= spline.Fragments(); ++a) sum += spline.Value(a * (1.0 / spline.Fragments())).Y;
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(count);
}

BENCHMARK(SmoothPoints)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
