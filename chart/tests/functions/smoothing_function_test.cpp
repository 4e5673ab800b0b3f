#include "chart/functions/smoothing_function.h"

#include <cmath>

#include "chart/tests/functions/test_functions.h"

namespace {

class SmoothingTest : public FunctionTest {
 protected:
  // Computed takes a smoothing function fed by Source.
  TSmoothingFunction* SmoothSource() {
    auto* function = new TSmoothingFunction(nullptr);
    Computed.SetFunction(function);
    Computed.SetDataSource(&Source);
    return function;
  }
};

TEST(SmoothingFunctionTest, ANewFunctionInterpolatesWithFactorFourAndOneSource) {
  TSmoothingFunction function(nullptr);
  EXPECT_TRUE(function.Interpolate());
  EXPECT_EQ(function.Factor(), 4);
  EXPECT_EQ(function.Period(), 1);
  EXPECT_FALSE(function.CanUsePeriod());
  EXPECT_TRUE(function.SingleSource());
  EXPECT_EQ(function.EditorClassName(), u"TSmoothFuncEditor");
}

TEST(SmoothingFunctionTest, AFactorBelowOneIsStoredAsOne) {
  TSmoothingFunction function(nullptr);
  for (auto [set, stored] : std::vector<std::pair<int32_t, int32_t>>{{8, 8}, {1, 1}, {0, 1}, {-3, 1}}) {
    function.SetFactor(set);
    EXPECT_EQ(function.Factor(), stored) << set;
  }
}

TEST_F(SmoothingTest, AnEmptySourceLeavesTheSeriesEmpty) {
  Computed.AddXY(1, 1);
  SmoothSource();
  EXPECT_EQ(Computed.Count(), 0);
}

TEST_F(SmoothingTest, OneSourcePointSmoothsToThatPoint) {
  FillSource({5}, {9});
  SmoothSource();
  ASSERT_EQ(Computed.Count(), 1);
  EXPECT_EQ(Computed.XValues()->GetValue(0), 5);
  EXPECT_EQ(Computed.YValues()->GetValue(0), 9);
}

TEST_F(SmoothingTest, TwoPointsWithFactorFourGiveNinePointsOnTheirLine) {
  FillSource({0, 8}, {2, 10});
  SmoothSource();
  ASSERT_EQ(Computed.Count(), 9);
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(Computed.XValues()->GetValue(i), i, 1e-9) << i;
    EXPECT_NEAR(Computed.YValues()->GetValue(i), 2 + i, 1e-9) << i;
    EXPECT_EQ(Computed.ValueColor(i), Computed.SeriesColor()) << "automatic colour";
    EXPECT_TRUE(Computed.XLabel(i).empty());
  }
}

TEST_F(SmoothingTest, AnInterpolatedCurvePassesThroughTheSourcePoints) {
  FillSource({0, 1, 2, 3, 4}, {3, -1, 4, 1, 5});
  TSmoothingFunction* function = SmoothSource();
  ASSERT_EQ(Computed.Count(), 21);
  // With Factor 4 every fifth curve point lies on a source point.
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t index = i * 5;
    EXPECT_NEAR(Computed.XValues()->GetValue(index), i, 1e-9) << i;
    EXPECT_NEAR(Computed.YValues()->GetValue(index), Source.YValues()->GetValue(i), 1e-9) << i;
  }
  function->SetInterpolate(false);
  EXPECT_GT(std::fabs(Computed.YValues()->GetValue(5) - (-1)), 0.5) << "only approaches the inner points";
}

TEST_F(SmoothingTest, TwoHundredPointsWithFactorEightAreCappedAtSixHundredAndOnePoints) {
  for (int i = 0; i < 200; ++i) Source.AddXY(i, i % 7);
  TSmoothingFunction* function = SmoothSource();
  function->SetFactor(8);
  EXPECT_EQ(Computed.Count(), 601);
  EXPECT_NEAR(Computed.XValues()->GetValue(600), 199, 1e-9);
}

TEST_F(SmoothingTest, TheCurveFollowsTheSourceAndTheSettings) {
  FillSource({0, 1}, {0, 1});
  TSmoothingFunction* function = SmoothSource();
  EXPECT_EQ(Computed.Count(), 9);
  Source.BeginUpdate();
  Source.AddXY(2, 0);
  Source.EndUpdate();
  EXPECT_EQ(Computed.Count(), 13) << "a source point more";
  EXPECT_NEAR(Computed.XValues()->GetValue(12), 2, 1e-9);
  function->SetFactor(2);
  EXPECT_EQ(Computed.Count(), 7);
  Source.Clear();
  EXPECT_EQ(Computed.Count(), 0);
}

TEST_F(SmoothingTest, AHorizontalSeriesSmoothsAlongItsYValues) {
  Source.MakeHorizontal();
  Computed.MakeHorizontal();
  Source.AddXY(2, 0);
  Source.AddXY(10, 4);
  SmoothSource();
  ASSERT_EQ(Computed.Count(), 9);
  EXPECT_EQ(Computed.YValues()->Order(), loAscending);
  EXPECT_EQ(Computed.XValues()->Order(), loNone);
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(Computed.YValues()->GetValue(i), i * 0.5, 1e-9) << i;
    EXPECT_NEAR(Computed.XValues()->GetValue(i), 2 + i, 1e-9) << i;
  }
}

TEST_F(SmoothingTest, RepeatedXValuesSmoothIntoFinitePointsFromTheFirstToTheLastSourcePoint) {
  FillSource({0, 1, 1, 2}, {0, 1, 3, 2});
  SmoothSource();
  ASSERT_EQ(Computed.Count(), 17);
  bool first = false, last = false;
  for (int32_t i = 0; i < Computed.Count(); ++i) {
    const double x = Computed.XValues()->GetValue(i), y = Computed.YValues()->GetValue(i);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << i;
    first = first || (std::fabs(x) < 1e-9 && std::fabs(y) < 1e-9);
    last = last || (std::fabs(x - 2) < 1e-9 && std::fabs(y - 2) < 1e-9);
  }
  EXPECT_TRUE(first && last);
}

}  // namespace
