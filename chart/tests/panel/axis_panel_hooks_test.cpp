/*
 * Tests what a panel reports about its 3-D box: whether its walls are shown, and whether its chart
 * rectangle is seen from behind. A small panel subclass counts repaints and records the second
 * answer in the middle of drawing, since that answer depends on the projection of the running
 * pass. The tests change settings, draw into a bitmap where needed and then read what was
 * recorded.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/canvas/view3d_options.h"
#include "chart/panel/custom_axis_panel.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"

namespace {

// Notes whether its chart rectangle faces away at the front and at the back
// of the 3-D box while it draws.
class TFacingPanel : public TCustomAxisPanel {
 public:
  explicit TFacingPanel(TComponent* AOwner) : TCustomAxisPanel(AOwner) { SetWidth3D(30); }
  void DrawChartContent(const TRect&) override {
    Canvas()->Projection(Width3D(), ChartBounds(), ChartRect);
    FrontFacesAway = ChartRectFacesAway(0);
    BackFacesAway = ChartRectFacesAway(Width3D());
  }
  void Invalidate() override {
    ++Repaints;
    TCustomAxisPanel::Invalidate();
  }
  // Both start as true, so a case that expects false fails if DrawChartContent was not reached.
  bool FrontFacesAway = true, BackFacesAway = true;
  int Repaints = 0;
};

}  // namespace

TEST(AxisPanelHooksTest, WallsAreShownIn3DUntilSwitchedOff) {
  TTestDriver driver;
  TFacingPanel panel(nullptr);
  EXPECT_TRUE(panel.View3DWalls());
  const int before = panel.Repaints;
  // Setting the value it already has must not cost a repaint; the real change below must.
  panel.SetView3DWalls(true);
  EXPECT_EQ(panel.Repaints, before);
  panel.SetView3DWalls(false);
  EXPECT_FALSE(panel.View3DWalls());
  EXPECT_GT(panel.Repaints, before);
  EXPECT_EQ(panel.WallSizeOfAxis(panel.LeftAxis()), 0) << "a panel has no walls";
}

TEST(AxisPanelHooksTest, TheChartRectangleFacesAwayOnlyWhenSeenFromBehind) {
  struct TCase {
    const char* Name;
    std::function<void(TCustomAxisPanel&)> Setup;
    bool Expected;
  };
  const TCase cases[] = {{"2-D", [](TCustomAxisPanel& p) { p.SetView3D(false); }, false},
                         {"orthogonal 3-D", [](TCustomAxisPanel&) {}, false},
                         {"turned to the front",
                          [](TCustomAxisPanel& p) {
                            p.View3DOptions()->SetOrthogonal(false);
                            // A rotation of 350 is ten degrees short of a full turn and still
                            // shows the front, while the 180 below shows the back.
                            p.View3DOptions()->SetRotation(350);
                          },
                          false},
                         {"turned round",
                          [](TCustomAxisPanel& p) {
                            p.View3DOptions()->SetOrthogonal(false);
                            p.View3DOptions()->SetRotation(180);
                          },
                          true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTestDriver driver;
    // A new panel for each case keeps one case's rotation out of the next.
    TFacingPanel panel(nullptr);
    c.Setup(panel);
    TBitmap bitmap(panel.Width(), panel.Height());
    panel.Draw(bitmap.Canvas(), {0, 0, panel.Width(), panel.Height()});
    EXPECT_EQ(panel.FrontFacesAway, c.Expected);
    EXPECT_EQ(panel.BackFacesAway, c.Expected);
  }
}
