/*
 * Checks the settings of line and point series apart from how they look: defaults, copying,
 * streaming, gallery styles and caption texts, and also what follows from settings, such as
 * extremes, stacking, margins and clicks. Many tests use a series without a chart, since they just
 * set and read values. Those that need pixel positions add the series to the fixture's chart, fix
 * the ranges and repaint before asking.
 */
#include "chart/messages/chart_messages.h"
#include "chart/series/bars/bar_series.h"
#include "chart/tests/series/lines/line_chart_fixture.h"
#include "chart/tests/series/test_series.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/scope_exit.h"

namespace {

class LineSettingsTest : public LineChartTest {};

TEST_F(LineSettingsTest, ANewLineHidesItsSymbolsAndANewPointSeriesShowsOnlySymbols) {
  TLineSeries line(nullptr);
  EXPECT_FALSE(line.Pointer()->Visible());
  EXPECT_TRUE(line.DrawLine());
  EXPECT_TRUE(line.ClickableLine);
  EXPECT_TRUE(line.DrawBetweenPoints);
  EXPECT_FALSE(line.AllowSinglePoint);
  EXPECT_TRUE(line.IMandatoryPen2D);
  EXPECT_FALSE(line.IMandatoryPen);
  EXPECT_EQ(line.TreatNulls(), tnDontPaint);
  EXPECT_EQ(line.Stacked(), cssNone);
  EXPECT_EQ(line.AreaColor(), clSeriesAuto);
  EXPECT_FALSE(line.OutLine()->Visible());
  TPointSeries points(nullptr);
  EXPECT_TRUE(points.Pointer()->Visible());
  EXPECT_EQ(points.Pointer()->Style(), psRectangle);
  EXPECT_EQ(points.Pointer()->HorizSize(), 4);
  EXPECT_EQ(points.Pointer()->VertSize(), 4);
  EXPECT_FALSE(points.DrawLine());
  EXPECT_FALSE(points.DrawArea());
  EXPECT_FALSE(points.ClickableLine);
  EXPECT_FALSE(points.IMandatoryPen2D);
  EXPECT_EQ(points.Marks()->Callout()->Length(), 0);
  EXPECT_EQ(points.EditorClassName(), u"TSeriesPointerEditor");
  EXPECT_EQ(line.EditorClassName(), u"TCustomSeriesEditor");
}

// The symbol's style is copied from a point series, but its visibility is not, so a line does not
// suddenly show symbols. Between two lines the visibility is copied as well. A point series that
// takes its settings from a line keeps its own nature: no line, and no clicks on one.
TEST_F(LineSettingsTest, CopyingIntoALineKeepsThePointerHiddenUnlessTheSourceIsALine) {
  TPointSeries points(nullptr);
  points.AddXY(1, 2);
  points.Pointer()->SetStyle(psTriangle);
  TLineSeries line(nullptr);
  line.Assign(&points);
  EXPECT_FALSE(line.Pointer()->Visible());
  EXPECT_EQ(line.Pointer()->Style(), psTriangle);
  EXPECT_TRUE(line.DrawLine());
  EXPECT_EQ(line.Count(), 1);
  TLineSeries shown(nullptr);
  shown.Pointer()->SetVisible(true);
  shown.SetTreatNulls(tnSkip);
  shown.SetStairs(true);
  TLineSeries copy(nullptr);
  copy.Assign(&shown);
  EXPECT_TRUE(copy.Pointer()->Visible());
  EXPECT_EQ(copy.TreatNulls(), tnSkip);
  EXPECT_TRUE(copy.Stairs());
  TPointSeries back(nullptr);
  back.Assign(&copy);
  EXPECT_TRUE(back.Pointer()->Visible());
  EXPECT_FALSE(back.DrawLine());
  EXPECT_FALSE(back.ClickableLine);
}

TEST_F(LineSettingsTest, ThePointerLeavesTheChartWithTheSeriesOnEveryRoad) {
  TPointSeries points(nullptr);
  auto* chart = new TCountingChart(nullptr);
  points.SetParentChart(chart);
  ASSERT_EQ(points.Pointer()->ParentChart(), chart);
  // The series is the chart's only one, so it has index 0.
  chart->RemoveSeries(0);
  EXPECT_EQ(points.Pointer()->ParentChart(), nullptr) << "the chart removed it";

  // The series joins the chart again, so that deleting the chart is tested as a second way of
  // leaving it.
  points.SetParentChart(chart);
  delete chart;
  EXPECT_EQ(points.Pointer()->ParentChart(), nullptr) << "the chart went away";
  points.Pointer()->SetStyle(psCircle);  // repaints no chart
  EXPECT_EQ(points.Pointer()->Style(), psCircle);
}

TEST_F(LineSettingsTest, ClearAndRefillingKeepEverySetting) {
  auto& line = Add<TLineSeries>({1, 2, 3});
  line.SetStairs(true);
  line.SetTreatNulls(tnIgnore);
  line.Pointer()->SetStyle(psCircle);
  line.LinePen()->SetWidth(3);
  for (int run = 0; run < 2; ++run) {
    line.Clear();
    EXPECT_TRUE(line.Dirty());
    // The first run fills in zeros and the second Y = X, so the settings are seen to outlast two
    // different fillings.
    for (int i = 0; i < 5; ++i) line.AddXY(i, i * run);
  }
  EXPECT_EQ(line.Count(), 5);
  EXPECT_TRUE(line.Stairs());
  EXPECT_EQ(line.TreatNulls(), tnIgnore);
  EXPECT_EQ(line.Pointer()->Style(), psCircle);
  EXPECT_EQ(line.LinePen()->Width(), 3);
  EXPECT_EQ(line.SeriesColor(), clRed);
}

TEST_F(LineSettingsTest, ExtremesLeaveNullPointsOutUnlessIgnored) {
  auto& line = Add<TLineSeries>({});
  line.AddNullXY(0, 7);
  line.AddNullXY(1, -3);
  // Both points are null, which leaves no value to compare; the extremes are then 0 and not 7 and
  // -3.
  EXPECT_EQ(line.MaxYValue(), 0);
  EXPECT_EQ(line.MinYValue(), 0);
  line.AddXY(2, 2);
  EXPECT_EQ(line.MaxYValue(), 2);
  // Once nulls are treated as ordinary points, their values 7 and -3 count and replace the 2 of
  // the one real point.
  line.SetTreatNulls(tnIgnore);
  EXPECT_EQ(line.MaxYValue(), 7);
  EXPECT_EQ(line.MinYValue(), -3);
}

TEST_F(LineSettingsTest, StackedSeriesAddUpOnTheSeriesBefore) {
  auto& a = Add<TLineSeries>({1, 2, 0});
  auto& b = Add<TLineSeries>({3, 4, 0});
  b.SetStacked(cssStack);
  EXPECT_EQ(a.Stacked(), cssStack) << "shared with the series of the same class";
  // At index 1 the sum without the series itself is the 2 of the first series; with its own 4 it
  // is 6.
  EXPECT_EQ(b.StackedSum(1, false), 2);
  EXPECT_EQ(b.StackedSum(1, true), 6);
  EXPECT_EQ(b.MaxYValue(), 6);
  Range(0, 2, 0, 10);
  Repaint();
  // At index 0 the second series starts on top of the first at 1 and ends at 1 + 3 = 4.
  EXPECT_EQ(b.CalcYPos(0), b.CalcYPosValue(4));
  EXPECT_EQ(b.GetOriginPos(0), b.CalcYPosValue(1));
  b.SetStacked(cssStack100);
  Repaint();
  EXPECT_EQ(b.MaxYValue(), 100);
  EXPECT_EQ(b.CalcYPos(1), b.CalcYPosValue(100));
  // The first series has 2 of the total 6 at index 1, so it is drawn at 33.3 percent, while the
  // last series of the stack ends at 100.
  EXPECT_EQ(a.CalcYPos(1), b.CalcYPosValue(2 * 100.0 / 6));
  // All zeros at index 2: the value axis' end.
  EXPECT_EQ(b.CalcYPos(2), Chart.LeftAxis()->IEndPos);
}

TEST_F(LineSettingsTest, VisibleMarksRaiseTheTopMargin) {
  TLineSeries line(nullptr);
  int32_t top = 0, bottom = 0;
  line.MeasureVertMargins(top, bottom);
  EXPECT_EQ(top, 0);
  line.Marks()->SetVisible(true);
  line.Marks()->Callout()->SetLength(12);
  line.Marks()->Callout()->SetDistance(3);
  line.MeasureVertMargins(top, bottom);
  // The margin is the callout's length plus its distance, 12 + 3 = 15.
  EXPECT_EQ(top, 15);
  EXPECT_EQ(bottom, 0);
  TPointSeries points(nullptr);
  int32_t left = 0, right = 0;
  points.MeasureHorizMargins(left, right);
  // The symbol's default half size is 4, and the margin comes out one pixel larger.
  EXPECT_EQ(left, 5);
  EXPECT_EQ(right, 5);
}

// Clicks on a line of seven points with hidden symbols.
struct ClickCase {
  // The test turns this text into a position; a text it does not compare with means the place 30
  // pixels above point 3.
  const char* Where;
  bool InvertedAxis;
  bool ClickableLine;
  int32_t Expected;
};

class LineClickTest : public LineSettingsTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(LineClickTest, AnswersThePointOrSegmentUnderTheMouse) {
  const ClickCase& c = GetParam();
  Range(-1, 7, -1, 10);
  Chart.BottomAxis()->SetInverted(c.InvertedAxis);
  auto& line = Add<TLineSeries>({1, 5, 2, 6, 3, 7, 4});
  line.ClickableLine = c.ClickableLine;
  Repaint();
  int32_t x = 0, y = 0;
  // The texts are compared as strings, because comparing the pointers would compare addresses.
  if (std::string(c.Where) == "point 2") {
    x = line.CalcXPos(2);
    y = line.CalcYPos(2);
  } else if (std::string(c.Where) == "halfway 3-4") {
    x = (line.CalcXPos(3) + line.CalcXPos(4)) / 2;
    y = (line.CalcYPos(3) + line.CalcYPos(4)) / 2;
  } else {
    x = line.CalcXPos(3);
    y = line.CalcYPos(3) - 30;
  }
  EXPECT_EQ(line.Clicked(x, y), c.Expected) << c.Where;
}

// A click on a segment answers the end that lies further left on the screen: point 3 normally,
// point 4 on an inverted axis. With line clicks switched off, the same place finds nothing.
INSTANTIATE_TEST_SUITE_P(Clicks, LineClickTest,
                         testing::Values(ClickCase{"point 2", false, true, 2}, ClickCase{"halfway 3-4", false, true, 3},
                                         ClickCase{"halfway 3-4", true, true, 4},
                                         ClickCase{"halfway 3-4", false, false, -1},
                                         ClickCase{"above 3", false, true, -1}));

TEST_F(LineSettingsTest, ClicksOnSymbolsReachTheirHandler) {
  Range(-1, 3, -1, 10);
  auto& points = Add<TPointSeries>({1, 5, 2});
  std::vector<int32_t> clicked;
  EXPECT_FALSE(points.HasClickHandlers());
  points.OnClickPointer = [&](TCustomSeries*, int32_t Index, int32_t, int32_t) { clicked.push_back(Index); };
  EXPECT_TRUE(points.HasClickHandlers());
  Repaint();
  // Three pixels off the centre is still a hit, four pixels is not.
  const int32_t x = points.CalcXPos(1) + 3, y = points.CalcYPos(1) - 3;
  ASSERT_EQ(points.Clicked(x, y), 1);
  EXPECT_EQ(points.Clicked(points.CalcXPos(1) + 4, y), -1) << "outside the 4-pixel half size";
  // Of the three calls the handler sees just the first. The second passes false, and the third
  // comes after the chart was told to cancel the mouse, so the list ends with one entry.
  points.FireClick(1, true, mbLeft, {}, x, y);
  points.FireClick(1, false, mbLeft, {}, x, y);
  Chart.SetCancelMouse(true);
  points.FireClick(1, true, mbLeft, {}, x, y);
  EXPECT_EQ(clicked, std::vector<int32_t>{1});
}

TEST_F(LineSettingsTest, GalleryStylesOfLinesAndPoints) {
  TLineSeries line(nullptr);
  std::vector<String> names;
  line.ListSubStyles([&](const String& Name) { names.push_back(Name); });
  ASSERT_EQ(names.size(), 9u);
  EXPECT_EQ(names[8], u"Outline");
  // The styles are applied to the same line one after another, and the checks below need the
  // effects of all three, so none may undo an earlier one.
  line.ApplySubStyle(&line, 1);
  line.ApplySubStyle(&line, 3);
  line.ApplySubStyle(&line, 8);
  EXPECT_TRUE(line.Stairs());
  EXPECT_EQ(line.LineHeight(), 5);
  EXPECT_TRUE(line.OutLine()->Visible());
  TPointSeries points(nullptr);
  names.clear();
  points.ListSubStyles([&](const String& Name) { names.push_back(Name); });
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names[10], u"Down Tri.");
  points.ApplySubStyle(&points, 9);
  EXPECT_EQ(points.Pointer()->Style(), psCircle);
  EXPECT_EQ(points.Pointer()->HorizSize(), 8);
  points.ApplySubStyle(&points, 13);
  EXPECT_EQ(points.Pointer()->Style(), psHexagon);
  // Colour per point and transparency are set on the series but must arrive at its symbols.
  points.SetColorEachPoint(true);
  EXPECT_EQ(points.Pointer()->Color(), clSeriesAuto);
  points.SetTransparency(40);
  EXPECT_EQ(points.Pointer()->Transparency(), 40);
}

TEST_F(LineSettingsTest, GalleryCaptionsAreTheMessageTableTexts) {
  std::array<String, ChartMessageCount>& table = ChartMessages();
  // The table is shared by the whole program, so it is copied and put back when the test ends,
  // even if a check leaves the test early.
  const std::array<String, ChartMessageCount> kept = table;
  const TScopeExit restore([&] { table = kept; });
  table[cmOutline] = u"Umriss";
  table[cmDownTri] = u"Dreieck";
  table[cmSideAll] = u"Nebeneinander";
  // Returns the last caption listed, since each call overwrites the name before it. That is the
  // outline for a line and the side-by-side style for a bar series.
  auto last = [](const TChartSeries& series) {
    String name;
    series.ListSubStyles([&](const String& Name) { name = Name; });
    return name;
  };
  std::vector<String> names;
  TPointSeries points(nullptr);
  points.ListSubStyles([&](const String& Name) { names.push_back(Name); });
  EXPECT_EQ(names.at(10), u"Dreieck");
  EXPECT_EQ(last(TLineSeries(nullptr)), u"Umriss");
  EXPECT_EQ(last(TBarSeries(nullptr)), u"Nebeneinander");

  // The default formats and the value lists' names come from the table too.
  table[cmDefValueFormat] = u"0.0";
  table[cmDefPercentFormat] = u"0 %";
  table[cmX] = u"Abszisse";
  // The line is created after the table was changed, so it starts with the new texts.
  TLineSeries line(nullptr);
  EXPECT_EQ(line.ValueFormat(), u"0.0");
  EXPECT_EQ(line.PercentFormat(), u"0 %");
  EXPECT_EQ(line.XValues()->Name(), u"Abszisse");
}

TEST_F(LineSettingsTest, TheSettingsSurviveAFormStream) {
  TLineSeries source(nullptr);
  source.SetTreatNulls(tnSkip);
  source.LinePen()->SetWidth(3);
  source.SetAreaBrush(bsCross);
  source.SetAreaColor(clGreen);
  source.AreaLinesPen()->SetColor(clBlue);
  source.ClickableLine = false;
  source.SetColorEachLine(false);
  source.SetDark3D(false);
  source.SetInvertedStairs(true);
  source.SetLineBrush(bsClear);
  source.SetLineHeight(5);
  source.OutLine()->SetVisible(true);
  source.Pointer()->SetVisible(true);
  source.Pointer()->SetStyle(psTriangle);
  source.Shadow()->SetSize(4);
  source.SetStacked(cssStack100);
  source.SetStairs(true);
  source.SetTransparency(40);
  source.SetDrawArea(true);
  source.SetSmoothed(true);
  // The target begins with a new line's defaults, such as hidden symbols, no stacking and no
  // stairs, so where the source differs from them a match can come from the stream alone.
  TLineSeries target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.TreatNulls(), tnSkip);
  EXPECT_EQ(target.LinePen()->Width(), 3);
  EXPECT_EQ(target.AreaBrush(), bsCross);
  EXPECT_EQ(target.AreaColor(), clGreen);
  EXPECT_EQ(target.AreaLinesPen()->Color(), clBlue);
  EXPECT_FALSE(target.ClickableLine);
  EXPECT_FALSE(target.ColorEachLine());
  EXPECT_FALSE(target.Dark3D());
  EXPECT_TRUE(target.InvertedStairs());
  EXPECT_EQ(target.LineBrush(), bsClear);
  EXPECT_EQ(target.LineHeight(), 5);
  EXPECT_TRUE(target.OutLine()->Visible());
  EXPECT_TRUE(target.Pointer()->Visible());
  EXPECT_EQ(target.Pointer()->Style(), psTriangle);
  EXPECT_EQ(target.Shadow()->Size(), 4);
  EXPECT_EQ(target.Stacked(), cssStack100);
  EXPECT_TRUE(target.Stairs());
  EXPECT_EQ(target.Transparency(), 40);
  // Both were switched on in the source, so false here means that the stream did not carry them.
  EXPECT_FALSE(target.DrawArea()) << "public only";
  EXPECT_FALSE(target.Smoothed()) << "public only";
}

TEST_F(LineSettingsTest, APointSeriesStreamsItsSymbolsTransparency) {
  TPointSeries source(nullptr);
  source.SetTransparency(25);
  TPointSeries target(nullptr);
  ReadStreamBytes(StreamBytes(&source), &target);
  EXPECT_EQ(target.Transparency(), 25);
  // The value has to reach the symbol as well as the series when it is read back.
  EXPECT_EQ(target.Pointer()->Transparency(), 25);
}

TEST_F(LineSettingsTest, DefaultSettingsAreNotWritten) {
  TLineSeries plain(nullptr);
  const std::string bytes = StreamBytes(&plain);
  // The setting names would appear as plain text in the bytes if they were written.
  for (const char* name : {"TreatNulls", "ClickableLine", "Stacked", "Stairs", "LineHeight", "AreaColor"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
  TLineSeries changed(nullptr);
  changed.SetStairs(true);
  // This counter-check shows that a written name is really found by the search, so the missing
  // names above mean something.
  EXPECT_NE(StreamBytes(&changed).find("Stairs"), std::string::npos);
}

}  // namespace
