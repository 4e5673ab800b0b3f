/*
 * Checks how series are created from a class, with or without a function class, and how existing
 * series are duplicated. The tests follow who owns the result, the name it gets, the chart it
 * joins and the data it carries, and what remains after a failed call. Duplicating needs the
 * series class to be registered, so the fixture registers its test class before each test and
 * removes it afterwards. Creation and duplication work on one shared chart and one form that acts
 * as the usual owner.
 */
#include <gtest/gtest.h>

#include "chart/control/chart_series_creation.h"
#include "chart/functions/smoothing_function.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/chart_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "chart/tests/control/test_chart.h"
#include "chart/tests/series/test_series.h"
#include "platform/rtl/exceptions.h"

namespace {

// Adds nothing to its base but a class of its own, so a cast can tell whether the requested class
// was really made and the class can be registered separately from TChartSeries.
class TCopiedTestSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
};

class ChartSeriesCreationTest : public testing::Test {
 protected:
  // The registration outlives a single test, so TearDown takes it back.
  void SetUp() override { RegisterClass(ClassOf<TCopiedTestSeries>()); }
  void TearDown() override { UnRegisterClass(ClassOf<TCopiedTestSeries>()); }

  TTestDriver Driver;
  TComponent Form{nullptr};
  // Members are destroyed in reverse order: the chart goes first, then the form with the series it
  // owns, and the driver last.
  TStepsChart Chart{nullptr};
};

TEST_F(ChartSeriesCreationTest, TheOwnerIsTheGivenOneUnlessTheChartOwnsItsSeries) {
  TChartSeries* first = CreateChartSeries(&Form, &Chart, ClassOf<TCopiedTestSeries>());
  EXPECT_EQ(first->Owner(), &Form);
  EXPECT_EQ(first->Name(), u"Series1");
  EXPECT_EQ(first->ParentChart(), &Chart);
  EXPECT_NE(dynamic_cast<TCopiedTestSeries*>(first), nullptr);

  TChartSeries* chartOwned = CreateChartSeries(nullptr, &Chart, ClassOf<TCopiedTestSeries>());
  EXPECT_EQ(chartOwned->Owner(), &Chart) << "no owner given";
  // The form is passed here too, but the chart already owns the second series, and that outweighs
  // the given owner.
  TChartSeries* third = CreateChartSeries(&Form, &Chart, ClassOf<TCopiedTestSeries>());
  EXPECT_EQ(third->Owner(), &Chart) << "a series of the chart belongs to the chart";
  EXPECT_EQ(Chart.SeriesCount(), 3);
}

TEST_F(ChartSeriesCreationTest, AClassThatMakesNoSeriesRaisesAndLeavesNothing) {
  EXPECT_THROW(CreateChartSeries(&Form, &Chart, ClassOf<TComponent>()), EInvalidCast);
  // Here the series class is valid and only the function class is wrong; the series must not stay
  // behind on the form or in the chart.
  EXPECT_THROW(CreateChartSeries(&Form, &Chart, ClassOf<TCopiedTestSeries>(), ClassOf<TComponent>()), EInvalidCast);
  EXPECT_EQ(Form.ComponentCount(), 0);
  EXPECT_EQ(Chart.SeriesCount(), 0);
}

TEST_F(ChartSeriesCreationTest, ASmoothingSeriesFillsItselfFromItsSourceAndFollowsIt) {
  TChartSeries source(nullptr);
  source.SetParentChart(&Chart);
  source.AddXY(0, 0);
  source.AddXY(4, 8);
  TChartSeries* smooth = CreateChartSeries(&Form, &Chart, ClassOf<TCopiedTestSeries>(), ClassOf<TSmoothingFunction>());
  auto* function = dynamic_cast<TSmoothingFunction*>(smooth->FunctionType());
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function->Owner(), &Form);
  EXPECT_EQ(function->Name(), u"ZadFunction1");
  smooth->SetDataSource(&source);
  // The counts fit source points times factor plus one: 2 * 4 + 1 = 9 here, 3 * 4 + 1 = 13 after
  // the third point, and 3 * 1 + 1 = 4 once the factor is 1.
  ASSERT_EQ(smooth->Count(), 9);
  // Index 4 is the middle of nine points, halfway between the source values 0 and 8.
  EXPECT_NEAR(smooth->YValues()->GetValue(4), 4, 1e-9);
  // The source is changed inside an update block, and the smoothed series has caught up once the
  // block ends.
  source.BeginUpdate();
  source.AddXY(8, 0);
  source.EndUpdate();
  EXPECT_EQ(smooth->Count(), 13);
  function->SetFactor(1);
  EXPECT_EQ(smooth->Count(), 4);
}

TEST_F(ChartSeriesCreationTest, ADuplicateHasTheOwnerNameChartPointsColoursAndLabels) {
  // Takes the name Series1, so with Series2 used by the original the first free name for the copy
  // is Series3.
  auto* other = new TCopiedTestSeries(&Form);
  other->SetName(u"Series1");
  other->SetParentChart(&Chart);
  auto* original = new TCopiedTestSeries(&Form);
  original->SetName(u"Series2");
  original->SetParentChart(&Chart);
  // One point has a colour of its own and the other has none, so the copy must carry point colours
  // apart from the series colour.
  original->AddXY(1, 10, u"one", clRed);
  original->AddXY(2, 20, u"two");
  original->SetSeriesColor(clBlue);

  TChartSeries* copy = DuplicateChartSeries(original);
  EXPECT_NE(dynamic_cast<TCopiedTestSeries*>(copy), nullptr);
  EXPECT_EQ(copy->Owner(), &Form);
  EXPECT_EQ(copy->Name(), u"Series3");
  EXPECT_EQ(copy->ParentChart(), &Chart);
  EXPECT_EQ(ValuesOf(*copy->XValues()), (std::vector<double>{1, 2}));
  EXPECT_EQ(ValuesOf(*copy->YValues()), (std::vector<double>{10, 20}));
  EXPECT_EQ(copy->XLabel(0), u"one");
  EXPECT_EQ(copy->XLabel(1), u"two");
  EXPECT_EQ(copy->ValueColor(0), clRed);
  EXPECT_EQ(copy->SeriesColor(), clBlue);
  EXPECT_EQ(original->Count(), 2) << "the original keeps its points";

  TStepsChart detached(nullptr);
  // A given chart replaces the original's chart, but the owner still comes from the original.
  TChartSeries* elsewhere = DuplicateChartSeries(original, &detached);
  EXPECT_EQ(elsewhere->ParentChart(), &detached);
  EXPECT_EQ(elsewhere->Owner(), &Form);
  EXPECT_EQ(elsewhere->Count(), 2);
  // The form owns this copy and would free it only after the local chart has gone, so it is
  // deleted while its chart still exists.
  delete elsewhere;
}

TEST_F(ChartSeriesCreationTest, ADuplicateOfAComputedSeriesHasAFunctionOfItsOwn) {
  TChartSeries source(nullptr);
  source.SetParentChart(&Chart);
  source.AddXY(0, 1);
  source.AddXY(1, 3);
  TChartSeries* smooth = CreateChartSeries(&Form, &Chart, ClassOf<TCopiedTestSeries>(), ClassOf<TSmoothingFunction>());
  smooth->SetDataSource(&source);
  TChartSeries* copy = DuplicateChartSeries(smooth);
  ASSERT_NE(copy->FunctionType(), nullptr);
  // The copy needs a function object of its own; the original's function must still name the
  // original as its parent.
  EXPECT_NE(copy->FunctionType(), smooth->FunctionType());
  EXPECT_EQ(smooth->FunctionType()->ParentSeries(), smooth);
  EXPECT_EQ(copy->Count(), smooth->Count());
}

TEST_F(ChartSeriesCreationTest, TheBarLineAndPointSeriesOfTheProgramDuplicate) {
  auto* bars = new TBarSeries(&Form);
  auto* line = new TLineSeries(&Form);
  auto* points = new TPointSeries(&Form);
  // The fixture registers only TCopiedTestSeries, so these three classes must have been registered
  // elsewhere for the duplication to succeed.
  for (TChartSeries* series : std::initializer_list<TChartSeries*>{bars, line, points}) {
    series->SetParentChart(&Chart);
    series->AddXY(1990, 42);
    TChartSeries* copy = DuplicateChartSeries(series);
    EXPECT_EQ(copy->ClassName(), series->ClassName());
    EXPECT_EQ(ValuesOf(*copy->YValues()), (std::vector<double>{42}));
  }
}

TEST_F(ChartSeriesCreationTest, AnUnregisteredClassCannotBeDuplicated) {
  TChartSeries plain(nullptr);
  plain.SetParentChart(&Chart);
  // TChartSeries itself is not registered. The failed call must leave no half-made copy, so the
  // chart still holds one series.
  EXPECT_THROW(DuplicateChartSeries(&plain), EClassNotFound);
  EXPECT_EQ(Chart.SeriesCount(), 1);
}

}  // namespace
