/*
 * Checks that a chart hands its keys and drags to the tools attached to it, and in which order
 * GetChildren lists series and tools. Two recording tools write into one shared log, so a single
 * comparison covers who was told, in what order and with which value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/panel/chart_tools.h"
#include "chart/series/chart_series.h"
#include "chart/tests/control/test_chart.h"

namespace {

// Notes the keys and drags it is given as "<tool>:<kind>:<value>".
class TForwardRecordingTool : public TZadCustomTool {
 public:
  TForwardRecordingTool(std::string Name, std::vector<std::string>& Log)
      : TZadCustomTool(nullptr), FName(std::move(Name)), FLog(Log) {}
  // A press is noted by its character, the other kinds by key code: u'x' gives "key2:120".
  void ChartKey(TChartKeyKind Kind, uint16_t& Key, TShiftState, char16_t& Char) override {
    FLog.push_back(FName + ":key" + std::to_string(Kind) + ":" + std::to_string(Kind == ckPress ? Char : Key));
  }
  void ChartDrag(TChartDragKind Kind, TObject*, int32_t X, int32_t, TDragState, bool& Accept) override {
    FLog.push_back(FName + ":drag" + std::to_string(Kind) + ":" + std::to_string(X));
    Accept = true;
  }

 private:
  std::string FName;
  std::vector<std::string>& FLog;
};

class ChartForwardingTest : public testing::Test {
 protected:
  void SetUp() override {
    First.SetParentChart(&Chart);
    Second.SetParentChart(&Chart);
  }
  TTestDriver Driver;
  TStepsChart Chart{nullptr};
  // Declared before the tools, which keep a reference to it, so it outlives them.
  std::vector<std::string> Log;
  TForwardRecordingTool First{"a", Log}, Second{"b", Log};
};

TEST_F(ChartForwardingTest, KeysGoToEveryActiveToolInOrder) {
  WORD key = 65;
  Chart.KeyDown(key, TShiftState());
  Chart.KeyUp(key, TShiftState());
  char16_t typed = u'x';
  // Switched off after the down and up, so the press adds an entry for the first tool only.
  Second.SetActive(false);
  Chart.KeyPress(typed);
  EXPECT_EQ(Log, (std::vector<std::string>{"a:key0:65", "b:key0:65", "a:key1:65", "b:key1:65", "a:key2:120"}));
}

TEST_F(ChartForwardingTest, DragsGoToTheToolsWithTheirKind) {
  bool accept = false;
  TObject dragged;
  Chart.DragOver(&dragged, 7, 8, dsDragMove, accept);
  EXPECT_TRUE(accept) << "a tool may accept";
  Chart.DragDrop(&dragged, 9, 8);
  // Ending a drag with a null target must still reach the tools.
  Chart.DoEndDrag(nullptr, 11, 8);
  EXPECT_EQ(Log,
            (std::vector<std::string>{"a:drag0:7", "b:drag0:7", "a:drag1:9", "b:drag1:9", "a:drag3:11", "b:drag3:11"}));
}

TEST_F(ChartForwardingTest, ChildrenAreTheSeriesThenTheTools) {
  TChartSeries series(nullptr);
  // Attached after both tools, yet expected first, so the order does not follow attachment.
  series.SetParentChart(&Chart);
  std::vector<TComponent*> children;
  Chart.GetChildren([&](TComponent* child) { children.push_back(child); }, nullptr);
  EXPECT_EQ(children, (std::vector<TComponent*>{&series, &First, &Second}));
}

}  // namespace
