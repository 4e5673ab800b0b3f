#pragma once
// A function that sums what it gathers and counts its calculations, and a
// fixture with a chart, a source series and a computed series.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "chart/functions/zad_function.h"
#include "chart/messages/chart_messages.h"
#include "chart/tests/series/test_series.h"

class TSumFunction : public TZadFunction {
 public:
  using TZadFunction::TZadFunction;
  double CalculateValues(const TChartValues& Values) override {
    return std::accumulate(Values.begin(), Values.end(), 0.0);
  }
  void AddPoints(TChartSeries* Source) override {
    ++Calculations;
    TZadFunction::AddPoints(Source);
  }
  int Calculations = 0;
};

class FunctionTest : public testing::Test {
 protected:
  void SetUp() override {
    InitChartMessages();
    Source.SetParentChart(&Chart);
    Computed.SetParentChart(&Chart);
  }
  // Fills Source with the points (Xs[i], Ys[i]).
  void FillSource(const std::vector<double>& Xs, const std::vector<double>& Ys) {
    for (size_t i = 0; i < Xs.size(); ++i) Source.AddXY(Xs[i], Ys[i]);
  }
  // Computed takes a summing function and Source as its data source.
  TSumFunction* SumOfSource() {
    auto* function = new TSumFunction(nullptr);
    Computed.SetFunction(function);
    Computed.SetDataSource(&Source);
    return function;
  }

  TTestDriver Driver;
  TCountingChart Chart{nullptr};
  TChartSeries Source{nullptr};
  TChartSeries Computed{nullptr};
};
