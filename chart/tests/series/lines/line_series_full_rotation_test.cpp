/*
 * Checks which faces of a 3-D line or area are drawn, depending on whether the canvas says it
 * supports full rotation and on the rotation angle. A recording canvas takes the place of the
 * chart's own, notes the 3-D calls and passes them on to its base class. The fixture clears the
 * notes, sets the canvas' answer, repaints and hands the notes to the test, which compares them
 * with the series' positions and its StartZ and EndZ depths.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "chart/canvas/color_helpers.h"
#include "chart/canvas/view3d_options.h"
#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

// A canvas that may claim full rotation and notes the 3-D faces drawn: the
// side faces at an X, the flat pieces at a depth, and the brush colour of
// every ribbon.
class TRotationRecordingCanvas : public TFarthestLineCanvas {
 public:
  struct SideFace {
    int32_t X, Top, Bottom, Z0, Z1;
  };
  bool FullRotation = false;
  std::vector<SideFace> SideFaces;
  std::vector<int32_t> PolygonDepths;
  std::vector<std::pair<TRect, int32_t>> Rectangles;
  std::vector<TColor> RibbonColors;

  bool SupportsFullRotation() override { return FullRotation; }
  void RectangleZ(int32_t Left, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1) override {
    // The call is noted first and then forwarded, so painting goes on as it would without the
    // notes.
    SideFaces.push_back({Left, Top, Bottom, Z0, Z1});
    TFarthestLineCanvas::RectangleZ(Left, Top, Bottom, Z0, Z1);
  }
  void PolygonWithZ(const TPointArray& Points, int32_t Z) override {
    PolygonDepths.push_back(Z);
    TFarthestLineCanvas::PolygonWithZ(Points, Z);
  }
  void RectangleWithZ(const TRect& Rect, int32_t Z) override {
    Rectangles.emplace_back(Rect, Z);
    TFarthestLineCanvas::RectangleWithZ(Rect, Z);
  }
  void Plane3D(TPoint A, TPoint B, int32_t Z0, int32_t Z1) override {
    RibbonColors.push_back(Brush()->Color());
    TFarthestLineCanvas::Plane3D(A, B, Z0, Z1);
  }
  // Clears the notes but leaves the FullRotation setting as it is.
  void Forget() {
    SideFaces.clear();
    PolygonDepths.clear();
    Rectangles.clear();
    RibbonColors.clear();
  }
};

class LineFullRotationTest : public LineChartTest {
 protected:
  void SetUp() override {
    LineChartTest::SetUp();
    // The base class prepares the chart first, then its canvas is replaced. The fixture keeps a
    // plain pointer and never deletes it, so Recorder is usable just as long as the chart holds
    // this canvas.
    Chart.SetInternalCanvas(Recorder = new TRotationRecordingCanvas);
    Chart.SetView3D(true);
    Range(-1, 3, 0, 10);
  }
  // The canvas' notes of one repaint.
  TRotationRecordingCanvas& PaintWith(bool FullRotation) {
    // The answer and the empty lists must be in place before the repaint. The same canvas is
    // returned on each call, so a later call replaces the notes that an earlier reference shows.
    Recorder->FullRotation = FullRotation;
    Recorder->Forget();
    Repaint();
    return *Recorder;
  }
  static int32_t CountOf(const std::vector<int32_t>& Depths, int32_t Z) {
    return static_cast<int32_t>(std::count(Depths.begin(), Depths.end(), Z));
  }
  TRotationRecordingCanvas* Recorder = nullptr;
};

TEST_F(LineFullRotationTest, AnAreaShowsItsLeftEndOnlyOnAFullyRotatingCanvas) {
  auto& area = Add<TLineSeries>({2, 8, 4});
  area.SetDrawArea(true);
  for (bool full : {false, true}) {
    auto& canvas = PaintWith(full);
    const int32_t left = area.CalcXPos(0);
    // The left end is one side face at the first point's X, reaching from the point's height down
    // to the area's origin and from StartZ to EndZ. Matching all five values keeps other side
    // faces from being taken for it.
    const bool leftFace = std::any_of(canvas.SideFaces.begin(), canvas.SideFaces.end(), [&](const auto& f) {
      return f.X == left && f.Top == area.CalcYPos(0) && f.Bottom == area.GetOriginPos(0) && f.Z0 == area.StartZ &&
             f.Z1 == area.EndZ;
    });
    EXPECT_EQ(leftFace, full) << "full rotation " << full;
    // The right end is shown in both cases.
    const int32_t right = area.CalcXPos(2);
    EXPECT_TRUE(
        std::any_of(canvas.SideFaces.begin(), canvas.SideFaces.end(), [&](const auto& f) { return f.X == right; }))
        << "full rotation " << full;
  }
}

struct AreaDepthCase {
  const char* Name;
  bool FullRotation;
  int32_t Rotation;
  int32_t FrontPieces, BackPieces;  // pieces drawn at StartZ and at EndZ
};

class LineAreaDepthTest : public LineFullRotationTest, public testing::WithParamInterface<AreaDepthCase> {};

TEST_P(LineAreaDepthTest, AreaPiecesLieOnTheSideFacingTheViewer) {
  Chart.View3DOptions()->SetOrthogonal(false);
  Chart.View3DOptions()->SetRotation(GetParam().Rotation);
  auto& area = Add<TLineSeries>({2, 8, 4});
  area.SetDrawArea(true);
  auto& canvas = PaintWith(GetParam().FullRotation);
  // If both depths were equal, the two counts below would count the same pieces.
  ASSERT_NE(area.StartZ, area.EndZ);
  EXPECT_EQ(CountOf(canvas.PolygonDepths, area.StartZ), GetParam().FrontPieces);
  EXPECT_EQ(CountOf(canvas.PolygonDepths, area.EndZ), GetParam().BackPieces);
}

// Three points give two pieces. Seen from behind, at 180 degrees, they lie at EndZ; at 90 and 270
// degrees they still count as seen from the front. Full rotation adds the two back pieces to the
// front view and changes nothing at 180.
INSTANTIATE_TEST_SUITE_P(
    Rotations, LineAreaDepthTest,
    testing::Values(AreaDepthCase{"Front", false, 345, 2, 0}, AreaDepthCase{"FrontFullRotation", true, 345, 2, 2},
                    AreaDepthCase{"Behind", false, 180, 0, 2}, AreaDepthCase{"BehindFullRotation", true, 180, 0, 2},
                    AreaDepthCase{"At90", false, 90, 2, 0}, AreaDepthCase{"At270", false, 270, 2, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LineFullRotationTest, StairStepsOfAnAreaGetABackFaceOnAFullyRotatingCanvas) {
  auto& area = Add<TLineSeries>({2, 8, 4});
  area.SetDrawArea(true);
  area.SetStairs(true);
  // The depths at which the two steps (from each point to the next one's X) were drawn.
  auto stepDepths = [&](const TRotationRecordingCanvas& Canvas) {
    std::vector<int32_t> depths;
    for (const auto& [rect, z] : Canvas.Rectangles)
      for (int32_t i : {0, 1})
        if (rect.Left == area.CalcXPos(i) && rect.Right == area.CalcXPos(i + 1) + 1) depths.push_back(z);
    return depths;
  };
  for (bool full : {false, true}) {
    // The depths are collected into a list of their own, which the next repaint does not clear.
    const std::vector<int32_t> depths = stepDepths(PaintWith(full));
    EXPECT_EQ(CountOf(depths, area.StartZ), 2) << "full rotation " << full;
    EXPECT_EQ(CountOf(depths, area.EndZ), full ? 2 : 0) << "full rotation " << full;
  }
}

TEST_F(LineFullRotationTest, ASteepRibbonIsDarkenedOnlyWithoutFullRotation) {
  // From 0 up to 10 within one unit: steeper than the chart's depth slope.
  auto& line = Add<TLineSeries>({0, 10}, {0, 1});
  line.SetColorEachLine(false);
  for (bool full : {false, true}) {
    auto& canvas = PaintWith(full);
    // Two points make one ribbon. The assertion also guards the access to the first colour below.
    ASSERT_EQ(canvas.RibbonColors.size(), 1u) << "full rotation " << full;
    EXPECT_EQ(canvas.RibbonColors[0], full ? clRed : DarkerColor(clRed, 64)) << "full rotation " << full;
  }
}

}  // namespace
