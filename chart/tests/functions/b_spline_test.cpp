#include "chart/functions/b_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace {

TBSpline SplineThrough(const std::vector<TVertex>& Points, bool Interpolated) {
  TBSpline spline;
  for (const TVertex& point : Points) spline.AddPoint(point.X, point.Y);
  spline.SetInterpolated(Interpolated);
  return spline;
}

// The parameter at which a uniform spline over Count vertices meets vertex
// Index (1-based).
double ParameterOfVertex(int32_t Index, int32_t Count) { return double(Index - 1) / (Count - 1); }

TEST(BSplineTest, ANewSplineIsEmptyWithOneHundredFragments) {
  TBSpline spline;
  EXPECT_EQ(spline.Count(), 0);
  EXPECT_FALSE(spline.Build());
  EXPECT_FALSE(spline.Interpolated());
  EXPECT_EQ(spline.Fragments(), 100);
  EXPECT_EQ(spline.NumberOfVertices(), 0);
  const TVertex origin = spline.Value(0.5);
  EXPECT_EQ(origin.X, 0);
  EXPECT_EQ(origin.Y, 0);
}

TEST(BSplineTest, OnePointIsItsOwnCurve) {
  TBSpline spline = SplineThrough({{3, 7}}, true);
  for (double p : {0.0, 0.5, 1.0}) {
    const TVertex v = spline.Value(p);
    EXPECT_EQ(v.X, 3);
    EXPECT_EQ(v.Y, 7);
  }
}

TEST(BSplineTest, TwoPointsGiveTheStraightLineBetweenThem) {
  for (bool interpolated : {false, true}) {
    TBSpline spline = SplineThrough({{0, 10}, {8, 2}}, interpolated);
    for (int a = 0; a <= 8; ++a) {
      const TVertex v = spline.Value(a / 8.0);
      EXPECT_NEAR(v.X, a, 1e-9) << a;
      EXPECT_NEAR(v.Y, 10 - a, 1e-9) << a;
    }
  }
}

TEST(BSplineTest, TheCurveStartsAndEndsAtTheEndPointsAndStaysWithinTheParameterRange) {
  TBSpline spline = SplineThrough({{0, 1}, {1, 5}, {2, -3}, {3, 4}}, false);
  struct Case {
    double Parameter;
    double X, Y;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : std::vector<Case>{{0, 0, 1}, {1, 3, 4}, {-0.5, 0, 1}, {1.5, 3, 4}, {nan, 0, 1}}) {
    const TVertex v = spline.Value(c.Parameter);
    EXPECT_NEAR(v.X, c.X, 1e-9) << c.Parameter;
    EXPECT_NEAR(v.Y, c.Y, 1e-9) << c.Parameter;
  }
}

TEST(BSplineTest, AnInterpolatedCurvePassesThroughEveryPointAndAnApproximatingOneOnlyNearTheInnerOnes) {
  const std::vector<TVertex> points{{0, 0}, {1, 4}, {2, -2}, {3, 5}, {4, 1}, {5, 3}};
  TBSpline through = SplineThrough(points, true);
  TBSpline near = SplineThrough(points, false);
  const auto n = static_cast<int32_t>(points.size());
  for (int32_t i = 1; i <= n; ++i) {
    const TVertex v = through.Value(ParameterOfVertex(i, n));
    EXPECT_NEAR(v.X, points[i - 1].X, 1e-9) << i;
    EXPECT_NEAR(v.Y, points[i - 1].Y, 1e-9) << i;
  }
  const TVertex inner = near.Value(ParameterOfVertex(2, n));
  EXPECT_GT(std::fabs(inner.Y - 4), 0.5) << "pulled towards its neighbours";
  EXPECT_LT(inner.Y, 4);
}

TEST(BSplineTest, AKnuckleCountsThreeVerticesAndTheCurvePassesThroughIt) {
  TBSpline spline = SplineThrough({{0, 0}, {2, 6}, {4, 0}}, false);
  spline.SetKnuckle(2, true);
  EXPECT_EQ(spline.NumberOfVertices(), 5);
  const TVertex corner = spline.Value(0.5);
  EXPECT_NEAR(corner.X, 2, 1e-9);
  EXPECT_NEAR(corner.Y, 6, 1e-9);
}

TEST(BSplineTest, EndPointsAreNeverKnucklesAndIndexesOutsideRaise) {
  TBSpline spline = SplineThrough({{0, 0}, {1, 1}, {2, 0}}, false);
  spline.SetKnuckle(1, true);
  spline.SetKnuckle(3, true);
  EXPECT_FALSE(spline.Knuckle(1));
  EXPECT_FALSE(spline.Knuckle(3));
  EXPECT_EQ(spline.NumberOfVertices(), 3);
  for (int32_t bad : {0, 4, -1}) {
    EXPECT_THROW(spline.Point(bad), EListError) << bad;
    EXPECT_THROW(spline.SetKnuckle(bad, true), EListError) << bad;
  }
}

TEST(BSplineTest, ChangingAPointOrTheModeMakesTheVerticesOutOfDate) {
  TBSpline spline = SplineThrough({{0, 0}, {1, 1}, {2, 0}}, true);
  spline.SetBuild(true);
  EXPECT_TRUE(spline.Build());
  spline.SetPoint(2, {1, 3});
  EXPECT_FALSE(spline.Build());
  EXPECT_NEAR(spline.Value(0.5).Y, 3, 1e-9) << "rebuilt on demand";
  spline.SetInterpolated(false);
  EXPECT_FALSE(spline.Build());
  spline.AddPoint(3, 3);
  EXPECT_EQ(spline.Count(), 4);
  EXPECT_FALSE(spline.Build());
}

TEST(BSplineTest, FragmentsStayBetweenOneAndSixHundred) {
  TBSpline spline;
  for (auto [set, stored] :
       std::vector<std::pair<int32_t, int32_t>>{{50, 50}, {600, 600}, {601, 600}, {0, 1}, {-5, 1}}) {
    spline.SetFragments(set);
    EXPECT_EQ(spline.Fragments(), stored) << set;
  }
}

TEST(BSplineTest, ClearForgetsPointsAndSettings) {
  TBSpline spline = SplineThrough({{0, 0}, {1, 1}}, true);
  spline.SetFragments(7);
  spline.Clear();
  EXPECT_EQ(spline.Count(), 0);
  EXPECT_FALSE(spline.Interpolated());
  EXPECT_EQ(spline.Fragments(), 100);
}

TEST(BSplineTest, AManyPointCurveEndsExactlyAtTheLastPoint) {
  // The evaluation near the end must stay within the vertices (checked by
  // the address sanitizer) and still reach the last point.
  TBSpline spline;
  for (int i = 0; i < 50; ++i) spline.AddPoint(i, (i % 3) * 2.0);
  spline.SetInterpolated(true);
  for (double p : {0.999999, 1.0}) {
    const TVertex v = spline.Value(p);
    EXPECT_NEAR(v.X, 49, 1e-3);
    EXPECT_NEAR(v.Y, 2, 1e-3);
  }
}

}  // namespace

namespace {

TEST(BSplineTest, RepeatedPointsAtTheEndsAndInsideKeepTheCurveFiniteAndThroughThem) {
  const std::vector<TVertex> points = {{0, 0}, {0, 0}, {1, 2}, {1, 2}, {1, 2}, {2, 0}, {2, 0}};
  for (bool interpolated : {true, false}) {
    TBSpline spline = SplineThrough(points, interpolated);
    const int32_t n = spline.NumberOfVertices();
    ASSERT_EQ(n, 7);
    // An approximating curve meets only its end points and the middle of a
    // repeated triple; an interpolating one meets every point.
    const std::vector<int32_t> met = interpolated ? std::vector<int32_t>{1, 2, 4, 6, 7} : std::vector<int32_t>{1, 4, 7};
    for (int32_t vertex : met) {
      const TVertex v = spline.Value(ParameterOfVertex(vertex, n));
      EXPECT_NEAR(v.X, points[size_t(vertex - 1)].X, 1e-9) << interpolated << " vertex " << vertex;
      EXPECT_NEAR(v.Y, points[size_t(vertex - 1)].Y, 1e-9) << interpolated << " vertex " << vertex;
    }
    for (int32_t a = 0; a <= 600; ++a) {
      const TVertex v = spline.Value(a / 600.0);
      EXPECT_TRUE(std::isfinite(v.X) && std::isfinite(v.Y)) << interpolated << " " << a;
    }
  }
}

}  // namespace
