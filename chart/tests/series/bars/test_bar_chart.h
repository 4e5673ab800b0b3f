#pragma once
// A flat chart for bar tests: white, no frame, walls, legend or grid, drawn
// whole into a bitmap of its size; and helpers to make its bar series.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/axes/chart_axis.h"
#include "chart/axes/axis_settings.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/control/chart_walls.h"
#include "chart/control/custom_chart.h"
#include "chart/legend/chart_legend.h"
#include "chart/series/bars/bar_series.h"
#include "chart/settings/zad_shadow.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"

inline constexpr TColor kBarChartBackground = clWhite;

class TBarTestChart : public TCustomChart {
 public:
  explicit TBarTestChart(TComponent* AOwner) : TCustomChart(AOwner) {
    SetBevelOuter(bvNone);
    SetColor(kBarChartBackground);
    Shadow()->SetVisible(false);
    SetBounds(0, 0, 420, 300);
    SetInternalCanvas(new TZadCanvas3D);
    SetView3D(false);
    Walls()->SetVisible(false);
    Legend()->SetVisible(false);
    LeftAxis()->Grid()->SetVisible(false);
    BottomAxis()->Grid()->SetVisible(false);
  }
  // The chart drawn into a bitmap of its size.
  std::unique_ptr<TBitmap> Drawing() {
    Canvas()->Invalidate();
    auto bitmap = std::make_unique<TBitmap>(Width(), Height());
    Draw(bitmap->Canvas(), {0, 0, Width(), Height()});
    return bitmap;
  }
};

class BarChartTest : public testing::Test {
 protected:
  // A bar series in the chart with the values Ys at X = 0, 1, 2 ...
  TBarSeries& AddBars(const std::vector<double>& Ys, TColor Color = clRed) {
    auto& series = *OwnedBars.emplace_back(std::make_unique<TBarSeries>(nullptr));
    series.SetColor(Color);
    series.Marks()->SetVisible(false);
    for (size_t i = 0; i < Ys.size(); ++i) series.AddXY(static_cast<double>(i), Ys[i]);
    series.SetParentChart(&Chart);
    return series;
  }
  TColor PixelAt(int32_t X, int32_t Y) const { return Picture->Canvas()->Pixels(X, Y); }
  void Draw() { Picture = Chart.Drawing(); }
  // Whether every pixel of R (right and bottom excluded) is Color.
  bool Filled(const TRect& R, TColor Color) const {
    for (int32_t y = R.Top; y < R.Bottom; ++y)
      for (int32_t x = R.Left; x < R.Right; ++x)
        if (PixelAt(x, y) != Color) return false;
    return true;
  }

  TTestDriver Driver;
  TBarTestChart Chart{nullptr};
  std::vector<std::unique_ptr<TBarSeries>> OwnedBars;
  std::unique_ptr<TBitmap> Picture;
};
