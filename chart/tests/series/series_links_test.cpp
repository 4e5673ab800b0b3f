/*
 * Checks how points reach a series: copied from a linked source, computed by an attached function,
 * or generated as samples. SetDataSource enters the dependent series in the source's LinkedSeries
 * list, and later insertions, deletions, changes and clearings at the source are passed on as the
 * dependent's recalc options allow. Many tests link series that have no chart; those about source
 * validation or refreshing attach theirs to the fixture's Chart and take them out again. Where a
 * source or dependent has to die in the middle of a test, it is allocated on the heap so that its
 * destructor runs at a chosen step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/functions/zad_function.h"
#include "chart/tests/series/test_series.h"
#include "platform/rtl/random.h"

namespace {

// Driver is declared before Chart, so it is constructed first and destroyed last. Series local to
// a test body die before either of them.
class SeriesLinksTest : public testing::Test {
 protected:
  // Runs before each test body. The error tests compare complete message texts, so the messages
  // are set up here.
  void SetUp() override { InitChartMessages(); }
  TTestDriver Driver;
  TCountingChart Chart{nullptr};
};

// A function that counts what the series asks of it.
class TCountingFunction : public TZadFunction {
 public:
  using TZadFunction::TZadFunction;
  // Adds one point whose value is the number of points in the source, so a source of three yields
  // the single value 3 and cannot be mistaken for a plain copy. A null source is counted as a call
  // but adds nothing.
  void AddPoints(TChartSeries* Source) override {
    ++Computed;
    if (Source) ParentSeries()->Add(Source->Count());
  }
  void SeriesCleared() override { ++Cleared; }
  int Computed = 0;
  int Cleared = 0;
};

}  // namespace

TEST_F(SeriesLinksTest, ALinkedSeriesFollowsInsertionsDeletionsAndChanges) {
  TChartSeries source(nullptr);
  TChartSeries linked(nullptr);
  linked.SetDataSource(&source);
  EXPECT_EQ(linked.DataSource(), &source);
  EXPECT_EQ(source.LinkedSeries(), (std::vector<TChartSeries*>{&linked}));
  // X arrives as 3, 1, 2, so the later points have to be placed before or between earlier ones.
  // The label c and the red colour belong to X 3 and must end at index 2 in the linked series.
  source.AddXY(3, 30, u"c", clRed);
  source.AddXY(1, 10);
  source.AddXY(2, 20, u"b");
  EXPECT_EQ(ValuesOf(*linked.XValues()), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(ValuesOf(*linked.YValues()), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(linked.XLabel(1), u"b");
  EXPECT_EQ(linked.XLabel(2), u"c");
  EXPECT_EQ(linked.StoredColor(2), clRed);
  EXPECT_EQ(linked.StoredColor(0), clSeriesAuto);

  source.Delete(0);
  EXPECT_EQ(ValuesOf(*linked.YValues()), (std::vector<double>{20, 30}));
  source.AddXY(5, 50);
  // The source holds 20, 30 and 50 here; removing two points from index 0 leaves 50.
  source.Delete(0, 2, false);
  EXPECT_EQ(ValuesOf(*linked.YValues()), (std::vector<double>{50})) << "a deleted run copies all again";
  // The value is changed through the list and not through a method of the series, and the linked
  // series must still hear of it.
  source.YValues()->SetValue(0, 55);
  EXPECT_EQ(ValuesOf(*linked.YValues()), (std::vector<double>{55})) << "a modified value copies all again";
}

TEST_F(SeriesLinksTest, RecalcOptionsChooseWhatALinkedSeriesHears) {
  // Each row leaves out one option and gives the linked count after each of three steps. Without
  // rOnDelete, for example, two points arrive, both stay when the source loses one, and the
  // clearing then empties the series: 2, 2, 0. In the rOnInsert row the deletion reaches a linked
  // series that is already empty.
  const struct {
    TSeriesRecalcOption missing;
    std::vector<int32_t> counts;  // after two additions, a deletion, clearing
  } cases[] = {{rOnInsert, {0, 0, 0}}, {rOnDelete, {2, 2, 0}}, {rOnClear, {2, 1, 1}}};
  for (const auto& c : cases) {
    TChartSeries source(nullptr);
    TChartSeries linked(nullptr);
    linked.SetDataSource(&source);
    // Starts from all four options, so the excluded one is the sole difference between the rows.
    TSeriesRecalcOptions options{rOnDelete, rOnModify, rOnInsert, rOnClear};
    options.Exclude(c.missing);
    linked.SetRecalcOptions(options);
    std::vector<int32_t> counts;
    source.AddXY(1, 1);
    source.AddXY(2, 2);
    counts.push_back(linked.Count());
    source.Delete(0);
    counts.push_back(linked.Count());
    source.Clear();
    counts.push_back(linked.Count());
    EXPECT_EQ(counts, c.counts) << c.missing;
  }
}

TEST_F(SeriesLinksTest, DataSourceRulesAndTheirErrors) {
  TChartSeries a(nullptr);
  TChartSeries b(nullptr);
  // With no chart, linking a series to itself fails on the missing ParentChart, before any message
  // about circles. ADD_FAILURE is reached only if nothing was thrown.
  try {
    a.SetDataSource(&a);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), u"No ParentChart to validate DataSource");
  }
  // A component that is not a series. Its name is set because the error text quotes it once a
  // chart is there to validate the source.
  TComponent plain(nullptr);
  plain.SetName(u"Loader1");
  EXPECT_THROW(a.SetDataSource(&plain), ChartException);

  Chart.AttachSeries(&a);
  Chart.AttachSeries(&b);
  try {
    a.SetDataSource(&plain);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), u"No valid DataSource: Loader1");
  }
  b.SetDataSource(&a);
  EXPECT_EQ(b.DataSources()->Add(&a), -1) << "a source already there";
  try {
    // The series b already takes its points from a, so the reverse link would close a circle. The
    // refusal must leave a without a source and the existing link working, which the point added
    // below confirms.
    a.SetDataSource(&b);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), u"Circular Series dependences are not allowed");
  }
  EXPECT_EQ(a.DataSource(), nullptr);

  a.AddXY(1, 1);
  EXPECT_EQ(b.Count(), 1);
  b.SetDataSource(nullptr);
  EXPECT_EQ(b.DataSource(), nullptr);
  EXPECT_TRUE(a.LinkedSeries().empty());
  EXPECT_EQ(b.Count(), 0) << "a series without manual data loses its points with its source";
  // Both series die at the end of this body while Chart lives on, so they are detached first.
  Chart.RemoveSeries(&a);
  Chart.RemoveSeries(&b);
}

TEST_F(SeriesLinksTest, AFreedSourceLeavesItsLinkedSeriesWithoutIt) {
  auto* source = new TChartSeries(nullptr);
  TChartSeries linked(nullptr);
  linked.SetDataSource(source);
  source->AddXY(1, 1);
  delete source;
  EXPECT_EQ(linked.DataSource(), nullptr);
  // The opposite direction: here the dependent series dies first, and the surviving source must
  // not keep a pointer to it.
  auto* freed = new TChartSeries(nullptr);
  freed->SetDataSource(&linked);
  delete freed;
  EXPECT_TRUE(linked.LinkedSeries().empty()) << "a freed series leaves its sources' lists";
}

TEST_F(SeriesLinksTest, ASourceFreedWhileTheSeriesIsOutOfTheChartIsForgotten) {
  // The first pass frees the first of two sources, the second pass frees the later one, because
  // the two cases leave different lists behind.
  for (bool second : {false, true}) {
    auto* first = new TChartSeries(nullptr);
    auto* other = new TChartSeries(nullptr);
    auto* series = new TChartSeries(nullptr);
    Chart.AddSeries(first);
    Chart.AddSeries(other);
    Chart.AddSeries(series);
    series->DataSources()->Add(first);
    series->DataSources()->Add(other);
    // From here the sources no longer list this series, yet its own DataSources still points at
    // them. A dying source therefore cannot find it through LinkedSeries, and the pointer has to
    // be dropped all the same.
    Chart.RemoveSeries(series);
    EXPECT_TRUE(first->LinkedSeries().empty()) << "out of the chart, the series leaves its sources' lists";
    TChartSeries* freed = second ? other : first;
    TChartSeries* kept = second ? first : other;
    delete freed;
    EXPECT_EQ(series->DataSources()->IndexOf(freed), -1) << "second " << second;
    EXPECT_EQ(series->DataSources()->IndexOf(kept), second ? 0 : -1)
        << "losing the first source drops the list, a later one only leaves it";
    // Must come before kept is deleted, since in the second pass kept is still in this series'
    // source list.
    delete series;  // reads its remaining sources
    delete kept;
  }
}

TEST_F(SeriesLinksTest, CopySourceValuesUsesTheFunctionWhenThereIsOne) {
  TChartSeries source(nullptr);
  for (double v : {4, 5, 6}) source.Add(v);
  source.XValues()->SetDateTime(true);
  TChartSeries computed(nullptr);
  auto* function = new TCountingFunction(nullptr);
  computed.SetFunction(function);
  EXPECT_EQ(function->ParentSeries(), &computed);
  // With a function attached, the values 4, 5 and 6 are not copied. The series clears, tells the
  // function so once, and lets AddPoints supply the single value 3, the count of the source.
  computed.CopySourceValues(&source);
  EXPECT_EQ(function->Cleared, 1);
  EXPECT_EQ(function->Computed, 1);
  EXPECT_TRUE(computed.XValues()->DateTime()) << "the lists take the source's date settings";
  EXPECT_EQ(ValuesOf(*computed.YValues()), (std::vector<double>{3}));

  TChartSeries target(nullptr);
  // Assign transfers the function instead of sharing it: the same object now names target as its
  // parent, and computed is left with none.
  target.Assign(&computed);
  EXPECT_EQ(target.FunctionType(), function) << "the function moves over";
  EXPECT_EQ(computed.FunctionType(), nullptr);
  EXPECT_EQ(function->ParentSeries(), &target);

  TChartSeries plain(nullptr);
  plain.CopySourceValues(&plain);
  EXPECT_EQ(plain.Count(), 0) << "a series is no source of itself";
}

TEST_F(SeriesLinksTest, FillSampleValuesDrawsAnExactSequence) {
  TChartSeries series(nullptr);
  // This point brings a label and a colour so that the checks below can show that filling discards
  // the old points together with both.
  series.AddXY(99, 99, u"old", clRed);
  // The generator's state is global, so a fixed seed is what makes the expected values repeatable.
  RandSeed = 12345;
  series.FillSampleValues(4);
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{682.5, 630, 685, 642.5}));
  // Comparing the final seed also pins the number of draws: one more draw after the last point
  // would leave the values right but the seed different.
  EXPECT_EQ(RandSeed, 1455439123u) << "seeded from its own draw, then five draws";
  EXPECT_EQ(series.Colors(), nullptr);
  EXPECT_TRUE(series.Labels().Empty());
  EXPECT_FALSE(series.ManualData);

  // Zero asks for the default number of samples, 25 until INumSampleValues sets another. A
  // negative number throws and leaves the present points alone.
  series.FillSampleValues(0);
  EXPECT_EQ(series.Count(), 25);
  series.INumSampleValues = 6;
  series.FillSampleValues(0);
  EXPECT_EQ(series.Count(), 6);
  try {
    series.FillSampleValues(-1);
    ADD_FAILURE();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), u"FillSampleValues NumValues must be > 0");
  }
  EXPECT_EQ(series.Count(), 6) << "unchanged";

  TChartSeries horizontal(nullptr);
  horizontal.MakeHorizontal();
  horizontal.FillSampleValues(3);
  EXPECT_EQ(ValuesOf(*horizontal.YValues()), (std::vector<double>{0, 1, 2})) << "the sequence runs along Y";
}

TEST_F(SeriesLinksTest, AnErrorInsideSampleFillingClosesTheBracket) {
  TChartSeries series(nullptr);
  // Throws when the third point is about to be added, so two points are already in and stay.
  // Updating must still return to false, or the series would remain marked as being updated after
  // the failure.
  series.OnBeforeAdd = [](TChartSeries* s) -> bool {
    if (s->Count() == 2) throw Exception(u"stop");
    return true;
  };
  EXPECT_THROW(series.FillSampleValues(5), Exception);
  EXPECT_EQ(series.Count(), 2);
  EXPECT_FALSE(series.Updating());
}

TEST_F(SeriesLinksTest, CheckOrderSortsByTheMandatoryListAndRenumbers) {
  TChartSeries series(nullptr);
  // X is unordered, so Y alone decides the sequence. Y goes in as 1, 3, 2 and comes out as 3, 2,
  // 1, with the red of value 3 moving to index 0, while X counts 0, 1, 2 along the new order.
  series.XValues()->SetOrder(loNone);
  series.YValues()->SetOrder(loDescending);
  for (double y : {1, 3, 2}) series.Add(y, u"", y == 3 ? clRed : clSeriesAuto);
  series.CheckOrder();
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{3, 2, 1}));
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(series.StoredColor(0), clRed) << "colours move with their points";
}

TEST_F(SeriesLinksTest, TheChartRefreshesPointsFromSourcesFunctionsOrSamples) {
  TChartSeries source(nullptr);
  source.AddXY(1, 10);
  TChartSeries linked(nullptr);
  Chart.AttachSeries(&linked);
  linked.SetDataSource(&source);
  EXPECT_EQ(ValuesOf(*linked.YValues()), (std::vector<double>{10})) << "the chart copies a source series in";

  TChartSeries designed(nullptr);
  // With no source and no stored points, designing mode makes attaching fill in the default 25
  // samples. Setting ManualData, or not designing, keeps the series empty, as the next two show.
  designed.SetDesigning(true);
  Chart.AttachSeries(&designed);
  EXPECT_EQ(designed.Count(), 25) << "a series being designed shows sample points";
  TChartSeries stored(nullptr);
  stored.SetDesigning(true);
  stored.ManualData = true;
  Chart.AttachSeries(&stored);
  EXPECT_EQ(stored.Count(), 0) << "stored points are not replaced by samples";
  TChartSeries running(nullptr);
  Chart.AttachSeries(&running);
  EXPECT_EQ(running.Count(), 0);
  for (TChartSeries* s : {&linked, &designed, &stored, &running}) Chart.RemoveSeries(s);
}

// A source's deletion names its own index; a series that places the copied
// points in another order must lose the same point, not the one at that index.
TEST_F(SeriesLinksTest, ADeletionAtTheSourceTakesTheSamePointFromASeriesOrderedOtherwise) {
  struct Point {
    double x, y;
  };
  // In the first row the source keeps 5, 1, 3 while the copy sorts to 1, 3, 5. Deleting source
  // index 0 removes X 5, which is index 2 in the copy; deleting index 0 there would wrongly lose X
  // 1. In the horizontal row the coordinates swap, so source point (0, 30) becomes (30, 0) and
  // sorts last.
  const struct {
    const char* name;
    TChartListOrder sourceOrder, linkedOrder;
    bool linkedHorizontal;
    std::vector<Point> added;
    int32_t deleted;
    std::vector<double> linkedX, linkedY;
  } cases[] = {
      {"unordered source, ascending copy",
       loNone,
       loAscending,
       false,
       {{5, 50}, {1, 10}, {3, 30}},
       0,
       {1, 3},
       {10, 30}},
      {"ascending source, unordered copy",
       loAscending,
       loNone,
       false,
       {{1, 10}, {5, 50}, {3, 30}},
       1,
       {1, 5},
       {10, 50}},
      {"horizontal copy sorted by the source's Y", loAscending, loAscending, true, {{0, 30}, {1, 10}}, 0, {10}, {1}},
      {"alike in order: the index is the point", loAscending, loAscending, false, {{3, 30}, {1, 10}}, 0, {3}, {30}},
  };
  for (const auto& c : cases) {
    TChartSeries source(nullptr);
    source.XValues()->SetOrder(c.sourceOrder);
    TChartSeries linked(nullptr);
    if (c.linkedHorizontal) linked.MakeHorizontal();
    // Set after MakeHorizontal, so the order from the table is the one in force when points
    // arrive.
    linked.XValues()->SetOrder(c.linkedOrder);
    linked.SetDataSource(&source);
    for (const Point& p : c.added) source.AddXY(p.x, p.y);
    source.Delete(c.deleted);
    EXPECT_EQ(ValuesOf(*linked.XValues()), c.linkedX) << c.name;
    EXPECT_EQ(ValuesOf(*linked.YValues()), c.linkedY) << c.name;
  }
}

// A freed series tells the series it feeds that it was cleared: those that
// follow its clearing lose the points they took from it; the others keep theirs.
TEST_F(SeriesLinksTest, AFreedSourceClearsTheSeriesThatFollowItsClearing) {
  auto* source = new TChartSeries(nullptr);
  int sourceCleared = 0;
  source->OnClearValues = [&](TChartSeries*) { ++sourceCleared; };
  TChartSeries following(nullptr), keeping(nullptr);
  following.SetDataSource(source);
  keeping.SetDataSource(source);
  // Leaves out rOnClear, so this series keeps 10 and 20 when the source dies. Its DataSource must
  // become null even so.
  keeping.SetRecalcOptions(TSeriesRecalcOptions{rOnDelete, rOnModify, rOnInsert});
  source->AddXY(1, 10);
  source->AddXY(2, 20);
  ASSERT_EQ(following.Count(), 2);
  delete source;
  EXPECT_EQ(sourceCleared, 0) << "no event reaches into a series being freed";
  EXPECT_EQ(following.Count(), 0);
  EXPECT_EQ(following.DataSource(), nullptr);
  EXPECT_EQ(ValuesOf(*keeping.YValues()), (std::vector<double>{10, 20}));
  EXPECT_EQ(keeping.DataSource(), nullptr);
}
