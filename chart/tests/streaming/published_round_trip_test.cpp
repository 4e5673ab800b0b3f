// The chart and the series kinds the program places keep every published
// setting through a form stream.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/control/chart_control.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/tests/streaming/published_round_trip.h"

namespace {

using namespace published_round_trip;

struct TStreamedChartClass {
  std::string ClassName;
  std::function<TComponent*()> Create;
  // Owned settings whose owner sets other values than their class's defaults.
  TSkipped Reset;
};

template <class T>
std::function<TComponent*()> ChartMaker() {
  return []() -> TComponent* { return new T(nullptr); };
}

class ChartPublishedProperties : public testing::TestWithParam<TStreamedChartClass> {
 protected:
  TTestDriver Driver;
};

TEST_P(ChartPublishedProperties, AFreshObjectHoldsEveryDeclaredDefault) {
  std::unique_ptr<TComponent> fresh(GetParam().Create());
  EXPECT_EQ(DefaultsNotHeld(*fresh, GetParam().Reset), std::vector<std::string>());
}

TEST_P(ChartPublishedProperties, EveryPropertyComesBackThroughAFormStream) {
  std::unique_ptr<TComponent> source(GetParam().Create()), target(GetParam().Create());
  EXPECT_EQ(ChangeEveryProperty(*source), std::vector<std::string>());
  CopyThroughStream(*source, *target);
  EXPECT_EQ(PropertyDifferences(*source, *target), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(*source), StoredBytes(*target));
}

// A marks callout draws in black, its brush class declares the series colour.
const TSkipped kCalloutBrush = {"Marks.Callout.Brush"};

INSTANTIATE_TEST_SUITE_P(ProgramSeries, ChartPublishedProperties,
                         testing::Values(TStreamedChartClass{"TBarSeries", ChartMaker<TBarSeries>(), kCalloutBrush},
                                         TStreamedChartClass{"TLineSeries", ChartMaker<TLineSeries>(), kCalloutBrush},
                                         TStreamedChartClass{"TPointSeries", ChartMaker<TPointSeries>(),
                                                             kCalloutBrush}),
                         [](const auto& info) { return info.param.ClassName; });

class ChartDefaults : public testing::Test {
 protected:
  TTestDriver Driver;
};

TEST_F(ChartDefaults, AFreshChartHoldsEveryDeclaredDefault) {
  TChart chart(nullptr);
  EXPECT_EQ(DefaultsNotHeld(chart), std::vector<std::string>());
}

TEST_F(ChartDefaults, AClearZoomBrushWithAColourStaysClearThroughAFormStream) {
  TChart source(nullptr), target(nullptr);
  source.Zoom()->Brush()->SetColor(clYellow);
  source.Zoom()->Brush()->SetStyle(bsClear);
  CopyThroughStream(source, target);
  EXPECT_EQ(target.Zoom()->Brush()->Color(), clYellow);
  EXPECT_EQ(target.Zoom()->Brush()->Style(), bsClear);
}

}  // namespace
