/*
 * Checks the small shape that can be drawn inside a series mark: its starting settings, the
 * condition for drawing it and its effect on the mark. A symbol is drawn when it is visible and
 * not transparent, and the mark is widened in that case alone. The drawing test uses a fixture
 * that turns off the 3D view, fixes both axis scales and paints one mark onto white, so single
 * pixels can be compared.
 */
#include "chart/series/series_marks.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/axes/test_axes.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

TEST(MarksSymbolTest, ANewSymbolIsHiddenOpaqueWithOnePixelShadowAndEmboss) {
  TTestDriver driver;
  TCountingChart chart(nullptr);
  // Read before the symbol exists, so that only repaints caused by its constructor count.
  const int repaints = chart.Repaints;
  TSeriesMarksSymbol symbol(&chart);
  EXPECT_FALSE(symbol.Visible());
  EXPECT_FALSE(symbol.Transparent());
  EXPECT_EQ(symbol.Shadow()->Size(), 1);
  EXPECT_EQ(symbol.Emboss()->Size(), 1);
  EXPECT_EQ(chart.Repaints, repaints) << "setting up repaints nothing";
  EXPECT_TRUE(chart.AutoRepaint());

  std::vector<String> names;
  for (const TPropInfo& info : symbol.PublishedProperties().Properties()) names.push_back(info.Name);
  // The comparison covers order as well as names, so a newly published property must be entered
  // where the table lists it.
  EXPECT_EQ(names, (std::vector<String>{u"Bevel", u"BevelWidth", u"Brush", u"Emboss", u"Frame", u"Gradient", u"Pen",
                                        u"Picture", u"Shadow", u"ShapeStyle", u"Transparency", u"Visible"}));
}

TEST(MarksSymbolTest, OnlyAVisibleOpaqueSymbolIsDrawn) {
  const struct {
    bool visible, transparent, drawn;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  for (const auto& c : cases) {
    TSeriesMarksSymbol symbol(nullptr);
    symbol.SetVisible(c.visible);
    symbol.SetTransparent(c.transparent);
    EXPECT_EQ(symbol.ShouldDraw(), c.drawn) << c.visible << c.transparent;
  }
}

class MarksSymbolDrawingTest : public AxisTest {
 protected:
  void SetUp() override {
    AxisTest::SetUp();
    Chart.SetView3D(false);
    Scale(*Chart.BottomAxis(), 0, 4);
    Scale(*Chart.LeftAxis(), 0, 100);
  }
  // The mark of point 0 (X 1, Y 50) drawn on white, with its place.
  std::unique_ptr<TBitmap> DrawMark(TChartSeries& Series, TSeriesMarkPosition& Mark) {
    // The handler stays on the chart after this returns and refers to Series, so a later draw
    // needs that series alive or a new handler.
    Chart.OnDrawContent = [&](const TRect& Rect) {
      Chart.Canvas()->Brush()->SetStyle(bsSolid);
      Chart.Canvas()->Brush()->SetColor(clWhite);
      Chart.Canvas()->FillRect(Rect);
      Series.PaintMarks(0, 0);
    };
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    // Copied after the draw, because painting the mark settles its position.
    Mark = *Series.Marks()->Positions().Position(0);
    return bitmap;
  }
};

TEST_F(MarksSymbolDrawingTest, AnEllipseSymbolSitsInsideTheMarkOnlyWhenItShouldDraw) {
  const struct { bool transparent, drawn; } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    TChartSeries& series = AddSeries({50}, {1});
    series.SetValueColor(0, clRed);
    series.SetXLabel(0, u"WW");
    series.Marks()->SetVisible(true);
    series.Marks()->SetColor(clYellow);
    TSeriesMarkPosition plain;
    // Placed before the symbol is switched on, this gives the width of the bare text mark to
    // measure against.
    series.PlaceMark(series.Marks(), u"WW", 75, 100, plain);
    TSeriesMarksSymbol* symbol = series.Marks()->Symbol();
    symbol->SetShapeStyle(fosEllipse);
    symbol->SetTransparent(c.transparent);
    symbol->SetVisible(true);
    TSeriesMarkPosition mark;
    auto bitmap = DrawMark(series, mark);
    // With a font height of 13, say, the symbol's box is {4, 3, 12, 11}, its middle (8, 7), and
    // the mark becomes 9 pixels wider.
    const int32_t h = Chart.Canvas()->FontHeight();
    EXPECT_EQ(mark.Width, plain.Width + (c.drawn ? h - 4 : 0)) << "room for the symbol only when drawn";
    // The middle of the symbol's box {4, 3, h - 1, h - 2} inside the mark.
    const TPoint middle{mark.LeftTop.x + (h + 3) / 2, mark.LeftTop.y + (h + 1) / 2};
    EXPECT_EQ(bitmap->Canvas()->Pixels(middle.x, middle.y) == clRed, c.drawn) << c.transparent;
    if (c.drawn)
      EXPECT_EQ(bitmap->Canvas()->Pixels(mark.LeftTop.x + 4, mark.LeftTop.y + 3), clYellow)
          << "the ellipse leaves the corner of its box to the mark";
    // Taken off the chart so that the next round draws with its own series alone.
    series.SetParentChart(nullptr);
  }
}

}  // namespace
