// The line pen of a flat line: its colour against the series colour, and
// what the outline pass leaves of it.
#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

class LinePenTest : public LineChartTest {};

struct TPenColourCase {
  TColor Pen;
  TColor Line;  // the colour the line is drawn in, and the series colour afterwards
};

TEST_F(LinePenTest, ALineInOneColourTakesThePensOwnColour) {
  // A blue pen wins over the red series colour and becomes the series colour. A black pen gives
  // way, so the line stays red.
  const TPenColourCase cases[] = {{clBlue, clBlue}, {clBlack, clRed}, {clRed, clRed}};
  for (const TPenColourCase& k : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << k.Pen);
    // Each series is taken off the chart before the list drops it, so every case starts with its
    // own new series.
    for (auto& series : Series) series->SetParentChart(nullptr);
    Series.clear();
    Range(-1, 3, 0, 10);
    auto& line = Add<TLineSeries>({5, 5, 5}, {}, clRed);
    line.SetColorEachLine(false);
    line.LinePen()->SetColor(k.Pen);
    auto bitmap = Repaint();
    const int32_t x = (line.CalcXPos(0) + line.CalcXPos(1)) / 2;
    EXPECT_EQ(At(bitmap, x, line.CalcYPosValue(5)), k.Line);
    EXPECT_EQ(line.SeriesColor(), k.Line);
    // The pen's own setting must be unchanged, also in the black case, where the line was drawn in
    // another colour.
    EXPECT_EQ(line.LinePen()->Color(), k.Pen);
  }
}

TEST_F(LinePenTest, TheOutlineLeavesAHiddenLinePenAsItWas) {
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({5, 5, 5});
  line.LinePen()->SetWidth(3);
  // Although the line pen is hidden, the outline still has to be painted, and afterwards the pen
  // must have its width of 3 and be hidden as before.
  line.LinePen()->SetVisible(false);
  line.OutLine()->SetVisible(true);
  line.OutLine()->SetColor(clBlue);
  auto bitmap = Repaint();
  const int32_t x = (line.CalcXPos(0) + line.CalcXPos(1)) / 2;
  EXPECT_EQ(At(bitmap, x, line.CalcYPosValue(5)), clBlue) << "the outline, one pixel wider each side";
  EXPECT_EQ(line.LinePen()->Width(), 3);
  EXPECT_FALSE(line.LinePen()->Visible());
}

TEST_F(LinePenTest, EachSegmentKeepsTheColourOfItsLaterPointOnAnInvertedAxisToo) {
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted);
    for (auto& series : Series) series->SetParentChart(nullptr);
    Series.clear();
    Range(-1, 3, 0, 10);
    Chart.BottomAxis()->SetInverted(inverted);
    auto& line = Add<TLineSeries>({});
    line.AddXY(0, 5, u"", clRed);
    line.AddXY(1, 5, u"", clLime);
    line.AddXY(2, 5, u"", clBlue);
    auto bitmap = Repaint();
    const int32_t y = line.CalcYPosValue(5);
    // The segment from point 0 to point 1 is lime, the colour of point 1, and the next one is
    // blue. Inverting the axis swaps left and right on the screen but not which point is the later
    // one.
    EXPECT_EQ(At(bitmap, (line.CalcXPos(0) + line.CalcXPos(1)) / 2, y), clLime);
    EXPECT_EQ(At(bitmap, (line.CalcXPos(1) + line.CalcXPos(2)) / 2, y), clBlue);
  }
}

}  // namespace

namespace {

TEST_F(LinePenTest, ATranslucentRibbonIn3DMixesWithTheBackground) {
  Chart.SetView3D(true);
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({2, 8, 4});
  line.SetTransparency(50);
  auto bitmap = Repaint();
  int red = 0, mixed = 0;
  for (int32_t x = 0; x < Chart.Width(); ++x)
    for (int32_t y = 0; y < Chart.Height(); ++y) {
      const TColor c = At(bitmap, x, y);
      red += c == clRed;
      // Red is in the lowest byte of a colour, green in the next and blue in the third.
      const uint32_t green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
      // Half red over white keeps red at 255 and brings green and blue to about 128, the middle of
      // the accepted range 0x60 to 0xA0.
      mixed += (c & 0xFF) == 0xFF && green == blue && green >= 0x60 && green <= 0xA0;
    }
  EXPECT_EQ(red, 0);
  EXPECT_GT(mixed, 200);
}

}  // namespace
