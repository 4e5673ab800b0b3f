/*
 * Checks where TZadCanvas3D puts chart points on the screen and how TView3DOptions stores and
 * announces the view. The projection tests fill in the options first and then call Prepare, which
 * hands them to the canvas together with the chart rectangle and depth. Tables of single points
 * cover the orthogonal, rotated, tilted and perspective views. Further tests cover the way back
 * from the screen, the nested front plane, and the rounding, limits, events and copying of the
 * options. Options and canvases are built anew for each case, so nothing carries over between
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "chart/canvas/view3d_options.h"
#include "chart/canvas/zad_canvas3d.h"
#include "platform/ui/components/win_control.h"

namespace {

// Chart rectangle (0, 0, 200, 100) and depth 20: centre (100, 50), depth centre 10.
constexpr TRect kChartRect{0, 0, 200, 100};
constexpr int32_t kMaxDepth = 20;

// Does what a repaint does before drawing: InitWindow takes the options and the 3D flag, then
// Projection sets up the mapping for the depth and rectangle. The tests declare the options before
// the canvas, so they outlive it.
void Prepare(TZadCanvas3D& canvas, TView3DOptions* options, bool is3D) {
  canvas.InitWindow(nullptr, options, clWhite, is3D, kChartRect);
  canvas.Projection(kMaxDepth, kChartRect, kChartRect);
}

// One row of a table: options to change, a chart point and the exact pixel it must reach. The name
// becomes part of the test's name, so it must be unique within its table and hold only letters,
// digits and underscores.
struct ProjectionCase {
  const char* name;
  std::function<void(TView3DOptions&)> setUp;
  TPoint3D point;
  TPoint expected;
};

class ProjectionTable : public testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTable, ProjectsChartPointsExactly) {
  const ProjectionCase& c = GetParam();
  TView3DOptions options(nullptr);
  // Rows for the default view pass nullptr, which leaves the function empty; calling it would
  // throw.
  if (c.setUp) c.setUp(options);
  TZadCanvas3D canvas;
  Prepare(canvas, &options, true);
  EXPECT_EQ(canvas.Calculate3DPosition(c.point.x, c.point.y, c.point.z), c.expected);
}

// By default depth moves a point right by z and up by z times the slope. At 60 degrees the slope
// is 1.73, so depth 10 lifts y 50 by 17 to 33. Zoom scales the distance from the centre after that
// shift: (140, 70, 10) lies 50 right and 10 below, halved to 25 and 5, which gives (125, 55).
INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectionTable,
    testing::Values(
        ProjectionCase{"DefaultFrontPointStays", nullptr, {100, 50, 0}, {100, 50}},
        ProjectionCase{"DefaultDepthMovesRightAndUp", nullptr, {100, 50, 10}, {110, 40}},
        ProjectionCase{"DefaultOffCentre", nullptr, {30, 80, 10}, {40, 70}},
        ProjectionCase{"OrthoAngle135GoesLeft", [](TView3DOptions& o) { o.SetOrthoAngle(135); }, {100, 50, 10},
                       {90, 40}},
        ProjectionCase{"OrthoAngle90SlopeOne", [](TView3DOptions& o) { o.SetOrthoAngle(90); }, {100, 50, 10},
                       {110, 40}},
        ProjectionCase{"OrthoAngle60", [](TView3DOptions& o) { o.SetOrthoAngle(60); }, {100, 50, 10}, {110, 33}},
        ProjectionCase{"Zoom50CentreStays", [](TView3DOptions& o) { o.SetZoom(50); }, {100, 50, 0}, {100, 50}},
        ProjectionCase{"Zoom50HalvesDistances", [](TView3DOptions& o) { o.SetZoom(50); }, {140, 70, 10}, {125, 55}},
        ProjectionCase{"OffsetsMoveTheCentre",
                       [](TView3DOptions& o) {
                         o.SetHorizOffset(7);
                         o.SetVertOffset(-3);
                       },
                       {100, 50, 0}, {107, 47}},
        // Rotated views with elevation 0 and no perspective: hand-computable.
        ProjectionCase{"Rotation90TurnsDepthIntoX",
                       [](TView3DOptions& o) {
                         // Rotation counts only with the orthogonal view off. The default
                         // elevation of 345 and perspective of 15 would bend the result, so both
                         // are zeroed. Depth 20 lies 10 behind the depth centre, and the quarter
                         // turn makes that 10 to the left: x 90.
                         o.SetOrthogonal(false);
                         o.SetElevation(0);
                         o.SetRotation(90);
                         o.SetPerspective(0);
                       },
                       {100, 50, 20}, {90, 50}},
        ProjectionCase{"Tilt90TurnsXIntoY",
                       [](TView3DOptions& o) {
                         // The point is 10 right of the centre and exactly at the depth centre, so
                         // only the tilt acts on it: the 10 to the right become 10 downwards,
                         // giving (100, 60).
                         o.SetOrthogonal(false);
                         o.SetElevation(0);
                         o.SetRotation(0);
                         o.SetTilt(90);
                         o.SetPerspective(0);
                       },
                       {110, 50, 10}, {100, 60}},
        // Perspective 100: factor 1 / (z1 / 300 + 1) with z1 = 10.
        ProjectionCase{"Perspective250StoresHundred",
                       [](TView3DOptions& o) {
                         // The stored value is cut to 100. Depth 20 is 10 behind the depth centre,
                         // so the factor is 1 / 1.033 = 0.968 and the 100 pixels right of the
                         // centre shrink to 96.8, rounded to 97.
                         o.SetOrthogonal(false);
                         o.SetElevation(0);
                         o.SetRotation(0);
                         o.SetPerspective(250);
                       },
                       {200, 50, 20}, {197, 50}},
        ProjectionCase{"NegativePerspectiveIsOff",
                       [](TView3DOptions& o) {
                         // The negative value is stored as it is but has no effect: the point
                         // behind the depth centre stays at x 200 instead of moving away from the
                         // centre.
                         o.SetOrthogonal(false);
                         o.SetElevation(0);
                         o.SetRotation(0);
                         o.SetPerspective(-5);
                       },
                       {200, 50, 20}, {200, 50}}),
    [](const testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

// Halves go to the even neighbour: projected points on both sides of the
// centre and the tilt, which counts in whole degrees.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ProjectionTable,
    testing::Values(
        ProjectionCase{"Zoom50HalvesToEven", [](TView3DOptions& o) { o.SetZoom(50); }, {105, 47, 0}, {102, 48}},
        ProjectionCase{"Zoom50OtherHalvesToEven", [](TView3DOptions& o) { o.SetZoom(50); }, {107, 43, 0}, {104, 46}},
        ProjectionCase{"Zoom50DepthHalvesToEven", [](TView3DOptions& o) { o.SetZoom(50); }, {100, 50, 5}, {102, 48}},
        // The tilt counts in whole degrees, halves to the even neighbour:
        // 0.5 is no tilt, 1.5 turns by 2 degrees (100 × sin 2° = 3.49 lower).
        ProjectionCase{"TiltOfAHalfDegreeIsNone",
                       [](TView3DOptions& o) {
                         // An unrounded half degree would lower the point by 100 × sin 0.5° = 0.87
                         // and give y 51.
                         o.SetOrthogonal(false);
                         o.SetElevation(0);
                         o.SetRotation(0);
                         o.SetTiltFloat(0.5);
                         o.SetPerspective(0);
                       },
                       {200, 50, 10},
                       {200, 50}},
        ProjectionCase{"TiltOfOneAndAHalfDegreesTurnsByTwo",
                       [](TView3DOptions& o) {
                         // Rounding down to 1 degree would lower the point by only 1.75 and give y
                         // 52. The cosine of 2 degrees takes just 0.06 off the 100 to the right,
                         // so x stays 200.
                         o.SetOrthogonal(false);
                         o.SetElevation(0);
                         o.SetRotation(0);
                         o.SetTiltFloat(1.5);
                         o.SetPerspective(0);
                       },
                       {200, 50, 10},
                       {200, 53}}),
    [](const testing::TestParamInfo<ProjectionCase>& info) { return std::string(info.param.name); });

TEST(View3DOptions, PerspectiveIsLimitedFromAboveOnly) {
  TView3DOptions options(nullptr);
  options.SetPerspective(250);
  EXPECT_EQ(options.Perspective(), 100);
  options.SetPerspective(-5);
  EXPECT_EQ(options.Perspective(), -5);
}

TEST(View3DOptions, OrthoSlope) {
  TView3DOptions options(nullptr);
  EXPECT_NEAR(options.OrthoSlope(), 1, 1e-12);
  // Beyond a right angle the slope is that of the mirrored angle, here 180 - 150 = 30 degrees,
  // about 0.577.
  options.SetOrthoAngle(150);
  EXPECT_NEAR(options.OrthoSlope(), std::tan(30 * std::numbers::pi / 180), 1e-12);
  options.SetOrthogonal(false);
  EXPECT_EQ(options.OrthoSlope(), 1);
}

// The panel lays out the depth with the slope the canvas draws it with: at
// a right angle, and wherever the angle's cosine is below 0.01, both take 1.
TEST(View3DOptions, OrthoSlopeIsTheSlopeTheProjectionDraws) {
  for (const int32_t angle : {89, 90, 91, 45, 135}) {
    TView3DOptions options(nullptr);
    options.SetOrthoAngle(angle);
    TZadCanvas3D canvas;
    Prepare(canvas, &options, true);
    const TPoint front = canvas.Calculate3DPosition(100, 50, 0);
    // A depth of 100 makes the measured slope fine enough: rounding y to a whole pixel shifts it
    // by at most 0.005, inside the tolerance of 0.01. The depth is not limited to kMaxDepth.
    const TPoint deep = canvas.Calculate3DPosition(100, 50, 100);
    // Angles over 90 degrees draw depth to the left, so the horizontal distance needs its absolute
    // value; the vertical one goes up either way.
    const double drawn = double(front.y - deep.y) / std::abs(deep.x - front.x);
    EXPECT_NEAR(options.OrthoSlope(), drawn, 0.01) << angle;
  }
}

TEST(Projection, FlatViewReturnsThePointUnchanged) {
  TView3DOptions options(nullptr);
  // Set to show that a flat view ignores it: halving the distance to the centre would bring x 5 to
  // about 52.
  options.SetZoom(50);
  TZadCanvas3D canvas;
  Prepare(canvas, &options, false);
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), (TPoint{5, 7}));
  // The real form scales about the centre with the factor left at 1.
  EXPECT_EQ(canvas.Calculate3DPosition(5.4, 7.0, 99.0), (TPoint{5, 7}));
}

TEST(Projection, RealFormMatchesIntegerFormOnWholeNumbers) {
  TView3DOptions options(nullptr);
  // Rotation, elevation and perspective keep their defaults, so together with the tilt all of them
  // act on both forms.
  options.SetOrthogonal(false);
  options.SetTilt(20);
  TZadCanvas3D canvas;
  Prepare(canvas, &options, true);
  for (TPoint3D p : {TPoint3D{0, 0, 0}, TPoint3D{150, 20, 5}, TPoint3D{37, 91, 18}})
    EXPECT_EQ(canvas.Calculate3DPosition(double(p.x), double(p.y), double(p.z)),
              canvas.Calculate3DPosition(p.x, p.y, p.z));
}

TEST(Projection, InverseOfAnOrthogonalPointIsWithinOnePixel) {
  for (double zoom : {100.0, 50.0, 137.0}) {
    TView3DOptions options(nullptr);
    options.SetZoomFloat(zoom);
    options.SetHorizOffset(13);
    TZadCanvas3D canvas;
    Prepare(canvas, &options, true);
    for (TPoint3D p : {TPoint3D{100, 50, 0}, TPoint3D{3, 97, 20}, TPoint3D{181, 12, 7}}) {
      const TPoint screen = canvas.Calculate3DPosition(p.x, p.y, p.z);
      // Calculate2DPosition overwrites its arguments, so it works on copies. It needs the depth
      // the point was projected with, because a pixel alone does not tell it. The projected pixel
      // is off by up to half a pixel, which at zoom 50 is one chart unit; hence the tolerance of
      // 1.
      int32_t x = screen.x, y = screen.y;
      canvas.Calculate2DPosition(x, y, p.z);
      EXPECT_LE(std::abs(x - p.x), 1) << zoom;
      EXPECT_LE(std::abs(y - p.y), 1) << zoom;
    }
  }
}

TEST(Projection, FrontPlaneNestingKeepsRotationOffUntilTheOuterEnd) {
  TView3DOptions options(nullptr);
  options.SetOrthogonal(false);
  TZadCanvas3D canvas;
  Prepare(canvas, &options, true);
  const TPoint rotated = canvas.Calculate3DPosition(5, 7, 99);
  // If the rotated view left this point in place, the comparisons below would prove nothing.
  ASSERT_NE(rotated, (TPoint{5, 7}));
  canvas.FrontPlaneBegin();
  canvas.FrontPlaneBegin();
  // Begins are counted: one end after two begins still leaves the point flat, and only the second
  // end brings the rotation back.
  canvas.FrontPlaneEnd();
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), (TPoint{5, 7}));
  canvas.FrontPlaneEnd();
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), rotated);
}

// A repaint that failed between a front-plane begin and its end leaves
// nothing behind: the next repaint draws its titles and legend flat again.
TEST(Projection, ARepaintStartsOutsideAnyFrontPlane) {
  TView3DOptions options(nullptr);
  options.SetOrthogonal(false);
  TZadCanvas3D canvas;
  Prepare(canvas, &options, true);
  const TPoint rotated = canvas.Calculate3DPosition(5, 7, 99);
  canvas.FrontPlaneBegin();  // the failed repaint ends here
  Prepare(canvas, &options, true);
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), rotated);
  // A level left over from the unfinished front plane would still be open after this pair, and the
  // last check would see the flat point.
  canvas.FrontPlaneBegin();
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), (TPoint{5, 7}));
  canvas.FrontPlaneEnd();
  EXPECT_EQ(canvas.Calculate3DPosition(5, 7, 99), rotated);
}

TEST(Projection, FrontPlaneInOrthogonalModeKeepsTheObliqueOffset) {
  TView3DOptions options(nullptr);
  TZadCanvas3D canvas;
  Prepare(canvas, &options, true);
  // Only rotation is switched off between begin and end; in the orthogonal view depth 10 still
  // moves the point 10 right and 10 up.
  canvas.FrontPlaneBegin();
  EXPECT_EQ(canvas.Calculate3DPosition(100, 50, 0), (TPoint{100, 50}));
  EXPECT_EQ(canvas.Calculate3DPosition(100, 50, 10), (TPoint{110, 40}));
  canvas.FrontPlaneEnd();
}

// Stands in as the options' parent and counts the repaints they ask for, without needing a window.
class RepaintCounter : public TWinControl {
 public:
  RepaintCounter() : TWinControl(nullptr) {}
  void Invalidate() override { ++repaints; }
  int repaints = 0;
};

TEST(View3DOptions, WritersRepaintAndNotifyOnlyOnChange) {
  RepaintCounter parent;
  TView3DOptions options(&parent);
  std::vector<int32_t> zooms;
  std::vector<bool> scrolls;
  options.OnChangedZoom = [&](int32_t z) {
    // A handler that needs the new zoom must take it from its argument, since the options still
    // return the old one.
    EXPECT_EQ(options.ZoomFloat(), 100);  // told before the value is stored
    zooms.push_back(z);
  };
  options.OnScrolled = [&](bool horiz) { scrolls.push_back(horiz); };
  options.SetZoomFloat(100);
  EXPECT_TRUE(zooms.empty());
  EXPECT_EQ(parent.repaints, 0);
  // The event carries whole percent, with halves to the even neighbour: 62.5 is reported as 62.
  options.SetZoomFloat(62.5);
  EXPECT_EQ(zooms, std::vector<int32_t>{62});
  EXPECT_EQ(parent.repaints, 1);
  options.SetHorizOffset(4);
  options.SetVertOffsetFloat(2.5);
  options.SetZOffset(1);
  // The repeated value neither repaints nor notifies. The four repaints are the zoom, the two
  // offsets and the first depth offset; OnScrolled gets true for the horizontal offset and false
  // for the other two.
  options.SetZOffset(1);
  EXPECT_EQ(scrolls, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(options.VertOffset(), 2);  // halves to even
  EXPECT_EQ(parent.repaints, 4);
  // Both values are the defaults already, so the count must stay at 4.
  options.SetElevation(345);
  options.SetOrthogonal(true);
  EXPECT_EQ(parent.repaints, 4);
}

TEST(View3DOptions, AssignCopiesTheViewWithoutRepaintOrEvents) {
  RepaintCounter parent;
  TView3DOptions source(nullptr), target(&parent);
  // The values differ from the defaults, so a setting that Assign forgot would show up in the
  // target.
  source.SetElevationFloat(10.5);
  source.SetRotation(20);
  source.SetTilt(5);
  source.SetZoomFloat(80);
  source.SetHorizOffset(3);
  source.SetVertOffset(4);
  source.SetOrthoAngle(30);
  source.SetOrthogonal(false);
  source.SetPerspective(40);
  source.SetFontZoom(120);
  source.SetZoomText(ztAuto);
  source.SetZOffset(9);
  // The depth offset and the parent belong to the target and must survive Assign. This writer
  // repaints, so the count is taken only after it.
  target.SetZOffset(-2);
  const int repaintsBefore = parent.repaints;
  bool notified = false;
  target.OnChangedZoom = [&](int32_t) { notified = true; };
  target.OnScrolled = [&](bool) { notified = true; };
  target.Assign(&source);
  EXPECT_EQ(parent.repaints, repaintsBefore);
  EXPECT_FALSE(notified);
  EXPECT_EQ(target.ElevationFloat(), 10.5);
  EXPECT_EQ(target.Rotation(), 20);
  EXPECT_EQ(target.Tilt(), 5);
  EXPECT_EQ(target.ZoomFloat(), 80);
  EXPECT_EQ(target.HorizOffset(), 3);
  EXPECT_EQ(target.VertOffset(), 4);
  EXPECT_EQ(target.OrthoAngle(), 30);
  EXPECT_FALSE(target.Orthogonal());
  EXPECT_EQ(target.Perspective(), 40);
  EXPECT_EQ(target.FontZoom(), 120);
  EXPECT_EQ(target.ZoomText(), ztAuto);
  EXPECT_EQ(target.ZOffset(), -2);
  EXPECT_EQ(target.Parent(), &parent);
}

// Other tests build on these values: the table rows assume the 45-degree orthogonal view at zoom
// 100, and the repaint test counts on writing 345 and true as no change.
TEST(View3DOptions, Defaults) {
  TView3DOptions o(nullptr);
  EXPECT_EQ(o.Elevation(), 345);
  EXPECT_EQ(o.Rotation(), 345);
  EXPECT_EQ(o.Tilt(), 0);
  EXPECT_EQ(o.Zoom(), 100);
  EXPECT_EQ(o.FontZoom(), 100);
  EXPECT_EQ(o.Perspective(), 15);
  EXPECT_EQ(o.OrthoAngle(), 45);
  EXPECT_TRUE(o.Orthogonal());
  EXPECT_EQ(o.ZoomText(), ztManual);
}

}  // namespace
