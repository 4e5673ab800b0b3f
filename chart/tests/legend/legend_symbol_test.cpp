/*
 * Checks a legend symbol first by itself and then as pixels on a chart. The first tests build a
 * TLegendSymbol from a null pointer and a callback that supplies the item height, then read back
 * its defaults, computed widths and assigned values. The paint tests let a chart run PaintSymbol
 * as its drawing content and compare single pixels of the finished bitmap with the colours chosen
 * before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/legend/legend_symbol.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/control/test_chart.h"

TEST(LegendSymbolTest, ANewSymbolHasItsDefaults) {
  TLegendSymbol symbol(nullptr, [] { return 0; });
  EXPECT_FALSE(symbol.Continuous());
  EXPECT_TRUE(symbol.DefaultPen());
  EXPECT_EQ(symbol.Position(), spLeft);
  EXPECT_FALSE(symbol.Squared());
  EXPECT_TRUE(symbol.Visible());
  EXPECT_EQ(symbol.Width(), 20);
  EXPECT_EQ(symbol.WidthUnits(), lcsPercent);
  EXPECT_EQ(symbol.Shadow()->Size(), 3);
  EXPECT_EQ(symbol.Emboss()->Size(), 3);
  EXPECT_FALSE(symbol.Emboss()->Visible()) << "an emboss starts hidden";
}

TEST(LegendSymbolTest, SymbolWidthFollowsUnitsSquaringAndVisibility) {
  struct TCase {
    const char* Name;
    std::function<void(TLegendSymbol&)> Setup;
    int32_t TextWidth;
    int32_t Expected;
  };
  // The default width is 20 percent, so a text of 200 gives 40, while 20 taken as pixels stays 20.
  // A squared symbol ignores the text width: 17 - 5 = 12. 25 percent of 10 is 2.5 and gives 2, but
  // 25 percent of 30 is 7.5 and gives 8.
  const TCase cases[] = {{"percent of the text", [](TLegendSymbol&) {}, 200, 40},
                         {"pixels", [](TLegendSymbol& s) { s.SetWidthUnits(lcsPixels); }, 200, 20},
                         {"hidden", [](TLegendSymbol& s) { s.SetVisible(false); }, 200, 0},
                         {"squared: the item height less 5", [](TLegendSymbol& s) { s.SetSquared(true); }, 200, 12},
                         {"percent rounds halves to even (2.5)", [](TLegendSymbol& s) { s.SetWidth(25); }, 10, 2},
                         {"percent rounds halves to even (7.5)", [](TLegendSymbol& s) { s.SetWidth(25); }, 30, 8}};
  for (const TCase& c : cases) {
    TLegendSymbol symbol(nullptr, [] { return 17; });
    c.Setup(symbol);
    EXPECT_EQ(symbol.SymbolWidth(c.TextWidth), c.Expected) << c.Name;
  }
}

TEST(LegendSymbolTest, AssignCopiesAllButTheDefaultPen) {
  TLegendSymbol source(nullptr, [] { return 0; });
  source.SetContinuous(true);
  // The default is true, so the true found in the target below can only be its own value and not a
  // copy.
  source.SetDefaultPen(false);
  source.SetPosition(spRight);
  source.SetSquared(true);
  source.SetVisible(false);
  source.SetWidth(33);
  source.SetWidthUnits(lcsPixels);
  source.Pen()->SetColor(clRed);
  source.Shadow()->SetSize(6);
  source.Gradient()->SetVisible(true);
  TLegendSymbol target(nullptr, [] { return 0; });
  target.Assign(&source);
  EXPECT_TRUE(target.Continuous());
  EXPECT_TRUE(target.DefaultPen());
  EXPECT_EQ(target.Position(), spRight);
  EXPECT_TRUE(target.Squared());
  EXPECT_FALSE(target.Visible());
  EXPECT_EQ(target.Width(), 33);
  EXPECT_EQ(target.WidthUnits(), lcsPixels);
  EXPECT_EQ(target.Pen()->Color(), clRed);
  EXPECT_EQ(target.Shadow()->Size(), 6);
  EXPECT_TRUE(target.Gradient()->Visible());

  TChartPen other;
  target.Assign(&other);
  // 33 is not the default of 20, so this would also notice an Assign that reset the target.
  EXPECT_EQ(target.Width(), 33) << "another source is ignored";
}

namespace {

// Members are built in the order they are declared: Symbol is read from Chart, so it must stay
// below it.
class LegendSymbolPaintTest : public testing::Test {
 protected:
  // The symbol painted in Color over (10, 10, 20, 20) after Prepare set up
  // the canvas.
  std::unique_ptr<TBitmap> Paint(TColor Color, const std::function<void(TCanvas3D*)>& Prepare) {
    Chart.SetView3D(false);
    // The content holds Color and Prepare by reference, so it is valid only until Paint returns; a
    // later drawing has to set it anew.
    Chart.Content = [&] {
      TCanvas3D* canvas = Chart.Canvas();
      // A known brush and pen come first, so that what Prepare changes is the only difference
      // between tests.
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Pen()->SetStyle(psSolid);
      canvas->Pen()->SetColor(clBlack);
      canvas->Pen()->SetWidth(1);
      Prepare(canvas);
      Symbol->PaintSymbol(Color, kSymbolRect);
    };
    return Chart.Drawing();
  }
  const TRect kSymbolRect{10, 10, 20, 20};
  TTestDriver Driver;
  TStepsChart Chart{nullptr};
  TLegendSymbol* Symbol = Chart.Legend()->Symbol();
  void SetUp() override {
    // Without the wall and the shadow, pixels just outside the symbol show the plain chart
    // background.
    Chart.BackWall()->SetVisible(false);
    Symbol->Shadow()->SetVisible(false);
  }
};

}  // namespace

TEST_F(LegendSymbolPaintTest, AClearPenSymbolCoversOneMorePixelRightAndBelow) {
  // GDI fills a rectangle one pixel short at the right and bottom when the pen is clear. Red at
  // (19, 19) shows that the symbol makes up for this, and the background at 20 that it goes no
  // further.
  const auto drawn = Paint(clRed, [](TCanvas3D* canvas) { canvas->Pen()->SetStyle(psClear); });
  EXPECT_EQ(PixelAt(drawn, 10, 10), clRed);
  EXPECT_EQ(PixelAt(drawn, 19, 19), clRed);
  EXPECT_EQ(PixelAt(drawn, 20, 15), kChartBackground);
  EXPECT_EQ(PixelAt(drawn, 15, 20), kChartBackground);
}

TEST_F(LegendSymbolPaintTest, TheFrameIsWhiteOnlyForABlackSymbolOnABlackLegend) {
  struct TCase {
    const char* Name;
    TColor Symbol, Legend;
    bool DefaultPen;
    TColor Frame;
  };
  // Equal colours alone do not turn the frame white, as red on red shows; both must be black. With
  // DefaultPen off the symbol's own green pen wins even there.
  const TCase cases[] = {{"black on black", clBlack, clBlack, true, clWhite},
                         {"black on white", clBlack, clWhite, true, clBlack},
                         {"red on red", clRed, clRed, true, clBlack},
                         {"black on black with the symbol's own pen", clBlack, clBlack, false, clGreen}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Chart.LegendColor = c.Legend;
    Symbol->SetDefaultPen(c.DefaultPen);
    // Green is set in each case, so a black or white frame also proves that the symbol's own pen
    // was left unused.
    Symbol->Pen()->SetColor(clGreen);
    const auto drawn = Paint(c.Symbol, [](TCanvas3D*) {});
    EXPECT_EQ(PixelAt(drawn, 10, 15), c.Frame);
    EXPECT_EQ(PixelAt(drawn, 19, 15), c.Frame);
    EXPECT_EQ(PixelAt(drawn, 15, 15), c.Symbol);
    EXPECT_EQ(PixelAt(drawn, 20, 15), kChartBackground);
  }
}

TEST_F(LegendSymbolPaintTest, AVisibleShadowFallsBesideTheSymbol) {
  Symbol->Shadow()->SetVisible(true);
  // Without smoothing the shadow has exactly the colour set, which the pixel comparison needs.
  Symbol->Shadow()->SetSmooth(false);
  Symbol->Shadow()->SetColor(clBlue);
  const auto drawn = Paint(clRed, [](TCanvas3D*) {});
  // The symbol ends before 20, so blue at (21, 21) can only come from the shadow.
  EXPECT_EQ(PixelAt(drawn, 21, 21), clBlue);
  EXPECT_EQ(PixelAt(drawn, 15, 15), clRed);
}
