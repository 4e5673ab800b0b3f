/*
 * Exercises the walls of a chart: their defaults, sizes and visibility, copying, streaming, the
 * room they take from the plot and what they paint. The drawing tests share one path: set up the
 * walls and the view, draw, then probe single pixels of the result at places computed from the
 * chart rectangle. That order matters, because the rectangle and the 3-D projection are read as
 * the drawing left them. Where the painting order counts, the tests read the recorded group names
 * instead, in which a "/" closes a group. The last test compares two charts that differ in what
 * was drawn before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "chart/canvas/view3d_options.h"
#include "chart/control/chart_control.h"
#include "chart/tests/control/test_chart.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/rtl/exceptions.h"

namespace {

class ChartWallsTest : public testing::Test {
 protected:
  // A 2-D chart whose back wall shows its frame in black.
  void Make2D() {
    Chart.SetView3D(false);
    // The back wall starts out transparent, so without this line its colour would not show and the
    // pixel checks would meet the chart's background.
    Chart.BackWall()->SetTransparent(false);
    Chart.BackWall()->Pen()->SetColor(clBlack);
  }
  // Declared before the chart because members are built in this order and destroyed in reverse:
  // the driver is there for the chart's whole life.
  TTestDriver Driver;
  TStepsChart Chart{nullptr};
};

}  // namespace

TEST_F(ChartWallsTest, EachWallHasItsDefaults) {
  struct TCase {
    const char* Name;
    TCustomChartWall* Wall;
    TColor Color;
    bool Visible, Transparent;
  };
  // Two walls stand out: the back wall starts transparent, and the right wall starts hidden. Later
  // tests lean on both, so a changed default here shows up there too.
  const TCase cases[] = {{"back", Chart.BackWall(), 0xC0C0C0, true, true},
                         {"left", Chart.LeftWall(), 0x80FFFF, true, false},
                         {"bottom", Chart.BottomWall(), 0xFFFFFF, true, false},
                         {"right", Chart.RightWall(), 0xC0C0C0, false, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Wall->Color(), c.Color);
    EXPECT_EQ(c.Wall->DefaultColor, c.Color);
    EXPECT_EQ(c.Wall->Visible(), c.Visible);
    EXPECT_EQ(c.Wall->Transparent(), c.Transparent);
    EXPECT_FALSE(c.Wall->AutoHide());
    EXPECT_TRUE(c.Wall->Dark3D());
    EXPECT_EQ(c.Wall->Size(), 0);
    EXPECT_EQ(c.Wall->StartPosition(), 0);
    EXPECT_EQ(c.Wall->EndPosition(), 100);
    EXPECT_EQ(c.Wall->Transparency(), 0);
  }
  EXPECT_FALSE(Chart.BackWall()->Shadow()->Visible());
  EXPECT_EQ(Chart.BackWall()->Shadow()->Color(), 0x808080);
  EXPECT_FALSE(Chart.BackWall()->Emboss()->Visible());
  EXPECT_EQ(Chart.BackWall()->Emboss()->Color(), 0x808080);
  // The pointers are compared, not the pens' values: the frame is the back wall's pen itself, so a
  // change through one is seen through the other.
  EXPECT_EQ(Chart.Frame(), Chart.BackWall()->Pen());
  TCustomChartWall bare(nullptr);
  EXPECT_EQ(bare.Color(), clSeriesAuto) << "a wall's colour is not fixed until its owner gives it one";
}

TEST_F(ChartWallsTest, WallsSizeAndVisibleReachEveryWallAndTheChart) {
  Chart.Walls()->SetSize(5);
  // The casts give the braced list a single element type; from differing wall pointer types the
  // loop could not deduce one.
  for (TCustomChartWall* wall :
       {static_cast<TCustomChartWall*>(Chart.LeftWall()), static_cast<TCustomChartWall*>(Chart.RightWall()),
        static_cast<TCustomChartWall*>(Chart.BackWall()), static_cast<TCustomChartWall*>(Chart.BottomWall())})
    EXPECT_EQ(wall->Size(), 5);
  EXPECT_TRUE(Chart.Walls()->Visible());
  Chart.Walls()->SetVisible(false);
  // Visibility of the walls as a group is the chart's View3DWalls setting, so each change made
  // through Walls() has to be seen there as well.
  EXPECT_FALSE(Chart.View3DWalls());
  Chart.Walls()->Show();
  EXPECT_TRUE(Chart.View3DWalls());
  Chart.Walls()->Hide();
  EXPECT_FALSE(Chart.Walls()->Visible());
}

TEST_F(ChartWallsTest, WallsAssignCopiesWallsAndRefusesOtherClasses) {
  TStepsChart other(nullptr);
  // Each wall gets a different kind of change, away from its default, so a copy that skipped a
  // wall or mixed two up would fail one of the four checks.
  other.LeftWall()->SetSize(7);
  other.BackWall()->SetColor(clRed);
  other.BottomWall()->SetEndPosition(60);
  other.RightWall()->SetAutoHide(true);
  Chart.Walls()->Assign(other.Walls());
  EXPECT_EQ(Chart.LeftWall()->Size(), 7);
  EXPECT_EQ(Chart.BackWall()->Color(), clRed);
  EXPECT_EQ(Chart.BottomWall()->EndPosition(), 60);
  EXPECT_TRUE(Chart.RightWall()->AutoHide());

  // A title is not a set of walls, so the assignment throws. The size of 7 copied above must still
  // be there afterwards.
  EXPECT_THROW(Chart.Walls()->Assign(Chart.Title()), EConvertError);
  EXPECT_EQ(Chart.LeftWall()->Size(), 7) << "a refused assignment loses nothing";
}

TEST_F(ChartWallsTest, The2DBackWallIsOnePixelWiderAndTallerThanTheChartRectangle) {
  struct TCase {
    const char* Name;
    TBrushStyle Style;
    int32_t EndPosition;
  };
  const TCase cases[] = {{"clear brush", bsClear, 100}, {"solid brush", bsSolid, 100}, {"ending at 50", bsSolid, 50}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh chart for each case, so that no brush or end position carries over from the case
    // before.
    TStepsChart chart(nullptr);
    chart.SetView3D(false);
    TChartBackWall* wall = chart.BackWall();
    wall->SetTransparent(false);
    wall->Pen()->SetColor(clBlack);
    wall->SetColor(clRed);
    wall->Brush()->SetStyle(c.Style);
    wall->SetEndPosition(c.EndPosition);
    const auto drawn = chart.Drawing();
    const TRect r = chart.AfterWalls;
    EXPECT_EQ(r, chart.Initial) << "2-D walls take no room";
    // An end position of 50 cuts the wall at half its height, measured from the bottom edge: with
    // Top 30 and Bottom 230 it ends at 230 - 200 / 2 = 130.
    const int32_t bottom = c.EndPosition == 100 ? r.Bottom : r.Bottom - (r.Bottom - r.Top) / 2;
    const int32_t middleY = (r.Top + bottom) / 2;
    const int32_t middleX = (r.Left + r.Right) / 2;
    EXPECT_EQ(PixelAt(drawn, r.Left, middleY), clBlack);
    EXPECT_EQ(PixelAt(drawn, r.Right, middleY), clBlack) << "the right frame stands on the rectangle's right edge";
    EXPECT_EQ(PixelAt(drawn, r.Right + 1, middleY), kChartBackground);
    EXPECT_EQ(PixelAt(drawn, middleX, r.Top), clBlack);
    // The extra row belongs to a wall of full height. At 100 the lower frame line lies on r.Bottom
    // itself; a wall that ends earlier has its last line at bottom - 1, and the row at bottom is
    // already background.
    if (c.EndPosition == 100) {
      EXPECT_EQ(PixelAt(drawn, middleX, r.Bottom), clBlack);
      EXPECT_EQ(PixelAt(drawn, middleX, r.Bottom + 1), kChartBackground);
    } else {
      EXPECT_EQ(PixelAt(drawn, middleX, bottom - 1), clBlack);
      EXPECT_EQ(PixelAt(drawn, middleX, bottom), kChartBackground);
    }
    // A clear brush fills nothing even though the wall is opaque and red, so the background shows
    // inside the frame.
    EXPECT_EQ(PixelAt(drawn, middleX, middleY), c.Style == bsClear ? kChartBackground : clRed);
    const auto& groups = chart.Groups();
    // Taken from "Walls" to the end of the record, so the check also fails if a further group
    // follows the walls. If "Walls" is missing, the range is empty and the comparison fails.
    EXPECT_EQ(std::vector<std::string>(std::find(groups.begin(), groups.end(), "Walls"), groups.end()),
              (std::vector<std::string>{"Walls", "Back", "/", "/"}));
  }
}

TEST_F(ChartWallsTest, AWallBlendsOnlyWithATransparencyAboveZero) {
  Make2D();
  Chart.BackWall()->SetColor(clRed);
  // A reference, not a copy: it is bound before the first drawing but read after each one, when
  // the rectangle is up to date.
  const TRect& r = Chart.ChartRect;
  for (int32_t transparency : {0, 50}) {
    SCOPED_TRACE(transparency);
    Chart.BackWall()->SetTransparency(transparency);
    const auto drawn = Chart.Drawing();
    const TColor middle = PixelAt(drawn, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    if (transparency == 0) {
      EXPECT_EQ(middle, clRed);
    } else {
      // The exact mixture is left open; the pixel only has to differ from both the pure wall
      // colour and the pure background.
      EXPECT_NE(middle, clRed);
      EXPECT_NE(middle, kChartBackground);
    }
  }
}

TEST_F(ChartWallsTest, HiddenWallsOrNoWallsDrawNoBackWall) {
  Make2D();
  Chart.BackWall()->SetColor(clRed);
  for (const auto& hide : std::vector<std::function<void()>>{[&] { Chart.BackWall()->SetVisible(false); },
                                                             [&] { Chart.Walls()->SetVisible(false); }}) {
    // Both switches go back on before each case, so the wall is hidden by one route at a time and
    // neither can cover for the other.
    Chart.BackWall()->SetVisible(true);
    Chart.Walls()->SetVisible(true);
    hide();
    const auto drawn = Chart.Drawing();
    const TRect& r = Chart.ChartRect;
    EXPECT_EQ(PixelAt(drawn, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), kChartBackground);
    // The left edge is where the black frame would stand, so a hidden wall must lose its frame as
    // well as its filling.
    EXPECT_EQ(PixelAt(drawn, r.Left, (r.Top + r.Bottom) / 2), kChartBackground);
  }
}

TEST_F(ChartWallsTest, WallSizeOfAxisTellsTheWallAlongTheAxis) {
  // Four different sizes, so that each result tells which wall it came from.
  Chart.LeftWall()->SetSize(3);
  Chart.BottomWall()->SetSize(4);
  Chart.RightWall()->SetSize(5);
  Chart.BackWall()->SetSize(6);
  struct TCase {
    const char* Name;
    TChartAxis* Axis;
    int32_t Expected;
  };
  // The right axis gives 0 although its wall has size 5, because that wall is hidden by default.
  // The top and depth axes have no wall of their own and take the back wall's 6.
  const TCase cases[] = {{"left", Chart.LeftAxis(), 3},
                         {"bottom", Chart.BottomAxis(), 4},
                         {"right (hidden wall)", Chart.RightAxis(), 0},
                         {"top", Chart.TopAxis(), 6},
                         {"depth", Chart.DepthAxis(), 6}};
  for (const TCase& c : cases) EXPECT_EQ(Chart.WallSizeOfAxis(c.Axis), c.Expected) << c.Name;
  Chart.RightWall()->SetVisible(true);
  EXPECT_EQ(Chart.WallSizeOfAxis(Chart.RightAxis()), 5);
  Chart.SetView3DWalls(false);
  EXPECT_EQ(Chart.WallSizeOfAxis(Chart.LeftAxis()), 0);
  // The walls are switched on again first, so the zero below comes from the 2-D view alone.
  Chart.SetView3DWalls(true);
  Chart.SetView3D(false);
  EXPECT_EQ(Chart.WallSizeOfAxis(Chart.LeftAxis()), 0);
}

TEST_F(ChartWallsTest, AnOrthogonal3DViewReservesTheDepthAndTheWalls) {
  struct TCase {
    const char* Name;
    int32_t OrthoAngle;
    bool Orthogonal;
    // Room taken at the left, right and top for the chart's depth and height.
    std::function<TRect(int32_t Depth, int32_t Height)> Taken;
  };
  // The depth goes to the right at 45 degrees and to the left at 135, and the wall on that side
  // adds its size and one pixel: 4 + 1 = 5 for the right wall, 2 + 1 = 3 for the left. The height
  // is taken at the top in both. A view that is not orthogonal reserves nothing.
  const TCase cases[] = {{"angle 45", 45, true,
                          [](int32_t d, int32_t h) {
                            return TRect{0, h, d + 5, 0};
                          }},
                         {"angle 135", 135, true,
                          [](int32_t d, int32_t h) {
                            return TRect{d + 3, h, 0, 0};
                          }},
                         {"not orthogonal", 45, false, [](int32_t, int32_t) {
                            return TRect{0, 0, 0, 0};
                          }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TStepsChart chart(nullptr);
    chart.View3DOptions()->SetOrthogonal(c.Orthogonal);
    chart.View3DOptions()->SetOrthoAngle(c.OrthoAngle);
    chart.RightWall()->SetVisible(true);
    chart.RightWall()->SetSize(4);
    chart.LeftWall()->SetSize(2);
    // A negative depth must still shrink the rectangle, which is why the expectation below works
    // with absolute values.
    chart.SetWidth3D(-20);
    chart.SetHeight3D(15);
    const TRect start{20, 30, 380, 230};
    chart.ChartRect = start;
    chart.ReserveWallSpace();
    // Depth and height are read back from the chart instead of repeating the numbers set above.
    // With a depth of 20 and a height of 15, the angle of 45 turns {20, 30, 380, 230} into {20,
    // 45, 355, 230}.
    const TRect taken = c.Taken(std::abs(chart.Width3D()), std::abs(chart.Height3D()));
    EXPECT_EQ(chart.ChartRect, (TRect{start.Left + taken.Left, start.Top + taken.Top, start.Right - taken.Right,
                                      start.Bottom - taken.Bottom}));
    EXPECT_EQ(chart.ChartWidth(), chart.ChartRect.Right - chart.ChartRect.Left);
  }
}

TEST_F(ChartWallsTest, AThickBackWallAddsItsSizeToTheReservedDepth) {
  Chart.BackWall()->SetSize(6);
  Chart.SetWidth3D(20);
  Chart.SetHeight3D(10);
  Chart.ChartRect = {20, 30, 380, 230};
  Chart.ReserveWallSpace();
  // The back wall's 6 counts twice, at the top and at the right. The right wall is hidden here, so
  // neither its size nor its extra pixel comes in. With a depth of 20 and a height of 10 the
  // result is {20, 46, 354, 230}.
  EXPECT_EQ(Chart.ChartRect,
            (TRect{20, 30 + 6 + std::abs(Chart.Height3D()), 380 - std::abs(Chart.Width3D()) - 6, 230}));
}

TEST_F(ChartWallsTest, In3DTheLeftWallIsAPlaneBehindTheSeriesAndTheRightWallStandsInFront) {
  Chart.SetWidth3D(20);
  Chart.SetHeight3D(20);
  Chart.RightWall()->SetVisible(true);
  const auto drawn = Chart.Drawing();
  EXPECT_FALSE(Chart.LeftWallInFront());
  EXPECT_TRUE(Chart.RightWallInFront());
  const TRect& r = Chart.ChartRect;
  const int32_t depth = Chart.Width3D();
  // Half the depth must fall strictly between the front and the back of the plot, or the probes
  // below would land on an edge.
  ASSERT_GT(depth, 2);
  // Turns a point of the plot plus a depth into the pixel where the projection puts it, so the
  // probe follows the view instead of assuming its offsets.
  const TPoint onLeftWall = Chart.Canvas()->Calculate3DPosition(r.Left, (r.Top + r.Bottom) / 2, depth / 2);
  EXPECT_EQ(PixelAt(drawn, onLeftWall.x, onLeftWall.y), Chart.LeftWall()->Color());
  const TPoint onBottomWall = Chart.Canvas()->Calculate3DPosition((r.Left + r.Right) / 2, r.Bottom, depth / 2);
  EXPECT_EQ(PixelAt(drawn, onBottomWall.x, onBottomWall.y), Chart.BottomWall()->Color());
  const auto& groups = Chart.Groups();
  const auto before = std::find(groups.begin(), groups.end(), "Walls");
  // Eight entries cover the whole "Walls" group: its name, three walls that each open and close,
  // and its own closing mark. "Right" must not be among them.
  const std::vector<std::string> behind(before, before + 8);
  EXPECT_EQ(behind, (std::vector<std::string>{"Walls", "Back", "/", "Left", "/", "Bottom", "/", "/"}));
  // The right axis drawn in front of it opens a group of the same name,
  // holding its ticks and labels; the wall's group holds nothing.
  int32_t rightWalls = 0;
  // Counts the groups named "Right" that close at once, from just after the walls behind the
  // series. The loop stops one entry early because it also looks at the next one.
  for (auto it = before + 8; it + 1 < groups.end(); ++it)
    if (*it == "Right" && *(it + 1) == "/") ++rightWalls;
  EXPECT_EQ(rightWalls, 1) << "drawn after the series";
}

TEST_F(ChartWallsTest, WhichSideWallStandsInFrontFollowsTheOrthogonalAngle) {
  struct TCase {
    int32_t OrthoAngle;
    bool LeftInFront, RightInFront;
  };
  for (const TCase& c : {TCase{45, false, true}, TCase{135, true, false}}) {
    SCOPED_TRACE(c.OrthoAngle);
    TStepsChart chart(nullptr);
    chart.View3DOptions()->SetOrthoAngle(c.OrthoAngle);
    chart.SetWidth3D(20);
    bool left = false, right = false;
    // Both answers are taken in the middle of a drawing and carried out through the captured
    // variables, so the checks can run after it.
    chart.WhileDrawing([&] {
      left = chart.LeftWallInFront();
      right = chart.RightWallInFront();
    });
    EXPECT_EQ(left, c.LeftInFront);
    EXPECT_EQ(right, c.RightInFront);
  }
}

TEST_F(ChartWallsTest, AThickLeftWallIsABoxOutsideThePlotAndItsStartCutsItsTop) {
  Chart.SetWidth3D(20);
  Chart.LeftWall()->SetSize(6);
  Chart.LeftWall()->SetStartPosition(50);
  const auto drawn = Chart.Drawing();
  const TRect& r = Chart.ChartRect;
  // With Top 30 and Bottom 230 the middle is 130, so the probe on the wall lies at 180 and the one
  // above it at 80. A left of r.Left - 3 is half of the wall's thickness of 6, outside the plot.
  const int32_t middle = r.Top + (r.Bottom - r.Top) / 2;
  TCanvas3D* canvas = Chart.Canvas();
  const TPoint front = canvas->Calculate3DPosition(r.Left - 3, middle + (r.Bottom - middle) / 2, 0);
  EXPECT_EQ(PixelAt(drawn, front.x, front.y), Chart.LeftWall()->Color()) << "the box's front face";
  const TPoint above = canvas->Calculate3DPosition(r.Left - 3, r.Top + (middle - r.Top) / 2, 0);
  EXPECT_EQ(PixelAt(drawn, above.x, above.y), kChartBackground) << "the wall starts halfway down";
}

TEST_F(ChartWallsTest, ABottomWallEndingAtHalfDepthLeavesTheBackHalfEmpty) {
  Chart.SetCustomWidth3D(true);
  Chart.SetWidth3D(40);
  Chart.BottomWall()->SetColor(clRed);
  Chart.BottomWall()->SetEndPosition(50);
  const auto drawn = Chart.Drawing();
  const TRect& r = Chart.ChartRect;
  TCanvas3D* canvas = Chart.Canvas();
  const int32_t middleX = (r.Left + r.Right) / 2;
  // The wall ends at half of the depth of 40, that is at 20. The probes at 10 and 30 lie equally
  // far on either side of that edge.
  const TPoint near = canvas->Calculate3DPosition(middleX, r.Bottom, 10);
  const TPoint far = canvas->Calculate3DPosition(middleX, r.Bottom, 30);
  EXPECT_EQ(PixelAt(drawn, near.x, near.y), clRed);
  EXPECT_NE(PixelAt(drawn, far.x, far.y), clRed);
}

TEST_F(ChartWallsTest, AWallColourIsStreamedOnlyWhenItDiffersFromTheWallsOwn) {
  TSettingsRecord<TChartLeftWall> wall(nullptr);
  // Property names stand in the stream as text, so searching for the name tells whether the
  // property was written.
  EXPECT_EQ(StreamBytes(&wall).find("Color"), std::string::npos);
  wall.Settings.SetColor(clRed);
  EXPECT_NE(StreamBytes(&wall).find("Color"), std::string::npos);

  TSettingsRecord<TChartRightWall> right(nullptr);
  EXPECT_EQ(StreamBytes(&right).find("Visible"), std::string::npos) << "hidden is the right wall's default";
  right.Settings.SetVisible(true);
  right.Settings.SetSize(4);
  const std::string bytes = StreamBytes(&right);
  EXPECT_NE(bytes.find("Visible"), std::string::npos);
  // A fresh right wall is hidden and has size 0, so both values checked below can only come from
  // the bytes read.
  TSettingsRecord<TChartRightWall> read(nullptr);
  ReadStreamBytes(bytes, &read);
  EXPECT_TRUE(read.Settings.Visible());
  EXPECT_EQ(read.Settings.Size(), 4);
}

// The gaps of a dashed frame look the same in a chart drawn before as in a
// fresh one, although the drawing before ended with a transparent background.
TEST(ChartFrameTest, ADashedFrameDrawnAfterAnEarlierDrawingHasTheGapsOfAFreshOne) {
  TTestDriver driver;
  const auto make = [](TChart& chart) {
    chart.SetBounds(0, 0, 200, 150);
    chart.SetView3D(false);
    chart.Axes()->SetVisible(false);
    chart.BackWall()->SetTransparent(false);
    chart.BackWall()->SetColor(clRed);
    chart.Frame()->SetColor(clBlack);
  };
  // Each drawing gets a bitmap of its own, so the only thing an earlier drawing can pass on is the
  // state it left in the chart.
  const auto draw = [](TChart& chart) {
    auto bitmap = std::make_unique<TBitmap>(chart.Width(), chart.Height());
    chart.Draw(bitmap->Canvas(), {0, 0, chart.Width(), chart.Height()});
    return bitmap;
  };
  TChart fresh(nullptr);
  make(fresh);
  fresh.Frame()->SetStyle(psDash);
  const auto expected = draw(fresh);
  TChart drawnBefore(nullptr);
  make(drawnBefore);
  // The bitmap is dropped on purpose; this drawing only serves to give the chart a past before the
  // frame becomes dashed.
  draw(drawnBefore);
  drawnBefore.Frame()->SetStyle(psDash);
  const auto actual = draw(drawnBefore);
  const TRect r = fresh.ChartRect;
  // The pixels are compared at the same coordinates, which makes sense only if both plots lie in
  // the same place.
  ASSERT_EQ(drawnBefore.ChartRect, r);
  std::vector<TColor> gaps;
  // The bottom row is included because a 2-D wall's frame reaches onto the rectangle's bottom
  // edge.
  for (int32_t y = r.Top; y <= r.Bottom; ++y) {
    SCOPED_TRACE(y);
    const TColor right = PixelAt(expected, r.Right, y);
    EXPECT_EQ(PixelAt(actual, r.Right, y), right);
    // Collected from the fresh chart to prove that there are gaps at all; two solid lines would
    // also match pixel by pixel.
    if (right != clBlack) gaps.push_back(right);
  }
  EXPECT_FALSE(gaps.empty()) << "the frame is dashed";
}
