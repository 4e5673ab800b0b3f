/*
 * Checks the panel's supporting parts: the brush colour it puts on its canvas, its clipping
 * decision, the handover of its internal canvas, listeners that leave during an event, a fixed
 * chart rectangle in print, and the drag and panning objects. The fixture tests use the ready-made
 * Panel of PanelWindowTest, while the panel tests without a fixture create a TTestDriver first and
 * a panel after it. Canvas lifetime is watched through a flag that a small canvas subclass sets in
 * its destructor.
 */
#include <gtest/gtest.h>

#include "chart/canvas/view3d_options.h"
#include "chart/panel/zoom_panning.h"
#include "chart/settings/chart_brush.h"
#include "chart/tests/panel/test_panel.h"

using ChartPanelCanvasTest = PanelWindowTest;

TEST_F(ChartPanelCanvasTest, APatternInTheBackgroundsColourIsDrawnInBlackOrWhite) {
  TCustomZadPanel& panel = *Panel;
  TChartBrush brush;
  // A pattern in its background's own colour could not be seen, so red on red becomes black and
  // black on black becomes white. Red on blue already shows and a solid brush has no pattern to
  // lose, so both keep red.
  const struct {
    TBrushStyle Style;
    TColor Color, Back, Expected;
  } cases[] = {{bsCross, clRed, clRed, clBlack},
               {bsCross, clBlack, clBlack, clWhite},
               {bsCross, clRed, clBlue, clRed},
               {bsSolid, clRed, clRed, clRed}};
  for (const auto& c : cases) {
    brush.SetStyle(c.Style);
    panel.SetBrushCanvas(c.Color, &brush, c.Back);
    EXPECT_EQ(panel.Canvas()->Brush()->Color(), c.Expected) << c.Style << " " << c.Color << " on " << c.Back;
  }
}

TEST_F(ChartPanelCanvasTest, ClippingFollowsTheSwitchesWhilePrintingOrMetafiling) {
  TCustomZadPanel& panel = *Panel;
  // A switch counts only while its own mode is on: printing alone with just the metafile switch
  // set gives false. With both modes on, either switch is enough, and with neither mode on the
  // panel clips whatever the switches say.
  const struct {
    bool Printing, Metafiling, WhenPrinting, WhenMetafiling, Expected;
  } cases[] = {
      {false, false, false, false, true}, {true, false, true, false, true},  {true, false, false, true, false},
      {false, true, false, true, true},   {false, true, true, false, false}, {true, true, false, true, true},
      {true, true, true, false, true},    {true, true, false, false, false},
  };
  for (const auto& c : cases) {
    panel.SetPrinting(c.Printing);
    panel.Canvas()->SetMetafiling(c.Metafiling);
    ClipWhenPrinting = c.WhenPrinting;
    ClipWhenMetafiling = c.WhenMetafiling;
    EXPECT_EQ(panel.CanClip(), c.Expected) << c.Printing << c.Metafiling << c.WhenPrinting << c.WhenMetafiling;
  }
  // The last case leaves both modes on and both switches off, so all four are set back here.
  ClipWhenPrinting = ClipWhenMetafiling = true;
  panel.SetPrinting(false);
  panel.Canvas()->SetMetafiling(false);
  EXPECT_TRUE(panel.IsScreenHighColor());
}

namespace {

// A canvas that says when it goes.
class TWatchedCanvas : public TZadCanvas3D {
 public:
  // Only the pointer is kept, so the flag must outlive the canvas.
  explicit TWatchedCanvas(bool* gone) : FGone(gone) {}
  ~TWatchedCanvas() override { *FGone = true; }

 private:
  bool* FGone;
};

}  // namespace

TEST(ChartPanelServicesTest, ANewCanvasTakesTheOldOnesSettingsAndTheOldOneIsFreed) {
  TTestDriver driver;
  // The flags stand outside the block so that they can still be read after the panel's destructor
  // has run.
  bool firstGone = false, secondGone = false;
  {
    TPatternPanel panel(nullptr);
    auto* first = new TWatchedCanvas(&firstGone);
    panel.SetInternalCanvas(first);
    panel.SetMonochrome(true);
    auto* second = new TWatchedCanvas(&secondGone);
    // Handing over a second canvas frees the first at once, yet the monochrome setting made on the
    // first must already have been carried across.
    panel.SetInternalCanvas(second);
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(panel.Canvas(), second);
    EXPECT_TRUE(second->Monochrome());
    EXPECT_EQ(second->ReferenceCanvas(), panel.RestingCanvas());
    panel.SetInternalCanvas(nullptr);
    EXPECT_EQ(panel.Canvas(), second) << "nil is ignored";
    TBitmap target(400, 250);
    panel.Draw(target.Canvas(), {0, 0, 400, 250});
    EXPECT_EQ(target.Canvas()->Pixels(200, 125), kChartColor) << "the new canvas draws";
  }
  EXPECT_TRUE(secondGone);
}

TEST(ChartPanelServicesTest, AnEmbeddedCanvasOutlivesThePanel) {
  TTestDriver driver;
  bool gone = false;
  TWatchedCanvas canvas(&gone);
  {
    TCustomZadPanel panel(nullptr);
    panel.SetInternalCanvas(&canvas);
    // The canvas lives on the stack here. Without this flag the panel would free it in its
    // destructor, as the test above shows for a canvas it owns.
    panel.IsEmbedded = true;
  }
  EXPECT_FALSE(gone);
}

TEST(ChartPanelServicesTest, AListenerMayLeaveWhileItIsTold) {
  TTestDriver driver;
  TCustomZadPanel panel(nullptr);
  struct TLeaving : IZadEventListener {
    void ReceiveChartEvent(TZadEvent* AEvent) override {
      ++Heard;
      // Removing itself changes the list while the panel is still walking it; the listener behind
      // this one must not be skipped because of that.
      AEvent->Sender->Listeners().Remove(this);
    }
    int Heard = 0;
  } leaving;
  std::vector<std::string> log;
  TRecordingListener staying("s", &log);
  panel.Listeners().Add(&leaving);
  panel.Listeners().Add(&staying);
  panel.SetView3D(false);
  panel.SetView3D(true);
  EXPECT_EQ(leaving.Heard, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"s.view3d", "s.view3d"}));
  panel.Listeners().Remove(&staying);
}

TEST(ChartPanelServicesTest, AFixedChartRectangleMovesWithThePrintedBounds) {
  TTestDriver driver;
  TPatternPanel panel(nullptr);
  TBitmap page(600, 400);
  // The rectangle moves by the left and top of the printed bounds, 100 and 50, and keeps its size:
  // 20 becomes 120, 30 becomes 80, 120 becomes 220 and 130 becomes 180.
  panel.ChartRect = {20, 30, 120, 130};
  panel.SetCustomChartRect(true);
  panel.SetBufferedDisplay(false);
  panel.SetPrinting(true);
  panel.Draw(page.Canvas(), {100, 50, 500, 300});
  EXPECT_EQ(panel.ChartRect, (TRect{120, 80, 220, 180}));
  panel.SetPrinting(false);
}

TEST(ZoomPanningTest, ADragStartsAtOnePointAndChecksIntoOrder) {
  TZoomPanning drag;
  drag.Activate(30, 40);
  EXPECT_TRUE(drag.Active());
  EXPECT_EQ(drag.X0, 30);
  EXPECT_EQ(drag.Y1, 40);
  drag.X1 = 10;
  drag.Y1 = 90;
  // Each axis is put in order by itself: X runs from 30 back to 10 and is swapped, while Y runs
  // from 40 to 90 and stays.
  drag.Check();
  EXPECT_EQ((TRect{drag.X0, drag.Y0, drag.X1, drag.Y1}), (TRect{10, 40, 30, 90}));
  TZadPanning panning, other;
  other.SetInsideBounds(true);
  other.SetMouseWheel(pmwNone);
  // Assign on the panning object itself carries the wheel mode too, whereas assigning a whole
  // panel carries InsideBounds alone.
  panning.Assign(&other);
  EXPECT_TRUE(panning.InsideBounds());
  EXPECT_EQ(panning.MouseWheel(), pmwNone);
}
