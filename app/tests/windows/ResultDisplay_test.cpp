// The result display's figures: which bars, summary rows and per-year points
// the section list puts into its series for river systems built by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/model/Section.h"
#include "app/tests/support/TestRiver.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "platform/rtl/number_format.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/colors.h"
#include "platform/ui/controls/lists/value_list_editor.h"

namespace {

// One point of a series as the tests compare it: place, height and colour. The tests fill a
// section list by hand, let it write into bare series and a summary table, and read these back as
// plain values or text rows, so whole results are compared at once. No chart or painting takes
// part. The links are set once, before anything is shown, and showing again writes into the same
// series.
struct TBar {
  double X;
  double Height;
  TColor Colour;
  // Compares the numbers exactly, which works because the expected heights are whole numbers.
  bool operator==(const TBar&) const = default;
};

// Reads points and lines as well as bars, as they share the base class.
std::vector<TBar> BarsOf(const TChartSeries& series) {
  std::vector<TBar> bars;
  for (int32_t i = 0; i < series.Count(); ++i)
    bars.push_back({series.XValues()->GetValue(i), series.YValues()->GetValue(i), series.ValueColor(i)});
  return bars;
}

// The sixteen bars of these counts in the colours of the age classes.
std::vector<TBar> AgeClassBars(const std::vector<double>& counts) {
  std::vector<TBar> bars;
  for (size_t k = 0; k < 16; ++k) {
    const TColor colour = k == 0 ? TColor(0x0000FF) : k <= 2 ? TColor(0xFF0000) : TColor(0x008000);
    // Missing counts become bars of height 0, so an empty list means sixteen zero bars. That is
    // not the same as a series without bars, which the tests check by its count.
    bars.push_back({k + 1.0, k < counts.size() ? counts[k] : 0.0, colour});
  }
  return bars;
}

// Each row reads "name=value" in UTF-8, in the table's order.
std::vector<std::string> RowsOf(const TValueListEditor& editor) {
  std::vector<std::string> rows;
  for (int32_t i = 0; i < editor.Strings()->Count(); ++i) rows.push_back(StringToUtf8(editor.Strings()->Strings(i)));
  return rows;
}

// The list is given addresses of the other members, so they must stay in place for as long as it
// shows anything.
class ResultDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the bar series is set; the chart and the form stay null, so the list has to manage with
    // the series alone.
    for (int32_t i = 0; i < 5; ++i) SectionCharts.push_back({nullptr, &SectionBars[i], nullptr});
    List.SetSeries_AgeClassDistribution(&TotalBars);
    // The list gets the vector itself, not its single entries.
    List.SetSectionSeries_AgeClassDistribution(&SectionCharts);
    List.SetSeries_CountAdultsPerYear(&Adults);
    List.SetSeries_CountSubadultsPerYear(&Subadults);
    List.SetSeries_ImpactFloodEgg(&EggFloods);
    List.SetSeries_ImpactFloodLarve(&LarvaFloods);
    List.SetSummaryValueList(&Summary);
  }
  // Shows year y as the slider does.
  void ShowYear(int32_t y) {
    List.ShowAgeClassDistributionAllSectionsFromYear(y);
    // Both calls belong to one change of year. This one also writes the summary table, as the
    // biomass test shows by calling it alone.
    List.ShowAgeClassDistributionEachSectionsFromYear(y);
  }

  TTestDriver Driver;
  LocaleScope Locale{kEnglish};
  TSectionlist List;
  TBarSeries TotalBars{nullptr};
  TBarSeries SectionBars[5]{TBarSeries{nullptr}, TBarSeries{nullptr}, TBarSeries{nullptr}, TBarSeries{nullptr},
                            TBarSeries{nullptr}};
  TaSectionCharts SectionCharts;
  TPointSeries Adults{nullptr};
  TLineSeries Subadults{nullptr};
  TPointSeries EggFloods{nullptr};
  TPointSeries LarvaFloods{nullptr};
  TValueListEditor Summary{nullptr};
};

TEST_F(ResultDisplayTest, YearZeroShowsTheStockingInTotalAndPerSectionWithoutFloodLines) {
  List.AddSection(StockedSection(u"1", {100, 50, 20, 10}));
  List.AddSection(StockedSection(u"2", {1, 2, 3, 4, 5}));
  List.AddSection(MakeWeir(u"W1", u"1", u"2", {}));
  ShowYear(0);
  // Added class by class, a shorter section counting as 0: 100 + 1, 50 + 2, 20 + 3, 10 + 4, 0 + 5.
  EXPECT_EQ(BarsOf(TotalBars), AgeClassBars({101, 52, 23, 14, 5}));
  EXPECT_EQ(BarsOf(SectionBars[0]), AgeClassBars({100, 50, 20, 10}));
  EXPECT_EQ(BarsOf(SectionBars[1]), AgeClassBars({1, 2, 3, 4, 5}));
  // The weir is the third entry of the list, yet the third chart stays empty.
  EXPECT_EQ(SectionBars[2].Count(), 0) << "a weir takes no chart";
  EXPECT_EQ(StringToUtf8(Summary.TitleCaptions()->Strings(0)), "Total - Year 0");
  // The stocking shows in the bars, but the summary figures come from yearly results, and year 0
  // has none.
  EXPECT_EQ(RowsOf(Summary),
            (std::vector<std::string>{"No. Adults [Ind]=0", "No. Subdults [Ind]=0", "Biomass [kg]=0"}));
}

TEST_F(ResultDisplayTest, TheSummarySumsAYearOfAllSectionsAndNamesFloodsOfAnySection) {
  List.AddSection(StockedSection(u"1", {10}));
  List.AddSection(StockedSection(u"2", {10}));
  // The biomasses add up to 1345.6 and show as 1,346. Rounding each section first would give 1000
  // + 345 = 1,345, so the sum has to be rounded and not its parts.
  AppendYear(*List.GetSectionByIndex(0), {{5, 6, 7}, 300, 40, 1000.4, false, false});
  AppendYear(*List.GetSectionByIndex(1), {{1, 1, 1}, 20, 2, 345.2, true, false});
  ShowYear(1);
  EXPECT_EQ(StringToUtf8(Summary.TitleCaptions()->Strings(0)), "Total - Year 1");
  // One flooded section is enough for the row; the year had no flood of larvae, so that row is
  // missing.
  EXPECT_EQ(RowsOf(Summary), (std::vector<std::string>{"No. Adults [Ind]=320", "No. Subdults [Ind]=42",
                                                       "Biomass [kg]=1,346", "ImpactFloodEgg=Yes"}));
  AppendYear(*List.GetSectionByIndex(0), {{}, 0, 0, 0, false, true});
  // Both sections now have a flood of larvae, yet it gets one row.
  AppendYear(*List.GetSectionByIndex(1), {{}, 0, 0, 0, true, true});
  ShowYear(2);
  EXPECT_EQ(RowsOf(Summary), (std::vector<std::string>{"No. Adults [Ind]=0", "No. Subdults [Ind]=0", "Biomass [kg]=0",
                                                       "ImpactFloodEgg=Yes", "ImpactFloodLarve=Yes"}));
}

TEST_F(ResultDisplayTest, BiomassShowsTheUsersThousandsSeparatorAndNoDecimals) {
  struct Case {
    uint32_t Locale;
    double Biomass;
    const char* Row;
  };
  const Case cases[] = {{kGerman, 12345.6, "Biomass [kg]=12.346"},
                        {kEnglish, 12345.6, "Biomass [kg]=12,346"},
                        {kGerman, 999.4, "Biomass [kg]=999"},
                        {kEnglish, 1234567.5, "Biomass [kg]=1,234,568"}};
  for (const Case& c : cases) {
    // Takes the place of the fixture's English locale until the end of this pass.
    LocaleScope locale(c.Locale);
    // A new list for each case, so that its year 1 holds this case's biomass and nothing else.
    TSectionlist list;
    list.SetSummaryValueList(&Summary);
    list.AddSection(StockedSection(u"1", {1}));
    AppendYear(*list.GetSectionByIndex(0), {{}, 0, 0, c.Biomass, false, false});
    list.ShowAgeClassDistributionEachSectionsFromYear(1);
    // The biomass is the third row; at() reports a missing row instead of reading past the end.
    EXPECT_EQ(RowsOf(Summary).at(2), c.Row);
  }
}

TEST_F(ResultDisplayTest, ASectionWithoutSpeciesShowsZeroBarsAfterOthersAndNoneFirst) {
  // Sections without species stand before and after the stocked one, because their place in the
  // list decides what they show.
  List.AddSection(MakeSection(0, u"0", {}));
  List.AddSection(StockedSection(u"1", {7, 8}));
  List.AddSection(MakeSection(0, u"2", {}));
  ShowYear(0);
  // No section before this one has set up the sixteen classes, so it gets no bars at all.
  EXPECT_EQ(SectionBars[0].Count(), 0);
  EXPECT_EQ(BarsOf(SectionBars[1]), AgeClassBars({7, 8}));
  // Here the classes are known from the section before, so sixteen bars of height 0 appear.
  EXPECT_EQ(BarsOf(SectionBars[2]), AgeClassBars({}));
  EXPECT_EQ(BarsOf(TotalBars), AgeClassBars({7, 8}));
}

TEST_F(ResultDisplayTest, AYearBeyondTheResultsAddsNothing) {
  List.AddSection(StockedSection(u"1", {4}));
  List.AddSection(StockedSection(u"2", {6}));
  // Only the second section gets a year 1; the first has nothing but its stocking.
  AppendYear(*List.GetSectionByIndex(1), {{3}, 9, 1, 12.0, true, false});
  ShowYear(1);
  // The total is 3, not 3 + 4: the stocking doesn't stand in for the missing year.
  EXPECT_EQ(BarsOf(TotalBars), AgeClassBars({3}));
  EXPECT_EQ(SectionBars[0].Count(), 0);
  EXPECT_EQ(BarsOf(SectionBars[1]), AgeClassBars({3}));
  EXPECT_EQ(RowsOf(Summary).at(0), "No. Adults [Ind]=9");
  ShowYear(7);
  EXPECT_EQ(TotalBars.Count(), 0);
  // The flood row of year 1 is gone as well, leaving the three fixed rows.
  EXPECT_EQ(RowsOf(Summary).size(), 3u);
}

TEST_F(ResultDisplayTest, WithoutRiverSectionsOnlyTheThreeSummaryLinesShow) {
  ShowYear(0);
  EXPECT_EQ(TotalBars.Count(), 0);
  EXPECT_EQ(RowsOf(Summary),
            (std::vector<std::string>{"No. Adults [Ind]=0", "No. Subdults [Ind]=0", "Biomass [kg]=0"}));
  // Clearing takes away even the three fixed rows, which showing an empty river keeps.
  List.ClearAgeClassDistributionAllSectionsFromYear();
  EXPECT_EQ(RowsOf(Summary).size(), 0u);
}

TEST_F(ResultDisplayTest, ASixthSectionHasNoChartButCountsInTheSummary) {
  for (int32_t i = 1; i <= 6; ++i) {
    List.AddSection(StockedSection(IntToStr(i), {i}));
    // Section i gets i larvae, 10 * i adults and i subadults, and only the sixth has a flood. The
    // index counts from 0, the names from 1.
    AppendYear(*List.GetSectionByIndex(i - 1), {{i}, 10 * i, i, 0, i == 6, false});
  }
  ShowYear(1);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(BarsOf(SectionBars[i]), AgeClassBars({i + 1.0})) << i;
  // 1 + 2 + 3 + 4 + 5 + 6 = 21, so the section without a chart is in the total. The flood row
  // below can come from it alone.
  EXPECT_EQ(BarsOf(TotalBars), AgeClassBars({21}));
  EXPECT_EQ(RowsOf(Summary), (std::vector<std::string>{"No. Adults [Ind]=210", "No. Subdults [Ind]=21",
                                                       "Biomass [kg]=0", "ImpactFloodEgg=Yes"}));
}

TEST_F(ResultDisplayTest, ASummaryWithoutTitleCaptionsGetsTheYearsCaption) {
  // The caption is normally overwritten in place; with none there, one has to be added.
  Summary.TitleCaptions()->Clear();
  ShowYear(4);
  ASSERT_EQ(Summary.TitleCaptions()->Count(), 1);
  EXPECT_EQ(StringToUtf8(Summary.TitleCaptions()->Strings(0)), "Total - Year 4");
}

TEST_F(ResultDisplayTest, ShowingAgainReplacesTheBarsAndRows) {
  List.AddSection(StockedSection(u"1", {4, 4}));
  AppendYear(*List.GetSectionByIndex(0), {{2}, 1, 1, 0, true, false});
  // The year with the flood comes first: its fourth row and its smaller bars would show if year 0
  // were only added to them.
  ShowYear(1);
  ShowYear(0);
  EXPECT_EQ(BarsOf(TotalBars), AgeClassBars({4, 4}));
  EXPECT_EQ(BarsOf(SectionBars[0]), AgeClassBars({4, 4}));
  EXPECT_EQ(RowsOf(Summary).size(), 3u);
}

TEST_F(ResultDisplayTest, PerYearSeriesHoldEveryYearAndFloodMarkersAtShareOfTheTop) {
  List.AddSection(StockedSection(u"1", {1}));
  List.AddSection(StockedSection(u"2", {1}));
  List.SetYearsOfSimulation(3);
  // Adults per year are 100 + 50 = 150, 800 + 200 = 1000 and 10; subadults are 320, 200 and 10.
  AppendYear(*List.GetSectionByIndex(0), {{}, 100, 300, 0, false, false});
  AppendYear(*List.GetSectionByIndex(1), {{}, 50, 20, 0, false, false});
  AppendYear(*List.GetSectionByIndex(0), {{}, 800, 100, 0, false, true});
  AppendYear(*List.GetSectionByIndex(1), {{}, 200, 100, 0, true, false});
  AppendYear(*List.GetSectionByIndex(0), {{}, 10, 10, 0, true, false});
  // The second section lacks year 3: it adds nothing there.
  List.ShowSummarychartAllSectionsPerYear();
  EXPECT_EQ(BarsOf(Adults), (std::vector<TBar>{{1, 150, clRed}, {2, 1000, clRed}, {3, 10, clRed}}));
  EXPECT_EQ(BarsOf(Subadults), (std::vector<TBar>{{1, 320, clBlue}, {2, 200, clBlue}, {3, 10, clBlue}}));
  // The largest yearly count, 1000, sets the height for all years: 1000 / 50 = 20, also in year 3
  // with its 10 adults. The larva marker stands at 1000 / 20 = 50.
  EXPECT_EQ(BarsOf(EggFloods), (std::vector<TBar>{{2, 20, clYellow}, {3, 20, clYellow}}));
  EXPECT_EQ(BarsOf(LarvaFloods), (std::vector<TBar>{{2, 50, clRed}}));
  List.ShowSummarychartAllSectionsPerYear();
  EXPECT_EQ(Adults.Count(), 3) << "showing again starts afresh";
  List.ClearSummarychartAllSectionsPerYear();
  // The casts give the two kinds of series one pointer type, which the braced list needs.
  for (const TChartSeries* series : {static_cast<TChartSeries*>(&Adults), static_cast<TChartSeries*>(&Subadults),
                                     static_cast<TChartSeries*>(&EggFloods), static_cast<TChartSeries*>(&LarvaFloods)})
    EXPECT_EQ(series->Count(), 0);
}

// The markers stand at the largest yearly count divided by 50 and by 20, to
// the last bit: a multiplication by a fiftieth or a twentieth lands beside it.
TEST_F(ResultDisplayTest, FloodMarkersStandAtTheTopDividedByFiftyAndTwenty) {
  for (const int32_t top : {3, 7, 35, 41, 1000}) {
    SCOPED_TRACE(top);
    TSectionlist list;
    // Just the two flood series are linked, so the top has to come from the sections' results and
    // not from the series of adults.
    list.SetSeries_ImpactFloodEgg(&EggFloods);
    list.SetSeries_ImpactFloodLarve(&LarvaFloods);
    list.AddSection(StockedSection(u"1", {1}));
    list.SetYearsOfSimulation(1);
    // One subadult stays below each of the tops, so the adult count is the largest.
    AppendYear(*list.GetSectionByIndex(0), {{}, top, 1, 0, true, true});
    list.ShowSummarychartAllSectionsPerYear();
    ASSERT_EQ(EggFloods.Count(), 1);
    ASSERT_EQ(LarvaFloods.Count(), 1);
    EXPECT_EQ(EggFloods.YValues()->GetValue(0), top / 50.0);
    EXPECT_EQ(LarvaFloods.YValues()->GetValue(0), top / 20.0);
    // The series outlive the list of this pass; emptied here, they can hold one point in the next
    // pass only if that list wrote it.
    EggFloods.Clear();
    LarvaFloods.Clear();
  }
}

// Needs no fixture: without links there is nothing to write into, and each call has to return
// without using a null link.
TEST(ResultDisplayWithoutLinksTest, NothingIsShownAndNothingFails) {
  TSectionlist list;
  list.AddSection(StockedSection(u"1", {3}));
  list.ShowAgeClassDistributionAllSectionsFromYear(0);
  list.ShowAgeClassDistributionEachSectionsFromYear(0);
  list.ShowSummarychartAllSectionsPerYear();
  list.ClearAgeClassDistributionAllSectionsFromYear();
  list.ClearSummarychartAllSectionsPerYear();
  TaSectionCharts empty;
  // Linked but empty: there is a section to show and no entry for it, so the list has to check the
  // vector's size first.
  list.SetSectionSeries_AgeClassDistribution(&empty);
  list.ShowAgeClassDistributionEachSectionsFromYear(0);
  SUCCEED();
}

}  // namespace
