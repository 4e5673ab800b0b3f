// The relations the chart and the components it shows keep, over generated
// recipes of their published settings: other roads (setters, form streams,
// Assign), window timing and kept pictures. A series or a function is shown
// by a small chart of a few points that holds it.
#include <gtest/gtest.h>

#include "chart/control/chart_control.h"
#include "chart/functions/smoothing_function.h"
#include "chart/series/bars/bar_series.h"
#include "chart/series/lines/line_series.h"
#include "chart/series/lines/point_series.h"
#include "platform/tests/relations/component_relations.h"
#include "platform/tests/relations/control_rules.h"

namespace {

using namespace relations;

void AddPoints(TChartSeries& series) {
  series.AddXY(1, 3, u"a");
  series.AddXY(2, 5, u"b");
  series.AddXY(3, 2, u"c");
}

// A chart holding one series of class T with a few points.
template <class T>
TSubject SeriesSubject(const std::string& className) {
  return {className,
          [](TComponent* owner) -> TControl* {
            auto* chart = new TChart(owner);
            auto* series = new T(owner);
            series->SetParentChart(chart);
            AddPoints(*series);
            return chart;
          },
          [](TControl& control) -> TComponent* { return static_cast<TChart&>(control).Series(0); }};
}

// A chart holding a source line and a line computed from it by a smoothing
// function.
TSubject SmoothingSubject() {
  return {"TSmoothingFunction",
          [](TComponent* owner) -> TControl* {
            auto* chart = new TChart(owner);
            auto* source = new TLineSeries(owner);
            source->SetParentChart(chart);
            AddPoints(*source);
            auto* smoothed = new TLineSeries(owner);
            smoothed->SetParentChart(chart);
            smoothed->SetFunction(new TSmoothingFunction(owner));
            smoothed->SetDataSource(source);
            return chart;
          },
          [](TControl& control) -> TComponent* {
            return static_cast<TChartSeries*>(static_cast<TChart&>(control).Series(1))->FunctionType();
          }};
}

// Every case draws whole charts: two cases per class and relation in a
// plain run.
std::vector<TSubject> Subjects() {
  std::vector<TSubject> subjects = {SubjectOf<TChart>("TChart"), SeriesSubject<TBarSeries>("TBarSeries"),
                                    SeriesSubject<TLineSeries>("TLineSeries"),
                                    SeriesSubject<TPointSeries>("TPointSeries"), SmoothingSubject()};
  for (TSubject& subject : subjects) subject.Cases = 2;
  return subjects;
}

std::vector<std::string> With(std::vector<std::string> paths, const std::vector<std::string>& more) {
  paths.insert(paths.end(), more.begin(), more.end());
  return paths;
}

// Each of names below each of the objects.
std::vector<std::string> Below(std::initializer_list<const char*> objects, const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  for (const char* object : objects)
    for (const std::string& name : names) paths.push_back(std::string(object) + "." + name);
  return paths;
}

// What an axis copies: its labels' switch and font go with the labels'
// format; not their layer, its use of the partner axis nor its depth
// position.
const std::vector<std::string> kAxisCopies = {"Axis",
                                              "Labels",
                                              "LabelsFont",
                                              "LabelsAlign",
                                              "LabelsAlternate",
                                              "LabelsAngle",
                                              "LabelsExponent",
                                              "LabelsMultiLine",
                                              "LabelsSeparation",
                                              "LabelsSize",
                                              "LabelStyle",
                                              "LabelsOnAxis",
                                              "Ticks",
                                              "TicksInner",
                                              "TitleSize",
                                              "Grid",
                                              "MinorTicks",
                                              "MinorGrid",
                                              "TickLength",
                                              "MinorTickLength",
                                              "MinorTickCount",
                                              "TickInnerLength",
                                              "AxisValuesFormat",
                                              "Increment",
                                              "Maximum",
                                              "MaximumOffset",
                                              "MaximumRound",
                                              "Minimum",
                                              "MinimumOffset",
                                              "MinimumRound",
                                              "Automatic",
                                              "AutomaticMaximum",
                                              "AutomaticMinimum",
                                              "Title",
                                              "DateTimeFormat",
                                              "GridCentered",
                                              "Logarithmic",
                                              "LogarithmicBase",
                                              "Inverted",
                                              "ExactDateTime",
                                              "RoundFirstLabel",
                                              "TickOnLabelsOnly",
                                              "StartPosition",
                                              "EndPosition",
                                              "PositionPercent",
                                              "PositionUnits",
                                              "Visible",
                                              "Horizontal",
                                              "OtherSide"};

// What a chart copies, by its published names.
const std::vector<std::string> kChartCopies =
    With(Below({"BottomAxis", "LeftAxis", "DepthAxis", "DepthTopAxis", "RightAxis", "TopAxis"}, kAxisCopies),
         {// the chart's own parts
          "Foot", "Legend", "SubFoot", "SubTitle", "Title", "BackWall", "BottomWall", "LeftWall", "RightWall", "Frame",
          // the axis panel's
          "Chart3DPercent", "AxisBehind", "AxisVisible", "ClipPoints", "CustomAxes", "Pages", "View3DWalls",
          // the panel's with background picture, gradient and zoom
          "BackImage", "BackImageInside", "BackImageMode", "BackImageTransp", "Gradient", "AllowPanning",
          "ScrollMouseButton", "Zoom",
          // the panel's, of the panning only its switch for the bounds
          "BevelInner", "BevelOuter", "BevelWidth", "Border", "BorderRound", "BufferedDisplay", "Color", "Emboss",
          "MarginLeft", "MarginTop", "MarginRight", "MarginBottom", "MarginUnits", "Monochrome", "Panning.InsideBounds",
          "PrintMargins", "PrintProportional", "PrintResolution", "Shadow", "View3D", "View3DOptions", "Aspect"});

// What the series base copies: of a value list its order, date-time switch
// and source, not its name.
const std::vector<std::string> kSeriesCopies = With(
    Below({"XValues", "YValues"}, {"Order", "DateTime", "ValueSource"}),
    {"Title", "LegendTitle", "ShowInLegend", "Marks", "SeriesColor", "ColorEachPoint", "ValueFormat", "PercentFormat"});

// A shadow's copy leaves its clipping, and so does an emboss's.
const std::vector<std::string> kShadowsLeave = {"Shadow.Clip", "Emboss.Clip"};

const TAssignCopiesList kAssignCopies = {
    // The legend's copy leaves the gap between text and symbol and its
    // symbol's switch for the series' own pen, the zoom's its smallest
    // rectangle and the undoing by dragging up and left. A legend or title
    // box takes its Left and Top only with a custom position; otherwise they
    // are where the last drawing laid the box out, in a chart whose size the
    // copy does not take (Assign leaves the alignment).
    {"TChart", kChartCopies,
     With(With(kShadowsLeave,
               {"Legend.TextSymbolGap", "Legend.Symbol.DefaultPen", "Zoom.MinimumPixels", "Zoom.UpLeftZooms"}),
          Below({"Legend", "Title", "SubTitle", "Foot", "SubFoot"}, {"Left", "Top"}))},
    {"TBarSeries",
     With(kSeriesCopies,
          {"AutoMarkPosition", "BarWidthPercent", "BarRound",     "BarStyle", "BevelSize",        "CustomBarWidth",
           "Dark3D",           "DarkPen",         "DepthPercent", "Emboss",   "GradientRelative", "MultiBar",
           "OffsetPercent",    "YOrigin",         "RoundSize",    "Shadow",   "SideMargins",      "StackGroup",
           "TickLines",        "Transparency",    "UseYOrigin"}),
     kShadowsLeave},
    {"TLineSeries",
     With(kSeriesCopies,
          {"ClickableLine", "AreaChartBrush", "AreaColor", "AreaLinesPen", "ColorEachLine", "Dark3D", "InvertedStairs",
           "LineHeight", "Pointer", "Stacked", "Stairs", "OutLine", "Emboss", "Shadow", "Transparency", "TreatNulls"}),
     kShadowsLeave},
    // A point series shows its pointer after the copy and takes no clicks on
    // its line.
    {"TPointSeries",
     With(kSeriesCopies,
          {"AreaChartBrush", "AreaColor", "AreaLinesPen", "ColorEachLine", "Dark3D", "InvertedStairs", "LineHeight",
           "Pointer.Brush", "Pointer.Pen", "Pointer.Style", "Pointer.HorizSize", "Pointer.VertSize", "Stacked",
           "Stairs", "OutLine", "Emboss", "Shadow", "Transparency", "TreatNulls"}),
     kShadowsLeave},
    {"TSmoothingFunction", {"CalcByValue", "IncludeNulls", "Period", "PeriodStyle", "PeriodAlign"}}};

// Where a relation does not hold by the chart's own rules.
const TAllowed kPointerEndColour = {
    "*", "Pointer.Brush.Gradient.EndColor",
    "a drawn pointer gives its gradient the point's colour as end colour, once the gradient exists (it is made when "
    "first read)"};
TAllowList OtherRoadsAllowed() {
  TAllowList allowed = {
      kPointerEndColour,
      {"TChart", "Visible",
       "Assign leaves the chart's visibility, and only a drawn chart gives its automatic axes their range"}};
  for (const char* axis : {"BottomAxis", "LeftAxis", "DepthAxis", "DepthTopAxis", "RightAxis", "TopAxis"}) {
    allowed.push_back({"TChart", std::string(axis) + ".Automatic",
                       "while a chart loads, Automatic leaves the ends' own switches: a form the chart writes holds "
                       "them, a text form of the recipe alone does not"});
    allowed.push_back({"TChart", std::string(axis) + ".Horizontal",
                       "a standard axis' direction follows from its place and is not written"});
  }
  for (const char* options : {"Aspect.ZoomText", "View3DOptions.ZoomText"})
    allowed.push_back({"TChart", options,
                       "automatic text zoom grows the fonts with the chart's growth since it was loaded; a chart made "
                       "at run time was not loaded and keeps its font zoom"});
  for (const char* axis : {"DepthAxis", "DepthTopAxis"})
    allowed.push_back({"TChart", std::string(axis) + ".ZPosition", "a depth axis' depth position is never written"});
  // The fonts of the titles, the legend, a series' marks and the axes' labels.
  const std::vector<std::string> fonts =
      With(Below({"BottomAxis", "LeftAxis", "DepthAxis", "DepthTopAxis", "RightAxis", "TopAxis"}, {"LabelsFont"}),
           {"Title.Font", "SubTitle.Font", "Foot.Font", "SubFoot.Font", "Legend.Font", "Marks.Font"});
  for (const std::string& font : fonts)
    allowed.push_back({"*", font + ".Height",
                       "a chart font writes its height only when its size in points differs from the default size: "
                       "a height that rounds to the default size reads back as the default height"});
  for (const char* setting : {"Gradient.Visible", "BarStyle"})
    allowed.push_back({"TBarSeries", setting,
                       "drawing a bar shows the bar brush's gradient exactly when the bar style is the gradient style "
                       "and sets the gradient's visibility so: a series written after a drawing holds it so, and its "
                       "legend symbol, drawn before the bars, shows it"});
  for (const char* axis : {"BottomAxis", "LeftAxis", "RightAxis", "TopAxis"})
    allowed.push_back({"TChart", std::string(axis) + ".ZPosition",
                       "an axis' depth position is written only above 0.011 (on the other side only when not 100)"});
  return allowed;
}
const TAllowList kOtherRoadsAllowed = OtherRoadsAllowed();
// A program sets its settings in an order of its own; a form stream writes
// the state they leave and reads it in the order of the tables.
TAllowList StreamOrderAllowed() {
  TAllowList allowed = kOtherRoadsAllowed;
  for (const char* shape : {"Title", "SubTitle", "Foot", "SubFoot", "Legend"})
    for (const char* side : {".Left", ".Top"})
      allowed.push_back({"TChart", std::string(shape) + side,
                         "a shape's left and top are stored only while it stands at a custom position, which alone "
                         "uses them"});
  return allowed;
}
const TAllowList kStreamOrderAllowed = StreamOrderAllowed();
const TAllowList kWindowTimingAllowed = {kHiddenControlsAreNotAligned};
TAllowList KeptPicturesAllowed() {
  TAllowList allowed = {
      {"TChart", "Color", "a chart whose colour is none fills no background: what was drawn there before stays",
       clNone},
      {"TChart", "ParentColor", "a chart whose colour is none fills no background: what was drawn there before stays"},
      kHiddenControlsAreNotAligned,
      kParentWithoutColour};
  for (const char* axis : {"DepthAxis", "DepthTopAxis"})
    allowed.push_back({"TChart", std::string(axis) + ".Logarithmic",
                       "a drawing writes the automatic range into an axis' Minimum and Maximum, a depth axis' range "
                       "starts at -0.5, and that range stays when the automatic ends are turned off; a logarithmic "
                       "scale is refused while an end of the range lies below 0"});
  return allowed;
}
const TAllowList kKeptPicturesAllowed = KeptPicturesAllowed();

class ChartRelations : public testing::TestWithParam<TSubject> {
 protected:
  TTestDriver Driver;
};

TEST_P(ChartRelations, OtherRoadsGiveOneStateAndOnePicture) {
  EXPECT_EQ(CheckOtherRoads(GetParam(), Driver, kOtherRoadsAllowed, kAssignCopies), "");
}

TEST_P(ChartRelations, SettingsBeforeTheWindowEqualSettingsAfterIt) {
  EXPECT_EQ(CheckWindowTiming(GetParam(), Driver, kWindowTimingAllowed), "");
}

TEST_P(ChartRelations, APictureDrawnBeforeAChangeEqualsAFreshOne) {
  EXPECT_EQ(CheckKeptPictures(GetParam(), Driver, kKeptPicturesAllowed), "");
}

// A series may take another one of its chart as the source of its values.
std::vector<TPartnerMaker> ChartPartners() {
  std::vector<TPartnerMaker> makers = ControlPartners();
  makers.push_back([](TComponent& owner, TComponent& linked) -> TComponent* {
    auto* source = new TLineSeries(&owner);
    if (auto* series = dynamic_cast<TChartSeries*>(&linked)) source->SetParentChart(series->ParentChart());
    AddPoints(*source);
    return source;
  });
  return makers;
}

TEST_P(ChartRelations, AFreedPartnerLeavesTheControlAsUnlinkingItDoes) {
  EXPECT_EQ(CheckFreedPartners(GetParam(), Driver, ChartPartners(), kOtherRoadsAllowed), "");
}

TEST_P(ChartRelations, SettingsInTheProgramsOrderComeBackThroughAFormStream) {
  EXPECT_EQ(CheckStreamOrder(GetParam(), Driver, kStreamOrderAllowed), "");
}

INSTANTIATE_TEST_SUITE_P(Chart, ChartRelations, testing::ValuesIn(Subjects()),
                         [](const auto& info) { return info.param.ClassName; });

}  // namespace
