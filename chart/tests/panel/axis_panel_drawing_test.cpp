/*
 * Builds charts from small square-drawing series, then either repaints them into a bitmap or runs
 * single layout steps, and compares axis ranges, depth slots, pages, events and pixels with
 * worked-out values. The series, the tools and the event listener write into one shared log, so
 * the order of its entries is the order in which things were drawn or announced. Depth tests call
 * CalcZOrders before CalcSize3DWalls, because the slots must be known before the depth is divided
 * among them. The chart only refers to series, tools and listeners that the tests own, so these
 * are detached before they are destroyed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/panel/series_groups.h"
#include "chart/panel/zad_events.h"
#include "chart/settings/zad_font.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/utils/chart_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/exceptions.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// A series that draws a square of its colour at each point and writes down
// the values it draws ("A0", "B3" ...).
class TSquareSeries : public TChartSeries {
 public:
  // The log is borrowed and must outlive the series; a null log turns the recording off.
  TSquareSeries(std::string ALabel, std::vector<std::string>* ALog)
      : TChartSeries(nullptr), Label(std::move(ALabel)), Log(ALog) {}
  void PaintValue(int32_t ValueIndex) override {
    TCanvas3D* canvas = ParentChart()->Canvas();
    // Without an outline the square consists of the series colour alone, which the pixel
    // comparisons rely on.
    canvas->Pen()->SetStyle(psClear);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(SeriesColor());
    const int32_t x = CalcXPos(ValueIndex), y = CalcYPos(ValueIndex);
    // The extra 1 on the right and bottom keeps the point in the middle: Half 3 gives x - 3 to x +
    // 4, a span of 7.
    canvas->RectangleWithZ({x - Half, y - Half, x + Half + 1, y + Half + 1}, StartZ);
    if (Log) Log->push_back(Label + std::to_string(ValueIndex));
    // Thrown only after the square is drawn and logged, so the repaint is broken off with canvas
    // state already changed.
    if (FailDrawing) throw EConvertError(u"drawing failed");
  }
  // Asks for the same number of pixels on both sides; the default of 0 leaves the automatic range
  // at the data.
  void MeasureHorizMargins(int32_t& Left, int32_t& Right) override {
    Left = HorizMargin;
    Right = HorizMargin;
  }
  std::string Label;
  std::vector<std::string>* Log;
  int32_t Half = 3;
  int32_t HorizMargin = 0;
  bool FailDrawing = false;
};

// A tool that writes the drawing stages it hears into a shared log.
class TDrawStageTool : public TZadCustomTool {
 public:
  // The tool starts without a chart; a test adds it to the chart's tools and must detach it before
  // the local object ends.
  TDrawStageTool(std::vector<std::string>* ALog) : TZadCustomTool(nullptr), Log(ALog) {}
  void ChartStage(int32_t Stage) override { Log->push_back("stage " + std::to_string(Stage)); }
  std::vector<std::string>* Log;
};

// Writes down the series events the chart sends.
class TSeriesEventLog : public IZadEventListener {
 public:
  explicit TSeriesEventLog(std::vector<std::string>* ALog) : Log(ALog) {}
  void ReceiveChartEvent(TZadEvent* AEvent) override {
    // Indexed by the event's enumerator, so the order here must follow that enumeration and a new
    // enumerator needs a name of its own.
    static const char* kNames[] = {"add", "remove", "title", "color", "swap", "active", "data", "after remove"};
    if (auto* event = dynamic_cast<TZadSeriesEvent*>(AEvent)) Log->push_back(kNames[event->Event]);
    // Page changes are a separate event class, so they are recognised by type; events of other
    // classes leave no entry.
    if (dynamic_cast<TChartChangePage*>(AEvent)) Log->push_back("page");
  }
  std::vector<std::string>* Log;
};

// Gives each test a flat white chart without an outer bevel, so that pixels can be compared with
// exact colours, and owns the series placed in it.
class AxisPanelDrawingTest : public AxisTest {
 protected:
  void SetUp() override {
    AxisTest::SetUp();
    Chart.SetView3D(false);
    Chart.SetColor(clWhite);
    Chart.SetBevelOuter(bvNone);
  }
  void TearDown() override {
    // Squares belongs to this class and is destroyed before the inherited part that holds the
    // chart. Each series therefore leaves the chart first, or the chart would keep pointers to
    // freed series.
    for (auto& series : Squares) series->SetParentChart(nullptr);
    AxisTest::TearDown();
  }
  TSquareSeries& AddSquares(std::string Label, std::vector<double> Ys, TColor Color = clRed) {
    // Holding the series through unique_ptr keeps its address fixed when the vector grows, so
    // references returned earlier stay valid until the entry is erased.
    auto& series = *Squares.emplace_back(std::make_unique<TSquareSeries>(Label, &Log));
    // X is the point's index, which lets the paging and axis tests read X values directly as point
    // numbers.
    for (size_t i = 0; i < Ys.size(); ++i) series.AddXY(double(i), Ys[i]);
    series.SetSeriesColor(Color);
    Chart.AddSeries(&series);
    return series;
  }
  // One repaint of the whole chart into a bitmap of its size.
  std::unique_ptr<TBitmap> Repaint() {
    // The bitmap has the chart's size and the drawing starts at 0, 0, so chart coordinates can be
    // used unchanged to read pixels.
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    return bitmap;
  }
  std::vector<std::string> Log;
  std::vector<std::unique_ptr<TSquareSeries>> Squares;
};

// ---- axes

TEST_F(AxisPanelDrawingTest, AChartWithoutSeriesShowsItsSideAxesScaledFromZero) {
  // The repaint comes first because IsVisible and IMinimum are results of the layout done while
  // drawing.
  Repaint();
  for (TChartAxis* axis : {Chart.LeftAxis(), Chart.RightAxis(), Chart.TopAxis(), Chart.BottomAxis()}) {
    EXPECT_TRUE(axis->IsVisible);
    EXPECT_EQ(axis->IMinimum, 0);
  }
  EXPECT_FALSE(Chart.DepthAxis()->IsVisible);
  EXPECT_EQ(Chart.MinYValue(Chart.LeftAxis()), 0);
  EXPECT_EQ(Chart.MaxXValue(Chart.BottomAxis()), 0);
}

TEST_F(AxisPanelDrawingTest, OnlyTheAxesOfTheSeriesShowAndTheyTakeRoomFromTheChartRectangle) {
  AddSquares("A", {10, 20, 30});
  Chart.LeftAxis()->Title()->SetCaption(u"Fish");
  Repaint();
  EXPECT_TRUE(Chart.LeftAxis()->IsVisible);
  EXPECT_TRUE(Chart.BottomAxis()->IsVisible);
  EXPECT_FALSE(Chart.RightAxis()->IsVisible);
  EXPECT_FALSE(Chart.TopAxis()->IsVisible);
  EXPECT_GT(Chart.ChartRect.Left, 20) << "labels and title on the left";
  EXPECT_LT(Chart.ChartRect.Bottom, Chart.Height() - 20) << "labels at the bottom";
  // Smaller positions lie further left, so this puts the title outside the labels.
  EXPECT_LT(Chart.LeftAxis()->PosTitle, Chart.LeftAxis()->PosLabels);
  EXPECT_EQ(Chart.LeftAxis()->PosAxis, Chart.ChartRect.Left);

  // The common switch overrides the series: the left axis goes away although a series still uses
  // it.
  Chart.SetAxisVisible(false);
  Repaint();
  EXPECT_FALSE(Chart.LeftAxis()->IsVisible);
  EXPECT_FALSE(Chart.Axes()->Visible());
}

TEST_F(AxisPanelDrawingTest, SeriesMarginsWidenTheAutomaticRange) {
  TSquareSeries& series = AddSquares("A", {10, 20, 30});
  Repaint();
  EXPECT_DOUBLE_EQ(Chart.BottomAxis()->IMinimum, 0);
  series.HorizMargin = 30;
  Repaint();
  // The 30 pixels are turned into axis values beyond the data, so the range 0 to 2 widens at both
  // ends and the first point moves 30 pixels in from the edge. One pixel of tolerance absorbs
  // rounding.
  EXPECT_LT(Chart.BottomAxis()->IMinimum, 0);
  EXPECT_GT(Chart.BottomAxis()->IMaximum, 2);
  EXPECT_NEAR(Chart.BottomAxis()->CalcXPosValue(0) - Chart.ChartRect.Left, 30, 1);

  // The series margin goes back to 0 so that only the axis offset can account for the 12 pixels.
  series.HorizMargin = 0;
  Chart.BottomAxis()->SetMinimumOffset(12);
  Repaint();
  EXPECT_NEAR(Chart.BottomAxis()->CalcXPosValue(0) - Chart.ChartRect.Left, 12, 1) << "the axis offset";
}

TEST_F(AxisPanelDrawingTest, MarkUpTextIsMeasuredWithoutItsTags) {
  int32_t lines = 0;
  // Without the format argument the tags count as ordinary characters, which is why this width
  // must be the larger one.
  const int32_t raw = Chart.MultiLineTextWidth(u"<u>W</u>", lines);
  const int32_t markUp = Chart.MultiLineTextWidth(u"<u>W</u>", lines, ttfHtml);
  EXPECT_EQ(lines, 1);
  EXPECT_LT(markUp, raw);
  EXPECT_GT(markUp, 0);
  String twoLines = u"<u>W</u>";
  twoLines += LabelLineSeparator;
  twoLines += u"WWW";
  // A text of several lines is as wide as its widest line, here the plain WWW and not the single
  // marked-up W.
  EXPECT_EQ(Chart.MultiLineTextWidth(twoLines, lines, ttfHtml), Chart.Canvas()->TextWidth(u"WWW"));
  EXPECT_EQ(lines, 2);
}

// ---- depth

TEST_F(AxisPanelDrawingTest, DepthSlotsCountBackwardsUnlessTheDepthAxisIsInverted) {
  AddSquares("A", {1});
  AddSquares("B", {1});
  AddSquares("C", {1});
  const struct {
    bool View3D, Inverted;
    std::vector<int32_t> Slots;
    int32_t MaxZOrder;
  } cases[] = {{true, false, {2, 1, 0}, 2}, {true, true, {0, 1, 2}, 2}, {false, false, {0, 0, 0}, 0}};
  for (const auto& c : cases) {
    Chart.SetView3D(c.View3D);
    Chart.DepthAxis()->SetInverted(c.Inverted);
    // Slots are computed from the settings at the time of the call, so both setters must come
    // before it. With three series in 3D the first gets 2 - 0 = 2, or 0 when inverted; in 2D they
    // share slot 0.
    Chart.CalcZOrders();
    std::vector<int32_t> slots;
    for (auto& s : Squares) slots.push_back(s->IZOrder);
    EXPECT_EQ(slots, c.Slots) << "3D " << c.View3D << " inverted " << c.Inverted;
    EXPECT_EQ(Chart.MaxZOrder(), c.MaxZOrder);
  }
  // The last case left the chart flat, so the depth computed here must collapse to 0.
  Chart.CalcSize3DWalls();
  EXPECT_EQ(Chart.Width3D(), 0) << "flat";
  EXPECT_EQ(Chart.SeriesWidth3D(), 0);
}

TEST_F(AxisPanelDrawingTest, ADepthAxisOfValuesSpansTheSlotsTheSeriesAreDrawnIn) {
  // Fixed z-orders 1 and 2 are drawn in the slots 1 and 0 (counted back from
  // the largest): the depth values are those slots, not the z-orders.
  TSquareSeries& a = AddSquares("A", {1});
  TSquareSeries& b = AddSquares("B", {1});
  a.SetZOrder(1);
  b.SetZOrder(2);
  Chart.SetView3D(true);
  Chart.DepthAxis()->SetLabelStyle(talValue);
  Chart.CalcZOrders();
  EXPECT_EQ(std::make_pair(a.IZOrder, b.IZOrder), std::make_pair(1, 0));
  EXPECT_EQ(std::make_pair(a.MinZValue(), a.MaxZValue()), std::make_pair(1.0, 1.0));
  EXPECT_EQ(std::make_pair(b.MinZValue(), b.MaxZValue()), std::make_pair(0.0, 0.0));
  // The axis range runs over the slots of both series, the smaller 0 from B and the larger 1 from
  // A.
  EXPECT_EQ(Chart.MinXValue(Chart.DepthAxis()), 0);
  EXPECT_EQ(Chart.MaxXValue(Chart.DepthAxis()), 1);
}

TEST_F(AxisPanelDrawingTest, ThreeSlotsAt15PercentOf400PixelsAre6PixelsEach) {
  for (const char* label : {"A", "B", "C"}) AddSquares(label, {1});
  Chart.SetView3D(true);
  Chart.View3DOptions()->SetOrthogonal(true);
  Chart.View3DOptions()->SetOrthoAngle(45);
  PlaceChart({0, 0, 400, 200});
  Chart.CalcZOrders();
  Chart.CalcSize3DWalls();
  // Each slot takes a tenth of the 3D percent: 15 gives 1.5 % of the width, and 400 * 0.015 = 6.
  // At 45 degrees a slot rises as far as it goes sideways, and three slots make 18 both ways.
  EXPECT_EQ(Chart.SeriesWidth3D(), 6);
  EXPECT_EQ(Chart.SeriesHeight3D(), 6);
  EXPECT_EQ(Chart.Width3D(), 18);
  EXPECT_EQ(Chart.Height3D(), 18);

  // A custom depth turns the calculation round: the total of 30 is given and the slot follows from
  // it, 30 / 3 = 10.
  Chart.SetCustomWidth3D(true);
  Chart.SetWidth3D(30);
  Chart.CalcSize3DWalls();
  EXPECT_EQ(Chart.SeriesWidth3D(), 10) << "the user's depth over three slots";
  EXPECT_EQ(Chart.SeriesHeight3D(), 10) << "rising as a computed slot does at 45 degrees";
  EXPECT_EQ(Chart.Height3D(), 30);
  EXPECT_EQ(Chart.Width3D(), 30) << "the user's depth stays";
}

TEST_F(AxisPanelDrawingTest, SlotDepthsRoundHalvesToTheEvenNeighbour) {
  AddSquares("A", {1});
  Chart.SetView3D(true);
  Chart.View3DOptions()->SetOrthogonal(true);
  Chart.View3DOptions()->SetOrthoAngle(45);
  // The last three are exact halves that a decimal factor misses (9 % of 500 is 4.5).
  const struct {
    // Slot is Percent * Width / 1000 rounded to the nearest integer, halves to the even one: 10 *
    // 250 gives 2.5 and so 2, 10 * 350 gives 3.5 and so 4, while 10 * 260 gives 2.6, no half, and
    // so 3.
    int32_t Percent, Width, Slot;
  } cases[] = {{10, 250, 2}, {10, 350, 4}, {15, 300, 4}, {30, 50, 2},
               {10, 260, 3}, {9, 500, 4},  {18, 250, 4}, {13, 500, 6}};
  for (const auto& c : cases) {
    Chart.SetChart3DPercent(c.Percent);
    PlaceChart({0, 0, c.Width, 200});
    Chart.CalcZOrders();
    Chart.CalcSize3DWalls();
    EXPECT_EQ(Chart.SeriesWidth3D(), c.Slot) << c.Percent << " % of " << c.Width;
  }
  Chart.SetChart3DPercent(15);
  Chart.SetCustomWidth3D(true);
  // The second series makes two slots, so the z-orders are computed again before the custom depth
  // is divided: 5 / 2 = 2.5 becomes 2, 7 / 2 = 3.5 becomes 4 and 9 / 2 = 4.5 becomes 4.
  AddSquares("B", {1});
  Chart.CalcZOrders();
  for (const auto& [width, slot] : {std::pair{5, 2}, std::pair{7, 4}, std::pair{9, 4}}) {
    Chart.SetWidth3D(width);
    Chart.CalcSize3DWalls();
    EXPECT_EQ(Chart.SeriesWidth3D(), slot) << "the user's depth " << width << " over two slots";
  }
}

TEST_F(AxisPanelDrawingTest, A3DRepaintGivesEachSeriesItsDepth) {
  Chart.SetView3D(true);
  TSquareSeries& a = AddSquares("A", {1, 2});
  TSquareSeries& b = AddSquares("B", {1, 2});
  Repaint();
  const int32_t slot = Chart.SeriesWidth3D();
  // 1.5 % of the chart rectangle's width before the axes took their room.
  EXPECT_GE(slot, static_cast<int32_t>(std::lround(Chart.ChartWidth() * 0.015)));
  EXPECT_LE(slot, static_cast<int32_t>(std::lround(Chart.Width() * 0.015)));
  EXPECT_EQ(Chart.Width3D(), 2 * slot);
  // Of two series the first gets slot 1 and so starts one slot deep; the second gets slot 0 and
  // spans 0 to one slot.
  EXPECT_EQ(a.StartZ, slot) << "the first series stands behind";
  EXPECT_EQ(b.StartZ, 0);
  EXPECT_EQ(b.EndZ, slot);
  EXPECT_EQ(Log, (std::vector<std::string>{"A0", "A1", "B0", "B1"}));
}

TEST_F(AxisPanelDrawingTest, The3DPercentStaysBetween1And100) {
  for (int32_t bad : {0, 101, -5}) {
    // Caught by hand because the message text is checked too. The value is read again after each
    // refusal to show that the old 15 was kept.
    try {
      Chart.SetChart3DPercent(bad);
      ADD_FAILURE() << bad << " accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"3D effect percent must be between 1 and 100");
    }
    EXPECT_EQ(Chart.Chart3DPercent(), 15);
  }
  Chart.SetChart3DPercent(1);
  EXPECT_EQ(Chart.Chart3DPercent(), 1);
  Chart.SetChart3DPercent(100);
  EXPECT_EQ(Chart.Chart3DPercent(), 100);
}

TEST_F(AxisPanelDrawingTest, SeriesSharingASlotIn3DDrawValueByValue) {
  Chart.SetView3D(true);
  TSquareSeries& a = AddSquares("A", {1, 2, 3});
  TSquareSeries& b = AddSquares("B", {1, 2});
  // Equal z-orders put both series in one slot, where drawing goes by value index across the
  // series; A2 comes alone because B has only two points.
  a.SetZOrder(0);
  b.SetZOrder(0);
  Repaint();
  EXPECT_EQ(Log, (std::vector<std::string>{"A0", "B0", "A1", "B1", "A2"}));
}

TEST_F(AxisPanelDrawingTest, SeriesDrawInListOrderOrReversedByTheDepthAxis) {
  AddSquares("A", {1, 2});
  AddSquares("B", {1});
  Repaint();
  EXPECT_EQ(Log, (std::vector<std::string>{"A0", "A1", "B0"}));
  Log.clear();
  // The inversion reverses the series even in a flat chart, but the points inside a series keep
  // their order.
  Chart.DepthAxis()->SetInverted(true);
  Repaint();
  EXPECT_EQ(Log, (std::vector<std::string>{"B0", "A0", "A1"}));
}

// ---- paging

TEST_F(AxisPanelDrawingTest, TwentyFivePointsMakeThreePagesOfTen) {
  std::vector<double> ys(25, 1.0);
  AddSquares("A", ys);
  EXPECT_EQ(Chart.NumPages(), 1) << "no paging";
  Chart.SetMaxPointsPerPage(10);
  EXPECT_EQ(Chart.NumPages(), 3);
  // Page numbers are held between 1 and the last page: 5 becomes 3, whose first point is (3 - 1) *
  // 10 = 20, and 0 becomes 1.
  Chart.SetPage(5);
  EXPECT_EQ(Chart.Page(), 3);
  EXPECT_EQ(Chart.Pages()->FirstValueIndex(), 20);
  Chart.SetPage(0);
  EXPECT_EQ(Chart.Page(), 1);
  Chart.Pages()->NextPage();
  Chart.Pages()->NextPage();
  Chart.Pages()->NextPage();
  EXPECT_EQ(Chart.Page(), 3) << "no page after the last";
  Chart.Pages()->PreviousPage();
  EXPECT_EQ(Chart.Page(), 2);
  // The refused value must leave the old limit of 10 in place.
  EXPECT_THROW(Chart.SetMaxPointsPerPage(-1), ChartException);
  EXPECT_EQ(Chart.MaxPointsPerPage(), 10);
  // 25 points at 20 a page still make two pages, so page 2 stays; at 30 a page only one is left
  // and the current page has to follow.
  Chart.SetMaxPointsPerPage(20);
  EXPECT_EQ(Chart.Page(), 2) << "two pages remain";
  Chart.SetMaxPointsPerPage(30);
  EXPECT_EQ(Chart.Page(), 1) << "lowered to the one page";
}

TEST_F(AxisPanelDrawingTest, ChangingThePageTellsListenersAndTheHandler) {
  AddSquares("A", std::vector<double>(25, 1.0));
  TSeriesEventLog listener(&Log);
  Chart.Listeners().Add(&listener);
  int changes = 0;
  Chart.OnPageChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, Chart.Pages());
    ++changes;
  };
  Chart.SetMaxPointsPerPage(10);
  Chart.SetPage(2);
  Chart.SetPage(2);
  EXPECT_EQ(changes, 1);
  // Over these three calls the listeners hear two page events while the handler runs once, so the
  // two ways of being told are not interchangeable.
  EXPECT_EQ(Log, (std::vector<std::string>{"page", "page"}));
  // The listener is a local object, so it has to leave the list before the test returns.
  Chart.Listeners().Remove(&listener);
}

TEST_F(AxisPanelDrawingTest, TheLastPageScalesLikeAFullOneWhenAsked) {
  // X = 0 .. 24, ten points a page: the last page holds 20 .. 24.
  AddSquares("A", std::vector<double>(25, 1.0));
  Chart.SetMaxPointsPerPage(10);
  Chart.SetPage(3);
  EXPECT_EQ(Chart.MinXValue(Chart.BottomAxis()), 20);
  EXPECT_EQ(Chart.MaxXValue(Chart.BottomAxis()), 24);
  Chart.SetScaleLastPage(false);
  // The range is stretched past the last value, 24. It ends at 28, not at 29 where a tenth point
  // would lie, so this number must not be worked out by counting points.
  EXPECT_EQ(Chart.MaxXValue(Chart.BottomAxis()), 28);
  Chart.SetPage(2);
  EXPECT_EQ(Chart.MinXValue(Chart.BottomAxis()), 10);
  EXPECT_EQ(Chart.MaxXValue(Chart.BottomAxis()), 19) << "a full page";
}

TEST_F(AxisPanelDrawingTest, AutoScaledPagesScaleTheValuesToThePage) {
  std::vector<double> ys;
  for (int i = 0; i < 25; ++i) ys.push_back(i * 2.0);
  AddSquares("A", ys);
  Chart.SetMaxPointsPerPage(10);
  Chart.SetPage(2);
  EXPECT_EQ(Chart.MaxYValue(Chart.LeftAxis()), 48) << "all values";
  Chart.Pages()->SetAutoScale(true);
  // Y is twice the index, so page 2 with points 10 to 19 gives 20 to 38, against 48 for the last
  // of all the points.
  EXPECT_EQ(Chart.MinYValue(Chart.LeftAxis()), 20);
  EXPECT_EQ(Chart.MaxYValue(Chart.LeftAxis()), 38);
}

TEST_F(AxisPanelDrawingTest, AutoScaledValuesFollowThePageShownAfterPointsWentAway) {
  std::vector<double> ys;
  for (int i = 0; i < 25; ++i) ys.push_back(i * 2.0);
  TSquareSeries& a = AddSquares("A", ys);
  Chart.SetMaxPointsPerPage(10);
  Chart.SetPage(3);
  Chart.Pages()->SetAutoScale(true);
  EXPECT_EQ(Chart.MinYValue(Chart.LeftAxis()), 40);
  // Ten points go: page 3 lies past the end and the last page (10 .. 14)
  // shows, on the bottom axis and on the value axis alike.
  a.Delete(15, 10, false);
  EXPECT_EQ(Chart.MinXValue(Chart.BottomAxis()), 10);
  EXPECT_EQ(Chart.MaxXValue(Chart.BottomAxis()), 14);
  // Fifteen points remain, which make two pages; points 10 to 14 give 2 * 10 = 20 up to 2 * 14 =
  // 28.
  EXPECT_EQ(Chart.MinYValue(Chart.LeftAxis()), 20);
  EXPECT_EQ(Chart.MaxYValue(Chart.LeftAxis()), 28);
}

TEST_F(AxisPanelDrawingTest, PrintingPagesComesBackToTheCurrentPage) {
  // The process id keeps test runs going on at the same time from writing to the same file.
  const auto file = std::filesystem::temp_directory_path() / ("vlm_axis_pages_" + std::to_string(::getpid()) + ".pdf");
  Printer()->SetFileName(Utf8ToString(file.string()));
  AddSquares("A", std::vector<double>(25, 1.0));
  Chart.SetMaxPointsPerPage(10);
  Chart.SetPage(2);
  std::vector<int32_t> printed;
  // Runs at the end of each page's drawing, so it records the page that was current while that
  // page was printed.
  Chart.OnAfterDraw = [&](TObject*) { printed.push_back(Chart.Page()); };
  Chart.PrintPages();
  EXPECT_EQ(printed, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Chart.Page(), 2);
  EXPECT_FALSE(Printer()->Printing());

  printed.clear();
  Chart.OnAfterDraw = [&](TObject*) {
    printed.push_back(Chart.Page());
    if (Chart.Page() == 3) throw EConvertError(u"out of paper");
  };
  // A last page of 0 lets printing run on to the end: from page 2 it reaches page 3, where the
  // handler throws after noting the page.
  EXPECT_THROW(Chart.PrintPages(2, 0), EConvertError);
  EXPECT_EQ(printed, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Chart.Page(), 2) << "restored after the failure";
  // The print job must be closed on the way out of the exception as well.
  EXPECT_FALSE(Printer()->Printing());
  Printer()->SetFileName(String());
  std::filesystem::remove(file);
}

// ---- series list

TEST_F(AxisPanelDrawingTest, RemovingASeriesSendsItsEventsAroundTheHandler) {
  TSquareSeries& a = AddSquares("A", {1});
  TSeriesEventLog listener(&Log);
  Chart.Listeners().Add(&listener);
  Chart.OnRemoveSeries = [&](TObject*, TCustomChartSeries*) { Log.push_back("handler"); };
  // An index of -1 is ignored: no event is sent and the list stays as it was.
  Chart.RemoveSeries(-1);
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(Chart.SeriesCount(), 1);
  Chart.RemoveSeries(&a);
  EXPECT_EQ(Log, (std::vector<std::string>{"remove", "handler", "after remove"}));
  EXPECT_EQ(Chart.SeriesCount(), 0);
  Chart.AddSeries(&a);
  // Adding the series back was logged, so the log is emptied before the repeated add is judged.
  Log.clear();
  Chart.AddSeries(&a);
  EXPECT_TRUE(Log.empty()) << "the second time changes nothing";
  EXPECT_EQ(Chart.SeriesCount(), 1);
  Chart.Listeners().Remove(&listener);
}

TEST_F(AxisPanelDrawingTest, ExchangingSeriesSwapsTheirPositionsAndGroups) {
  TSquareSeries& a = AddSquares("A", {1});
  TSquareSeries& b = AddSquares("B", {1});
  TSquareSeries& c = AddSquares("C", {1});
  TSeriesGroup* group = Chart.SeriesList().AddGroup(u"Fish");
  group->Add(&a);
  group->Add(&c);
  TSeriesEventLog listener(&Log);
  Chart.Listeners().Add(&listener);
  // The first and third series change places in the chart's list and in the group, and a single
  // swap event announces it.
  Chart.ExchangeSeries(&a, &c);
  EXPECT_EQ(Chart.Series(0), &c);
  EXPECT_EQ(Chart.Series(2), &a);
  EXPECT_EQ(group->Series()[0], &c);
  EXPECT_EQ(Log, (std::vector<std::string>{"swap"}));
  b.IInternalUse = true;
  // The list is now C, B, A. Index 1 is the internal B, so the next series, A, is taken instead
  // and exchanged with C at index 0, which gives A, B, C.
  Chart.ExchangeSeries(1, 0);
  EXPECT_EQ(Chart.Series(0), &a) << "the internal series stands for the next one";
  EXPECT_EQ(Chart.Series(1), &b);
  EXPECT_EQ(Chart.Series(2), &c);
  Chart.Listeners().Remove(&listener);
}

TEST_F(AxisPanelDrawingTest, SeriesOfTwoChartsExchangeTheirCharts) {
  TSquareSeries& a = AddSquares("A", {1});
  TCountingChart other(nullptr);
  TChartSeries b(nullptr);
  other.AddSeries(&b);
  Chart.ExchangeSeries(&a, &b);
  EXPECT_EQ(a.ParentChart(), &other);
  EXPECT_EQ(b.ParentChart(), &Chart);
  EXPECT_EQ(Chart.SeriesCount(), 1);
  EXPECT_EQ(other.SeriesCount(), 1);
  // Both series are taken out by hand because the second chart and its former series are locals,
  // and neither chart may keep a pointer to a series past its end.
  Chart.RemoveSeries(&b);
  other.RemoveSeries(&a);
}

TEST_F(AxisPanelDrawingTest, ACircularChainOfSourcesIsRefused) {
  TChartSeries& a = AddSeries({1});
  TChartSeries& b = AddSeries({1});
  TChartSeries& c = AddSeries({1});
  a.SetDataSource(&b);
  b.SetDataSource(&c);
  try {
    c.SetDataSource(&a);
    ADD_FAILURE() << "a feeding c would feed itself";
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), u"Circular Series dependences are not allowed");
  }
  // Reading from a chain is allowed as long as it does not close: d leads to a, b and c and ends
  // there.
  TChartSeries& d = AddSeries({1});
  EXPECT_NO_THROW(d.SetDataSource(&a));
}

TEST_F(AxisPanelDrawingTest, ARepaintThatFailsPartWayLeavesNoChartFontOnTheCanvas) {
  TSquareSeries& marked = AddSquares("A", {10, 20});
  marked.Marks()->SetVisible(true);
  marked.Marks()->Font()->Shadow()->SetVisible(true);
  // B comes after A in the list, so the marked series has had its turn at drawing before the
  // exception leaves the repaint.
  AddSquares("B", {15, 25}).FailDrawing = true;
  EXPECT_THROW(Repaint(), EConvertError);
  EXPECT_EQ(Chart.Canvas()->AppliedFont(), nullptr);

  // The marks' font goes with its series; measuring must not reach it.
  marked.SetParentChart(nullptr);
  // Erasing the entry destroys the series, so it has to be detached from the chart first.
  Squares.erase(Squares.begin());
  EXPECT_GT(Chart.Canvas()->TextWidth(u"W"), 0);
}

TEST_F(AxisPanelDrawingTest, TheLegendCountsOnlySeriesShownInIt) {
  TSquareSeries& a = AddSquares("A", {1});
  TSquareSeries& b = AddSquares("B", {1});
  TSquareSeries& c = AddSquares("C", {1});
  a.SetShowInLegend(false);
  b.SetActive(false);
  // An inactive series still counts here and only the one hidden from the legend is skipped;
  // ActiveSeriesLegend skips both and gives null past its last match.
  EXPECT_EQ(Chart.SeriesLegend(0, false), &b);
  EXPECT_EQ(Chart.SeriesLegend(1, false), &c);
  EXPECT_EQ(Chart.ActiveSeriesLegend(0), &c);
  EXPECT_EQ(Chart.ActiveSeriesLegend(1), nullptr);
}

TEST_F(AxisPanelDrawingTest, AutomaticColoursComeFromThePalette) {
  TSquareSeries& a = AddSquares("A", {1}, clSeriesAuto);
  TSquareSeries& b = AddSquares("B", {1}, clSeriesAuto);
  Chart.ColorPalette = {clGreen, clNavy, clMaroon};
  Chart.ApplyPaletteToSeries();
  EXPECT_NE(a.SeriesColor(), b.SeriesColor());
  // Two series use only the first two palette entries, so the third colour must not turn up here.
  EXPECT_TRUE(a.SeriesColor() == clGreen || a.SeriesColor() == clNavy);
  EXPECT_TRUE(a.SeriesColorIsAuto()) << "still automatic";
}

// ---- the drawing sequence

TEST_F(AxisPanelDrawingTest, StagesAndEventsFollowTheDrawingSequence) {
  AddSquares("A", {1});
  TDrawStageTool tool(&Log);
  TDrawStageTool inactive(&Log);
  Chart.Tools().Add(&tool);
  Chart.Tools().Add(&inactive);
  // An inactive tool stays in the list but hears no stages; if it did, each stage would appear
  // twice in the shared log.
  inactive.SetActive(false);
  Chart.OnBeforeDrawChart = [&](TObject*) { Log.push_back("chart"); };
  Chart.OnBeforeDrawAxes = [&](TObject*) { Log.push_back("axes"); };
  Chart.OnBeforeDrawSeries = [&](TObject*) { Log.push_back("series"); };
  Chart.OnAfterDraw = [&](TObject*) {
    Log.push_back("after");
    // Checked inside the handler because the flag is on again once the repaint has returned.
    EXPECT_FALSE(Chart.AutoRepaint()) << "off for the whole pass";
  };
  Repaint();
  EXPECT_EQ(Log, (std::vector<std::string>{"stage 2", "chart", "stage 3", "axes", "stage 1", "series", "A0", "stage 4",
                                           "stage 0", "after"}));
  EXPECT_TRUE(Chart.AutoRepaint());
  Log.clear();
  // Only the axes move: their stage 3 and handler now follow the series and stage 4, while the
  // rest keeps its order.
  Chart.SetAxisBehind(false);
  Repaint();
  EXPECT_EQ(Log, (std::vector<std::string>{"stage 2", "chart", "stage 1", "series", "A0", "stage 4", "stage 3", "axes",
                                           "stage 0", "after"}));
  Log.clear();
  TMessage leave{};
  leave.Msg = CM_MOUSELEAVE;
  Chart.Dispatch(leave);
  EXPECT_EQ(Log, (std::vector<std::string>{"stage 5"})) << "leaving the chart";
  // The tools are locals and end before the chart does, so they are detached here.
  tool.SetParentChart(nullptr);
  inactive.SetParentChart(nullptr);
}

TEST_F(AxisPanelDrawingTest, EnteringAndLeavingAPointFiresOnce) {
  class TOnePointSeries : public TChartSeries {
   public:
    using TChartSeries::TChartSeries;
    // Point 0 is hit anywhere left of X 100; -1 means that no point is hit.
    int32_t Clicked(int32_t X, int32_t) override { return X < 100 ? 0 : -1; }
  };
  TOnePointSeries series(nullptr);
  series.AddXY(1, 1);
  Chart.AddSeries(&series);
  int enters = 0, leaves = 0;
  series.OnMouseEnter = [&](TObject*) { ++enters; };
  series.OnMouseLeave = [&](TObject*) { ++leaves; };
  // The four calls go in, stay in, go out and stay out. Only the changes at 50 and 150 fire an
  // event, while the result tells each time whether the mouse is over a point.
  EXPECT_TRUE(Chart.TrackSeriesMouse(50, 10));
  EXPECT_TRUE(Chart.TrackSeriesMouse(60, 10));
  EXPECT_FALSE(Chart.TrackSeriesMouse(150, 10));
  EXPECT_FALSE(Chart.TrackSeriesMouse(160, 10));
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 1);
  series.SetActive(false);
  EXPECT_FALSE(Chart.TrackSeriesMouse(50, 10)) << "inactive series are not asked";
  Chart.RemoveSeries(&series);
}

TEST_F(AxisPanelDrawingTest, MarksOnTopAreDrawnAfterEverySeries) {
  // A's mark at its point is covered by B's big square unless it is on top.
  TSquareSeries& a = AddSquares("A", {50, 50, 50});
  a.Marks()->SetVisible(true);
  a.Marks()->SetColor(clYellow);
  a.Marks()->Shadow()->SetVisible(false);
  TSquareSeries& b = AddSquares("B", {50, 50, 50}, clBlue);
  b.Half = 40;
  a.SetXLabel(1, u"W");
  // The mark's position is read anew for each bitmap because drawing sets it. The sample lies 2
  // pixels in from the left edge at half height, to hit the background and not the letter.
  auto find = [&](TBitmap& bitmap) {
    TSeriesMarkPosition* p = a.Marks()->Positions().Position(1);
    return bitmap.Canvas()->Pixels(p->LeftTop.x + 2, p->LeftTop.y + p->Height / 2);
  };
  auto below = Repaint();
  EXPECT_EQ(find(*below), clBlue);
  a.Marks()->SetOnTop(true);
  auto above = Repaint();
  EXPECT_EQ(find(*above), clYellow);
}

TEST_F(AxisPanelDrawingTest, ASmall2DChartDrawsEndToEnd) {
  Chart.SetBounds(0, 0, 200, 150);
  AddSquares("A", {10, 30, 20});
  auto bitmap = Repaint();
  TCanvas* c = bitmap->Canvas();
  const TRect r = Chart.ChartRect;
  // These stop the test at once, since the pixel checks below need a chart rectangle with room in
  // it.
  ASSERT_GT(r.Right - r.Left, 100);
  ASSERT_GT(r.Bottom - r.Top, 80);
  // X 0 .. 2 spans the chart rectangle, Y 10 .. 30 its height.
  TSquareSeries& a = *Squares[0];
  EXPECT_EQ(a.CalcXPos(0), r.Left);
  EXPECT_EQ(a.CalcXPos(2), r.Right);
  // Pixel rows count downwards, so the smallest value, 10, lies on the bottom edge and the
  // largest, 30, on the top one.
  EXPECT_EQ(a.CalcYPos(0), r.Bottom);
  EXPECT_EQ(a.CalcYPos(1), r.Top);
  // The red squares, cut off at the chart rectangle.
  EXPECT_EQ(c->Pixels(a.CalcXPos(0) + 2, a.CalcYPos(0) - 2), clRed);
  EXPECT_EQ(c->Pixels(a.CalcXPos(1), a.CalcYPos(1) + 1), clRed);
  EXPECT_EQ(c->Pixels(a.CalcXPos(2) - 2, a.CalcYPos(2)), clRed);
  // Two pixels are still within the square's Half of 3, so only clipping can keep this pixel
  // white.
  EXPECT_EQ(c->Pixels(a.CalcXPos(2) + 2, a.CalcYPos(2)), clWhite) << "clipped";
  // The axis lines along the left and bottom edges, the labels outside.
  int leftLine = 0, bottomLine = 0, labels = 0;
  for (int32_t y = r.Top; y < r.Bottom; ++y) leftLine += c->Pixels(r.Left, y) == clBlack;
  for (int32_t x = r.Left; x < r.Right; ++x) bottomLine += c->Pixels(x, r.Bottom) == clBlack;
  for (int32_t x = 0; x < r.Left - 4; ++x)
    for (int32_t y = 0; y < Chart.Height(); ++y) labels += c->Pixels(x, y) != clWhite;
  // Nine tenths are enough because other drawing may cover part of a line; the first point's
  // square, for one, sits on the corner where both lines meet.
  EXPECT_GT(leftLine, (r.Bottom - r.Top) * 9 / 10);
  EXPECT_GT(bottomLine, (r.Right - r.Left) * 9 / 10);
  EXPECT_GT(labels, 20) << "label text left of the axis";
  // The middle point lies at the centre of the top edge and its square reaches 3 pixels sideways,
  // so 7 pixels to the right is clear of it.
  EXPECT_EQ(c->Pixels((r.Left + r.Right) / 2 + 7, r.Top + 3), clWhite) << "between points and grid lines";
}

}  // namespace
