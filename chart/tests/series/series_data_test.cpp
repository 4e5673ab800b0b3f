/*
 * These tests drive one series, or a few linked or copied ones, through the public calls that
 * change points: adding, deleting, swapping, sorting, clearing and assigning. After each change
 * they compare the X, Y, colour, label and mark lists, which have to stay aligned because one
 * index names the same point in each of them. A series that logs its own add and clear events
 * shows what its listeners hear, and a chart shared by the steps of one test shows attachment,
 * palette colours and axes. Series built inside a test die before the fixture's chart does, and
 * several tests detach them by hand first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/axes/chart_axis.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/messages/chart_messages.h"
#include "chart/tests/series/test_series.h"
#include "chart/utils/default_palette.h"
#include "platform/rtl/number_format.h"

namespace {

// A plain series with counters for its data events.
class TEventSeries : public TChartSeries {
 public:
  // The handlers capture this, so each one writes to the log of the object it was built in. A test
  // may set OnBeforeAdd freely, but replacing OnAfterAdd or OnClearValues would silence the log.
  explicit TEventSeries(TComponent* AOwner = nullptr) : TChartSeries(AOwner) {
    // Records where the point landed rather than how many were added, so the log also shows
    // insertion order.
    OnAfterAdd = [this](TChartSeries*, int32_t index) { AfterAdd.push_back(index); };
    OnClearValues = [this](TChartSeries*) { ++Cleared; };
  }
  std::vector<int32_t> AfterAdd;
  int Cleared = 0;
};

// Driver is declared before Chart, so it is built first and outlives the chart. Both are made anew
// for each test, but rounds of a loop inside one test share them.
class SeriesDataTest : public testing::Test {
 protected:
  TTestDriver Driver;
  TCountingChart Chart{nullptr};
};

// Asks each point for its label instead of copying the label list, which can be shorter than the
// series. The result therefore has Count() entries, with an empty string for a point without a
// label.
std::vector<String> LabelsOf(const TChartSeries& series) {
  std::vector<String> labels;
  for (int32_t i = 0; i < series.Count(); ++i) labels.push_back(series.XLabel(i));
  return labels;
}

}  // namespace

// The application's road: clear, add labelled and coloured points, copy, free.
TEST_F(SeriesDataTest, TheApplicationClearsAddsCopiesAndFreesSeries) {
  // On the heap because the test frees it while the chart is still alive, to see the chart drop it
  // from its list.
  auto* source = new TEventSeries;
  Chart.AttachSeries(source);
  // These two points exist to be cleared. The red one makes the series create a colour list,
  // without which the check for a dropped list would prove nothing.
  source->AddXY(1, 10, u"Weir A", clRed);
  source->AddXY(2, 20, u"Weir B");
  source->Clear();
  EXPECT_EQ(source->Count(), 0);
  EXPECT_EQ(source->Colors(), nullptr) << "clearing drops the colour list";
  EXPECT_EQ(source->Cleared, 1);

  EXPECT_EQ(source->AddXY(2019, 340, u"2019", clRed), 0);
  // X is kept ascending, so 2017 goes in front of 2019 and returns 0. Then 2018 falls between the
  // two and returns 1. The red given to 2019 has to travel from index 0 to index 2.
  EXPECT_EQ(source->AddXY(2017, 120, u"2017"), 0);
  EXPECT_EQ(source->AddXY(2018, 250, u"2018", clBlue), 1);
  EXPECT_EQ(ValuesOf(*source->XValues()), (std::vector<double>{2017, 2018, 2019}));
  EXPECT_EQ(ValuesOf(*source->YValues()), (std::vector<double>{120, 250, 340}));
  EXPECT_EQ(LabelsOf(*source), (std::vector<String>{u"2017", u"2018", u"2019"}));
  EXPECT_EQ(source->ValueColor(0), source->SeriesColor());
  EXPECT_EQ(source->ValueColor(1), clBlue);
  EXPECT_EQ(source->ValueColor(2), clRed);
  // Clearing the series does not empty this log: 0 and 1 come from the two Weir points, then 0, 0,
  // 1 from the three years.
  EXPECT_EQ(source->AfterAdd, (std::vector<int32_t>{0, 1, 0, 0, 1}));

  TEventSeries copy;
  copy.Assign(source);
  EXPECT_EQ(ValuesOf(*copy.XValues()), (std::vector<double>{2017, 2018, 2019}));
  EXPECT_EQ(ValuesOf(*copy.YValues()), (std::vector<double>{120, 250, 340}));
  EXPECT_EQ(LabelsOf(copy), LabelsOf(*source));
  // StoredColor gives the raw entry, here the automatic marker for the point added without a
  // colour. ValueColor, used above, resolves that marker to the colour the point is shown in.
  EXPECT_EQ(copy.StoredColor(0), clSeriesAuto);
  EXPECT_EQ(copy.StoredColor(1), clBlue);
  EXPECT_EQ(copy.StoredColor(2), clRed);
  EXPECT_EQ(copy.SeriesColor(), source->SeriesColor()) << "the colour in effect comes along";

  // Freed while still attached, so the series has to leave the chart by itself. The copy was never
  // attached, which is why the count drops to 0.
  delete source;
  EXPECT_EQ(Chart.SeriesCount(), 0) << "a freed series leaves its chart";
  EXPECT_EQ(copy.Count(), 3) << "the copy keeps its own points";
}

TEST_F(SeriesDataTest, ACopyKeepsTheMarkLookOfTheCopiedPoints) {
  TEventSeries source;
  source.AddXY(1, 10);
  source.AddXY(2, 20);
  // Item creates the mark item it is asked for. Asking for index 1 makes the list two slots long
  // and leaves slot 0 empty, which Existing reports as null without creating anything.
  source.Marks()->Item(1)->SetColor(clRed);
  TEventSeries copy;
  // Gives the copy an item in the very slot the source leaves empty. If Assign merged the lists
  // instead of replacing them, this blue item would survive at index 0.
  copy.Marks()->Item(0)->SetColor(clBlue);
  copy.Assign(&source);
  EXPECT_EQ(copy.Count(), 2);
  ASSERT_EQ(copy.Marks()->Items().Count(), 2) << "the copy's own items gave way to the source's";
  EXPECT_EQ(copy.Marks()->Items().Existing(0), nullptr);
  EXPECT_EQ(copy.Marks()->Items().Existing(1)->Color(), clRed);
}

TEST_F(SeriesDataTest, AscendingInsertionMovesYColoursAndLabelsAlong) {
  TEventSeries series;
  // The first point creates the colour list. Its red is then pushed from index 0 to index 3 by the
  // three points that go in before it.
  EXPECT_EQ(series.AddXY(3, 30, u"", clRed), 0);
  EXPECT_EQ(series.AddXY(1, 10), 0);
  EXPECT_EQ(series.AddXY(2, 20, u"two"), 1);
  EXPECT_EQ(series.AddXY(2, 21), 2) << "an equal X lands after the earlier one";
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{1, 2, 2, 3}));
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{10, 20, 21, 30}));
  // Once the list exists it holds one entry per point, so the points added without a colour fill
  // their places with the automatic marker.
  EXPECT_EQ((std::vector<TColor>(*series.Colors())),
            (std::vector<TColor>{clSeriesAuto, clSeriesAuto, clSeriesAuto, clRed}));
  EXPECT_EQ(LabelsOf(series), (std::vector<String>{u"", u"two", u"", u""}))
      << "a label added mid-series leaves every other point without one";
}

TEST_F(SeriesDataTest, AnUnorderedOrDescendingXListPlacesPointsByItsOrder) {
  // X arrives as 3, 1, 2 in each case. Without an order the points are appended at 0, 1, 2. In
  // descending order 1 goes after 3 at index 1, then 2 goes between them, also at index 1, which
  // gives 3, 2, 1.
  const struct {
    TChartListOrder order;
    std::vector<int32_t> indices;
    std::vector<double> x;
  } cases[] = {
      {loNone, {0, 1, 2}, {3, 1, 2}},
      {loDescending, {0, 1, 1}, {3, 2, 1}},
  };
  for (const auto& c : cases) {
    TEventSeries series;
    // The order is set while the list is empty, so it governs the placing of each point from the
    // first one on.
    series.XValues()->SetOrder(c.order);
    std::vector<int32_t> indices;
    for (double x : {3, 1, 2}) indices.push_back(series.AddXY(x, x * 10));
    EXPECT_EQ(indices, c.indices) << c.order;
    EXPECT_EQ(ValuesOf(*series.XValues()), c.x) << c.order;
  }
}

TEST_F(SeriesDataTest, OnBeforeAddCanRefuseAPointAndSeesTheProposedValues) {
  TEventSeries series;
  std::vector<double> proposed;
  // While OnBeforeAdd runs the point is not in the lists yet. Its coordinates can be read through
  // TempValue, and returning false refuses it, so AddXY returns -1.
  series.OnBeforeAdd = [&](TChartSeries* sender) {
    proposed.push_back(sender->XValues()->TempValue());
    return sender->YValues()->TempValue() >= 0;
  };
  EXPECT_EQ(series.AddXY(1, 5), 0);
  EXPECT_EQ(series.AddXY(2, -5, u"no", clRed), -1);
  EXPECT_EQ(series.Count(), 1);
  EXPECT_EQ(series.AfterAdd, (std::vector<int32_t>{0})) << "a refused point fires no OnAfterAdd";
  // The refused point came with a red colour and a label. Neither may leave a trace, or the lists
  // would no longer match the single point that was accepted.
  EXPECT_EQ(series.Colors(), nullptr);
  EXPECT_TRUE(series.Labels().Empty());
  // The handler ran for both points, the refused one included.
  EXPECT_EQ(proposed, (std::vector<double>{1, 2}));
}

TEST_F(SeriesDataTest, PointColoursFollowTheSeriesColourOrThePalette) {
  // The four combinations decide where an automatic point colour comes from: the series colour,
  // the default palette outside a chart, or the chart's own palette inside one.
  const struct {
    bool eachPoint;
    bool inChart;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    TEventSeries series;
    if (c.inChart) {
      // Two colours for three automatic points, so index 2 has to wrap round to clAqua.
      Chart.ColorPalette = {clAqua, clOlive};
      Chart.AttachSeries(&series);
    }
    series.SetSeriesColor(clGreen);
    series.SetColorEachPoint(c.eachPoint);
    for (int i = 0; i < 3; ++i) series.Add(i);
    EXPECT_EQ(series.Colors(), nullptr) << "automatic colours need no list";
    // The first point with a colour of its own creates the list. The three earlier points must go
    // on resolving to the same automatic colours as before.
    series.Add(3, u"", clRed);
    ASSERT_NE(series.Colors(), nullptr);
    for (int32_t i = 0; i < 3; ++i) {
      TColor expected = clGreen;
      if (c.eachPoint) expected = c.inChart ? Chart.GetDefaultColor(i) : DefaultPaletteColor(i);
      EXPECT_EQ(series.ValueColor(i), expected) << c.eachPoint << c.inChart << i;
    }
    EXPECT_EQ(series.ValueColor(3), clRed);
    if (c.inChart) {
      EXPECT_EQ(Chart.GetDefaultColor(3), clOlive) << "the chart's palette counts round";
    }
    // This series is gone at the end of the round while the chart lives on, so it is detached and
    // the palette emptied for the next round. The call also runs in rounds where the series was
    // not attached.
    Chart.RemoveSeries(&series);
    Chart.ColorPalette.clear();
  }
}

TEST_F(SeriesDataTest, NullPointsCarryTheNoColourValue) {
  TEventSeries series;
  // The default null value is the Y that a null point gets when only a label is given, so "gap" is
  // stored as 7. The other two calls bring their own Y, 9 and 11.
  series.SetDefaultNullValue(7);
  series.Add(1);
  EXPECT_EQ(series.AddNull(u"gap"), 1);
  EXPECT_EQ(series.AddNull(9.0), 2);
  EXPECT_EQ(series.AddNullXY(10, 11, u"xy"), 3);
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{1, 7, 9, 11}));
  EXPECT_EQ(series.XLabel(1), u"gap");
  EXPECT_FALSE(series.IsNull(0));
  // Null points keep a real Y value in the list; what sets them apart is the colour. Code that
  // sums or scans Y values has to ask IsNull.
  for (int32_t i : {1, 2, 3}) {
    EXPECT_TRUE(series.IsNull(i)) << i;
    EXPECT_EQ(series.ValueColor(i), TColor(0x1FFFFFFF)) << i;
  }
  // SetNull works in both directions on an existing point: false lifts the null state, and leaving
  // out the second argument sets it.
  series.SetNull(1, false);
  EXPECT_FALSE(series.IsNull(1));
  series.SetNull(0);
  EXPECT_TRUE(series.IsNull(0));
}

TEST_F(SeriesDataTest, DeletingOutsideThePointsRaisesAndChangesNothing) {
  // The whole exception text is compared below, so the chart messages are initialised before
  // anything can raise.
  InitChartMessages();
  TEventSeries series;
  for (double v : {1, 2, 3}) series.AddY(v, u"", clRed);
  // Three points give the valid indices 0 to 2. The two values tried lie just past each end, and
  // ADD_FAILURE is reached if Delete returns without raising.
  for (int32_t index : {3, -1}) {
    try {
      series.Delete(index);
      ADD_FAILURE() << index;
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), u"Series Delete: ValueIndex " + IntToStr(index) + u" out of bounds (0 to 2).");
    }
  }
  // The form that takes a run of points does not raise here, unlike the single-point form: a start
  // equal to Count() is simply an empty run.
  series.Delete(3, 5, false);
  EXPECT_EQ(series.Count(), 3) << "a run starting at the end deletes nothing";
  EXPECT_EQ(series.Colors()->size(), 3u);
}

TEST_F(SeriesDataTest, DeletingPointsRemovesTheirColoursLabelsAndValues) {
  TEventSeries series;
  series.AddY(0, u"a", clRed);
  series.AddY(1, u"b");
  series.AddY(2, u"c", clBlue);
  series.AddY(3);
  // Removes "b" from the middle. What stood at index 2, with its label and its blue, must now be
  // found at index 1.
  series.Delete(1);
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{0, 2, 3}));
  EXPECT_EQ(LabelsOf(series), (std::vector<String>{u"a", u"c", u""}));
  EXPECT_EQ(series.StoredColor(1), clBlue);
  // Ten points are asked for, but two remain from index 1 on. The run is cut at the end of the
  // series and point "a" stays.
  series.Delete(1, 10, true);
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{0}));
  EXPECT_EQ(series.Labels().Count(), 1);
  // X = 7 lands after the remaining point. Once that one is deleted the survivor would still hold
  // 7, and closing the gap turns it into 0.
  series.AddXY(7, 5);
  series.Delete(0, 1, true);
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{0})) << "RemoveGap renumbers X";
  series.Delete(0, series.Count(), false);
  EXPECT_EQ(series.Colors(), nullptr) << "no colour list after deleting all points";
}

TEST_F(SeriesDataTest, DeletedPointsTakeTheirMarkLookAndPositionAlong) {
  TEventSeries series;
  for (double y : {0, 1, 2, 3, 4, 5}) series.AddY(y);
  const TColor looks[] = {clRed, clLime, clBlue, clYellow, clAqua, clFuchsia};
  for (int32_t i = 0; i < 6; ++i) series.Marks()->Item(i)->SetColor(looks[i]);
  // One mark alone gets a position, at index 4. It must follow its point to index 3 after the
  // first deletion, and to index 1 after two more points in front of it go.
  series.Marks()->Positions().SetPosition(4, TSeriesMarkPosition{});
  // Existing can return null for an empty slot. Here each slot was filled by the loop above, so
  // the result can be used directly.
  const auto itemColours = [&series] {
    std::vector<TColor> colours;
    for (int32_t i = 0; i < series.Marks()->Items().Count(); ++i)
      colours.push_back(series.Marks()->Items().Existing(i)->Color());
    return colours;
  };
  series.Delete(1);
  EXPECT_EQ(itemColours(), (std::vector<TColor>{clRed, clBlue, clYellow, clAqua, clFuchsia}));
  EXPECT_TRUE(series.Marks()->Positions().Position(3)->Custom) << "the dragged mark stays with its point";
  // After the first deletion the looks are red, blue, yellow, aqua, fuchsia. This run takes
  // indices 1 and 2, blue and yellow.
  series.Delete(1, 2, false);
  EXPECT_EQ(itemColours(), (std::vector<TColor>{clRed, clAqua, clFuchsia}));
  EXPECT_TRUE(series.Marks()->Positions().Position(1)->Custom);
  // Asks for ten points from the last index, so just one goes. The mark items have to be cut by
  // the same limit as the points.
  series.Delete(2, 10, false);
  EXPECT_EQ(itemColours(), (std::vector<TColor>{clRed, clAqua}));
  series.Clear();
  EXPECT_EQ(series.Marks()->Items().Count(), 0);
}

TEST_F(SeriesDataTest, ClearingForgetsTheVisibleRange) {
  TEventSeries series;
  series.SetParentChart(&Chart);
  for (double y : {1, 2, 3}) series.AddY(y);
  series.CalcVisiblePoints = false;  // every point counts as shown
  series.CalcFirstLastVisibleIndex();
  ASSERT_EQ(series.LastValueIndex(), 2);
  series.Clear();
  // The range 0 to 2 was computed before the clear. Left in place it would point at values that
  // are gone, so both ends go back to -1, which stands for no visible point.
  EXPECT_EQ(series.FirstValueIndex(), -1);
  EXPECT_EQ(series.LastValueIndex(), -1);
  series.SetParentChart(nullptr);
}

TEST_F(SeriesDataTest, ClearingAnEmptySeriesStillTellsItsListeners) {
  TEventSeries source;
  TEventSeries linked;
  linked.SetDataSource(&source);
  // With ManualData set, the linked series holds a point of its own although its source is empty.
  // That point shows whether the source's clearing reaches it.
  linked.ManualData = true;
  linked.AddXY(1, 1);
  source.Clear();
  EXPECT_EQ(source.Cleared, 1);
  EXPECT_EQ(linked.Cleared, 2) << "linking cleared it once, the source's clearing again";
  EXPECT_EQ(linked.Count(), 0);
}

TEST_F(SeriesDataTest, TheUpdateBracketHoldsNotificationsUntilItsOutermostEnd) {
  TEventSeries source;
  TEventSeries linked;
  linked.SetDataSource(&source);
  Chart.AttachSeries(&source);
  // Linking already cleared the linked series once, so the checks compare with this starting count
  // instead of with zero.
  const int cleared = linked.Cleared;
  const int repaints = Chart.Repaints;
  // Brackets nest. Two calls open two levels, and the first EndUpdate below closes just the inner
  // one, so the listeners still hear nothing.
  source.BeginUpdate();
  source.BeginUpdate();
  for (int i = 0; i < 10; ++i) source.AddXY(i, i);
  source.EndUpdate();
  EXPECT_TRUE(source.AfterAdd.empty());
  EXPECT_EQ(linked.Count(), 0) << "linked series hear nothing inside the bracket";
  EXPECT_EQ(Chart.Repaints, repaints);
  source.EndUpdate();
  EXPECT_EQ(linked.Count(), 10) << "the outermost end copies the points over once";
  EXPECT_EQ(linked.Cleared, cleared + 1);
  // No bracket is open any more. A second round of notification would clear and refill the linked
  // series again, which the unchanged count rules out.
  source.EndUpdate();
  EXPECT_EQ(linked.Cleared, cleared + 1) << "an unmatched EndUpdate does nothing";
  Chart.RemoveSeries(&source);
}

TEST_F(SeriesDataTest, AddArrayAddsEveryValueInOneBracket) {
  TEventSeries series;
  const std::vector<double> doubles{5, 6};
  const std::vector<int32_t> ints{7};
  // AddArray returns how many values it added, not an index. X is numbered on across the calls, so
  // the 7 from the second array gets X = 2.
  EXPECT_EQ(series.AddArray(doubles), 2);
  EXPECT_EQ(series.AddArray(ints), 1);
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{0, 1, 2}));
  // The bracket has already closed here and the log is still empty: the events of single points
  // are dropped, not replayed at the end.
  EXPECT_TRUE(series.AfterAdd.empty()) << "inside the bracket nothing fires";

  const std::vector<double> x{1, 2, 3, 4};
  const std::vector<double> shorterY{10, 20};
  TEventSeries pairs;
  EXPECT_EQ(pairs.AddArray(x, shorterY), 2) << "pairs stop at the shorter array";
  EXPECT_EQ(ValuesOf(*pairs.XValues()), (std::vector<double>{1, 2}));
  EXPECT_EQ(ValuesOf(*pairs.YValues()), (std::vector<double>{10, 20}));
}

TEST_F(SeriesDataTest, SwapValueIndexExchangesWholePoints) {
  TEventSeries series;
  // Without an order the X list may stand as 2, 1, 0 after the swap.
  series.XValues()->SetOrder(loNone);
  series.AddXY(0, 10, u"", clRed);
  series.AddXY(1, 11);
  series.AddXY(2, 12, u"c");
  series.SwapValueIndex(0, 2);
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{2, 1, 0}));
  EXPECT_EQ(ValuesOf(*series.YValues()), (std::vector<double>{12, 11, 10}));
  EXPECT_EQ(LabelsOf(series), (std::vector<String>{u"c", u"", u""}));
  EXPECT_EQ(series.StoredColor(2), clRed);
  // The labels are already in descending order, "c" before the two empty ones, so nothing moves.
  // Ascending order puts the empty labels first and "c" at index 2.
  series.SortByLabels(loDescending);
  EXPECT_EQ(LabelsOf(series), (std::vector<String>{u"c", u"", u""}));
  series.SortByLabels(loAscending);
  EXPECT_EQ(series.XLabel(2), u"c");
  EXPECT_EQ(ValuesOf(*series.XValues()), (std::vector<double>{0, 1, 2})) << "sorting by labels renumbers X";
}

TEST_F(SeriesDataTest, SeriesColourAutomaticAndExplicit) {
  TEventSeries automatic;
  Chart.ColorPalette = {clAqua, clOlive, clTeal};
  Chart.AttachSeries(&automatic);
  EXPECT_EQ(automatic.SeriesColor(), clAqua) << "a new series takes the first free palette colour";
  TEventSeries second;
  // The first series holds clAqua, so the next free palette colour is clOlive.
  Chart.AttachSeries(&second);
  EXPECT_EQ(second.SeriesColor(), clOlive);
  second.SetSeriesColor(clRed);
  EXPECT_EQ(second.SeriesColor(), clRed);

  automatic.SetColorEachPoint(true);
  automatic.SetValueFormat(u"0.0");
  automatic.SetHorizAxis(aTopAxis);
  automatic.SetVertAxis(aBothVertAxis);
  automatic.SetDepth(12);
  automatic.SetCursor(-21);
  automatic.SetRecalcOptions(TSeriesRecalcOptions{rOnClear});
  TEventSeries target;
  // The target starts with an explicit colour, so both the colour and its explicit state have to
  // be replaced by Assign.
  target.SetSeriesColor(clBlue);
  target.Assign(&automatic);
  EXPECT_TRUE(target.ColorEachPoint());
  EXPECT_EQ(target.ValueFormat(), u"0.0");
  EXPECT_EQ(target.HorizAxis(), aTopAxis);
  EXPECT_EQ(target.VertAxis(), aBothVertAxis);
  EXPECT_EQ(target.Depth(), 12);
  EXPECT_EQ(target.Cursor(), -21);
  EXPECT_EQ(target.RecalcOptions(), TSeriesRecalcOptions{rOnClear});
  EXPECT_EQ(target.SeriesColor(), clAqua) << "the source's colour in effect";
  // A probe for the automatic state: the palette colour takes effect, although the target had been
  // given clBlue by hand before the copy.
  target.ApplyPaletteColor(clTeal);
  EXPECT_EQ(target.SeriesColor(), clTeal) << "and the target stays automatic";
  Chart.RemoveSeries(&automatic);
  Chart.RemoveSeries(&second);
}

TEST_F(SeriesDataTest, GivenTheAutomaticColourASeriesKeepsTheColourInEffect) {
  TEventSeries series;
  Chart.ColorPalette = {clAqua, clOlive};
  Chart.AttachSeries(&series);
  // The automatic marker is a state, not a colour to show. Setting it keeps the colour in effect,
  // first clAqua and later clRed, until a palette colour is applied.
  series.SetSeriesColor(clSeriesAuto);
  EXPECT_EQ(series.SeriesColor(), clAqua);
  series.SetSeriesColor(clRed);
  series.SetSeriesColor(clSeriesAuto);
  EXPECT_EQ(series.SeriesColor(), clRed) << "automatic again, in the colour it had";
  series.ApplyPaletteColor(clOlive);
  EXPECT_EQ(series.SeriesColor(), clOlive) << "and a palette reaches it again";
  Chart.RemoveSeries(&series);
}

TEST_F(SeriesDataTest, TheLabelsListKeepsOptionalSlots) {
  TEventSeries series;
  TLabelsList& labels = series.Labels();
  labels.InsertAt(0, u"");
  EXPECT_TRUE(labels.Empty()) << "an empty text is ignored while the list is empty";
  // Setting index 3 in an empty list fills slots 0 to 2 with empty texts, so the count becomes 4.
  // Reading past the end gives an empty text as well.
  labels.SetLabel(3, u"Weir");
  EXPECT_EQ(labels.Count(), 4);
  EXPECT_EQ(labels.GetLabel(3), u"Weir");
  EXPECT_EQ(labels.GetLabel(9), u"");
  labels.SetLabel(8, u"");
  EXPECT_EQ(labels.Count(), 4) << "an empty text past the end changes nothing";
  // Inserting at 6 into a list of four first pads slots 4 and 5, then puts "Pool" at 6, which
  // makes seven.
  labels.InsertAt(6, u"Pool");
  EXPECT_EQ(labels.Count(), 7);
  // The same word in other capitals is found only when case is ignored. Looking up an empty text
  // finds the first empty slot, index 0.
  const struct {
    const char16_t* text;
    bool caseSensitive;
    int32_t index;
  } lookups[] = {{u"Weir", true, 3}, {u"WEIR", true, -1}, {u"wEiR", false, 3}, {u"pool", false, 6}, {u"", true, 0}};
  for (const auto& l : lookups)
    EXPECT_EQ(labels.IndexOfLabel(l.text, l.caseSensitive), l.index) << StringToUtf8(l.text);
  TLabelsList copy(nullptr);
  copy.Assign(labels);
  EXPECT_EQ(copy.GetLabel(6), u"Pool");
  EXPECT_EQ(copy.Count(), 7);
}

TEST_F(SeriesDataTest, ValueListsCanBeLookedUpReplacedAndMeasured) {
  TEventSeries series;
  // The constructor enters the list into the series, with no separate call to add it. Its name is
  // then found whatever the capitals.
  auto* z = new TChartValueList(&series, u"Size");
  EXPECT_EQ(series.GetYValueList(u"SIZE"), z);
  EXPECT_EQ(series.GetYValueList(u"Y"), series.YValues()) << "X and Y are no further lists";
  for (double y : {4, -2, 9}) series.Add(y);
  EXPECT_EQ(series.MaxYValue(), 9);
  EXPECT_EQ(series.MinYValue(), -2);
  EXPECT_EQ(series.MaxXValue(), 2);

  TChartValueList* oldY = series.YValues();
  // The further list takes over the whole role of Y: its place, its name and its part as the
  // mandatory list. The lists go from three to two.
  series.ReplaceList(oldY, z);
  EXPECT_EQ(series.YValues(), z);
  EXPECT_EQ(series.MandatoryValueList(), z);
  EXPECT_EQ(z->Name(), u"Y");
  EXPECT_EQ(series.ValuesList()->Count(), 2);
  series.ReplaceList(oldY, z);  // no longer a list of the series
  EXPECT_EQ(series.ValuesList()->Count(), 2);

  // ColorRange colours the points whose value in the given list lies between the two limits. All
  // the values of the new Y list are 0, so each point turns red.
  series.ColorRange(series.YValues(), 0, 0, clRed);
  ASSERT_NE(series.Colors(), nullptr);
  EXPECT_EQ((std::vector<TColor>(*series.Colors())), (std::vector<TColor>{clRed, clRed, clRed}))
      << "the replaced Y list holds the further list's values (0)";
  series.SetNull(1);
  // X runs 0, 1, 2, so the limits 0 and 1 leave out point 2. Point 1 lies inside but is null, and
  // a new colour would take that state away.
  series.ColorRange(series.XValues(), 0, 1, clBlue);
  EXPECT_EQ(series.StoredColor(0), clBlue);
  EXPECT_TRUE(series.IsNull(1)) << "null points keep their mark";
  EXPECT_EQ(series.StoredColor(2), clRed);
}

TEST_F(SeriesDataTest, SettingTheChartMovesTheSeriesBetweenCharts) {
  TCountingChart other{nullptr};
  TEventSeries series;
  series.SetParentChart(&Chart);
  EXPECT_EQ(Chart.SeriesCount(), 1);
  Chart.AttachSeries(&series);
  EXPECT_EQ(Chart.SeriesCount(), 1) << "listed once";
  std::vector<std::string> removed;
  // Set on the first chart alone, after the series is in it, so one entry stands for one departure
  // from that chart.
  Chart.OnRemoveSeries = [&](TObject*, TCustomChartSeries*) { removed.push_back("first"); };
  series.SetParentChart(&other);
  EXPECT_EQ(Chart.SeriesCount(), 0);
  EXPECT_EQ(removed.size(), 1u);
  ASSERT_EQ(other.SeriesCount(), 1);
  EXPECT_EQ(other.Series(0), &series);
  EXPECT_EQ(series.ParentChart(), &other);
  other.AttachSeries(&series);
  EXPECT_EQ(other.SeriesCount(), 1);
  Chart.AttachSeries(&series);
  EXPECT_EQ(other.SeriesCount(), 0) << "the chart's AddSeries moves it too";
  EXPECT_EQ(Chart.SeriesCount(), 1);
  series.SetParentChart(nullptr);
  EXPECT_EQ(Chart.SeriesCount(), 0);
  EXPECT_EQ(series.ParentChart(), nullptr);
}

// The series' own cursor over the chart goes with the series.
TEST_F(SeriesDataTest, LeavingTheChartTakesTheSeriesCursorAlong) {
  // The original cursor is what the chart falls back to. It is set apart from the current one,
  // which the series' cursor replaces for a while.
  Chart.SetCursor(crCross);
  Chart.SetOriginalCursor(crCross);
  TEventSeries shown, other;
  shown.SetCursor(crHandPoint);
  other.SetCursor(crHelp);
  shown.SetParentChart(&Chart);
  other.SetParentChart(&Chart);

  Chart.SetCursor(crHandPoint);  // the mouse is over the shown series
  // This series has crHelp, which is not what the chart shows, so its leaving must not touch the
  // cursor.
  other.SetParentChart(nullptr);
  EXPECT_EQ(Chart.Cursor(), crHandPoint) << "another series' cursor stays";
  shown.SetParentChart(nullptr);
  EXPECT_EQ(Chart.Cursor(), crCross) << "back to the chart's normal cursor";
}

// Custom axes belong to their chart: a copy in another chart goes back to the
// standard axes; one in the same chart keeps them.
TEST_F(SeriesDataTest, ACopyInAnotherChartGoesBackToTheStandardAxes) {
  auto* across = new TChartAxis(&Chart);
  across->SetHorizontal(true);
  // Left as it is, the axis serves as a vertical one; just the other needs SetHorizontal.
  auto* upright = new TChartAxis(&Chart);
  TEventSeries source, sameChart, otherChart;
  TCountingChart other{nullptr};
  source.SetParentChart(&Chart);
  sameChart.SetParentChart(&Chart);
  otherChart.SetParentChart(&other);
  source.SetCustomHorizAxis(across);
  source.SetCustomVertAxis(upright);
  sameChart.Assign(&source);
  EXPECT_EQ(sameChart.GetHorizAxis(), across);
  EXPECT_EQ(sameChart.GetVertAxis(), upright);
  otherChart.Assign(&source);
  EXPECT_EQ(otherChart.CustomHorizAxis(), nullptr);
  EXPECT_EQ(otherChart.HorizAxis(), aBottomAxis);
  EXPECT_EQ(otherChart.GetHorizAxis(), other.BottomAxis());
  EXPECT_EQ(otherChart.VertAxis(), aLeftAxis);
  EXPECT_EQ(otherChart.GetVertAxis(), other.LeftAxis());
  // The second chart was declared after the series and so is destroyed before them. Detaching
  // first keeps any series from still being attached to it then.
  for (TEventSeries* s : {&source, &sameChart, &otherChart}) s->SetParentChart(nullptr);
}

// Each data and drawing event names the series itself, and OnAfterAdd the
// index where the point landed in the ordered X list.
TEST_F(SeriesDataTest, EveryEventOfTheSeriesNamesItAsSender) {
  // A plain series, because TEventSeries fills two of these events with its own handlers.
  TChartSeries series(nullptr);
  std::vector<std::string> log;
  // Takes const void* so that one check serves events that pass a TChartSeries and events that
  // pass a TObject. It compares addresses and needs no cast.
  auto from = [&series](const void* Sender) { return Sender == &series ? "series" : "other"; };
  series.OnBeforeAdd = [&](TChartSeries* Sender) {
    log.push_back(std::string("before add ") + from(Sender));
    return true;
  };
  series.OnAfterAdd = [&](TChartSeries* Sender, int32_t ValueIndex) {
    log.push_back(std::string("after add ") + from(Sender) + " " + std::to_string(ValueIndex));
  };
  series.OnClearValues = [&](TChartSeries* Sender) { log.push_back(std::string("cleared ") + from(Sender)); };
  series.BeforeDrawValues = [&](TObject* Sender) { log.push_back(std::string("before draw ") + from(Sender)); };
  series.AfterDrawValues = [&](TObject* Sender) { log.push_back(std::string("after draw ") + from(Sender)); };
  series.AddXY(5, 1);
  // X = 2 goes in front of 5, so the index reported is 0 a second time, not 1.
  series.AddXY(2, 1);
  series.StartValuesDrawing();
  series.FinishValuesDrawing();
  series.Clear();
  EXPECT_EQ(log, (std::vector<std::string>{"before add series", "after add series 0", "before add series",
                                           "after add series 0", "before draw series", "after draw series",
                                           "cleared series"}));
}

// A source never in a chart has no colour in effect: the copy keeps its own.
TEST_F(SeriesDataTest, ACopyOfASeriesWithoutAColourInEffectKeepsItsOwn) {
  Chart.ColorPalette = {clAqua, clOlive};
  TEventSeries target, loose;
  Chart.AttachSeries(&target);
  ASSERT_EQ(target.SeriesColor(), clAqua);
  ASSERT_EQ(loose.SeriesColor(), clSeriesAuto);
  // The source reports the automatic marker as its colour. Taken over as it stands, it would leave
  // the target without a colour to show.
  target.Assign(&loose);
  EXPECT_EQ(target.SeriesColor(), clAqua);
  EXPECT_TRUE(target.SeriesColorIsAuto());
  Chart.RemoveSeries(&target);
  Chart.ColorPalette.clear();
}
