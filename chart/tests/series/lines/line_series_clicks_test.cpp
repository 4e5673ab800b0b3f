// Clicks on what a line series draws: gaps at null points and hidden symbols.
#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

class LineClicksTest : public LineChartTest {};

// Both answers are point indexes as returned by Clicked, with -1 meaning that nothing was hit.
struct TGapCase {
  TTreatNullsStyle Treat;
  int32_t OnTheWayToTheNull;  // the answer halfway from point 0 to the null point
  int32_t AtTheNull;
};

// A null point at X = 1 (Y = 9) between two points at Y = 5.
TEST_F(LineClicksTest, ALineBrokenAtANullPointCannotBeClickedInItsGap) {
  // When the null point breaks the line, neither the gap nor the null point can be hit. When nulls
  // are ignored the line runs through it, and the stretch from point 0 to point 1 answers with its
  // starting point, 0.
  const TGapCase cases[] = {{tnDontPaint, -1, -1}, {tnIgnore, 0, 1}};
  Range(0, 2, 0, 10);
  auto& line = Add<TLineSeries>({5});
  line.AddNullXY(1, 9);
  line.AddXY(2, 5);
  for (const TGapCase& k : cases) {
    SCOPED_TRACE(k.Treat);
    line.SetTreatNulls(k.Treat);
    Repaint();
    // Halfway between (0, 5) and (1, 9) the line passes the value 7, so the middle of the two
    // pixel positions lies on the segment if it is drawn at all.
    const int32_t x0 = line.CalcXPos(0), y0 = line.CalcYPos(0), x1 = line.CalcXPos(1), y1 = line.CalcYPos(1);
    EXPECT_EQ(line.Clicked((x0 + x1) / 2, (y0 + y1) / 2), k.OnTheWayToTheNull);
    EXPECT_EQ(line.Clicked(x1, y1), k.AtTheNull);
    // Point 2 has to stay clickable in both cases, as the break affects just the null point and
    // its surroundings.
    EXPECT_EQ(line.Clicked(line.CalcXPos(2), line.CalcYPos(2)), 2);
  }
}

TEST_F(LineClicksTest, AClickOnAPointWithAHiddenSymbolIsNoClickOnASymbol) {
  Form->Show();
  // The ranges reach beyond the points on every side, so point 1 lies well inside the axes. Being
  // fixed, they also let x and y be reused after the second repaint.
  Range(-1, 3, -1, 10);
  auto& line = Add<TLineSeries>({1, 5, 2});
  std::vector<int32_t> clicks, symbolClicks;
  line.OnClick = [&](TChartSeries* Sender, int32_t Index, TMouseButton, TShiftState, int32_t, int32_t) {
    EXPECT_EQ(Sender, &line);
    clicks.push_back(Index);
  };
  line.OnClickPointer = [&](TCustomSeries*, int32_t Index, int32_t, int32_t) { symbolClicks.push_back(Index); };
  Repaint();
  const int32_t x = line.CalcXPos(1), y = line.CalcYPos(1);
  TChartClickedPart part;
  Chart.FindClickedPart({x, y}, false, part);
  EXPECT_EQ(part.Part, cpSeries);
  EXPECT_EQ(part.PointIndex, 1);
  Chart.MouseDown(mbLeft, {}, x, y);
  Chart.MouseUp(mbLeft, {}, x, y);
  EXPECT_EQ(clicks, std::vector<int32_t>{1});
  EXPECT_TRUE(symbolClicks.empty());
  // With the symbol shown, the same position answers as the symbol instead of the line. The final
  // check expects a single symbol click, so the first press added none.
  line.Pointer()->SetVisible(true);
  Repaint();
  Chart.FindClickedPart({x, y}, false, part);
  EXPECT_EQ(part.Part, cpSeriesPointer);
  Chart.MouseDown(mbLeft, {}, x, y);
  Chart.MouseUp(mbLeft, {}, x, y);
  EXPECT_EQ(symbolClicks, std::vector<int32_t>{1});
}

}  // namespace
