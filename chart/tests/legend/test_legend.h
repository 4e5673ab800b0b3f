#pragma once
// A test chart that owns the series it shows in its legend, and the legend
// font's measures taken on a plain bitmap canvas.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "chart/canvas/canvas_utils.h"
#include "chart/legend/chart_legend.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/chart_series.h"
#include "chart/settings/zad_font.h"
#include "chart/tests/control/test_chart.h"
#include "platform/rtl/math.h"
#include "platform/ui/form.h"

struct TLegendMetrics {
  explicit TLegendMetrics(TZadFont* Font) : Bitmap(10, 10) { Bitmap.Canvas()->Font()->Assign(Font); }
  int32_t Height() { return Bitmap.Canvas()->TextHeight(u"W"); }
  int32_t Width(const String& Text) { return Bitmap.Canvas()->TextWidth(Text); }
  int32_t Space() { return Width(u" "); }
  // The row margin: a tenth of the item height, rounded.
  static int32_t Margin(int32_t ItemHeight) {
    return static_cast<int32_t>(Round(static_cast<long double>(ItemHeight) * 0.1L));
  }
  TBitmap Bitmap;
};

// Public, so that tables of cases can set it up.
class TLegendChartTest : public testing::Test {
 public:
  void SetUp() override {
    InitChartMessages();
    // On a form, so that the legend measures its texts between repaints.
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(0, 0, 600, 400);
    Chart.SetParent(Form);
  }
  void TearDown() override {
    Chart.SetParent(nullptr);
    delete Form;
  }
  // A series of the chart titled Title with one point per value.
  TChartSeries* AddSeries(const String& Title, std::initializer_list<double> Values = {}) {
    auto series = std::make_unique<TChartSeries>(nullptr);
    series->SetTitle(Title);
    for (double value : Values) series->Add(value);
    series->SetParentChart(&Chart);
    OwnedSeries.push_back(std::move(series));
    return OwnedSeries.back().get();
  }
  // A series of Count points valued First, First + 1, ...
  TChartSeries* AddCountingSeries(int32_t Count, double First = 10) {
    TChartSeries* series = AddSeries(u"Counting");
    for (int32_t i = 0; i < Count; ++i) series->Add(First + i);
    return series;
  }
  TChartLegend* Legend() { return Chart.Legend(); }
  // Whether the canvas opened the legend's group in the last drawing.
  bool LegendDrawn() {
    return std::find(Chart.Groups().begin(), Chart.Groups().end(), "Items") != Chart.Groups().end();
  }

  TTestDriver Driver;
  TForm* Form = nullptr;
  TStepsChart Chart{nullptr};
  std::vector<std::unique_ptr<TChartSeries>> OwnedSeries;
};
