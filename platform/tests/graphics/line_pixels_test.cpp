/*
 * Checks the integer line walk and the polygon scan conversion, above all where shapes reach
 * beyond the area drawn. For lines, a slow reference walk visits every step and keeps those inside
 * the window; the clipped walk must report the same pixels with the same step numbers. Separate
 * cases cover coordinates too large for such a walk, and polygons whose corners lie far outside
 * the limit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/graphics/scan_convert.h"

namespace {

struct Visited {
  // Counted from the start of the whole line, including steps outside the window, so clipping must
  // not restart it at 0.
  int64_t step;
  TPoint p;
  bool operator==(const Visited& o) const { return step == o.step && p.x == o.p.x && p.y == o.p.y; }
};

// Plain Bresenham over every step, the tie stepping the minor axis only when
// the major axis runs forward.
std::vector<Visited> WalkEveryStep(TPoint a, TPoint b, const TRect& window) {
  std::vector<Visited> out;
  const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
  const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int64_t x = a.x, y = a.y;
  const bool xMajor = adx >= ady;
  // Twice the distance from the halfway point between two minor positions, which keeps the
  // arithmetic in whole numbers. Positive means the next pixel steps the minor axis, and zero is a
  // tie.
  int64_t err = xMajor ? 2 * ady - adx : 2 * adx - ady;
  // The count is the longer side, so the end pixel is left out and a line from a point to itself
  // yields nothing.
  for (int64_t i = 0; i < std::max(adx, ady); ++i) {
    if (x >= window.Left && x < window.Right && y >= window.Top && y < window.Bottom)
      out.push_back({i, {int32_t(x), int32_t(y)}});
    if (xMajor) {
      // From (0, 0) to (2, 1) the first step is a tie and moves y, giving (0, 0), (1, 1). The way
      // back does not move y on the tie and gives (2, 1), (1, 1), so both directions share the
      // middle pixel.
      if (err > 0 || (err == 0 && sx > 0)) y += sy, err -= 2 * adx;
      err += 2 * ady;
      x += sx;
    } else {
      if (err > 0 || (err == 0 && sy > 0)) x += sx, err -= 2 * ady;
      err += 2 * adx;
      y += sy;
    }
  }
  return out;
}

std::vector<Visited> Clipped(TPoint a, TPoint b, const TRect& window) {
  std::vector<Visited> out;
  ForEachLinePixel(a, b, window, [&](int64_t step, TPoint p) { out.push_back({step, p}); });
  return out;
}

}  // namespace

TEST(LinePixels, ClippedWalkMatchesTheFullWalkInEveryDirection) {
  // The fixed seed makes a failing line come up again on the next run.
  std::mt19937 random(20261212);
  std::uniform_int_distribution<int32_t> coordinate(-60, 60);
  // The windows include a single pixel, a single row and a single column, where an entry step
  // wrong by one would show at once.
  const TRect windows[] = {{-10, -10, 10, 10}, {0, 0, 1, 1}, {-60, 5, 60, 6}, {3, -60, 4, 60}, {20, 20, 40, 45}};
  for (int n = 0; n < 4000; ++n) {
    const TPoint a{coordinate(random), coordinate(random)}, b{coordinate(random), coordinate(random)};
    for (const TRect& window : windows)
      ASSERT_EQ(Clipped(a, b, window), WalkEveryStep(a, b, window))
          << a.x << "," << a.y << " -> " << b.x << "," << b.y << " in " << window.Left << "," << window.Top;
  }
}

TEST(LinePixels, EndPixelIsLeftOutAndEmptyLineDrawsNothing) {
  const TRect all{-100, -100, 100, 100};
  EXPECT_TRUE(Clipped({5, 5}, {5, 5}, all).empty());
  const auto pixels = Clipped({0, 0}, {3, 0}, all);
  ASSERT_EQ(pixels.size(), 3u);
  EXPECT_EQ(pixels.back().p.x, 2);
  // The step count is the longer of the two sides, here 7 against 3.
  EXPECT_EQ(LineSteps({0, 0}, {3, -7}), 7);
}

TEST(LinePixels, HugeLineVisitsOnlyTheWindow) {
  // A line across two thousand million pixels touches a 10 x 10 window near
  // its middle; only those pixels are visited, with their true step numbers.
  const TPoint a{-1000000000, -1000000000}, b{1000000000, 1000000000};
  const auto pixels = Clipped(a, b, {0, 0, 10, 10});
  ASSERT_EQ(pixels.size(), 10u);
  // On this diagonal, step i is at -1000000000 + i, so the window's corner (0, 0) is reached at
  // step 1000000000.
  EXPECT_EQ(pixels.front().step, 1000000000);
  EXPECT_EQ(pixels.front().p.x, 0);
  EXPECT_EQ(pixels.back().p.y, 9);
  EXPECT_EQ(LineSteps(a, b), 2000000000);
}

TEST(ScanPolygons, CoordinatesFarOutsideTheLimitAreClampedOnBothSides) {
  // Corners tens of thousands of millions of pixels away, above and below,
  // left and right of the limit: the polygon covers exactly the limit.
  const TRect limit{0, 0, 8, 4};
  // This is beyond the range of a 32-bit integer, so the edges have to be clamped before they
  // become pixel numbers.
  const double far = 2.6e10;
  const struct {
    std::vector<TPointF> polygon;
    TRect covered;
  } cases[] = {
      {{{-far, -far}, {far, -far}, {far, far}, {-far, far}}, limit},
      {{{2, -far}, {6, -far}, {6, 2}, {2, 2}}, {2, 0, 6, 2}},
      {{{2, 1}, {6, 1}, {6, far}, {2, far}}, {2, 1, 6, 4}},
      {{{-far, 1}, {5, 1}, {5, 3}, {-far, 3}}, {0, 1, 5, 3}},
      {{{3, 1}, {far, 1}, {far, 3}, {3, 3}}, {3, 1, 8, 3}},
      {{{0, far}, {4, far}, {4, 2 * far}, {0, 2 * far}}, {0, 0, 0, 0}},
      {{{0, -2 * far}, {4, -2 * far}, {4, -far}, {0, -far}}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const SpanRegion region = ScanPolygons({c.polygon}, FillRule::Alternate, limit);
    // An empty rectangle in the table stands for a polygon wholly above or below the limit, which
    // must leave no spans.
    if (IsRectEmpty(c.covered)) {
      EXPECT_TRUE(region.IsEmpty());
      continue;
    }
    EXPECT_EQ(region, SpanRegion(c.covered)) << c.covered.Left << "," << c.covered.Top;
  }
}
