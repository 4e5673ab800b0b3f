/*
 * Checks the chart's series list: walking it with an enumerator, switching, filling and clearing
 * all its series at once, adding and copying groups, and choosing the series and titles for the
 * legend. Series join a list through SetParentChart, and their order there is the order of those
 * calls. Each chart is declared before its series, so that the series are destroyed while the
 * chart still exists.
 */
#include <gtest/gtest.h>

#include "chart/panel/series_groups.h"
#include "chart/panel/series_list.h"
#include "chart/tests/series/test_series.h"

namespace {

// The positions an enumerator walks through.
std::vector<int32_t> WalkedPositions(const TCustomSeriesList& List) {
  std::vector<int32_t> positions;
  TSeriesEnumerator walker = List.GetEnumerator();
  // The walker starts in front of the first series, so StepNext has to succeed before
  // CurrentSeries or Position may be used. An empty list ends the loop at once.
  while (walker.StepNext()) {
    EXPECT_EQ(walker.CurrentSeries(), List.Items(walker.Position));
    positions.push_back(walker.Position);
  }
  // A further step after the end must fail again and not start over.
  EXPECT_FALSE(walker.StepNext()) << "stays at the end";
  return positions;
}

TEST(SeriesListTest, TheEnumeratorWalksEverySeriesInOrder) {
  TCountingChart chart(nullptr);
  EXPECT_TRUE(WalkedPositions(chart.SeriesList()).empty());
  EXPECT_EQ(chart.SeriesList().First(), nullptr);
  TChartSeries a(nullptr), b(nullptr), c(nullptr);
  for (TChartSeries* series : {&a, &b, &c}) series->SetParentChart(&chart);
  EXPECT_EQ(WalkedPositions(chart.SeriesList()), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(chart.SeriesList().First(), &a);
  EXPECT_EQ(chart.SeriesList().Last(), &c);
  EXPECT_EQ(chart.SeriesList().Owner(), &chart);
}

TEST(SeriesListTest, AllActiveReadsAndSetsEverySeries) {
  TCountingChart chart(nullptr);
  // No series is inactive in an empty list, so the answer is true, as it is for an empty group.
  EXPECT_TRUE(chart.SeriesList().AllActive()) << "an empty list";
  TChartSeries a(nullptr), b(nullptr);
  a.SetParentChart(&chart);
  b.SetParentChart(&chart);
  EXPECT_TRUE(chart.SeriesList().AllActive());
  b.SetActive(false);
  EXPECT_FALSE(chart.SeriesList().AllActive());
  // Only b was off; a was on already and must stay so.
  chart.SeriesList().SetAllActive(true);
  EXPECT_TRUE(b.Active());
  chart.SeriesList().SetAllActive(false);
  EXPECT_FALSE(a.Active());
}

TEST(SeriesListTest, EverySeriesIsFilledAndCleared) {
  TCountingChart chart(nullptr);
  TChartSeries a(nullptr), b(nullptr);
  a.SetParentChart(&chart);
  b.SetParentChart(&chart);
  chart.SeriesList().FillSampleValues(7);
  EXPECT_EQ(a.Count(), 7);
  EXPECT_EQ(b.Count(), 7);
  chart.SeriesList().ClearValues();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(b.Count(), 0);
}

TEST(SeriesListTest, GroupsAreAddedByNameAndCopiedAlone) {
  TCountingChart chart(nullptr);
  TChartSeries a(nullptr);
  a.SetParentChart(&chart);
  TSeriesGroup* pike = chart.SeriesList().AddGroup(u"pike");
  pike->Add(&a);
  EXPECT_EQ(chart.SeriesList().Groups()->Count(), 1);
  EXPECT_EQ(chart.SeriesList().Groups()->Items(0)->Name, u"pike");
  EXPECT_EQ(pike->Series().Owner(), &chart);

  TCountingChart other(nullptr);
  // Assign takes over the groups but no series. The copied group therefore points to a series that
  // belongs to the first chart.
  other.SeriesList().Assign(chart.SeriesList());
  EXPECT_EQ(other.SeriesList().Count(), 0) << "only the groups";
  ASSERT_EQ(other.SeriesList().Groups()->Count(), 1);
  EXPECT_EQ(other.SeriesList().Groups()->Items(0)->Name, u"pike");
  EXPECT_EQ(other.SeriesList().Groups()->Items(0)->Series().First(), &a);
}

}  // namespace

TEST(SeriesListTest, TheLegendSeriesSkipThoseHiddenFromTheLegend) {
  TCountingChart chart(nullptr);
  TChartSeries a(nullptr), hidden(nullptr), inactive(nullptr), c(nullptr);
  for (TChartSeries* series : {&a, &hidden, &inactive, &c}) series->SetParentChart(&chart);
  a.SetTitle(u"A");
  hidden.SetShowInLegend(false);
  inactive.SetActive(false);
  inactive.SetTitle(u"Off");
  c.SetTitle(u"C");
  c.SetLegendTitle(u"Legend C");
  // Positions count only series shown in the legend: a is 0, the hidden one is skipped, inactive
  // is 1 and c is 2. With active series only, inactive drops out as well and c moves up to 1.
  EXPECT_EQ(chart.SeriesLegend(1, false), &inactive);
  EXPECT_EQ(chart.SeriesLegend(1, true), &c);
  // Two active series remain for the legend, at 0 and 1, so position 2 gives null.
  EXPECT_EQ(chart.ActiveSeriesLegend(2), nullptr);
  EXPECT_EQ(chart.SeriesTitleLegend(1, false), u"Off");
  // The legend title wins over the series title where one is set; the inactive series above has
  // none and shows its own title.
  EXPECT_EQ(chart.SeriesTitleLegend(1, true), u"Legend C");
  // Three series are in the legend, so position 3 is past the end and gives empty text instead of
  // failing.
  EXPECT_EQ(chart.SeriesTitleLegend(3, false), u"");
}
