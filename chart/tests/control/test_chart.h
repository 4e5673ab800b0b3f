#pragma once
// A chart for tests of titles and walls: its content is the background, then
// the steps of a repaint that titles, legend and walls take part in, with the
// chart rectangle noted after each. The canvas notes the groups it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/canvas/zad_canvas3d.h"
#include "chart/control/custom_chart.h"
#include "chart/settings/zad_shadow.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/graphics/bitmap.h"

inline constexpr TColor kChartBackground = 0x00F0E0C0;

// Notes "Name" for every group opened and "/" for every group closed.
class TGroupRecordingCanvas : public TZadCanvas3D {
 public:
  TObject* BeginGroup(const String& Name, TObject* Data) override {
    Groups.push_back(std::string(Name.begin(), Name.end()));
    return TZadCanvas3D::BeginGroup(Name, Data);
  }
  void EndGroup() override {
    Groups.push_back("/");
    TZadCanvas3D::EndGroup();
  }
  std::vector<std::string> Groups;
};

class TStepsChart : public TCustomChart {
 public:
  explicit TStepsChart(TComponent* AOwner) : TCustomChart(AOwner) {
    SetBevelOuter(bvNone);
    SetColor(kChartBackground);
    Shadow()->SetVisible(false);
    SetBounds(0, 0, 400, 250);
    SetInternalCanvas(new TGroupRecordingCanvas);
  }
  void DrawChartContent(const TRect& Rect) override {
    FillPanelBackground(Rect);
    Initial = ChartRect;
    PaintTitlesAndLegend(true);
    AfterTitles = ChartRect;
    ReserveWallSpace();
    AfterWalls = ChartRect;
    Canvas()->Projection(Width3D(), ChartBounds(), ChartRect);
    PaintWalls();
    if (Content) Content();
    PaintTitlesAndLegend(false);
  }
  void Invalidate() override {
    ++Repaints;
    TCustomChart::Invalidate();
  }
  std::vector<std::string>& Groups() { return static_cast<TGroupRecordingCanvas*>(Canvas())->Groups; }

  // The chart drawn into a bitmap of its size.
  std::unique_ptr<TBitmap> Drawing() {
    Groups().clear();
    Canvas()->Invalidate();
    auto bitmap = std::make_unique<TBitmap>(Width(), Height());
    Draw(bitmap->Canvas(), {0, 0, Width(), Height()});
    return bitmap;
  }

  TRect Initial, AfterTitles, AfterWalls;
  int Repaints = 0;
  // Drawn after the walls (where the series would be).
  std::function<void()> Content;
  // Runs Step while the chart draws (when its canvas measures texts).
  void WhileDrawing(const std::function<void()>& Step) {
    Content = Step;
    Drawing();
    Content = nullptr;
  }
};

inline TColor PixelAt(const std::unique_ptr<TBitmap>& Bitmap, int32_t X, int32_t Y) {
  return Bitmap->Canvas()->Pixels(X, Y);
}
