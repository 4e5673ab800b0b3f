/*
 * Checks the order of a chart's series and what depends on it: moving and exchanging series, the
 * order in a saved form and in the owner's component list, and the first active series. Further
 * tests cover axis names, the value and series sources offered for a series, and clearing a chart.
 * The fixture attaches A, B and C in that order, and the expected orders are worked out from
 * there. Series without an owner belong to the test and outlive their removal from the chart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/axes/axis_settings.h"
#include "chart/axes/chart_axis.h"
#include "chart/series/chart_series.h"
#include "chart/tests/control/test_chart.h"
#include "chart/tests/settings/stream_record.h"

namespace {

class ChartSeriesOrderTest : public testing::Test {
 protected:
  void SetUp() override {
    for (TChartSeries* series : {&A, &B, &C}) series->SetParentChart(&Chart);
  }
  // Copies the list, so a comparison is not affected by later changes to the chart.
  std::vector<TCustomChartSeries*> Order() const { return {Chart.SeriesList().begin(), Chart.SeriesList().end()}; }

  TTestDriver Driver;
  TStepsChart Chart{nullptr};
  // Declared after the chart, so the series are destroyed while it still exists.
  TChartSeries A{nullptr}, B{nullptr}, C{nullptr};
};

TEST_F(ChartSeriesOrderTest, UpAndDownMoveOnePlaceAndNothingAtTheEnds) {
  using TOrder = std::vector<TCustomChartSeries*>;
  struct TCase {
    bool Up;
    TChartSeries* Series;
    TOrder After;
  };
  for (const TCase& c : {TCase{true, &A, TOrder{&A, &B, &C}}, TCase{false, &C, TOrder{&A, &B, &C}},
                         TCase{true, &B, TOrder{&B, &A, &C}}, TCase{false, &B, TOrder{&A, &C, &B}}}) {
    if (c.Up)
      Chart.SeriesUp(c.Series);
    else
      Chart.SeriesDown(c.Series);
    EXPECT_EQ(Order(), c.After);
    // Removing and attaching all three puts the order back to A, B, C, which the next case starts
    // from.
    Chart.RemoveAllSeries();
    for (TChartSeries* series : {&A, &B, &C}) series->SetParentChart(&Chart);
  }
  TChartSeries outside(nullptr);
  // A series that is not in the chart is ignored by both calls and the order stays.
  Chart.SeriesUp(&outside);
  Chart.SeriesDown(&outside);
  EXPECT_EQ(Order(), (TOrder{&A, &B, &C}));
}

TEST_F(ChartSeriesOrderTest, AFormSavedAfterAnExchangeKeepsTheNewOrder) {
  A.SetName(u"SeriesA");
  B.SetName(u"SeriesB");
  C.SetName(u"SeriesC");
  Chart.ExchangeSeries(0, 2);
  const std::string bytes = StreamBytes(&Chart);
  const size_t a = bytes.find("SeriesA"), b = bytes.find("SeriesB"), c = bytes.find("SeriesC");
  // Only A needs this check. npos is the largest size_t, so a missing A would let b < a pass,
  // while a missing B or C makes one of the comparisons fail.
  ASSERT_NE(a, std::string::npos);
  EXPECT_LT(c, b);
  EXPECT_LT(b, a);
}

TEST(ChartSeriesExchangeTest, TheCommonOwnerListsTheExchangedSeriesInTheNewOrder) {
  TTestDriver driver;
  TStepsChart chart(nullptr);
  TComponent form(nullptr), other(nullptr);
  auto* a = new TChartSeries(&form);
  auto* b = new TChartSeries(&form);
  auto* c = new TChartSeries(&form);
  auto* d = new TChartSeries(&other);
  for (TChartSeries* series : {a, b, c, d}) series->SetParentChart(&chart);
  // Reads the form's components in index order, the order that an exchange is expected to change
  // along with the chart's.
  const auto owned = [&form] {
    std::vector<TComponent*> components;
    for (int32_t i = 0; i < form.ComponentCount(); ++i) components.push_back(form.Components(i));
    return components;
  };
  chart.ExchangeSeries(0, 2);
  EXPECT_EQ(owned(), (std::vector<TComponent*>{c, b, a}));
  // The chart's order is c, b, a, d at this point; the exchange makes it c, a, b, d, and the
  // form's list follows.
  chart.ExchangeSeries(a, b);
  EXPECT_EQ(owned(), (std::vector<TComponent*>{c, a, b}));
  chart.ExchangeSeries(b, d);  // two owners: each keeps its own list
  EXPECT_EQ(owned(), (std::vector<TComponent*>{c, a, b}));
  EXPECT_EQ(d->ComponentIndex(), 0);
  // The chart itself does exchange the two, giving c, a, d, b, so d stands at index 2.
  EXPECT_EQ(chart.IndexOfSeries(d), 2);
}

TEST_F(ChartSeriesOrderTest, RemoveAllSeriesKeepsThemAlive) {
  Chart.RemoveAllSeries();
  EXPECT_EQ(Chart.SeriesCount(), 0);
  EXPECT_EQ(A.ParentChart(), nullptr);
  // The series is still usable after its removal, since the chart only lets go of it.
  A.AddXY(1, 1);
  EXPECT_EQ(A.Count(), 1);
}

TEST_F(ChartSeriesOrderTest, GetASeriesIsTheFirstActiveOne) {
  EXPECT_EQ(Chart.GetASeries(), &A);
  A.SetActive(false);
  EXPECT_EQ(Chart.GetASeries(), &B);
  B.SetActive(false);
  C.SetActive(false);
  EXPECT_EQ(Chart.GetASeries(), nullptr);
}

TEST_F(ChartSeriesOrderTest, AnAxisIsNamedByItsTitleElseByItsPlace) {
  struct TCase {
    TChartAxis* Axis;
    bool OtherSide;
    const char16_t* Name;
  };
  for (const TCase& c :
       {TCase{Chart.LeftAxis(), false, u"Left Axis"}, TCase{Chart.LeftAxis(), true, u"Right Axis"},
        TCase{Chart.BottomAxis(), false, u"Bottom Axis"}, TCase{Chart.BottomAxis(), true, u"Top Axis"},
        TCase{Chart.DepthAxis(), false, u"Depth Right"}, TCase{Chart.DepthTopAxis(), false, u"Depth Top"}}) {
    c.Axis->SetOtherSide(c.OtherSide);
    EXPECT_EQ(Chart.AxisTitleOrName(c.Axis), c.Name);
    // The left and bottom axes appear twice in the table, and the title check below uses the left
    // axis again, so the side is put back.
    c.Axis->SetOtherSide(false);
  }
  // Asking for the name must not leave the axis with a title as a side effect.
  EXPECT_FALSE(Chart.LeftAxis()->HasTitle()) << "naming an axis makes it no title";
  Chart.LeftAxis()->Title()->SetCaption(u"Fish");
  EXPECT_EQ(Chart.AxisTitleOrName(Chart.LeftAxis()), u"Fish");
}

TEST_F(ChartSeriesOrderTest, TheValueSourcesAreTheListsOfTheSourceSeries) {
  std::vector<String> names;
  const auto collect = [&](const String& name) { names.push_back(name); };
  Chart.FillValueSourceItems(B.YValues(), collect);
  EXPECT_TRUE(names.empty()) << "no source";
  B.SetDataSource(&A);
  Chart.FillValueSourceItems(B.YValues(), collect);
  // The names come from A, the data source, in the order X then Y, although the list passed in
  // belongs to B.
  EXPECT_EQ(names, (std::vector<String>{A.XValues()->Name(), A.YValues()->Name()}));
}

TEST_F(ChartSeriesOrderTest, APlainChartOffersNoSeriesSources) {
  B.SetDataSource(&A);
  std::vector<String> names;
  Chart.FillSeriesSourceItems(&B, [&](const String& name) { names.push_back(name); });
  EXPECT_TRUE(names.empty());
}

}  // namespace

TEST(ChartClearTest, ClearChartFreesTheSeriesAndRestoresANewChartsSettings) {
  TTestDriver driver;
  TStepsChart chart(nullptr);
  chart.SetColorPaletteIndex(4);
  chart.Title()->Text()->Add(u"Weirs");
  // The chart is the owner, so ClearChart can free this series; the test must not touch it
  // afterwards.
  auto* owned = new TChartSeries(&chart);
  owned->SetParentChart(&chart);
  TChartSeries source(nullptr);
  owned->SetDataSource(&source);
  chart.ClearChart();
  EXPECT_EQ(chart.SeriesCount(), 0);
  EXPECT_EQ(chart.ColorPaletteIndex(), 13) << "read again from the settings";
  EXPECT_EQ(chart.Title()->Text()->Count(), 0);
  // The source outlives the freed series that was linked to it. Adding a point must not reach that
  // series, so the link has to be gone by now.
  source.AddXY(1, 1);
}
