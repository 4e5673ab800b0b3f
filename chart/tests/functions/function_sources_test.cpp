#include "chart/tests/functions/test_functions.h"

namespace {

class SeveralSourcesTest : public FunctionTest {
 protected:
  void SetUp() override {
    FunctionTest::SetUp();
    Second.SetParentChart(&Chart);
  }
  // Computed sums Source and Second.
  TSumFunction* SumOfBoth() {
    auto* function = new TSumFunction(nullptr);
    Computed.SetFunction(function);
    Computed.DataSources()->Add(&Source);
    Computed.DataSources()->Add(&Second);
    return function;
  }
  TChartSeries Second{nullptr};
};

TEST_F(SeveralSourcesTest, ByIndexTheLongestSourceGivesPositionsAndLabels) {
  FillSource({0, 1}, {1, 2});
  Second.AddXY(5, 10, u"a");
  Second.AddXY(6, 20, u"b");
  Second.AddXY(7, 30, u"c");
  SumOfBoth();
  EXPECT_EQ(ValuesOf(*Computed.XValues()), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{11, 22, 30}));
  EXPECT_EQ(Computed.XLabel(2), u"c");
}

TEST_F(SeveralSourcesTest, ByValueUnmatchedXValuesBecomeNullPoints) {
  const struct {
    bool includeNulls;
    std::vector<double> xs, ys;
    std::vector<bool> nulls;
  } cases[] = {{true, {1, 2, 3}, {1, 22, 30}, {true, false, true}}, {false, {2}, {22}, {false}}};
  FillSource({1, 2}, {1, 2});
  Second.AddXY(2, 20, u"two");
  Second.AddXY(3, 30);
  TSumFunction* function = SumOfBoth();
  function->SetCalcByValue(true);
  for (const auto& c : cases) {
    function->SetIncludeNulls(c.includeNulls);
    EXPECT_EQ(ValuesOf(*Computed.XValues()), c.xs) << c.includeNulls;
    EXPECT_EQ(ValuesOf(*Computed.YValues()), c.ys) << c.includeNulls;
    for (int32_t i = 0; i < Computed.Count(); ++i) EXPECT_EQ(Computed.IsNull(i), c.nulls[size_t(i)]) << i;
  }
  EXPECT_EQ(Computed.XLabel(0), u"two") << "the label of the source that has one";
}

TEST_F(SeveralSourcesTest, ANullPointOfASourceIsLeftOutWithoutIncludeNulls) {
  FillSource({0, 1}, {1, 2});
  Second.AddXY(0, 10);
  Second.AddXY(1, 20);
  Second.SetNull(1);
  TSumFunction* function = SumOfBoth();
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{11, 22}));
  function->SetIncludeNulls(false);
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{11, 2}));
}

TEST_F(FunctionTest, AComputedSeriesFollowsItsSourceWhenItIsRefreshed) {
  TSumFunction* function = SumOfSource();
  Source.XValues()->SetDateTime(true);
  Source.BeginUpdate();
  FillSource({0, 1}, {1, 2});
  Source.EndUpdate();
  EXPECT_EQ(ValuesOf(*Computed.YValues()), (std::vector<double>{3}));
  EXPECT_TRUE(Computed.XValues()->DateTime()) << "the date settings come along";
  const int before = function->Calculations;
  Source.AddXY(2, 4);
  EXPECT_EQ(function->Calculations, before) << "a single addition is no recalculation";
  Source.Clear();
  EXPECT_EQ(Computed.Count(), 0);
}

}  // namespace
