/*
 * Tests the value list behind a series' coordinates: ordered insertion, storage growth, cached
 * statistics, searching, moving, sorting and streaming. Most tests use a list without an owner and
 * look at its contents alone. Those with a series as owner also check what the list passes on:
 * change messages, chart repaints, and the reordering of the series' other lists when one is
 * sorted. The streaming tests write a list to bytes and read them into another one, to show which
 * properties are stored and how an obsolete one is met.
 */
#include <gtest/gtest.h>

#include "chart/series/chart_error_box.h"
#include "chart/series/chart_value_list.h"
#include "chart/tests/series/test_series.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/rtl/streaming/writer.h"
#include "platform/ui/windowing/message_box.h"

namespace {

// Indexes holds what AddValue returned at each insertion, not where the values end up. Adding 3,
// 1, 2 in ascending order returns 0, 0, 1: the 1 pushes the 3 aside, and the 2 then goes between
// them.
struct TOrderCase {
  const char* Name;
  TChartListOrder Order;
  std::vector<double> Added;
  std::vector<int32_t> Indexes;
  std::vector<double> Result;
};

class ValueListOrderTest : public testing::TestWithParam<TOrderCase> {};

}  // namespace

// A value equal to ones already present goes behind them, so ties keep the order in which they
// were added. In the case 1, 3, 2, 2 the first 2 lands at index 1 and the second at 2, giving 1,
// 2, 2, 3.
TEST_P(ValueListOrderTest, AddedValuesTakeTheirPlaceAfterEqualOnes) {
  const TOrderCase& c = GetParam();
  TChartValueList list(nullptr, u"X");
  // The order has to be set before adding, because AddValue uses it to choose the place; values
  // are not sorted afterwards here.
  list.SetOrder(c.Order);
  std::vector<int32_t> indexes;
  for (double v : c.Added) {
    indexes.push_back(list.AddValue(v));
    EXPECT_EQ(list.TempValue(), v);
  }
  EXPECT_EQ(indexes, c.Indexes);
  EXPECT_EQ(ValuesOf(list), c.Result);
}

INSTANTIATE_TEST_SUITE_P(
    ValueList, ValueListOrderTest,
    testing::Values(TOrderCase{"AscendingOutOfOrder", loAscending, {3, 1, 2}, {0, 0, 1}, {1, 2, 3}},
                    TOrderCase{"AscendingTies", loAscending, {2, 2, 2}, {0, 1, 2}, {2, 2, 2}},
                    TOrderCase{"AscendingTieInTheMiddle", loAscending, {1, 3, 2, 2}, {0, 1, 1, 2}, {1, 2, 2, 3}},
                    TOrderCase{"AscendingBelowAll", loAscending, {5, 6, -1}, {0, 1, 0}, {-1, 5, 6}},
                    TOrderCase{"DescendingOutOfOrder", loDescending, {1, 3, 2}, {0, 0, 1}, {3, 2, 1}},
                    TOrderCase{"DescendingTies", loDescending, {3, 2, 2, 1, 2}, {0, 1, 2, 3, 3}, {3, 2, 2, 2, 1}},
                    TOrderCase{"Unordered", loNone, {3, 1, 2}, {0, 1, 2}, {3, 1, 2}}),
    [](const testing::TestParamInfo<TOrderCase>& info) { return info.param.Name; });

// Value.size() is the space reserved and Count() the number of values in use, so code that walks
// the list has to stop at Count().
TEST(ValueListTest, TheStorageGrowsByAThousandValues) {
  TChartValueList list(nullptr, u"Y");
  EXPECT_EQ(list.Value.size(), 0u);
  list.AddValue(1);
  EXPECT_EQ(list.Value.size(), 1000u);
  // The loop adds 999 values to the one already there, filling the first block of 1000 exactly;
  // the next value is the one that forces growth.
  for (int i = 1; i < 1000; ++i) list.AddValue(i);
  EXPECT_EQ(list.Value.size(), 1000u);
  list.AddValue(1000);
  EXPECT_EQ(list.Count(), 1001);
  EXPECT_EQ(list.Value.size(), 2000u) << "the 1001st value";
  // The 1002nd value still fits into the 2000 places, so inserting at the front shifts values
  // without growing the storage.
  list.InsertValue(0, -1);
  EXPECT_EQ(list.Value.size(), 2000u);
  EXPECT_EQ(list.First(), -1);
  EXPECT_EQ(list.Last(), 1000);
  list.EmptyValues();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Value.size(), 0u) << "emptying releases the storage";
}

TEST(ValueListTest, StatisticsAreComputedWhenReadAfterAChange) {
  struct Case {
    std::vector<double> Values;
    double Min, Max, Total, TotalABS;
  };
  for (const Case& c :
       {Case{{}, 0, 0, 0, 0}, Case{{-2, 3}, -2, 3, 1, 5}, Case{{4}, 4, 4, 4, 4}, Case{{5, -1, 7, -3}, -3, 7, 8, 16}}) {
    TChartValueList list(nullptr, u"Y");
    for (double v : c.Values) list.AddValue(v);
    // Adding only marks the list as modified. The first statistic read computes them and clears
    // the mark. An empty list starts out modified too and gives 0 for each statistic.
    EXPECT_TRUE(list.Modified());
    EXPECT_EQ(list.MinValue(), c.Min);
    EXPECT_EQ(list.MaxValue(), c.Max);
    EXPECT_EQ(list.Total(), c.Total);
    EXPECT_EQ(list.TotalABS(), c.TotalABS);
    EXPECT_EQ(list.Range(), c.Max - c.Min);
    EXPECT_FALSE(list.Modified());
  }
  TChartValueList list(nullptr, u"Y");
  list.AddValue(1);
  list.AddValue(2);
  EXPECT_EQ(list.Total(), 3);
  list.Value[0] = 10;  // behind the list's back: the cached total stays
  EXPECT_EQ(list.Total(), 3);
  // SetValue marks the statistics as out of date, so the next read gives 10 + 2 = 12. Writing to
  // Value directly skips that step, which is why the total was still 3 above.
  list.SetValue(0, 10);
  EXPECT_EQ(list.Total(), 12);
  EXPECT_EQ(list.MaxValue(), 10);
}

TEST(ValueListTest, DeleteRemovesSingleValuesAndRangesUpToTheEnd) {
  TChartValueList list(nullptr, u"Y");
  for (double v : {1, 2, 3, 4, 5, 6}) list.AddValue(v);
  list.Delete(1);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1, 3, 4, 5, 6}));
  // The second argument is a count, not an end index: two values from index 1 on, the 3 and the 4,
  // are removed.
  list.Delete(1, 2);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1, 5, 6}));
  // A count reaching past the end is cut to what is there, and a start at the end, as in the last
  // call, removes nothing.
  list.Delete(1, 100);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{1}));
  EXPECT_EQ(list.Total(), 1);
  list.Delete(1, 3);
  EXPECT_EQ(list.Count(), 1) << "nothing lies past the end";
}

TEST(ValueListTest, LocateFindsExactMatchesOnly) {
  TChartValueList list(nullptr, u"X");
  for (double v : {0.5, 0.1 + 0.2, 0.3, 0.3}) list.AddValue(v);
  // Values are compared exactly, with no tolerance. In binary floating point 0.1 + 0.2 is slightly
  // more than 0.3, so index 1 is passed over and the first true 0.3 is at index 2.
  EXPECT_EQ(list.Locate(0.3), 2) << "0.1 + 0.2 is not 0.3";
  EXPECT_EQ(list.Locate(0.1 + 0.2), 1);
  EXPECT_EQ(list.Locate(0.3, 3, 3), 3);
  EXPECT_EQ(list.Locate(0.5, 1, 3), -1);
  EXPECT_EQ(list.Locate(7), -1);
}

TEST(ValueListTest, ScrollExchangeAndFillSequenceMoveValues) {
  TChartValueList list(nullptr, u"X");
  for (double v : {7, 8, 9}) list.AddValue(v);
  // Scroll moves the first value to the end and shifts the others down by one; on an empty list it
  // does nothing.
  list.Scroll();
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{8, 9, 7}));
  list.Exchange(0, 2);
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{7, 9, 8}));
  // Each value is replaced by its own index, whatever it held before.
  list.FillSequence();
  EXPECT_EQ(ValuesOf(list), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(list.ValueToString(1), u"1");
  list.SetValue(1, 0.1 + 0.2);
  EXPECT_EQ(list.ValueToString(1), u"0.3") << "the shortest text of 15 digits";
  TChartValueList empty(nullptr, u"X");
  empty.Scroll();
  EXPECT_EQ(empty.Count(), 0);
}

TEST(ValueListTest, AssignCopiesOrderDateTimeAndSourceButNotValuesOrName) {
  TChartValueList source(nullptr, u"Source"), target(nullptr, u"Target");
  source.SetOrder(loDescending);
  source.SetDateTime(true);
  source.SetValueSource(u"Field1");
  source.AddValue(5);
  // The target gets a value of its own so that the test can tell whether Assign leaves the points
  // alone or overwrites them with the source's 5.
  target.AddValue(1);
  target.Assign(&source);
  EXPECT_EQ(target.Order(), loDescending);
  EXPECT_TRUE(target.DateTime());
  EXPECT_EQ(target.ValueSource(), u"Field1");
  EXPECT_EQ(target.Name(), u"Target");
  EXPECT_EQ(ValuesOf(target), (std::vector<double>{1}));
  target.Assign(nullptr);
  EXPECT_EQ(target.Order(), loDescending) << "another source is ignored";
}

TEST(ValueListTest, TheOwnerHearsOfModifiedPointsAndSourceChanges) {
  TTestDriver driver;
  TCountingChart chart(nullptr);
  TRecordingSeries series(nullptr);
  chart.AttachSeries(&series);
  series.Log.clear();
  TChartValueList* y = series.YValues();
  for (double v : {1, 2, 3}) y->AddValue(v);
  EXPECT_TRUE(series.Log.empty()) << "adding tells nobody";
  // The three value changes give three modified messages in all. Setting the same source a second
  // time adds no further check, so the log ends with one "check source".
  y->SetValue(2, 5);
  y->Exchange(1, 0);
  y->FillSequence();
  y->SetValueSource(u"Y1");
  y->SetValueSource(u"Y1");
  EXPECT_EQ(series.Log, (std::vector<std::string>{"modified 2", "modified 1", "modified 0", "check source"}));
  const int before = chart.Repaints;
  y->SetDateTime(true);
  y->SetDateTime(true);
  EXPECT_EQ(chart.Repaints, before + 1) << "DateTime repaints the series' chart when changed";
}

TEST(ValueListTest, SortingOneListReordersEverySeriesList) {
  TTestDriver driver;
  TRecordingSeries series(nullptr);
  TChartValueList* x = series.XValues();
  TChartValueList* y = series.YValues();
  // The X list of a series is ascending by default, so adding 5, 1, 4 would place each X by size
  // while the Y list only appends, and the pairs would come apart. Turning the order off first
  // keeps equal indexes together.
  x->SetOrder(loNone);
  const std::vector<double> xs{5, 1, 4, 2, 3}, ys{50, 10, 40, 20, 30};
  for (size_t i = 0; i < xs.size(); ++i) {
    x->AddValue(xs[i]);
    y->AddValue(ys[i]);
  }
  x->Sort();
  EXPECT_EQ(ValuesOf(*x), xs) << "an unordered list does not sort";
  x->SetOrder(loAscending);
  // Sorting swaps whole points: (5, 50) and (1, 10) move as pairs, so Y ends up as 10 to 50
  // without being sorted itself.
  x->Sort();
  EXPECT_EQ(ValuesOf(*x), (std::vector<double>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ValuesOf(*y), (std::vector<double>{10, 20, 30, 40, 50}));
  y->SetOrder(loDescending);
  // Sorting by Y moves the X values along as well, leaving them as 5 to 1 although the X list's
  // own order is still ascending.
  y->Sort();
  EXPECT_EQ(ValuesOf(*y), (std::vector<double>{50, 40, 30, 20, 10}));
  EXPECT_EQ(ValuesOf(*x), (std::vector<double>{5, 4, 3, 2, 1}));
}

TEST(ValueListTest, ASeriesKeepsXAndYListsInItsValueLists) {
  TRecordingSeries series(nullptr);
  ASSERT_EQ(series.ValuesList()->Count(), 2);
  EXPECT_EQ(series.ValuesList()->Get(0), series.XValues());
  EXPECT_EQ(series.ValuesList()->Get(1), series.YValues());
  EXPECT_EQ(series.XValues()->Name(), u"X");
  EXPECT_EQ(series.XValues()->Order(), loAscending);
  EXPECT_EQ(series.YValues()->Name(), u"Y");
  EXPECT_EQ(series.YValues()->Order(), loNone);
  // Constructing a list with the series as its owner is enough to add it to the series' lists,
  // behind X and Y at index 2.
  auto* extra = new TChartValueList(&series, u"Bar");
  EXPECT_EQ(series.ValuesList()->Get(2), extra);
  EXPECT_EQ(extra->Owner(), &series);
}

namespace {

// A value list as older forms wrote it, with a multiplier.
class TOlderValueList : public TChartValueList {
 public:
  TOlderValueList(double multiplier) : TChartValueList(nullptr, u"Y"), Multiplier(multiplier) {}
  // The plain base table replaces that of TChartValueList, so the list's usual published
  // properties stay out of the stream and the multiplier is what remains.
  const TPropertyTable& PublishedProperties() const override { return TPersistent::PublishedProperties(); }
  double Multiplier;

 protected:
  void DefineProperties(TFiler& Filer) override {
    Filer.DefineProperty(
        u"Multiplier", nullptr, [this](TWriter& writer) { writer.WriteFloat(Multiplier); }, true);
  }
};

}  // namespace

TEST(ValueListTest, AnObsoleteMultiplierOtherThanOneShowsTheErrorBox) {
  TTestDriver driver;
  // The driver keeps collecting message boxes, so the checks compare with the count at the start
  // instead of assuming an empty list.
  const size_t before = TTestDriver::MessageBoxes().size();
  TSettingsRecord<TOlderValueList> one(1.0);
  TSettingsRecord<TChartValueList> target(nullptr, u"Y");
  ReadStreamBytes(StreamBytes(&one), &target);
  EXPECT_EQ(TTestDriver::MessageBoxes().size(), before) << "a multiplier of 1 is silent";

  TSettingsRecord<TOlderValueList> two(2.5);
  // The 4 shows that the multiplier is not applied on reading: scaling by 2.5 would turn it into
  // 10.
  target.Settings.AddValue(4);
  ReadStreamBytes(StreamBytes(&two), &target);
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), before + 1);
  const TRecordedMessageBox& box = TTestDriver::MessageBoxes().back();
  EXPECT_EQ(box.Text, u"Error: Multiplier property is obsolete.\rModify ZadDefs (enable Multiplier) and recompile.");
  EXPECT_EQ(box.Caption, u"");
  EXPECT_EQ(box.Owner, nullptr);
  // Type combines several flags, so each one is masked out and checked separately.
  EXPECT_EQ(box.Type & MB_ICONERROR, UINT(MB_ICONERROR));
  EXPECT_EQ(box.Type & MB_TASKMODAL, UINT(MB_TASKMODAL));
  EXPECT_EQ(ValuesOf(target.Settings), (std::vector<double>{4})) << "the value is otherwise ignored";
  EXPECT_EQ(StreamBytes(&target).find("Multiplier"), std::string::npos) << "never written";
}

TEST(ValueListTest, DateTimeIsStoredOnlyWhenItDiffersFromItsDefault) {
  TSettingsRecord<TChartValueList> plain(nullptr, u"X");
  EXPECT_EQ(StreamBytes(&plain).find("DateTime"), std::string::npos);
  TSettingsRecord<TChartValueList> dates(nullptr, u"X");
  dates.Settings.SetDateTime(true);
  dates.Settings.SetOrder(loAscending);
  TSettingsRecord<TChartValueList> target(nullptr, u"X");
  ReadStreamBytes(StreamBytes(&dates), &target);
  EXPECT_TRUE(target.Settings.DateTime());
  EXPECT_EQ(target.Settings.Order(), loAscending);
  // With the default raised to true, a DateTime of true equals it and is left out again; what
  // counts is the difference from IDefDateTime, not the value itself.
  dates.Settings.IDefDateTime = true;
  EXPECT_EQ(StreamBytes(&dates).find("DateTime"), std::string::npos);
}

TEST(ChartErrorBoxTest, ShowsATaskModalErrorBoxCutTo1023Characters) {
  TTestDriver driver;
  // The text is longer than the limit, so the box has to show its first 1023 characters instead of
  // failing.
  ShowChartError(String(2000, u'x'));
  const TRecordedMessageBox& box = TTestDriver::MessageBoxes().back();
  EXPECT_EQ(box.Text.size(), 1023u);
  EXPECT_EQ(box.Type, UINT(MB_OK | MB_ICONERROR | MB_TASKMODAL));
}

TEST(ValueListTest, ANameIsWrittenEvenWhenEmptied) {
  TSettingsRecord<TChartValueList> named(nullptr, u"Y");
  EXPECT_NE(StreamBytes(&named).find("Name"), std::string::npos);
  TSettingsRecord<TChartValueList> emptied(nullptr, u"Y");
  // If an empty name were skipped on writing, the target would keep its "Y" after reading; the
  // empty text has to be stored to replace it.
  emptied.Settings.SetName(u"");
  TSettingsRecord<TChartValueList> target(nullptr, u"Y");
  ReadStreamBytes(StreamBytes(&emptied), &target);
  EXPECT_EQ(target.Settings.Name(), u"") << "the name given at creation does not come back";
}
