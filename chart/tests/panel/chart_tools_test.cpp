/*
 * Tests how tools and animations join, leave and are freed with a chart, and how an animation
 * reacts to the mouse. The link has two sides, the chart's list and the tool's ParentChart, and
 * the tests change one side and check the other. A stand-alone list has no chart behind it and so
 * leaves ParentChart as it was. For animations, the tests feed mouse events in by hand and compare
 * the Drawing state and the number of repaints after each.
 */
#include <gtest/gtest.h>

#include "chart/panel/chart_tools.h"
#include "chart/tests/series/test_series.h"

namespace {

// A tool that writes down the stages it hears.
class TStageTool : public TZadCustomTool {
 public:
  using TZadCustomTool::TZadCustomTool;
  void ChartStage(int32_t Stage) override { Stages.push_back(Stage); }
  std::vector<int32_t> Stages;
};

// An animation whose target part is the legend, found left of x = 50.
class TLegendAnimation : public TZadCustomAnimation {
 public:
  using TZadCustomAnimation::TZadCustomAnimation;
  int Steps = 0;

 protected:
  // Stands in for real hit testing: x = 49 is on the legend and x = 50 is on nothing, whatever the
  // y.
  void ClickedPartAt(int32_t X, int32_t) override { Part.Part = X < 50 ? cpLegend : cpNone; }
  void AnimateStep() override { ++Steps; }
};

TEST(ChartToolsTest, AddingToAListWithAnOwnerPutsTheToolIntoTheChart) {
  TCountingChart chart(nullptr);
  TStageTool tool(nullptr);
  EXPECT_EQ(chart.Tools().Add(&tool), &tool);
  EXPECT_EQ(tool.ParentChart(), &chart);
  EXPECT_EQ(chart.Tools().Count(), 1);
  EXPECT_EQ(chart.Animations().Count(), 0);

  TStageTool other(nullptr);
  TChartTools loose;
  loose.Add(&other);
  EXPECT_EQ(loose.Count(), 1) << "without an owner only appended";
  EXPECT_EQ(other.ParentChart(), nullptr);

  const int repaints = chart.Repaints;
  tool.SetParentChart(nullptr);
  EXPECT_EQ(chart.Tools().Count(), 0);
  EXPECT_GT(chart.Repaints, repaints) << "the chart it left repaints";
}

TEST(ChartToolsTest, ToolsOfAClassAreMadeActivatedAndFreed) {
  TCountingChart chart(nullptr);
  // This form of Add makes the tool itself, with the chart as both owner and parent.
  TStageTool* made = chart.Tools().Add<TStageTool>();
  EXPECT_EQ(made->Owner(), &chart);
  EXPECT_EQ(made->ParentChart(), &chart);
  chart.Tools().Add<TStageTool>();
  chart.Tools().SetActive(false);
  EXPECT_FALSE(chart.Tools().Items(0)->Active());
  EXPECT_FALSE(chart.Tools().Items(1)->Active());
  chart.Tools().Clear();
  EXPECT_EQ(chart.Tools().Count(), 0);
  // The owner's component count falls to 0 as well, which shows that the tools were destroyed and
  // not merely unlisted.
  EXPECT_EQ(chart.ComponentCount(), 0) << "the tools are gone";
}

TEST(ChartToolsTest, AFreedToolLeavesItsChart) {
  TCountingChart chart(nullptr);
  {
    // The inner block ends the lives of both tools while the chart is still there to be checked.
    TStageTool tool(nullptr);
    tool.SetParentChart(&chart);
    TLegendAnimation animation(nullptr);
    animation.SetParentChart(&chart);
    EXPECT_EQ(chart.Animations().Count(), 1) << "animations keep to their own list";
    EXPECT_EQ(chart.Tools().Count(), 1);
  }
  EXPECT_EQ(chart.Tools().Count(), 0);
  EXPECT_EQ(chart.Animations().Count(), 0);
}

TEST(ChartToolsTest, AMouseOverAnimationRepaintsOnceOnEnteringAndOnceOnLeaving) {
  TCountingChart chart(nullptr);
  TLegendAnimation animation(nullptr);
  animation.SetParentChart(&chart);
  animation.SetTarget(cpLegend);
  // Each row gives a pointer position, the expected state and the repaints so far. Moving from 100
  // to 10 enters the legend and makes 1, 20 stays inside, 60 leaves and makes 2, 70 stays outside,
  // and 30 enters again and makes 3.
  struct Step {
    int32_t x;
    bool drawing;
    int repaints;
  } const steps[] = {{100, false, 0}, {10, true, 1}, {20, true, 1}, {60, false, 2}, {70, false, 2}, {30, true, 3}};
  const int before = chart.Repaints;
  for (const Step& s : steps) {
    animation.ChartMouse(cmkMove, mbLeft, {}, s.x, 5);
    EXPECT_EQ(animation.Drawing(), s.drawing) << s.x;
    EXPECT_EQ(chart.Repaints - before, s.repaints) << s.x;
  }
  // The last move ended at x = 30, so the animation is still drawing here; the two stages together
  // must advance it by one step.
  animation.ChartStage(1);
  animation.ChartStage(0);
  EXPECT_EQ(animation.Steps, 1) << "a step after drawing only";
  animation.ChartMouse(cmkDown, mbLeft, {}, 10, 5);
  EXPECT_EQ(chart.Repaints - before, 3) << "a press means nothing to a mouse-over animation";
}

TEST(ChartToolsTest, AClickAnimationRunsWhileItsTargetIsPressed) {
  TCountingChart chart(nullptr);
  TLegendAnimation animation(nullptr);
  animation.SetParentChart(&chart);
  animation.SetTarget(cpLegend);
  animation.SetTrigger(atMouseClick);
  animation.ChartMouse(cmkMove, mbLeft, {}, 10, 5);
  EXPECT_FALSE(animation.Drawing());
  // A press at x = 60 misses the legend and starts nothing.
  animation.ChartMouse(cmkDown, mbLeft, {}, 60, 5);
  EXPECT_FALSE(animation.Drawing());
  const int before = chart.Repaints;
  animation.ChartMouse(cmkDown, mbLeft, {}, 10, 5);
  EXPECT_TRUE(animation.Drawing());
  animation.ChartMouse(cmkUp, mbLeft, {}, 10, 5);
  EXPECT_FALSE(animation.Drawing());
  // One repaint comes from the press and one from the release.
  EXPECT_EQ(chart.Repaints - before, 2);
}

TEST(ChartToolsTest, ToolsKeepTheirOrderWhenOneLeavesOrMovesToAnotherChart) {
  TCountingChart first(nullptr), second(nullptr);
  // The tools are declared after the charts, so they are destroyed first and can still leave their
  // lists.
  TStageTool a(nullptr), b(nullptr), c(nullptr), d(nullptr);
  for (TStageTool* tool : {&a, &b, &c}) first.Tools().Add(tool);
  second.Tools().Add(&d);
  // Changing the parent is a full move: the tool leaves the first list and joins the end of the
  // second.
  b.SetParentChart(&second);
  ASSERT_EQ(first.Tools().Count(), 2);
  EXPECT_EQ(first.Tools().Items(0), &a);
  EXPECT_EQ(first.Tools().Items(1), &c) << "the later tool moves up";
  EXPECT_EQ(first.Tools().IndexOf(&b), -1);
  ASSERT_EQ(second.Tools().Count(), 2);
  EXPECT_EQ(second.Tools().Items(1), &b) << "appended behind the tools already there";
  second.Tools().Add(&b);
  EXPECT_EQ(second.Tools().Count(), 2) << "adding a tool twice keeps one entry";
}

TEST(ChartToolsTest, ClearingALooseListFreesToolsThatAlsoBelongToAChart) {
  TCountingChart chart(nullptr);
  TChartTools loose;
  // Clear deletes the tools it holds, so these come from the heap and have no owner that would
  // delete them again.
  auto* kept = new TStageTool(nullptr);
  auto* freed = new TStageTool(nullptr);
  chart.Tools().Add(kept);
  chart.Tools().Add(freed);
  loose.Add(freed);
  loose.Clear();
  EXPECT_EQ(loose.Count(), 0);
  ASSERT_EQ(chart.Tools().Count(), 1) << "the freed tool left its chart";
  EXPECT_EQ(chart.Tools().Items(0), kept);
  chart.Tools().Clear();
  EXPECT_EQ(chart.Tools().Count(), 0);
}

}  // namespace
