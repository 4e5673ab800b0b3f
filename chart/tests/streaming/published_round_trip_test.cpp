// The chart, the series kinds the program places and the smoothing function
// of its line series keep every published setting through a form stream.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/functions/smoothing_function.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "platform/backend/offscreen/test_driver.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/streaming/text_form.h"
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

INSTANTIATE_TEST_SUITE_P(StreamedChartClasses, ChartPublishedProperties,
                         testing::Values(TStreamedChartClass{"TBarSeries", ChartMaker<TBarSeries>(), kCalloutBrush},
                                         TStreamedChartClass{"TLineSeries", ChartMaker<TLineSeries>(), kCalloutBrush},
                                         TStreamedChartClass{"TPointSeries", ChartMaker<TPointSeries>(), kCalloutBrush},
                                         TStreamedChartClass{
                                             "TSmoothingFunction", ChartMaker<TSmoothingFunction>(), {}}),
                         [](const auto& info) { return info.param.ClassName; });

class ChartDefaults : public testing::Test {
 protected:
  TTestDriver Driver;
};

TEST_F(ChartDefaults, AFreshChartHoldsEveryDeclaredDefault) {
  TChart chart(nullptr);
  EXPECT_EQ(DefaultsNotHeld(chart), std::vector<std::string>());
}

// What a form does not hold on purpose is left alone: an automatic axis end
// is computed from the series and not written, so the axes get fixed ends
// first; the kind of a standard axis and the depth of a depth axis follow
// from its place; a chart without a parent has no place in a tab order.
TEST_F(ChartDefaults, EveryChartPropertyAxesIncludedComesBackThroughAFormStream) {
  TChart source(nullptr), target(nullptr);
  source.CustomAxes()->Add();
  TSkipped fixed = {"TabOrder", "DepthAxis.ZPosition", "DepthTopAxis.ZPosition"};
  for (const char* name :
       {"LeftAxis", "RightAxis", "TopAxis", "BottomAxis", "DepthAxis", "DepthTopAxis", "CustomAxes.0"}) {
    for (const char* flag : {".Automatic", ".AutomaticMaximum", ".AutomaticMinimum"})
      fixed.insert(std::string(name) + flag);
    if (std::string(name) != "CustomAxes.0") fixed.insert(std::string(name) + ".Horizontal");
  }
  for (TChartAxis* axis : {source.LeftAxis(), source.RightAxis(), source.TopAxis(), source.BottomAxis(),
                           source.DepthAxis(), source.DepthTopAxis(), source.CustomAxes()->Items(0)})
    axis->SetAutomatic(false);
  // Without a picture loaded the back image is neither inside nor transparent.
  EXPECT_EQ(ChangeEveryProperty(source, fixed), (std::vector<std::string>{"BackImageInside", "BackImageTransp"}));
  CopyThroughStream(source, target);
  EXPECT_EQ(PropertyDifferences(source, target, fixed), std::vector<std::string>());
  EXPECT_EQ(StoredBytes(source), StoredBytes(target));
}

TEST_F(ChartDefaults, AFixedAxisRangeComesBackThroughAFormStream) {
  TChart source(nullptr), target(nullptr);
  source.LeftAxis()->SetMinMax(2, 50);
  source.BottomAxis()->SetAutomatic(false);
  source.BottomAxis()->SetMaximum(200);
  source.BottomAxis()->SetMinimum(-5);
  CopyThroughStream(source, target);
  EXPECT_FALSE(target.LeftAxis()->Automatic());
  EXPECT_EQ(target.LeftAxis()->Minimum(), 2);
  EXPECT_EQ(target.LeftAxis()->Maximum(), 50);
  EXPECT_FALSE(target.BottomAxis()->AutomaticMaximum());
  EXPECT_EQ(target.BottomAxis()->Minimum(), -5);
  EXPECT_EQ(target.BottomAxis()->Maximum(), 200);
}

// A format whose class stores every text other than its own default keeps an
// empty text too.
TEST_F(ChartDefaults, AnEmptyFormatComesBackThroughAFormStream) {
  struct TCase {
    const char* Name;
    std::function<void(TChart&, const String&)> Set;
    std::function<String(TChart&)> Get;
  };
  const auto series = [](TChart& chart) { return static_cast<TChartSeries*>(chart.Series(0)); };
  for (const TCase& c :
       {TCase{"PercentFormat", [&](TChart&chart, const String&text) { series(chart)->SetPercentFormat(text); },
              [&](TChart&chart) { return series(chart)->PercentFormat(); }},
        TCase{"ValueFormat", [&](TChart&chart, const String&text) { series(chart)->SetValueFormat(text); },
              [&](TChart&chart) { return series(chart)->ValueFormat(); }},
        TCase{"AxisValuesFormat", [](TChart&chart, const String&text) { chart.LeftAxis()->SetAxisValuesFormat(text); },
              [](TChart&chart) { return chart.LeftAxis()->AxisValuesFormat(); }}}) {
    SCOPED_TRACE(c.Name);
    TChart sourceChart(nullptr), targetChart(nullptr);
    TBarSeries source(nullptr), target(nullptr);
    source.SetParentChart(&sourceChart);
    target.SetParentChart(&targetChart);
    c.Set(sourceChart, u"");
    CopyThroughStream(source, target);
    CopyThroughStream(sourceChart, targetChart);
    EXPECT_EQ(c.Get(targetChart), u"");
  }
}

TEST_F(ChartDefaults, AClearZoomBrushWithAColourStaysClearThroughAFormStream) {
  TChart source(nullptr), target(nullptr);
  source.Zoom()->Brush()->SetColor(clYellow);
  source.Zoom()->Brush()->SetStyle(bsClear);
  CopyThroughStream(source, target);
  EXPECT_EQ(target.Zoom()->Brush()->Color(), clYellow);
  EXPECT_EQ(target.Zoom()->Brush()->Style(), bsClear);
}

// The chart of adults per year, written by hand in the text form of a form
// description.
constexpr char kNumberAdultsDescription[] = R"(object Chart_NumberAdults: TChart
  Left = 0
  Top = 290
  Width = 600
  Height = 240
  Hint = 'Anzahl Adulte'
  TabStop = False
  BottomAxis.Automatic = False
  BottomAxis.AutomaticMaximum = False
  BottomAxis.AutomaticMinimum = False
  BottomAxis.AxisValuesFormat = '0'
  BottomAxis.Maximum = 50.000000000000000000
  LeftAxis.AutomaticMinimum = False
  LeftAxis.AxisValuesFormat = '0'
  Legend.Visible = False
  Title.Text.Strings = (
    'Number Adultes / Subadults')
  View3D = False
end
)";

TEST_F(ChartDefaults, AHandWrittenDescriptionReadsIntoTheChartBuiltInCode) {
  TChart built(nullptr), described(nullptr);
  built.SetBounds(0, 290, 600, 240);
  built.SetHint(u"Anzahl Adulte");
  built.SetTabStop(false);
  built.Title()->Text()->SetText(u"Number Adultes / Subadults");
  built.SetView3D(false);
  built.Legend()->SetVisible(false);
  built.BottomAxis()->SetAutomatic(false);
  built.BottomAxis()->SetMaximum(50);
  built.BottomAxis()->SetAxisValuesFormat(u"0");
  built.LeftAxis()->SetAxisValuesFormat(u"0");
  built.LeftAxis()->SetAutomaticMinimum(false);

  ReadComponentFromText(kNumberAdultsDescription, described);
  EXPECT_EQ(described.Name(), u"Chart_NumberAdults");
  EXPECT_EQ(described.BottomAxis()->Maximum(), 50);
  EXPECT_TRUE(described.LeftAxis()->AutomaticMaximum());
  EXPECT_EQ(PropertyDifferences(built, described), std::vector<std::string>());
}

}  // namespace
