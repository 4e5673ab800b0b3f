// Panning a chart with the scroll button and scrolling it with the wheel.
#include <string>
#include <vector>

#include "chart/tests/control/test_chart_mouse.h"

namespace {

// Gives the mouse tests of this suite their own name; the chart, the form and the helpers for
// pressing, dragging and converting points come from the base.
class ChartScrollTest : public ChartMouseFixture {};

TEST_F(ChartScrollTest, ARightDragKeepsTheValueUnderTheMouse) {
  const TPoint from = InPlot(0.3, 0.6), to = InPlot(0.6, 0.4);
  // The values under the press point are read before the drag. Panning shifts the scales by the
  // distance dragged, so the same values must lie under the release point afterwards.
  const double bottomValue = Chart->BottomAxis()->CalcPosPoint(from.x);
  const double leftValue = Chart->LeftAxis()->CalcPosPoint(from.y);
  int scrolls = 0;
  Chart->OnScroll = [&](TObject*) { ++scrolls; };
  Drag(from, to, MouseButton::Right);
  EXPECT_GE(scrolls, 1);
  EXPECT_NEAR(Chart->BottomAxis()->CalcPosPoint(to.x), bottomValue, 1e-9);
  EXPECT_NEAR(Chart->LeftAxis()->CalcPosPoint(to.y), leftValue, 1e-9);
  EXPECT_NEAR(Chart->BottomAxis()->Maximum() - Chart->BottomAxis()->Minimum(), 100, 1e-9) << "the width stays";
  EXPECT_FALSE(Chart->Panning()->Active());
  // The scales from before the pan stay stored, which lets UndoZoom bring back 0 to 100 below.
  EXPECT_FALSE(Chart->RestoredAxisScales()) << "the scales before panning are kept";
  Chart->UndoZoom();
  EXPECT_EQ(Chart->BottomAxis()->Minimum(), 0);
  EXPECT_EQ(Chart->BottomAxis()->Maximum(), 100);
}

TEST_F(ChartScrollTest, PanningCapturesTheMouseUnlessItKeepsInsideTheBounds) {
  Press(InPlot(0.5, 0.5), MouseButton::Right);
  EXPECT_TRUE(Chart->Panning()->Active());
  EXPECT_TRUE(Chart->MouseCapture());
  Release(InPlot(0.5, 0.5), MouseButton::Right);
  EXPECT_FALSE(Chart->MouseCapture());

  // With InsideBounds set, the mouse is not captured, and the pan lasts only while the pointer is
  // in the plot.
  Chart->Panning()->SetInsideBounds(true);
  Press(InPlot(0.5, 0.5), MouseButton::Right);
  EXPECT_FALSE(Chart->MouseCapture());
  MoveTo(InPlot(0.6, 0.5));
  const TAxisRange panned = RangeOf(Chart->BottomAxis());
  EXPECT_LT(panned.Min, 0) << "panned to the right";
  // Five pixels past the right edge of the plot is enough to end the pan, though the button is
  // still down.
  MoveTo({Chart->ChartRect.Right + 5, InPlot(0.6, 0.5).y});
  EXPECT_FALSE(Chart->Panning()->Active()) << "leaving the plot ends panning";
  // Coming back with the button held does not resume the pan: the minimum stays where the move to
  // 0.6 left it.
  MoveTo(InPlot(0.9, 0.5));
  EXPECT_EQ(RangeOf(Chart->BottomAxis()).Min, panned.Min);
  Release(InPlot(0.9, 0.5), MouseButton::Right);
}

TEST_F(ChartScrollTest, OnAllowScrollMayRefuseOrChangeThePannedRange) {
  const struct {
    bool Allow;
    bool Change;
    // A refused scroll leaves 0 to 100. An allowed one takes the handler's 40 to 60, whatever
    // range the drag itself would have given.
    double Min, Max;
  } cases[] = {{false, false, 0, 100}, {true, true, 40, 60}};
  for (const auto& c : cases) {
    // The range is put back for each case, since the previous one may have moved it.
    Chart->BottomAxis()->SetMinMax(0, 100);
    Chart->Repaint();
    Driver.RunUntilIdle();
    // The handler holds the current case by reference, so it is installed anew for each case.
    Chart->OnAllowScroll = [&](TChartAxis* axis, double& min, double& max, bool& allow) {
      if (axis != Chart->BottomAxis()) return;
      allow = c.Allow;
      if (c.Change) min = 40, max = 60;
    };
    Chart->SetAllowPanning(TPanningMode::pmHorizontal);
    Drag(InPlot(0.3, 0.5), InPlot(0.6, 0.5), MouseButton::Right);
    EXPECT_EQ(Chart->BottomAxis()->Minimum(), c.Min);
    EXPECT_EQ(Chart->BottomAxis()->Maximum(), c.Max);
    EXPECT_EQ(Chart->LeftAxis()->Minimum(), 0) << "horizontal panning only";
  }
}

TEST_F(ChartScrollTest, OneWheelNotchScrollsTheVerticalAxesByThreePercent) {
  const struct {
    TPanMouseWheel Mode;
    TPanningMode Panning;
    int32_t Notches;
    // The axis is 100 wide, so a notch of three percent is 3 units: 0 to 100 becomes 3 to 103 for
    // a positive notch in normal mode and -3 to 97 for a negative one. Inverted mode swaps the
    // two, and pmwNone or purely horizontal panning leaves the axis alone.
    double Min, Max;
  } cases[] = {
      {pmwNormal, TPanningMode::pmBoth, 1, 3, 103},   {pmwNormal, TPanningMode::pmBoth, -1, -3, 97},
      {pmwInverted, TPanningMode::pmBoth, 1, -3, 97}, {pmwInverted, TPanningMode::pmVertical, -1, 3, 103},
      {pmwNone, TPanningMode::pmBoth, 1, 0, 100},     {pmwNormal, TPanningMode::pmHorizontal, 1, 0, 100},
  };
  Chart->SetFocus();
  for (const auto& c : cases) {
    Chart->LeftAxis()->SetMinMax(0, 100);
    Chart->Panning()->SetMouseWheel(c.Mode);
    Chart->SetAllowPanning(c.Panning);
    Driver.Wheel(c.Notches, Screen(InPlot(0.5, 0.5)));
    Driver.RunUntilIdle();
    EXPECT_NEAR(Chart->LeftAxis()->Minimum(), c.Min, 1e-9) << c.Mode << " " << c.Notches;
    EXPECT_NEAR(Chart->LeftAxis()->Maximum(), c.Max, 1e-9) << c.Mode << " " << c.Notches;
    EXPECT_EQ(Chart->BottomAxis()->Minimum(), 0) << "horizontal axes stay";
  }
}

TEST_F(ChartScrollTest, TheWheelAsksOnAllowScrollButKeepsItsOwnStep) {
  std::vector<double> offered;
  Chart->OnAllowScroll = [&](TChartAxis* axis, double& min, double& max, bool& allow) {
    if (axis != Chart->LeftAxis()) return;
    // The offered minimum is recorded before it is overwritten. The first notch offers 3 and is
    // allowed, so the second starts from 3 and offers 6.
    offered.push_back(min);
    // These values must have no effect: after the allowed notch the axis stands at 3 to 103, not
    // at 50 to 60. A pan with the button does take the handler's range.
    min = 50, max = 60;
    // True for the first offer only, as the vector then holds one entry.
    allow = offered.size() == 1;
  };
  Chart->SetFocus();
  for (int i = 0; i < 2; ++i) {
    Driver.Wheel(1, Screen(InPlot(0.5, 0.5)));
    Driver.RunUntilIdle();
  }
  EXPECT_EQ(offered, (std::vector<double>{3, 6}));
  EXPECT_NEAR(Chart->LeftAxis()->Minimum(), 3, 1e-9) << "the first allowed, the second refused";
  EXPECT_NEAR(Chart->LeftAxis()->Maximum(), 103, 1e-9);
}

TEST_F(ChartScrollTest, ToolsHearEachNotchAndTheTurn) {
  std::vector<std::string> log;
  TMouseLoggingTool tool(log);
  tool.SetParentChart(Chart);
  Chart->SetFocus();
  Driver.Wheel(-1, Screen(InPlot(0.5, 0.5)));
  Driver.RunUntilIdle();
  std::vector<std::string> wheel;
  // Keeps the entries that begin with "wheel", so other mouse events in the log do not disturb the
  // comparison.
  for (const std::string& entry : log)
    if (entry.rfind("wheel", 0) == 0) wheel.push_back(entry);
  // One notch down is heard twice: first as a notch with the value 0, then as a turn of -120, the
  // amount of one notch.
  EXPECT_EQ(wheel, (std::vector<std::string>{"wheel-down:0", "wheel:-120"}));
  // The tool and its log are locals that end before the fixture's chart, so the tool is detached
  // first.
  tool.SetParentChart(nullptr);
}

TEST_F(ChartScrollTest, ToolsHearTheWheelWhereTheCursorIsInClientPixels) {
  // The form and the chart stand away from the screen's origin.
  struct TPositionTool : TZadCustomTool {
    TPositionTool() : TZadCustomTool(nullptr) {}
    // Records the position of each call whatever its kind, so the notch and the turn give two
    // entries.
    void ChartWheel(TChartWheelKind, int32_t, int32_t X, int32_t Y) override { At.push_back({X, Y}); }
    std::vector<TPoint> At;
  } tool;
  tool.SetParentChart(Chart);
  Chart->SetFocus();
  // The driver takes screen coordinates, while the tool must hear the client point that was
  // converted, so both calls are compared with this value.
  const TPoint at = InPlot(0.3, 0.6);
  Driver.Wheel(1, Screen(at));
  Driver.RunUntilIdle();
  ASSERT_EQ(tool.At.size(), 2u) << "the notch and the turn";
  for (TPoint heard : tool.At) {
    EXPECT_EQ(heard.x, at.x);
    EXPECT_EQ(heard.y, at.y);
  }
  tool.SetParentChart(nullptr);
}

TEST_F(ChartScrollTest, ANotchThatScrollsTheChartDoesNotReachItsParent) {
  // A chart in a scrolling parent: one notch must not move both.
  int parentNotches = 0;
  Form->OnMouseWheel = [&](TObject*, TShiftState, int32_t, TPoint, bool&) { ++parentNotches; };
  Chart->SetFocus();
  for (TPanMouseWheel mode : {pmwNormal, pmwNone}) {
    parentNotches = 0;
    Chart->Panning()->SetMouseWheel(mode);
    Driver.Wheel(1, Screen(InPlot(0.5, 0.5)));
    Driver.RunUntilIdle();
    // The form hears the wheel only in pmwNone, where the chart does not scroll; in pmwNormal the
    // chart uses the notch up and the count stays 0.
    EXPECT_EQ(parentNotches > 0, mode == pmwNone) << mode;
  }
}

}  // namespace
