/*
 * Exercises where the legend box lands on a chart, how many rows, columns and items it gets, and
 * how much room it takes from the chart. A test adds series, adjusts the legend and calls
 * Chart.Drawing(), which runs the layout; it then reads the results from the legend, from
 * Chart.AfterTitles and sometimes from the bitmap. Chart.Initial is the rectangle before the
 * legend takes its share, so comparing the two shows the room used. Expected sizes are computed
 * from the legend's own font metrics. Loops over cases reuse one chart, so they must undo what the
 * previous case set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "chart/tests/legend/test_legend.h"

namespace {

// GoogleTest builds a new fixture object for each test, so state carries over between the cases
// inside one test but not between tests.
class LegendLayoutTest : public TLegendChartTest {};

}  // namespace

TEST_F(LegendLayoutTest, ARightLegendOfThreeSeriesStandsInOneColumnAndNarrowsTheChart) {
  for (const char16_t* title : {u"Alpha", u"Beta", u"Gamma"}) AddSeries(title, {1, 2});
  auto bitmap = Chart.Drawing();
  TChartLegend* legend = Legend();
  ASSERT_TRUE(LegendDrawn());
  EXPECT_EQ(legend->InternalLegendStyle(), lsSeries);
  EXPECT_EQ(legend->NumCols(), 1);
  EXPECT_EQ(legend->NumRows(), 3);
  EXPECT_EQ(legend->TotalLegendItems(), 3);
  EXPECT_EQ(legend->LastValue(), 2);

  // Measuring with the legend's own font keeps the expected numbers valid whatever font sizes the
  // machine produces.
  TLegendMetrics metrics(legend->Font());
  const int32_t itemHeight = metrics.Height();
  EXPECT_EQ(legend->ItemHeight(), itemHeight);
  // The column is as wide as its widest text plus the gap to the symbol, so one long title widens
  // the column for every row.
  const int32_t column =
      std::max({metrics.Width(u"Alpha"), metrics.Width(u"Beta"), metrics.Width(u"Gamma")}) + legend->TextSymbolGap();
  EXPECT_EQ(legend->ColumnWidth(0), column);
  EXPECT_EQ(legend->ColumnWidth(1), 0);
  const int32_t textWidth = column + metrics.Space() - 1;
  // The symbol takes 20 percent, the default ColorWidth, of the text width plus 10 pixels of gaps.
  // With a text width of 50 that is 20 percent of 60, so 12, and the whole box becomes 50 + 10 +
  // 12 + 2 + 3 = 77 wide.
  const int32_t symbolWidth = PercentOf(20, textWidth + 8 + 2);
  EXPECT_EQ(legend->SymbolWidthInLayout(), symbolWidth);
  // Text, gaps, symbol, the symbol's margin and its shadow.
  const int32_t width = textWidth + 8 + 2 + symbolWidth + 2 + 3;
  // Shadow, frame and one spare pixel separate the box from the chart's right edge, so it ends 3 +
  // 1 + 1 = 5 pixels inside.
  const int32_t frame = 1, shadow = 3;
  const TRect box = legend->RectLegend();
  EXPECT_EQ(box.Right, Chart.Initial.Right - shadow - (frame + 1));
  EXPECT_EQ(box.Left, box.Right - width);
  EXPECT_EQ(box.Top, PercentOf(10, Chart.ChartBounds().Bottom - Chart.ChartBounds().Top));
  // The symbol's shadow adds height only when the rows are low. The division is an integer one: a
  // height of 13 gives 3 - 2 = 1 extra pixel, and from 18 on the result is 0.
  const int32_t symbolShadowExcess = std::max(0, 3 - itemHeight / 6);
  EXPECT_EQ(box.Bottom - box.Top, 3 * itemHeight + 2 + 2 * TLegendMetrics::Margin(itemHeight) + symbolShadowExcess);
  // With HorizMargin at its default of 0 the gap between chart and legend is 3 percent of the
  // chart width, rounded down. A chart 410 wide keeps 12 pixels.
  EXPECT_EQ(Chart.AfterTitles.Right, box.Left - 3 * Chart.Initial.Width() / 100);
  EXPECT_EQ(Chart.AfterTitles.Left, Chart.Initial.Left);

  EXPECT_EQ(PixelAt(bitmap, box.Left, box.Top + 4), clBlack) << "the frame";
  EXPECT_EQ(PixelAt(bitmap, box.Left + 2, box.Top + 2), clWhite) << "the box";
  for (int32_t i = 0; i < 3; ++i) {
    const TRect symbol = legend->Item(i)->SymbolRect();
    EXPECT_EQ(symbol.Right - symbol.Left, symbolWidth);
    EXPECT_EQ(PixelAt(bitmap, (symbol.Left + symbol.Right) / 2, (symbol.Top + symbol.Bottom) / 2),
              OwnedSeries[static_cast<size_t>(i)]->SeriesColor())
        << "symbol " << i;
  }
}

TEST_F(LegendLayoutTest, ALeftLegendTakesItsRoomFromTheChartsLeft) {
  for (const char16_t* title : {u"Alpha", u"Beta"}) AddSeries(title, {1});
  Legend()->SetAlignment(laLeft);
  // A margin other than 0 replaces the percentage gap, so the chart starts exactly 7 pixels right
  // of the box.
  Legend()->SetHorizMargin(7);
  Chart.Drawing();
  const TRect box = Legend()->RectLegend();
  // On the left the box keeps clear of the edge by the frame and one pixel; the shadow falls on
  // the other side and needs no room here.
  EXPECT_EQ(box.Left, Chart.Initial.Left + 2);
  EXPECT_EQ(Chart.AfterTitles.Left, box.Right + 7);
  EXPECT_EQ(Chart.AfterTitles.Right, Chart.Initial.Right);
}

// Runs one drawing per case and checks both whether the legend appears and, where it does not,
// that the chart gives up no space.
TEST_F(LegendLayoutTest, NothingIsDrawnWithoutActiveSeriesOrWhenHidden) {
  struct TCase {
    const char* Name;
    std::function<void(LegendLayoutTest&)> Setup;
    bool Drawn;
  };
  const TCase cases[] = {
      {"no series", [](LegendLayoutTest&) {}, false},
      {"inactive series", [](LegendLayoutTest& t) { t.AddSeries(u"A", {1})->SetActive(false); }, false},
      {"hidden legend",
       [](LegendLayoutTest& t) {
         t.AddSeries(u"A", {1});
         t.Legend()->SetVisible(false);
       },
       false},
      {"series without points", [](LegendLayoutTest& t) { t.AddSeries(u"A"); }, false},
      {"one series with points", [](LegendLayoutTest& t) { t.AddSeries(u"A", {1}); }, true},
      {"check boxes without active series",
       [](LegendLayoutTest& t) {
         t.AddSeries(u"A", {1})->SetActive(false);
         t.Legend()->SetCheckBoxes(true);
       },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The cases share one chart, so series, visibility and check boxes go back to their starting
    // state before Setup runs.
    OwnedSeries.clear();
    Legend()->SetVisible(true);
    Legend()->SetCheckBoxes(false);
    c.Setup(*this);
    Chart.Drawing();
    EXPECT_EQ(LegendDrawn(), c.Drawn);
    if (!c.Drawn) {
      EXPECT_EQ(Chart.AfterTitles, Chart.Initial) << "the chart rectangle keeps its size";
    }
  }
}

TEST_F(LegendLayoutTest, ABottomLegendFillsRowsOfTheColumnsThatFitUpToTenRows) {
  struct TCase {
    int32_t Items;
    int32_t Rows;
    int32_t Shown;
  };
  // Four columns fit in both cases. 25 items need 7 rows, the last one partly filled, and all are
  // shown; 60 items would need 15 rows, but the limit of 10 leaves 4 * 10 = 40 shown.
  const TCase cases[] = {{25, 7, 25}, {60, 10, 40}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Items);
    OwnedSeries.clear();
    AddCountingSeries(c.Items);
    Legend()->SetAlignment(laBottom);
    // The chart has to be sized for the item width of this case, because the column count follows
    // from what fits across.
    FitColumns(HorizontalItemWidth(10, c.Items), 4);
    Chart.Drawing();
    TChartLegend* legend = Legend();
    // A single active series makes the automatic style list its points, which is why the item
    // count equals the number of points.
    EXPECT_EQ(legend->InternalLegendStyle(), lsValues);
    EXPECT_EQ(legend->NumCols(), 4);
    EXPECT_EQ(legend->NumRows(), c.Rows);
    EXPECT_EQ(legend->TotalLegendItems(), c.Items);
    // LastValue is an inclusive index: starting at 0 with 40 shown it is 39, although
    // TotalLegendItems still reports 60.
    EXPECT_EQ(legend->LastValue(), legend->FirstValue() + c.Shown - 1);
    EXPECT_EQ(legend->Items()->Count(), c.Shown);

    const TRect box = legend->RectLegend();
    const int32_t frame = 1, shadow = 3;
    EXPECT_EQ(box.Bottom, Chart.Initial.Bottom - (frame + 1 + shadow));
    const int32_t itemHeight = TLegendMetrics(legend->Font()).Height();
    EXPECT_GE(box.Bottom - box.Top, c.Rows * itemHeight + 2 + 2 * TLegendMetrics::Margin(itemHeight));
    // With VertMargin at 0 the gap above the legend is 4 percent of the chart height, compared
    // with 3 percent of the width beside a side legend.
    EXPECT_EQ(Chart.AfterTitles.Bottom, box.Top - 4 * Chart.Initial.Height() / 100);
    EXPECT_EQ(Chart.AfterTitles.Top, Chart.Initial.Top);
  }
}

TEST_F(LegendLayoutTest, ATopLegendStandsBelowTheChartTopAndPushesItDown) {
  AddCountingSeries(3);
  Legend()->SetAlignment(laTop);
  // As with HorizMargin, a value other than 0 is used as the exact gap in pixels instead of the
  // percentage.
  Legend()->SetVertMargin(6);
  Chart.Drawing();
  const TRect box = Legend()->RectLegend();
  EXPECT_EQ(box.Top, Chart.Initial.Top + 2);
  EXPECT_EQ(Legend()->NumRows(), 1);
  EXPECT_EQ(Chart.AfterTitles.Top, box.Bottom + 6);
}

TEST_F(LegendLayoutTest, MaxNumRowsLimitsAVerticalLegend) {
  AddCountingSeries(5);
  Legend()->SetMaxNumRows(2);
  Chart.Drawing();
  EXPECT_EQ(Legend()->NumRows(), 2);
  // The row limit cuts the list after indexes 0 and 1, so the last shown index is 1.
  EXPECT_EQ(Legend()->LastValue(), 1);
  EXPECT_EQ(Legend()->Items()->Count(), 2) << "two items drawn";
}

TEST_F(LegendLayoutTest, AVerticalLegendShowsTheRowsThatFitBelowItsTop) {
  AddCountingSeries(40);
  Chart.Drawing();
  TChartLegend* legend = Legend();
  const int32_t itemHeight = TLegendMetrics(legend->Font()).Height();
  // Counts the whole rows between the top of the box and the foot of the chart, less two pixels.
  // With a height of 250, a box starting 25 below the top and rows of 13, it is (250 - 2 - 25) /
  // 13 = 17 rows, so LastValue is 16.
  const int32_t fit = (Chart.Initial.Height() - 2 * 1 - legend->RectLegend().Top + Chart.Initial.Top) / itemHeight;
  EXPECT_EQ(legend->NumRows(), std::min(fit, 40));
  EXPECT_EQ(legend->LastValue(), legend->NumRows() - 1);
}

TEST_F(LegendLayoutTest, ALegendWithNoRoomForOneItemDrawsNothingAndTakesNoRoom) {
  struct TCase {
    const char* Name;
    std::function<void(LegendLayoutTest&)> Setup;
  };
  // The narrow chart is the one setup that the end of the loop does not undo, so it has to stay
  // the last case.
  const TCase cases[] = {
      {"a side legend starting at the chart's foot", [](LegendLayoutTest& t) { t.Legend()->SetTopPos(100); }},
      {"a bottom legend on a narrow chart",
       [](LegendLayoutTest& t) {
         t.Legend()->SetAlignment(laBottom);
         t.Chart.SetBounds(0, 0, 30, t.Chart.Height());
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    AddCountingSeries(3);
    c.Setup(*this);
    Chart.Drawing();
    EXPECT_FALSE(LegendDrawn());
    // -1 marks a layout that shows no item, the same value a legend has before its first drawing.
    EXPECT_EQ(Legend()->LastValue(), -1);
    EXPECT_EQ(Chart.AfterTitles, Chart.Initial) << "the chart rectangle keeps its size";
    const TRect box = Legend()->RectLegend();
    // A point on the corner of the computed rectangle must hit nothing, since no item was drawn
    // there.
    EXPECT_EQ(Legend()->Clicked({box.Left, box.Top}), -1);
    OwnedSeries.clear();
    Legend()->SetAlignment(laRight);
    Legend()->SetTopPos(10);
  }
}

TEST_F(LegendLayoutTest, FirstValueSkipsItems) {
  AddCountingSeries(5);
  // Two of the five items remain, and they keep their original indexes 3 and 4. The counting
  // series starts at 10, so their texts are 13 and 14.
  Legend()->SetFirstValue(3);
  Chart.Drawing();
  EXPECT_EQ(Legend()->TotalLegendItems(), 2);
  EXPECT_EQ(Legend()->LastValue(), 4);
  EXPECT_EQ(Legend()->Item(3)->Text(), u"13");
  EXPECT_EQ(Legend()->Item(4)->Text(), u"14");
}

TEST_F(LegendLayoutTest, AValuesLegendOfAPagedChartFollowsTheCurrentPage) {
  AddCountingSeries(25);
  Chart.SetMaxPointsPerPage(10);
  // Pages count from 1, so page 2 with 10 points per page begins at index 10, whose value is 20.
  // The drawing moves FirstValue there by itself.
  Chart.SetPage(2);
  Chart.Drawing();
  EXPECT_EQ(Legend()->FirstValue(), 10);
  EXPECT_EQ(Legend()->TotalLegendItems(), 10);
  EXPECT_EQ(Legend()->Item(10)->Text(), u"20");

  Legend()->SetCurrentPage(false);
  Legend()->SetFirstValue(2);
  Chart.Drawing();
  EXPECT_EQ(Legend()->FirstValue(), 2) << "without CurrentPage the legend keeps its first value";

  // A second active series turns the automatic style from points to series, and the first value of
  // 2 set above must then give way to 0.
  AddCountingSeries(3);
  Chart.Drawing();
  EXPECT_EQ(Legend()->InternalLegendStyle(), lsSeries);
  EXPECT_EQ(Legend()->FirstValue(), 0) << "a series legend of a paged chart starts at 0";
}

TEST_F(LegendLayoutTest, ACustomPositionIsKeptRelativeToTheChartBoundsAndTakesNoRoom) {
  AddSeries(u"A", {1});
  AddSeries(u"B", {1});
  // Setting Left or Top is enough to switch the legend to a custom position; no separate call is
  // made.
  Legend()->SetLeft(30);
  Legend()->SetTop(40);
  Chart.Drawing();
  EXPECT_TRUE(Legend()->CustomPosition());
  EXPECT_EQ(Legend()->RectLegend().Left, 30);
  EXPECT_EQ(Legend()->RectLegend().Top, 40);
  EXPECT_EQ(Chart.AfterTitles, Chart.Initial);

  // In percent units the position is worked out from the chart's full width and height during the
  // drawing, so Left and Top are read afterwards.
  Legend()->SetPositionUnits(muPercent);
  Legend()->SetLeftPercent(50);
  Legend()->SetTopPercent(20);
  Chart.Drawing();
  EXPECT_EQ(Legend()->Left(), Chart.Width() / 2);
  EXPECT_EQ(Legend()->Top(), PercentOf(20, Chart.Height()));
}

TEST_F(LegendLayoutTest, ResizeChartOffLeavesTheChartRectangle) {
  AddSeries(u"A", {1});
  AddSeries(u"B", {1});
  Legend()->SetResizeChart(false);
  Chart.Drawing();
  EXPECT_TRUE(LegendDrawn());
  EXPECT_EQ(Chart.AfterTitles, Chart.Initial);
}

TEST_F(LegendLayoutTest, ATitleAddsItsHeightAboveTheItems) {
  AddSeries(u"A", {1});
  AddSeries(u"B", {1});
  Chart.Drawing();
  // The height without a title is the baseline; the title must add its own height plus 4 pixels to
  // it, whatever font is in use.
  const int32_t plain = Legend()->RectLegend().Bottom - Legend()->RectLegend().Top;
  Legend()->Title()->SetCaption(u"Series");
  Chart.Drawing();
  const int32_t titled = Legend()->RectLegend().Bottom - Legend()->RectLegend().Top;
  EXPECT_EQ(titled - plain, Legend()->Title()->CalcTitleHeight() + 4);
  EXPECT_GE(Legend()->Item(0)->Top(), Legend()->RectLegend().Top + Legend()->Title()->CalcTitleHeight() + 2);
}

TEST_F(LegendLayoutTest, CheckBoxesRaiseTheRowsAndWidenTheBox) {
  AddSeries(u"A", {1});
  AddSeries(u"B", {1});
  Chart.Drawing();
  const TRect plain = Legend()->RectLegend();
  Legend()->SetCheckBoxes(true);
  Chart.Drawing();
  const TRect checked = Legend()->RectLegend();
  // Rows are at least 17 pixels high with check boxes, and higher only if the font needs it.
  EXPECT_EQ(Legend()->ItemHeight(), std::max(17, TLegendMetrics(Legend()->Font()).Height()));
  EXPECT_EQ(checked.Right, plain.Right);
  // The right edge stays fixed, so the 15 extra pixels push the left edge further into the chart.
  EXPECT_EQ(checked.Right - checked.Left, plain.Right - plain.Left + 15);
}

TEST_F(LegendLayoutTest, OnGetLegendRectMovesTheBox) {
  AddSeries(u"A", {1});
  AddSeries(u"B", {1});
  Chart.OnGetLegendRect = [](TCustomChart*, TRect& R) { OffsetRect(R, -20, 5); };
  Chart.Drawing();
  const TRect moved = Legend()->RectLegend();
  Chart.OnGetLegendRect = nullptr;
  // Drawing again without the handler gives the position to compare with. It also shows that the
  // shift is not stored, because each drawing lays the box out anew.
  Chart.Drawing();
  const TRect laidOut = Legend()->RectLegend();
  EXPECT_EQ(moved.Left, laidOut.Left - 20);
  EXPECT_EQ(moved.Top, laidOut.Top + 5);
}

TEST_F(LegendLayoutTest, TheChartDrawsASideLegendBeforeItsTitlesAndALegendAboveOrBelowAfterThem) {
  struct TCase {
    const char* Name;
    TLegendAlignment Alignment;
    bool Custom;
    std::vector<std::string> Order;
  };
  const TCase cases[] = {{"right", laRight, false, {"Legend", "Titles", "Walls"}},
                         {"bottom", laBottom, false, {"Titles", "Legend", "Walls"}},
                         {"custom position", laRight, true, {"Titles", "Walls", "Legend"}}};
  AddSeries(u"A", {1});
  AddSeries(u"B", {1});
  Chart.Title()->SetCaption(u"Stocks");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Legend()->SetAlignment(c.Alignment);
    Legend()->SetCustomPosition(c.Custom);
    Chart.Drawing();
    // Keeps the first appearance of each of the three groups, in drawing order. Groups must
    // describe the latest drawing alone, or the order of an earlier case would win.
    std::vector<std::string> order;
    for (const std::string& group : Chart.Groups())
      if ((group == "Legend" || group == "Titles" || group == "Walls") &&
          std::find(order.begin(), order.end(), group) == order.end())
        order.push_back(group);
    EXPECT_EQ(order, c.Order);
  }
}
