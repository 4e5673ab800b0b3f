/*
 * These tests check how a series turns its points into drawing and mouse results: which points are
 * visible, in what order they are painted, which pixels they fall on and which point lies under
 * the mouse. The usual path adds points, scales the chart's axes, calls CalcFirstLastVisibleIndex
 * and then PaintAllValues, which works on the range computed before. The test series logs the
 * indices it is asked to paint instead of drawing them, so most checks compare lists of indices,
 * while the legend test reads pixels from a bitmap. Paging, depth slots, naming and click events
 * are tested on the same chart without painting.
 */
#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/settings/visual_block.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/tests/control/test_chart.h"
#include "platform/graphics/bitmap.h"

namespace {

// A series that writes down the values and legend symbols it draws and whose
// points are hit within 3 pixels of their pixel.
class TTestDrawSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  // The log grows over repeated paints, so a test that paints twice either clears it or expects
  // both runs.
  void PaintValue(int32_t ValueIndex) override { Painted.push_back(ValueIndex); }
  void PaintLegendSymbol(int32_t ValueIndex, const TRect& Rect) override {
    Symbols.push_back(ValueIndex);
    // The base class still draws the symbol, because the legend test looks at its pixels as well
    // as at the log.
    TChartSeries::PaintLegendSymbol(ValueIndex, Rect);
  }
  // An empty list leaves the series to its normal direction; a filled one is followed exactly as
  // given.
  void ValueDrawOrder(int32_t, int32_t, bool, std::vector<int32_t>& Order) override {
    Order = ExplicitOrder;
  }
  // The first point within 3 pixels in both directions wins, limits included. With a point at
  // (150, 180), the mouse at (151, 182) is off by 1 and 2 and hits.
  int32_t Clicked(int32_t x, int32_t y) override {
    for (int32_t i = 0; i < Count(); ++i)
      if (std::abs(CalcXPos(i) - x) <= 3 && std::abs(CalcYPos(i) - y) <= 3) return i;
    return -1;
  }
  std::vector<int32_t> Painted, Symbols, ExplicitOrder;
};

class SeriesDrawingTest : public AxisTest {
 protected:
  // A series of Count points at X = 0, 1, 2 ... with Y = 10 × X.
  TTestDrawSeries& AddDrawSeries(int32_t Count) {
    // Owned keeps the series alive for the test and the caller gets a reference. The cast is valid
    // because the object was created with that very type in the same statement.
    auto& series = static_cast<TTestDrawSeries&>(*Owned.emplace_back(std::make_unique<TTestDrawSeries>(nullptr)));
    for (int32_t i = 0; i < Count; ++i) series.AddXY(i, 10.0 * i);
    series.SetParentChart(&Chart);
    return series;
  }
  // Scales the bottom axis and the left axis to 0 .. 100.
  void ScaleAxes(double XMin, double XMax) {
    // Tests that use this must call it before CalcFirstLastVisibleIndex, since the range is worked
    // out from the axis limits.
    Scale(*Chart.BottomAxis(), XMin, XMax);
    Scale(*Chart.LeftAxis(), 0, 100);
  }
  static std::pair<int32_t, int32_t> Range(const TChartSeries& Series) {
    return {Series.FirstValueIndex(), Series.LastValueIndex()};
  }
};

TEST_F(SeriesDrawingTest, PointsLeftOfTheAxisMinimumAreNeitherVisibleNorDrawn) {
  // X runs from 0 to 4, wholly below an axis of 10 to 20. Both ends of the range become -1, and
  // painting with such a range draws nothing.
  TTestDrawSeries& series = AddDrawSeries(5);
  ScaleAxes(10, 20);
  series.CalcFirstLastVisibleIndex();
  EXPECT_EQ(Range(series), std::make_pair(-1, -1));
  EXPECT_EQ(series.VisibleCount(), 0);
  series.PaintAllValues();
  EXPECT_TRUE(series.Painted.empty());
}

TEST_F(SeriesDrawingTest, AnAscendingSeriesIsCutAtTheChartRectangle) {
  TTestDrawSeries& series = AddDrawSeries(10);
  // Of the values 0 to 9 only 3, 4 and 5 lie between 2.5 and 5.5, and here each value equals its
  // index.
  ScaleAxes(2.5, 5.5);
  series.CalcFirstLastVisibleIndex();
  EXPECT_EQ(Range(series), std::make_pair(3, 5)) << "the last point inside";
  EXPECT_EQ(series.VisibleCount(), 3);
  // A series joined by lines needs the next point to draw the piece that leaves the rectangle, so
  // the range grows by one at its end, to 6. Its start stays at 3.
  series.DrawBetweenPoints = true;
  series.CalcFirstLastVisibleIndex();
  EXPECT_EQ(Range(series), std::make_pair(3, 6)) << "the first point beyond the edge";
  series.PaintAllValues();
  EXPECT_EQ(series.Painted, (std::vector<int32_t>{3, 4, 5, 6}));
}

TEST_F(SeriesDrawingTest, WithoutCalcVisiblePointsEveryPointIsDrawn) {
  TTestDrawSeries& series = AddDrawSeries(6);
  // Only X = 3 lies inside these limits, yet with CalcVisiblePoints off the range covers all six
  // points.
  ScaleAxes(2.5, 3.5);
  series.CalcVisiblePoints = false;
  series.CalcFirstLastVisibleIndex();
  EXPECT_EQ(Range(series), std::make_pair(0, 5));
  EXPECT_EQ(series.VisibleCount(), 6);
  series.PaintAllValues();
  EXPECT_EQ(series.Painted, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

// A visual block that draws nothing.
class TGroupTemplateBlock : public TVisualBlock {
 public:
  using TVisualBlock::TVisualBlock;
  void DrawBlock(TChartPen*, TChartBrush*) override {}
  void Repaint() override {}
  TControl* Editor(TComponent*, bool) override { return nullptr; }
};

TEST_F(SeriesDrawingTest, ValuesAreGroupedOnlyWhileTheTemplateCanHandOutBlocks) {
  auto* canvas = new TGroupRecordingCanvas;
  Chart.SetInternalCanvas(canvas);
  // The canvas has to support identified groups for the log to fill. Each value then opens a group
  // under its index and closes it, logged as "/".
  canvas->SupportsID = true;
  TTestDrawSeries& series = AddDrawSeries(3);
  series.CalcVisiblePoints = false;
  series.CalcFirstLastVisibleIndex();
  series.PaintAllValues();
  EXPECT_EQ(canvas->Groups, (std::vector<std::string>{"0", "/", "1", "/", "2", "/"}));

  TGroupTemplateBlock block(nullptr);
  // A template that cannot be cloned has no block to give each value, so no groups are opened. The
  // values themselves are still painted, which doubles the Painted log.
  block.IsCloneable = false;
  series.Visuals()->SetTemplate(&block);
  canvas->Groups.clear();
  series.PaintAllValues();
  EXPECT_TRUE(canvas->Groups.empty());
  EXPECT_EQ(series.Painted, (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));
  // The block is a local object, so the series lets go of it before it goes out of scope.
  series.Visuals()->SetTemplate(nullptr);
}

TEST_F(SeriesDrawingTest, ValuesAreDrawnInTheDirectionOfTheAxesAndOrder) {
  TTestDrawSeries& series = AddDrawSeries(4);
  ScaleAxes(0, 3);
  series.CalcFirstLastVisibleIndex();
  // Set after the visible range was computed: the range stays 0 to 3 and just the direction
  // changes, with index 3 now displayed first.
  Chart.BottomAxis()->SetInverted(true);
  EXPECT_FALSE(series.DrawValuesForward());
  EXPECT_EQ(series.FirstDisplayedIndex(), 3);
  series.PaintAllValues();
  EXPECT_EQ(series.Painted, (std::vector<int32_t>{3, 2, 1, 0})) << "an inverted axis draws backwards";
  Chart.InvertedRotation = true;
  EXPECT_TRUE(series.DrawValuesForward()) << "an inverted rotation turns it round again";
  EXPECT_FALSE(series.DrawSeriesForward(0));

  series.Painted.clear();
  // Index 1 is left out on purpose: the explicit order also decides which points are drawn.
  series.ExplicitOrder = {2, 0, 3};
  series.PaintAllValues();
  EXPECT_EQ(series.Painted, (std::vector<int32_t>{2, 0, 3})) << "an explicit order";

  std::vector<int32_t> hooked;
  // With this hook set, the chart calls it for each value instead of PaintValue. The order is
  // forward again because the inverted axis and the inverted rotation cancel out.
  Chart.OnDrawValue = [&](TChartSeries* Sender, int32_t ValueIndex) {
    EXPECT_EQ(Sender, &series);
    hooked.push_back(ValueIndex);
  };
  series.Painted.clear();
  series.ExplicitOrder.clear();
  series.PaintAllValues();
  EXPECT_TRUE(series.Painted.empty()) << "the chart's hook draws instead";
  EXPECT_EQ(hooked, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(SeriesDrawingTest, ValuesBecomePixelsThroughTheSeriesAxes) {
  TTestDrawSeries& series = AddDrawSeries(5);
  ScaleAxes(0, 4);  // 300 pixels wide, 200 high
  // X = 2 of 4 is half of 300 pixels. Its Y is 20 of 100, 40 pixels up from the bottom at 200,
  // hence 160.
  EXPECT_EQ(series.CalcXPos(2), 150);
  EXPECT_EQ(series.CalcYPos(2), 160);
  EXPECT_EQ(series.CalcPosValue(100), 0) << "along the mandatory (vertical) axis";
  EXPECT_EQ(series.CalcXSizeValue(2), 150);
  // The way back from pixels: 75 of 300 is a quarter of the range 0 to 4, and 100 of 200 is half
  // of 0 to 100.
  EXPECT_DOUBLE_EQ(series.XScreenToValue(75), 1);
  EXPECT_DOUBLE_EQ(series.YScreenToValue(100), 50);
  EXPECT_EQ(series.YValueToText(1500), u"1,500");
  EXPECT_TRUE(series.PointInChartRect(4)) << "on the right edge";
  // Point 4 has Y = 40. It was inside with a top of 100 and is outside with a top of 30.
  Scale(*Chart.LeftAxis(), 0, 30);
  EXPECT_FALSE(series.PointInChartRect(4)) << "above the top";
  TChartSeries alone(nullptr);
  alone.AddXY(1, 1);
  EXPECT_EQ(alone.CalcXPos(0), 0) << "no axes outside a chart";
  EXPECT_FALSE(alone.PointInChartRect(0));
}

TEST_F(SeriesDrawingTest, TheLegendSymbolOfASeriesAndOfItsPoints) {
  TTestDrawSeries& series = AddDrawSeries(3);
  series.SetSeriesColor(clRed);
  series.SetValueColor(1, clLime);
  series.SetNull(2);
  // Starts with a colour that is not expected later, so the final check proves the null point's
  // call changed the brush.
  TColor brushOfNull = clBlack;
  // The legend is drawn from inside the chart's own drawing, while its canvas is the one of the
  // bitmap.
  Chart.OnDrawContent = [&](const TRect& Rect) {
    Chart.Canvas()->Brush()->SetStyle(bsSolid);
    // A white ground comes first, so a symbol that was not drawn can be told by its white pixel.
    Chart.Canvas()->Brush()->SetColor(clWhite);
    Chart.Canvas()->FillRect(Rect);
    // Index -1 asks for the symbol of the series as a whole; 0 and up ask for that of a single
    // point.
    series.DrawLegend(-1, {10, 10, 30, 20});
    series.DrawLegend(1, {10, 30, 30, 40});
    series.DrawLegend(2, {10, 50, 30, 60});
    brushOfNull = Chart.Canvas()->Brush()->Color();
  };
  TBitmap bitmap(Chart.Width(), Chart.Height());
  Chart.Draw(bitmap.Canvas(), {0, 0, Chart.Width(), Chart.Height()});
  EXPECT_EQ(series.Symbols, (std::vector<int32_t>{-1, 1})) << "a null point draws no symbol";
  // The pixels read lie in the middle of each symbol's rectangle, away from any border.
  EXPECT_EQ(bitmap.Canvas()->Pixels(20, 15), clRed);
  EXPECT_EQ(bitmap.Canvas()->Pixels(20, 35), clLime);
  EXPECT_EQ(bitmap.Canvas()->Pixels(20, 55), clWhite);
  EXPECT_EQ(brushOfNull, clNone) << "only the brush colour is set";
  EXPECT_TRUE(Chart.AutoRepaint()) << "auto-repaint comes back";

  series.Symbols.clear();
  series.SetColorEachPoint(true);
  series.DrawLegend(-1, {10, 10, 30, 20});
  EXPECT_TRUE(series.Symbols.empty()) << "a series coloured point by point has no series symbol";
}

TEST_F(SeriesDrawingTest, TheMouseEntersAndLeavesThePointsOnce) {
  TTestDrawSeries& series = AddDrawSeries(3);
  ScaleAxes(0, 2);  // points at (0, 200), (150, 180), (300, 160)
  int enters = 0, leaves = 0;
  // The mouse is right on point 1, but with no cursor and no handler to serve the series does not
  // track it.
  EXPECT_FALSE(series.TrackMouse(150, 180)) << "neither cursor nor handlers";
  EXPECT_FALSE(series.IsMouseInside());
  series.SetCursor(crHandPoint);
  series.OnMouseEnter = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &series);
    ++enters;
  };
  series.OnMouseLeave = [&](TObject*) { ++leaves; };
  // Entering counts for the series, not for each point: going straight from (150, 180) to (300,
  // 160) fires neither event. Leaving fires once, and moving on outside adds nothing.
  struct Step {
    TPoint mouse;
    bool over;
    int enters, leaves;
  } const steps[] = {{{10, 10}, false, 0, 0},  {{150, 180}, true, 1, 0}, {{151, 182}, true, 1, 0},
                     {{300, 160}, true, 1, 0}, {{200, 10}, false, 1, 1}, {{210, 10}, false, 1, 1}};
  for (const Step& s : steps) {
    // Reset before each step, so the series has to set its cursor on every move over a point, not
    // just on the first.
    Chart.SetCursor(crDefault);
    EXPECT_EQ(series.TrackMouse(s.mouse.x, s.mouse.y), s.over) << s.mouse.x;
    EXPECT_EQ(Chart.Cursor(), s.over ? crHandPoint : crDefault) << s.mouse.x;
    EXPECT_EQ(enters, s.enters) << s.mouse.x;
    EXPECT_EQ(leaves, s.leaves) << s.mouse.x;
  }
}

TEST_F(SeriesDrawingTest, ClicksAndDoubleClicksReachTheirHandlers) {
  TTestDrawSeries& series = AddDrawSeries(2);
  EXPECT_FALSE(series.HasClickHandlers());
  std::vector<std::string> log;
  series.OnClick = [&](TChartSeries*, int32_t Index, TMouseButton Button, TShiftState, int32_t X, int32_t Y) {
    log.push_back("click " + std::to_string(Index) + " " + std::to_string(Button) + " " + std::to_string(X) + "," +
                  std::to_string(Y));
  };
  EXPECT_TRUE(series.HasClickHandlers());
  series.FireClick(1, true, mbRight, {ssShift}, 7, 8);
  // No double-click handler is set yet, so this call logs nothing. The same call below logs
  // "double 0" once there is one.
  series.FireClick(0, false, mbLeft, {ssDouble}, 1, 2);
  series.OnDblClick = [&](TChartSeries*, int32_t Index, TMouseButton, TShiftState, int32_t, int32_t) {
    log.push_back("double " + std::to_string(Index));
  };
  series.FireClick(0, false, mbLeft, {ssDouble}, 1, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"click 1 1 7,8", "double 0"}))
      << "a double click without its handler is not a click";
  EXPECT_EQ(TChartSeries(nullptr).Clicked(0, 0), -1);
}

TEST_F(SeriesDrawingTest, PagesOfPoints) {
  TTestDrawSeries& series = AddDrawSeries(25);
  Chart.SetMaxPointsPerPage(10);
  // 25 points at ten a page give two full pages and one of five. Page numbers beyond the last show
  // the last page.
  struct Case {
    int32_t page, first, last;
  } const cases[] = {{1, 0, 9}, {2, 10, 19}, {3, 20, 24}, {4, 20, 24}, {9, 20, 24}};
  for (const Case& c : cases) {
    Chart.SetPage(c.page);
    int32_t first = 0, last = 0;
    series.CalcPageRange(first, last);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(c.first, c.last)) << "page " << c.page;
  }
  // With an exact multiple there is no empty third page: asking for page 3 falls back to page 2,
  // points 10 to 19.
  series.Delete(20, 5);  // 20 points: two full pages
  Chart.SetPage(3);
  int32_t first = 0, last = 0;
  series.CalcPageRange(first, last);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(10, 19));
  Chart.SetMaxPointsPerPage(0);
  series.CalcPageRange(first, last);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(0, 19)) << "no paging";
  series.Clear();
  series.CalcPageRange(first, last);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(-1, -1));
  // A negative page size raises and leaves the earlier setting of 0 in place.
  EXPECT_THROW(Chart.SetMaxPointsPerPage(-1), ChartException);
  EXPECT_EQ(Chart.MaxPointsPerPage(), 0);
}

TEST_F(SeriesDrawingTest, DepthSlotsInThreeD) {
  TTestDrawSeries& a = AddDrawSeries(1);
  TTestDrawSeries& b = AddDrawSeries(1);
  Chart.SetView3D(true);
  // Starts the count below the first slot, so the first automatic series takes slot 0 and the next
  // takes slot 1.
  Chart.SetMaxZOrder(-1);
  a.AssignAutoZOrder();
  b.AssignAutoZOrder();
  EXPECT_EQ(a.ZOrder(), 0);
  EXPECT_EQ(b.ZOrder(), 1);
  EXPECT_EQ(Chart.MaxZOrder(), 1);
  EXPECT_FALSE(a.SharesZOrder());
  b.SetZOrder(5);
  b.AssignAutoZOrder();
  EXPECT_EQ(Chart.MaxZOrder(), 5) << "a fixed slot raises the count";
  // Puts both series in slot 0. The earlier one counts as first there, and the sharing ends when
  // the chart stops applying depth order.
  b.SetZOrder(0);
  EXPECT_TRUE(a.SharesZOrder());
  EXPECT_TRUE(a.FirstInZOrder());
  EXPECT_FALSE(b.FirstInZOrder()) << "an earlier series has the slot";
  Chart.SetApplyZOrder(false);
  EXPECT_FALSE(a.SharesZOrder());
  b.SetZOrder(-1);
  EXPECT_EQ(b.ZOrder(), 0) << "automatic again";

  Chart.SetSeriesWidth3D(10);
  // Slot 2 with a width of 10 starts at 20 and ends at 30. A depth of 5 shortens it to 20 to 25,
  // and the middle is rounded down to 22.
  a.IZOrder = 2;
  a.CalcDepthRange();
  EXPECT_EQ(std::make_tuple(a.StartZ, a.MiddleZ, a.EndZ), std::make_tuple(20, 25, 30));
  a.SetDepth(5);
  a.CalcDepthRange();
  EXPECT_EQ(std::make_tuple(a.StartZ, a.MiddleZ, a.EndZ), std::make_tuple(20, 22, 25));

  Chart.SetView3D(false);
  a.AssignAutoZOrder();
  EXPECT_EQ(a.IZOrder, 0) << "one slot in 2-D";
}

TEST_F(SeriesDrawingTest, NamesAndSubStyles) {
  AddDrawSeries(1);
  TTestDrawSeries& second = AddDrawSeries(1);
  // A series without a name is shown under its place in the chart, counted from 1.
  EXPECT_EQ(second.SeriesDisplayName(), u"Series2");
  second.SetName(u"Trout");
  EXPECT_EQ(second.SeriesDisplayName(), u"Trout");
  std::vector<String> styles;
  second.ListSubStyles([&](const String& Name) { styles.push_back(Name); });
  EXPECT_EQ(styles, std::vector<String>{u"Normal"});
}

}  // namespace

namespace {

TEST_F(SeriesDrawingTest, ThePointAndValuesUnderTheMouse) {
  TTestDrawSeries& series = AddDrawSeries(3);
  ScaleAxes(0, 2);  // points at (0, 200), (150, 180), (300, 160)
  Form->Show();
  // The driver works in screen coordinates, so the chart's pixel is converted first.
  Driver.MouseMove(Chart.ClientToScreen({151, 179}));
  EXPECT_EQ(series.GetCursorValueIndex(), 1);
  double x = 0, y = 0;
  series.GetCursorValues(x, y);
  // One X unit is 150 pixels wide, so pixel 151 is 151/150. One Y unit is 2 pixels high, and 179
  // lies 21 pixels above the bottom at 200, hence 10.5.
  EXPECT_NEAR(x, 151.0 / 150, 1e-9);
  EXPECT_NEAR(y, 21 / 2.0, 1e-9);
  Driver.MouseMove(Chart.ClientToScreen({60, 60}));
  EXPECT_EQ(series.GetCursorValueIndex(), -1);
}

}  // namespace

namespace {

// The form and the chart on it both away from the screen's origin: the mouse
// is taken in the chart's own pixels.
TEST_F(SeriesDrawingTest, ThePointUnderTheMouseOfAChartAwayFromTheScreensOrigin) {
  Form->SetBounds(200, 150, 500, 400);
  Chart.SetBounds(30, 20, 400, 300);
  TTestDrawSeries& series = AddDrawSeries(3);
  ScaleAxes(0, 2);  // points at (0, 200), (150, 180), (300, 160)
  Form->Show();
  Driver.MouseMove(Chart.ClientToScreen({150, 180}));
  EXPECT_EQ(series.GetCursorValueIndex(), 1);
  double x = 0, y = 0;
  series.GetCursorValues(x, y);
  EXPECT_NEAR(x, 1, 1e-9);
  EXPECT_NEAR(y, 10, 1e-9);
  // Two pixels off point 0 in both directions, still within the reach of 3.
  Driver.MouseMove(Chart.ClientToScreen({2, 198}));
  EXPECT_EQ(series.GetCursorValueIndex(), 0);
  Driver.MouseMove({150, 180});  // the chart's pixel taken as a screen point misses
  EXPECT_EQ(series.GetCursorValueIndex(), -1);
}

// Half a pixel per unit: the odd values fall on pixel halves, which go to
// the even neighbour, counted from either end of the axis.
TEST_F(SeriesDrawingTest, ValuesOnPixelHalvesGoToTheEvenNeighbour) {
  TTestDrawSeries& series = AddDrawSeries(1);
  Scale(*Chart.BottomAxis(), 0, 600);  // 300 pixels
  Scale(*Chart.LeftAxis(), 0, 400);    // 200 pixels
  const struct {
    double value;
    int32_t x, y, invertedX;
  } cases[] = {{1, 0, 200, 300}, {3, 2, 198, 298}, {5, 2, 198, 298}, {7, 4, 196, 296}};
  // The value 3 lies at 1.5 pixels and goes to 2, and 5 lies at 2.5 and goes to 2 as well.
  // Rounding halves upwards would give 3 for the second. On Y and on the inverted axis the same
  // offsets are taken from 200 and 300.
  for (const auto& c : cases) {
    EXPECT_EQ(series.CalcXPosValue(c.value), c.x) << c.value;
    EXPECT_EQ(series.CalcYPosValue(c.value), c.y) << c.value;
  }
  Chart.BottomAxis()->SetInverted(true);
  for (const auto& c : cases) EXPECT_EQ(series.CalcXPosValue(c.value), c.invertedX) << c.value;
}

// The visible range is searched between the values at the chart rectangle's
// edges, whichever end of the axis holds the minimum and however it scales.
TEST_F(SeriesDrawingTest, TheVisibleRangeOnInvertedAndLogarithmicAxes) {
  auto& series = static_cast<TTestDrawSeries&>(*Owned.emplace_back(std::make_unique<TTestDrawSeries>(nullptr)));
  // X starts at 1 because a logarithmic axis cannot show 0. That shifts the indices by one: the
  // values 3, 4 and 5 are points 2 to 4.
  for (int32_t x = 1; x <= 10; ++x) series.AddXY(x, 50);
  series.SetParentChart(&Chart);
  const struct { bool inverted, logarithmic; } cases[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    Chart.BottomAxis()->SetInverted(c.inverted);
    Chart.BottomAxis()->SetLogarithmic(c.logarithmic);
    // Scaled again in each round, after the axis has been switched, so the limits hold for the
    // current mode.
    ScaleAxes(2.5, 5.5);
    series.CalcFirstLastVisibleIndex();
    EXPECT_EQ(Range(series), std::make_pair(2, 4)) << c.inverted << c.logarithmic;
    series.Painted.clear();
    series.PaintAllValues();
    // Inverting the axis turns the painting order round but leaves the range itself with its lower
    // index first.
    EXPECT_EQ(series.Painted, c.inverted ? (std::vector<int32_t>{4, 3, 2}) : (std::vector<int32_t>{2, 3, 4}))
        << c.inverted << c.logarithmic;
  }
}

}  // namespace
