#include "chart/axes/chart_axis.h"
#include "chart/tests/functions/test_functions.h"
#include "chart/utils/date_steps.h"
#include "platform/rtl/date_time.h"

namespace {

TEST_F(FunctionTest, PeriodsOfPointsSitWhereTheirAlignmentSays) {
  const struct {
    TFunctionPeriodAlign align;
    std::vector<double> xs;
  } cases[] = {{paFirst, {0, 3, 6}}, {paCenter, {1, 4, 7}}, {paLast, {2, 5, 8}}};
  FillSource({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  TSumFunction* function = SumOfSource();
  function->SetPeriod(3);
  for (const auto& c : cases) {
    function->SetPeriodAlign(c.align);
    EXPECT_EQ(ValuesOf(*Computed.XValues()), c.xs) << c.align;
    EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{6, 15, 24}))
        << "indices 0-2, 3-5, 6-8; the tenth point makes no period";
  }
}

TEST_F(FunctionTest, PeriodsOfRangeGiveZeroPointsForEmptyStretches) {
  const struct {
    TFunctionPeriodAlign align;
    std::vector<double> xs;
  } cases[] = {{paFirst, {0, 1, 2, 3}}, {paLast, {0.999, 1.999, 2.999, 3.999}}};
  FillSource({0, 0.5, 3}, {1, 2, 4});
  TSumFunction* function = SumOfSource();
  function->SetPeriodStyle(psRange);
  function->SetPeriod(1);
  for (const auto& c : cases) {
    function->SetPeriodAlign(c.align);
    const std::vector<double> xs = ValuesOf(*Computed.XValues());
    ASSERT_EQ(xs.size(), c.xs.size()) << c.align;
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i], c.xs[i]) << c.align << " " << i;
    EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{3, 0, 0, 4})) << "[0, 1), [1, 2), [2, 3), [3, 4)";
  }
}

TEST_F(FunctionTest, MonthlyPeriodsStepOnTheCalendarWhenTheAxisShowsExactDates) {
  const struct {
    bool exact;
    std::vector<TDateTime> xs;
    std::vector<double> ys;
  } cases[] = {{true, {EncodeDate(2026, 1, 1), EncodeDate(2026, 2, 1), EncodeDate(2026, 3, 1)}, {3, 4, 8}},
               {false, {EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 31)}, {3, 12}}};
  Source.XValues()->SetDateTime(true);
  FillSource({EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 20), EncodeDate(2026, 2, 5), EncodeDate(2026, 3, 1)},
             {1, 2, 4, 8});
  TSumFunction* function = SumOfSource();
  function->SetPeriodStyle(psRange);
  function->SetPeriodAlign(paFirst);
  function->SetPeriod(DateStepTable[dtOneMonth]);
  for (const auto& c : cases) {
    Chart.BottomAxis()->SetExactDateTime(c.exact);
    function->ReCalculate();
    EXPECT_EQ(ValuesOf(*Computed.XValues()), c.xs) << c.exact;
    EXPECT_EQ(ValuesOf(*Computed.YValues()), c.ys) << "thirty days hold 5 February and 1 March";
  }
}

TEST_F(FunctionTest, WithoutPeriodOneValueSitsInTheMiddleOrSpansTheRange) {
  FillSource({2, 4, 10}, {1, 2, 3});
  SumOfSource();
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{6}));
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{6}));

  Computed.AllowSinglePoint = false;
  Computed.FunctionType()->ReCalculate();
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{2, 10})) << "a line across the source";
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{6, 6}));
}

TEST_F(FunctionTest, AHorizontalSourceGivesSwappedPoints) {
  Source.MakeHorizontal();
  Source.AddXY(1, 0);
  Source.AddXY(2, 1);
  Source.AddXY(3, 2);
  Source.AddXY(4, 3);
  TSumFunction* function = SumOfSource();
  function->SetPeriod(2);
  function->SetPeriodAlign(paFirst);
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{3, 7})) << "the sums along X";
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{0, 2})) << "the positions along Y";
}

TEST_F(FunctionTest, NullPointsTakePartOnlyWithIncludeNulls) {
  FillSource({0, 1, 2}, {1, 2, 4});
  Source.SetNull(1);
  TSumFunction* function = SumOfSource();
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{7}));
  function->SetIncludeNulls(false);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{5}));
}

TEST_F(FunctionTest, AFunctionWithoutFormulaGivesZeros) {
  FillSource({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  auto* function = new TZadFunction(nullptr);
  Computed.SetFunction(function);
  Computed.SetDataSource(&Source);
  function->SetPeriod(3);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{0, 0, 0}));
}

TEST_F(FunctionTest, PeriodsThatCouldNeverAdvanceStillEnd) {
  FillSource({0, 1, 2}, {1, 2, 4});
  TSumFunction* function = SumOfSource();
  function->SetPeriod(0.4);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{1, 2, 4})) << "at least one point per period";
  function->SetPeriod(5);
  EXPECT_EQ(Computed.Count(), 0) << "one short period adds nothing";
  Source.Clear();
  FillSource({1e15, 1e15 + 1}, {1, 2});
  function->SetPeriodStyle(psRange);
  function->SetPeriod(1e-10);
  EXPECT_EQ(Computed.Count(), 0) << "a step too small to move X ends the walk";
}

TEST_F(FunctionTest, AFunctionThatNeedsNoSourceComputesAlone) {
  class TCountdown : public TZadFunction {
   public:
    explicit TCountdown(TComponent* AOwner) : TZadFunction(AOwner) { FNoSourceRequired = true; }
    void AddPoints(TChartSeries*) override {
      for (double v : {3, 2, 1}) ParentSeries()->Add(v);
    }
  };
  auto* function = new TCountdown(nullptr);
  Computed.SetFunction(function);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{3, 2, 1}));
  function->ReCalculate();
  EXPECT_EQ(Computed.Count(), 3) << "cleared before it computes again";
}

}  // namespace
