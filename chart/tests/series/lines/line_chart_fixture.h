#pragma once
// A flat white chart on a form for line and point series: no grid lines, no
// legend, fixed axis ranges, a canvas that notes the farthest coordinate a
// line was drawn to, and helpers that add series and repaint into a bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/control/custom_chart.h"
#include "chart/legend/chart_legend.h"
#include "chart/messages/chart_messages.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/form.h"

// Notes the largest absolute coordinate given to Line, LineTo and Polyline,
// and counts the polylines.
class TFarthestLineCanvas : public TZadCanvas3D {
 public:
  using TZadCanvas3D::Polyline;
  void Polyline(const TPointArray& Points) override {
    ++Polylines;
    for (const TPoint& p : Points) Note({p.x, p.y});
    TZadCanvas3D::Polyline(Points);
  }
  void Line(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) override {
    Note({X0, Y0, X1, Y1});
    TZadCanvas3D::Line(X0, Y0, X1, Y1);
  }
  void LineTo(int32_t X, int32_t Y) override {
    Note({X, Y});
    TZadCanvas3D::LineTo(X, Y);
  }
  int32_t Farthest = 0;
  int32_t Lines = 0;
  int32_t Polylines = 0;

 private:
  void Note(std::initializer_list<int32_t> Coordinates) {
    ++Lines;
    for (int32_t c : Coordinates) Farthest = std::max(Farthest, std::abs(c));
  }
};

class TLineTestChart : public TCustomChart {
 public:
  explicit TLineTestChart(TComponent* AOwner) : TCustomChart(AOwner) {
    SetBevelOuter(bvNone);
    SetColor(clWhite);
    Shadow()->SetVisible(false);
    SetView3D(false);
    SetInternalCanvas(new TFarthestLineCanvas);
  }
  TFarthestLineCanvas* Recorder() { return static_cast<TFarthestLineCanvas*>(Canvas()); }
};

class LineChartTest : public testing::Test {
 protected:
  void SetUp() override {
    InitChartMessages();
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(0, 0, 500, 400);
    Chart.SetBounds(0, 0, 400, 300);
    Chart.SetParent(Form);
    Chart.Legend()->SetVisible(false);
    for (TChartAxis* axis : {Chart.LeftAxis(), Chart.BottomAxis()}) axis->Grid()->SetVisible(false);
  }
  void TearDown() override {
    for (auto& series : Series) series->SetParentChart(nullptr);
    // Later series may be fed by earlier ones: they go first.
    while (!Series.empty()) Series.pop_back();
    Chart.SetParent(nullptr);
    delete Form;
  }
  // A series of type T in the chart with points (Xs[i], Ys[i]), X = 0, 1, ...
  // when Xs is empty.
  template <class T>
  T& Add(std::vector<double> Ys, std::vector<double> Xs = {}, TColor Color = clRed) {
    auto* series = new T(nullptr);
    Series.emplace_back(series);
    for (size_t i = 0; i < Ys.size(); ++i) series->AddXY(Xs.empty() ? double(i) : Xs[i], Ys[i]);
    series->SetSeriesColor(Color);
    Chart.AddSeries(series);
    return *series;
  }
  // Fixed ranges on the bottom and left axes.
  void Range(double XMin, double XMax, double YMin, double YMax) {
    Chart.BottomAxis()->SetMinMax(XMin, XMax);
    Chart.LeftAxis()->SetMinMax(YMin, YMax);
  }
  std::unique_ptr<TBitmap> Repaint() {
    Chart.Canvas()->Invalidate();
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    return bitmap;
  }
  static TColor At(const std::unique_ptr<TBitmap>& Bitmap, int32_t X, int32_t Y) {
    return Bitmap->Canvas()->Pixels(X, Y);
  }

  TTestDriver Driver;
  TForm* Form = nullptr;
  TLineTestChart Chart{nullptr};
  std::vector<std::unique_ptr<TChartSeries>> Series;
};
