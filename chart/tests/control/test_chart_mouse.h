#pragma once
// A flat chart on a shown form, driven with the mouse and the wheel as a user
// does: a series from (0, 0) to (100, 100), the left and bottom axes fixed at
// 0 to 100 and no legend, so that the plot is the chart rectangle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/axes/chart_axis.h"
#include "chart/control/custom_chart.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/chart_series.h"
#include "platform/tests/ui/control_test_support.h"

struct TAxisRange {
  double Min;
  double Max;
};

inline TAxisRange RangeOf(const TChartAxis* Axis) { return {Axis->Minimum(), Axis->Maximum()}; }

// Notes what the mouse and the wheel tell it as "<kind>" and may cancel.
class TMouseLoggingTool : public TZadCustomTool {
 public:
  explicit TMouseLoggingTool(std::vector<std::string>& Log) : TZadCustomTool(nullptr), FLog(Log) {}
  void ChartMouse(TChartMouseKind Kind, TMouseButton, TShiftState, int32_t, int32_t) override {
    static const char* kKinds[] = {"down", "move", "up"};
    FLog.push_back(kKinds[Kind]);
    if (CancelDown && Kind == cmkDown) ParentChart()->SetCancelMouse(true);
  }
  void ChartWheel(TChartWheelKind Kind, int32_t Delta, int32_t, int32_t) override {
    static const char* kKinds[] = {"wheel-down", "wheel", "wheel-up"};
    FLog.push_back(std::string(kKinds[Kind]) + ":" + std::to_string(Delta));
  }
  bool CancelDown = false;

 private:
  std::vector<std::string>& FLog;
};

class ChartMouseFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    InitChartMessages();
    Form->SetBounds(100, 100, 600, 420);
    Chart = Add<TCustomChart>({10, 10, 520, 360});
    Chart->SetView3D(false);
    Chart->Legend()->SetVisible(false);
    Series = new TChartSeries(Form);
    Series->AddXY(0, 0);
    Series->AddXY(100, 100);
    Series->SetParentChart(Chart);
    Chart->LeftAxis()->SetMinMax(0, 100);
    Chart->BottomAxis()->SetMinMax(0, 100);
    // Labels of a fixed width keep the plot in place when the ranges change.
    Chart->LeftAxis()->SetLabelsSize(40);
    ShowForm();
  }

  TPoint Screen(TPoint Client) { return Chart->ClientToScreen(Client); }
  void Press(TPoint Client, MouseButton Button = MouseButton::Left) {
    Driver.MouseMove(Screen(Client));
    Driver.MouseDown(Screen(Client), Button);
    Driver.RunUntilIdle();
  }
  void MoveTo(TPoint Client) {
    Driver.MouseMove(Screen(Client));
    Driver.RunUntilIdle();
  }
  void Release(TPoint Client, MouseButton Button = MouseButton::Left) {
    Driver.MouseUp(Screen(Client), Button);
    Driver.RunUntilIdle();
  }
  // Press, a move half-way, a move to the end and the release there.
  void Drag(TPoint From, TPoint To, MouseButton Button = MouseButton::Left) {
    Press(From, Button);
    MoveTo({(From.x + To.x) / 2, (From.y + To.y) / 2});
    MoveTo(To);
    Release(To, Button);
  }
  // A point of the plot at the fractions (Fx, Fy) of its width and height.
  TPoint InPlot(double Fx, double Fy) {
    const TRect& r = Chart->ChartRect;
    return {r.Left + static_cast<int32_t>(Fx * (r.Right - r.Left)),
            r.Top + static_cast<int32_t>(Fy * (r.Bottom - r.Top))};
  }
  COLORREF PixelAt(TPoint Client) { return TTestDriver::Pixel(Chart->Handle(), Client); }

  TCustomChart* Chart = nullptr;
  TChartSeries* Series = nullptr;
};
