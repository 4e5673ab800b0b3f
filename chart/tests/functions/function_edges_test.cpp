// Periods whose length is a half, null points at the ends of a period, and
// sources whose X values are not in order.
#include "chart/tests/functions/test_functions.h"

namespace {

// The mean of what it gathers: the gathered count shows which points took part.
class TMeanFunction : public TZadFunction {
 public:
  using TZadFunction::TZadFunction;
  double CalculateValues(const TChartValues& Values) override {
    return Values.empty() ? 0 : std::accumulate(Values.begin(), Values.end(), 0.0) / double(Values.size());
  }
};

TEST_F(FunctionTest, AMeanWithoutNullsCountsOnlyThePointsThatAreNotNull) {
  FillSource({0, 1, 2, 3}, {2, 4, 6, 100});
  Source.SetNull(3);
  auto* function = new TMeanFunction(nullptr);
  Computed.SetFunction(function);
  Computed.SetDataSource(&Source);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{28}));
  function->SetIncludeNulls(false);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{4}));
  function->SetPeriod(2);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{3, 6})) << "the second period holds one point";
}

TEST_F(FunctionTest, APeriodOfPointsRoundsHalvesToTheEvenCount) {
  const struct {
    double period;
    std::vector<double> sums;
  } cases[] = {
      {2.5, {3, 7, 11, 15, 19}}, {3.5, {10, 26}}, {1.5, {3, 7, 11, 15, 19}}, {0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  FillSource({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TSumFunction* function = SumOfSource();
  for (const auto& c : cases) {
    function->SetPeriod(c.period);
    EXPECT_EQ(ValuesOf(*Computed.YValues()), c.sums) << "period " << c.period;
  }
}

TEST_F(FunctionTest, APeriodAroundThePointCountTakesThemAllWhenItRoundsToIt) {
  const struct {
    int points;
    double period;
    std::vector<double> sums;
  } cases[] = {
      {3, 3.4, {6}}, {3, 3, {6}},    {3, 2.6, {6}}, {3, 3.5, {}},
      {3, 3.6, {}},  {4, 4.5, {10}}, {4, 4.51, {}}, {3, 1e300, {}},
  };
  TSumFunction* function = SumOfSource();
  for (const auto& c : cases) {
    Source.Clear();
    for (int i = 0; i < c.points; ++i) Source.AddXY(i, i + 1);
    function->SetPeriod(c.period);
    function->ReCalculate();
    EXPECT_EQ(ValuesOf(*Computed.YValues()), c.sums) << c.points << " points, period " << c.period;
  }
}

TEST_F(FunctionTest, NullPointsAtTheEndsOfPeriodsAreLeftOutWithoutIncludeNulls) {
  FillSource({0, 1, 2, 3, 4, 5}, {1, 2, 4, 8, 16, 32});
  Source.SetNull(0);
  Source.SetNull(5);
  TSumFunction* function = SumOfSource();
  function->SetPeriod(3);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{7, 56}));
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{1, 4})) << "a null point still places its period";
  function->SetIncludeNulls(false);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{6, 24}));
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{1, 4}));
}

TEST_F(FunctionTest, UnsortedXValuesUseTheirRangeAndTheFirstAndLastOfEachPeriod) {
  Source.XValues()->SetOrder(loNone);
  FillSource({5, 1, 3, 2}, {1, 2, 4, 8});
  TSumFunction* function = SumOfSource();
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{3})) << "middle of the range 1 .. 5";
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{15}));
  Computed.AllowSinglePoint = false;
  function->ReCalculate();
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{1, 5})) << "smallest and largest X";
  function->SetPeriod(2);
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{2.5, 3})) << "(3 + 2) / 2 and (5 + 1) / 2, sorted";
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{12, 3}));
}

TEST_F(FunctionTest, RangePeriodsOverUnsortedXValuesEnd) {
  Source.XValues()->SetOrder(loNone);
  FillSource({2, 0, 1.5}, {1, 2, 4});
  TSumFunction* function = SumOfSource();
  function->SetPeriodStyle(psRange);
  function->SetPeriodAlign(paFirst);
  function->SetPeriod(1);
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{2}));
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{7})) << "[2, 3) holds the first point and the rest";
}

}  // namespace
