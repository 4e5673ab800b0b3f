/*
 * Checks page margins, scaling and clean-up when a chart panel is printed. Some tests draw into a
 * bitmap that stands for the page, so that single pixels can be read; others run a whole job
 * through the shared printer into a temporary file. The failure tests throw in the callback before
 * printing or in the drawing, then check that the printer and the panel are back in their former
 * state.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "chart/canvas/canvas_utils.h"
#include "chart/tests/panel/test_panel.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/math.h"

TEST(ChartPanelPrintTest, ProportionalMarginsGiveTheChartSeventyPercentOfThePage) {
  // Margins are in percent of the page. The longer side of the chart gets 70% of its page side,
  // the other follows from the chart's shape, and the rest is split in two. For 300 x 200 on 4800
  // x 6600 the width is 3360 and the height 3360 * 200 / 300 = 2240. The square case goes by
  // height: 70% of 6600 is 4620, which leaves 180 of 4800, or 3.75%.
  const struct {
    int32_t w, h, PageWidth, PageHeight;
    double Aspect;
    TRect Expected;
  } cases[] = {
      {300, 200, 4800, 6600, 1, {15, 33, 15, 33}},  // Round((6600 - 2240) * 100 / 6600) div 2 = 66 div 2
      {200, 300, 6600, 4800, 1, {33, 15, 33, 15}},
      {400, 400, 4800, 6600, 1, {2, 15, 2, 15}},    // square on a tall page: Round(3.75) div 2
      {300, 200, 4800, 6600, 2, {15, 16, 15, 16}},  // wide printer pixels: Round(32.1) div 2
      {0, 200, 4800, 6600, 1, {15, 15, 15, 15}},    // no size: the plain margins
  };
  for (const auto& c : cases)
    EXPECT_EQ(TCustomZadPanel::ProportionalMargins(c.w, c.h, c.PageWidth, c.PageHeight, c.Aspect), c.Expected)
        << c.w << " x " << c.h << " on " << c.PageWidth << " x " << c.PageHeight;
}

namespace {

class PanelPrintTest : public testing::Test {
 protected:
  void SetUp() override {
    Panel.SetBounds(0, 0, 300, 200);
    // The process number keeps test processes running at the same time from writing to one file.
    File = std::filesystem::temp_directory_path() / ("vlm_chart_print_" + std::to_string(::getpid()) + ".pdf");
    Printer()->SetFileName(Utf8ToString(File.string()));
  }
  void TearDown() override {
    // The printer outlives the test, so its file name is cleared for the next one. Removing the
    // file is harmless where none was written.
    Printer()->SetFileName(String());
    std::filesystem::remove(File);
  }
  // Declared before the panel, so the driver is created first and destroyed last.
  TTestDriver Driver;
  TPatternPanel Panel{nullptr};
  std::filesystem::path File;
};

}  // namespace

TEST_F(PanelPrintTest, ThePrintRectangleLiesInsideThePrintMargins) {
  Panel.SetPrintProportional(false);
  Panel.PrintMargins = {10, 20, 5, 0};
  const int32_t w = Printer()->PageWidth(), h = Printer()->PageHeight();
  const TRect r = Panel.ChartPrintRect();
  EXPECT_EQ(r.Left, static_cast<int32_t>(Round(w * 0.1L)));
  EXPECT_EQ(r.Top, static_cast<int32_t>(Round(h * 0.2L)));
  EXPECT_EQ(r.Right, w - static_cast<int32_t>(Round(w * 0.05L)));
  EXPECT_EQ(r.Bottom, h);
  Panel.SetPrintProportional(true);
  // Called for its effect: with proportional printing on, asking for the rectangle replaces
  // PrintMargins.
  Panel.ChartPrintRect();
  EXPECT_EQ(Panel.PrintMargins, TCustomZadPanel::ProportionalMargins(300, 200, w, h, 1));
}

TEST_F(PanelPrintTest, PrintingScalesTheChartOntoThePageUnderAnisotropicMapping) {
  TBitmap page(600, 400);
  TRect seen;
  bool printingSeen = false;
  Panel.OnBeforePrint = [&](TCustomZadPanel* sender, TCanvas*, const TRect& r) {
    seen = r;
    printingSeen = sender->Printing();
  };
  // The rectangle is given back to front on purpose; the drawing must come out the right way round
  // all the same.
  Panel.PrintPartialCanvas(page.Canvas(), {600, 400, 0, 0});
  EXPECT_EQ(seen, (TRect{0, 0, 300, 200})) << "printer pixels become chart pixels";
  EXPECT_TRUE(printingSeen);
  EXPECT_TRUE(Panel.SeenPrinting);
  EXPECT_TRUE(Panel.SeenMetafiling);
  EXPECT_FALSE(Panel.Printing());
  // The mapping mode has to be back to normal, or later drawing on this canvas would be scaled
  // too.
  EXPECT_EQ(GetMapMode(page.Canvas()->Handle()), MM_TEXT);
  // The chart rectangle (9, 8, 291, 192) appears twice as large.
  EXPECT_EQ(page.Canvas()->Pixels(16, 100), kPanelColor);
  // Each chart pixel covers two page pixels, so the chart starts at x 18 and y 16 and ends at x
  // 582. The points tested lie just on either side of those edges.
  EXPECT_EQ(page.Canvas()->Pixels(19, 100), kChartColor);
  EXPECT_EQ(page.Canvas()->Pixels(300, 14), kPanelColor);
  EXPECT_EQ(page.Canvas()->Pixels(300, 17), kChartColor);
  EXPECT_EQ(page.Canvas()->Pixels(583, 100), kPanelColor);
}

TEST_F(PanelPrintTest, PrintResolutionReducesTheLogicalDrawingSize) {
  TBitmap page(600, 400);
  Panel.SetPrintResolution(50);
  TRect seen;
  Panel.OnBeforePrint = [&](TCustomZadPanel*, TCanvas*, const TRect& r) { seen = r; };
  Panel.PrintPartialCanvas(page.Canvas(), {0, 0, 600, 400});
  // Half of 300 x 200, so each chart pixel now covers four page pixels.
  EXPECT_EQ(seen, (TRect{0, 0, 150, 100}));
  // Margins of 3 and 4 percent of 150 x 100 are 4 and 4 chart pixels, 16 page pixels.
  EXPECT_EQ(page.Canvas()->Pixels(14, 100), kPanelColor);
  EXPECT_EQ(page.Canvas()->Pixels(18, 100), kChartColor);
}

TEST_F(PanelPrintTest, PrintWritesADocumentTitledWithTheChartsName) {
  Panel.SetName(u"RiverChart");
  Panel.Print();
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Printer()->Title(), u"RiverChart");
  EXPECT_GT(std::filesystem::file_size(File), 0u);
  EXPECT_TRUE(Panel.AutoRepaint());
  EXPECT_FALSE(Panel.Printing());
}

TEST_F(PanelPrintTest, AFailedPrintAbortsTheJobAndRestoresThePanel) {
  const size_t clips = ClipRegionCount();
  // Fails inside the job, after printing has begun but before the panel is drawn.
  Panel.OnBeforePrint = [](TCustomZadPanel*, TCanvas*, const TRect&) { throw EConvertError(u"no paper"); };
  EXPECT_THROW(Panel.Print(), EConvertError);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_FALSE(std::filesystem::exists(File)) << "the aborted document is removed";
  EXPECT_TRUE(Panel.AutoRepaint());
  EXPECT_FALSE(Panel.Printing());
  EXPECT_EQ(ClipRegionCount(), clips);
  // The callback is removed so that the second failure can come only from the drawing itself.
  Panel.OnBeforePrint = nullptr;
  Panel.FailDrawing = true;
  EXPECT_THROW(Panel.Print(), EConvertError);
  EXPECT_FALSE(Printer()->Printing());
}

TEST_F(PanelPrintTest, PrintingInAnOrientationRestoresTheFormerOne) {
  // Starts from portrait so that landscape printing really has to switch and then switch back,
  // both after a finished job and after one that throws.
  Printer()->SetOrientation(poPortrait);
  Panel.PrintLandscape();
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
  Panel.FailDrawing = true;
  EXPECT_THROW(Panel.PrintLandscape(), EConvertError);
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
}
