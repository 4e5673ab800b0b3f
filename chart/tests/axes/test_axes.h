#pragma once
// A chart whose chart rectangle is set by hand, so that axes can be placed
// and scaled without drawing.
#include <gtest/gtest.h>

#include "chart/messages/chart_messages.h"
#include "chart/tests/series/test_series.h"
#include "platform/ui/components/form.h"

class AxisTest : public testing::Test {
 protected:
  void SetUp() override {
    InitChartMessages();
    // On a form, so that label texts are measured on the chart's canvas.
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    Chart.SetBounds(0, 0, 400, 300);
    Chart.SetParent(Form);
    PlaceChart({0, 0, 300, 200});
  }
  void TearDown() override {
    Chart.SetParent(nullptr);
    delete Form;
  }
  // Sets the chart rectangle and places every axis on it.
  void PlaceChart(const TRect& Rect) {
    Chart.ChartRect = Rect;
    Chart.ReCalcWidthHeight();
    for (TChartAxis* axis : Chart.Axes()->List()) axis->RecalcPositions();
  }
  // A series in the chart with the given points (X = 0, 1, 2, ... when Xs is empty).
  TChartSeries& AddSeries(std::vector<double> Ys, std::vector<double> Xs = {}) {
    auto& series = *Owned.emplace_back(std::make_unique<TChartSeries>(nullptr));
    for (size_t i = 0; i < Ys.size(); ++i) series.AddXY(Xs.empty() ? double(i) : Xs[i], Ys[i]);
    series.SetParentChart(&Chart);
    return series;
  }
  // Fixes an axis' range and places it.
  static void Scale(TChartAxis& Axis, double Min, double Max) {
    Axis.SetMinMax(Min, Max);
    Axis.AdjustMaxMin();
  }

  TTestDriver Driver;
  TForm* Form = nullptr;
  TCountingChart Chart{nullptr};
  // Freed before the chart.
  std::vector<std::unique_ptr<TChartSeries>> Owned;
};
