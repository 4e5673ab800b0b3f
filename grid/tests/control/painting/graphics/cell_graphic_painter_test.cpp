// The graphic layer of a cell: check boxes beside right-aligned text, star
// ratings by half stars, themed progress bars clamped to their range, the
// comment marker and its colour, and the room the graphic took.
#include <gtest/gtest.h>

#include <limits>

#include "grid/control/painting/cell_paint_frame.h"
#include "grid/options/control_look.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/themes/visual_styles.h"
#include "rendering/drawing/cell_shapes.h"

namespace {

using CellGraphicPainterTest = CellPaintTest;

TEST_F(CellGraphicPainterTest, CheckBoxesSitLeftOfRightAlignedTextAndDataBoxesAtTheEdge) {
  grid->ControlLook()->SetControlStyle(gridlook::csWinXP);
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  // The cell's room: (10, 10, 130, 40) less XYOffset - 1 = 1 on each side.
  const int32_t right = 129, textExtent = 40 + 2;
  for (bool data : {false, true}) {
    SCOPED_TRACE(data);
    ClearBitmap(Bitmap);
    grid->AddCheckBox(1, 1, false, data);
    CellPaintFrame frame = GraphicFrame(1, 1);
    frame.HA = taRightJustify;
    frame.TextExtentX = 40;
    const TRect placed = PaintGraphic(frame);
    const int32_t width = frame.GraphicWidth;
    EXPECT_EQ(placed.Left, data ? right - width - 1 : right - textExtent - width - 1);
    EXPECT_TRUE(ResourceGlyphAt(u"DSGCHK06", placed.Left, placed.Top));
    grid->RemoveCheckBox(1, 1);
  }
}

TEST_F(CellGraphicPainterTest, ARatingCountsInHalfStars) {
  grid->AddRating(1, 1, 5, clRed, clSilver);
  grid->SetFloats(1, 1, 3.7);
  CellPaintFrame frame = GraphicFrame(1, 1, {10, 10, 130, 40});
  frame.GraphicWidth = 5 * 18;
  frame.GraphicHeight = 16;
  const TRect placed = PaintGraphic(frame);
  const int32_t y = placed.Top + 8;
  auto starAt = [&](int32_t i, int32_t dx) { return Pixel(placed.Left + (i - 1) * 18 + dx, y); };
  for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(starAt(i, 8), clRed) << i;
  // The fourth star: full colour on its left half only.
  EXPECT_EQ(starAt(4, 6), clRed);
  EXPECT_EQ(starAt(4, 10), clSilver);
  EXPECT_EQ(starAt(5, 6), clSilver);
  EXPECT_EQ(starAt(5, 8), clSilver);
}

// A star count from a damaged file: the stars run to the cell's edge, as
// many as start inside it, and painting ends.
TEST_F(CellGraphicPainterTest, ARatingOfMoreStarsThanTheCellHoldsEndsAtTheCellsEdge) {
  const auto paintRating = [&](int32_t stars) {
    ClearBitmap(Bitmap);
    grid->AddRating(1, 1, stars, clRed, clSilver);
    grid->SetFloats(1, 1, 2);
    CellPaintFrame frame = GraphicFrame(1, 1, {10, 10, 130, 40});
    PaintGraphic(frame);
  };
  // The room (11, 11, 129, 39): stars start at 11, 29, ..., 119.
  paintRating(7);
  TBitmap seven;
  seven.Assign(&Bitmap);
  paintRating(std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(SameAs([&](TCanvas* canvas) { canvas->Draw(0, 0, &seven); }));
  EXPECT_EQ(Pixel(119 + 8, 11 + 8), clSilver);
  EXPECT_EQ(InkIn({119 + 18, 0, 240, 120}), 0);
}

// An angle from a damaged file, a million turns and a quarter: the text is
// turned by the quarter.
TEST_F(CellGraphicPainterTest, RotatedTextTurnedByMillionsOfDegreesTakesTheAngleWithinOneTurn) {
  grid->AddRotated(1, 1, 90, u"weir");
  CellPaintFrame quarter = GraphicFrame(1, 1, {10, 10, 130, 110});
  PaintGraphic(quarter);
  ASSERT_GT(InkIn({0, 0, 240, 120}), 0);
  TBitmap expected;
  expected.Assign(&Bitmap);

  ClearBitmap(Bitmap);
  grid->GetCellGraphic(1, 1)->SetCellAngle(1000000 * 360 + 90);
  CellPaintFrame turned = GraphicFrame(1, 1, {10, 10, 130, 110});
  PaintGraphic(turned);
  EXPECT_TRUE(SameAs([&](TCanvas* canvas) { canvas->Draw(0, 0, &expected); }));
}

TEST_F(CellGraphicPainterTest, TheCommentMarkerTakesItsColourOrNothingWithoutOne) {
  grid->AddColorComment(1, 1, u"spawning ground", clLime);
  CellPaintFrame frame = GraphicFrame(1, 1);
  PaintGraphic(frame);
  EXPECT_EQ(Pixel(130 - 4, 11), clLime);
  EXPECT_EQ(Canvas()->Brush()->Color(), grid->Color());

  ClearBitmap(Bitmap);
  grid->ControlLook()->SetCommentColor(clNone);
  CellPaintFrame none = GraphicFrame(1, 1);
  PaintGraphic(none);
  EXPECT_EQ(InkIn({0, 0, 240, 120}), 0);
}

TEST_F(CellGraphicPainterTest, NoGraphicLeavesTheRectangle) {
  CellPaintFrame frame = GraphicFrame(1, 1);
  TRect rect = frame.R;
  grid->PaintCellGraphic(frame, rect, nullptr, vtaTop);
  EXPECT_EQ(rect.Left, 10);
  EXPECT_EQ(rect.Right, 130);
  EXPECT_EQ(InkIn({0, 0, 240, 120}), 0);
}

class ThemedProgressTest : public CellGraphicPainterTest {
 protected:
  void BeforeShow() override { PlatformProfile().VisualStyles = true; }

  struct ChunkCase {
    double value;
    int32_t chunkWidth;
  };

  // Paints a themed progress cell in `r` for each value and compares it with
  // the theme's bar and a chunk of the expected width drawn by hand.
  void ExpectChunks(const TRect& r, std::initializer_list<ChunkCase> cases) {
    grid->ControlLook()->SetControlStyle(gridlook::csTheme);
    grid->ControlLook()->SetProgressXP(true);
    const int32_t mx = grid->ControlLook()->ProgressMarginX(), my = grid->ControlLook()->ProgressMarginY();
    const TRect bar{r.Left + mx, r.Top + my, r.Right - mx, r.Bottom - my};
    for (const ChunkCase& c : cases) {
      SCOPED_TRACE(c.value);
      ClearBitmap(Bitmap);
      grid->AddProgress(1, 1, clBlue, clWhite);
      grid->SetFloats(1, 1, c.value);
      CellPaintFrame frame = GraphicFrame(1, 1, r);
      PaintGraphic(frame);
      EXPECT_TRUE(SameAs([&](TCanvas* canvas) {
        HTHEME theme = OpenThemeData(nullptr, u"Progress");
        DrawThemeBackground(theme, canvas->Handle(), PP_BAR, 1, &bar, nullptr);
        const TRect chunk{bar.Left + 2, bar.Top + 2, bar.Left + 2 + c.chunkWidth, bar.Bottom - 2};
        if (c.chunkWidth > 0) DrawThemeBackground(theme, canvas->Handle(), PP_CHUNK, 1, &chunk, nullptr);
        CloseThemeData(theme);
      }));
    }
  }
};

TEST_F(ThemedProgressTest, ValuesBeyondTheRangeFillTheBarOrLeaveItEmpty) {
  ASSERT_TRUE(grid->IsWinXP());
  const TRect r{10, 10, 130, 40};
  const int32_t barWidth = r.Width() - 2 * grid->ControlLook()->ProgressMarginX();
  ExpectChunks(r, {{150, barWidth - 4}, {-5, 0}, {50, (barWidth - 4) / 2}});
}

// The chunk's width is the value's share of the bar, halves to the even
// neighbour.
TEST_F(ThemedProgressTest, TheChunkWidthRoundsHalvesToEven) {
  const int32_t mx = grid->ControlLook()->ProgressMarginX();
  // The chunk's room inside the bar is 100 pixels wide.
  ExpectChunks({10, 10, 10 + 2 * mx + 104, 40}, {{12.5, 12}, {13.5, 14}, {0.5, 0}});
}

}  // namespace
