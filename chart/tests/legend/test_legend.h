#pragma once
// A test chart that owns the series it shows in its legend, and the legend
// font's measures taken on a plain bitmap canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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
#include "platform/rtl/number_format.h"
#include "platform/ui/components/form.h"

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

// The pixels inside R (right and bottom edge excluded) that Match accepts.
inline int32_t CountPixels(const std::unique_ptr<TBitmap>& Bitmap, const TRect& R,
                           const std::function<bool(TColor)>& Match) {
  int32_t count = 0;
  for (int32_t y = R.Top; y < R.Bottom; ++y)
    for (int32_t x = R.Left; x < R.Right; ++x)
      if (Match(PixelAt(Bitmap, x, y))) ++count;
  return count;
}

// Dark text or glyph pixels: every channel below the middle.
inline bool IsInk(TColor Color) {
  return (Color & 0xFF) < 0x80 && ((Color >> 8) & 0xFF) < 0x80 && ((Color >> 16) & 0xFF) < 0x80;
}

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
  // Widens the panel so that a bottom legend whose items are ItemWidth
  // pixels wide fits Columns of them in a row.
  void FitColumns(int32_t ItemWidth, int32_t Columns) {
    Chart.SetMarginUnits(muPixels);
    Chart.Drawing();
    const int32_t frame = 1;
    const int32_t wanted = 2 * frame + 8 + Columns * ItemWidth + ItemWidth / 2;
    Chart.SetBounds(0, 0, Chart.Width() + wanted - Chart.Initial.Width(), Chart.Height());
  }
  // The width of one item of a horizontal values legend of the values
  // First .. First + Count - 1 with the default settings.
  int32_t HorizontalItemWidth(int32_t First, int32_t Count) {
    TLegendMetrics metrics(Legend()->Font());
    int32_t widest = 0;
    for (int32_t v = First; v < First + Count; ++v) widest = std::max(widest, metrics.Width(IntToStr(v)));
    const int32_t textWidth = widest + 2 + metrics.Space() - 1;
    return PercentOf(20, textWidth) + textWidth + 8 + 2 + 16;
  }
  // Whether the canvas opened the legend's group in the last drawing.
  bool LegendDrawn() {
    return std::find(Chart.Groups().begin(), Chart.Groups().end(), "Items") != Chart.Groups().end();
  }

  TTestDriver Driver;
  TForm* Form = nullptr;
  TStepsChart Chart{nullptr};
  std::vector<std::unique_ptr<TChartSeries>> OwnedSeries;
};
