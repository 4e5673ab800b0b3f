// Cell graphics that show a value: the levelled progress bar inside the
// progress margins, the balance bar growing from the middle, the percentage
// dial and the shapes, each checked by its pixels.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "grid/options/control_look.h"
#include "grid/options/progress_appearance.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "rendering/drawing/cell_shapes.h"

namespace {

class CellIndicatorGraphicsTest : public CellPaintTest {
 protected:
  // The cell every test paints into.
  static constexpr TRect kCell{10, 10, 130, 40};
  // The bar of the levelled progress: the cell less the progress margins,
  // and one pixel less at the right and bottom.
  TRect LevelledBar() {
    const int32_t mx = grid->ControlLook()->ProgressMarginX(), my = grid->ControlLook()->ProgressMarginY();
    return {kCell.Left + mx, kCell.Top + my, kCell.Right - mx - 1, kCell.Bottom - my - 1};
  }
  void PaintCell() {
    CellPaintFrame frame = GraphicFrame(1, 1, kCell);
    PaintGraphic(frame);
  }
};

TEST_F(CellIndicatorGraphicsTest, TheLevelledBarFillsItsShareOfTheRangeInsideTheMargins) {
  TGridProgressAppearance& look = *grid->ProgressAppearance();
  look.SetShowPercentage(false);
  look.SetShowBorder(true);
  look.SetBorderColor(clNavy);
  look.SetLevel0Color(clLime);
  look.SetLevel1Perc(70);
  look.SetLevel2Perc(90);
  look.SetLevel3Color(clRed);
  look.SetUnCompleteColor(clNone);
  // Without an uncomplete colour the bar's rest takes the brush of the cell.
  const TColor cellBrush = 0xE0E0E0;
  const TRect bar = LevelledBar();
  const int32_t inner = bar.Width() - 2;
  struct Case {
    int32_t from, to, value;
    int32_t filled;  // pixels of the bar's inside in the level colour
    TColor level;
  };
  const Case cases[] = {
      {0, 200, 100, inner / 2, clLime},   // 50 %
      {0, 200, 50, inner / 4, clLime},    // 25 %
      {100, 200, 50, inner / 2, clLime},  // below the range: the distance from the start counts
      {0, 200, 0, 0, clLime},             // nothing done
      {0, 200, 200, inner, clRed},        // done: the last level's colour
      {0, 200, 300, inner, clRed},        // beyond the range: a full bar, never past it
      {0, 200, -200, inner, clRed},       // as far below: full as well
      {50, 50, 50, 0, clLime},            // an empty range shows an empty bar
      // The widest range there is (a damaged file's): the middle is half.
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 0, inner / 2, clLime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to << " at " << c.value);
    ClearBitmap(Bitmap);
    Canvas()->Brush()->SetColor(cellBrush);
    grid->AddDazProgress(1, 1, c.from, c.to);
    grid->SetInts(1, 1, c.value);
    PaintCell();
    // The frame in the border colour, exactly on the bar's edges.
    EXPECT_EQ(Pixel(bar.Left, bar.Top), clNavy);
    EXPECT_EQ(Pixel(bar.Right - 1, bar.Bottom - 1), clNavy);
    EXPECT_EQ(Pixel(bar.Right, bar.Bottom - 1), clWhite);
    EXPECT_EQ(Pixel(bar.Left - 1, bar.Top), clWhite);
    const TRect line{bar.Left + 1, bar.Top + bar.Height() / 2, bar.Right - 1, bar.Top + bar.Height() / 2 + 1};
    EXPECT_NEAR(CountIn(line, c.level), c.filled, 1);
    EXPECT_EQ(CountIn(line, cellBrush) + CountIn(line, c.level), inner);
    // Nothing of the bar outside the cell's margins.
    EXPECT_EQ(InkIn({0, 0, 240, bar.Top}) + InkIn({0, bar.Bottom, 240, 120}) + InkIn({bar.Right, 0, 240, 120}), 0);
  }
}

// The levelled bar's percentage rounds halves to the even neighbour: a
// cell at a half paints as the cell at that whole percentage does.
TEST_F(CellIndicatorGraphicsTest, TheLevelledPercentageRoundsHalvesToEven) {
  grid->ProgressAppearance()->SetShowPercentage(true);
  const auto painted = [this](int32_t from, int32_t to, int32_t value) {
    ClearBitmap(Bitmap);
    grid->AddDazProgress(1, 1, from, to);
    grid->SetInts(1, 1, value);
    PaintCell();
    std::vector<TColor> pixels;
    for (int32_t y = kCell.Top; y < kCell.Bottom; ++y)
      for (int32_t x = kCell.Left; x < kCell.Right; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  };
  struct Case {
    int32_t value;    // of the range 0 .. 8
    int32_t percent;  // what it shows
  };
  for (const Case& c : {Case{1, 12}, Case{3, 38}, Case{5, 62}, Case{7, 88}}) {
    SCOPED_TRACE(c.value);
    const std::vector<TColor> half = painted(0, 8, c.value);
    EXPECT_TRUE(half == painted(0, 100, c.percent));
    EXPECT_FALSE(half == painted(0, 100, c.percent % 2 == 0 ? c.percent + 1 : c.percent - 1));
  }
}

// A text that reads as no number ("1.2.3" typed or read from a file) gives a
// graphic that shows the cell's value nothing to show: it paints as for an
// empty cell, and painting goes on.
TEST_F(CellIndicatorGraphicsTest, ValueGraphicsOfATextThatIsNoNumberPaintAsForAnEmptyCell) {
  struct Case {
    const char* kind;
    std::function<void()> add;
  };
  const Case cases[] = {
      {"progress", [&] { grid->AddProgress(1, 1, clBlue, clYellow); }},
      {"levelled progress", [&] { grid->AddDazProgress(1, 1, 0, 100); }},
      {"balance bar", [&] { grid->AddRangeIndicator(1, 1, 100, clRed, clLime, true); }},
      {"rating", [&] { grid->AddRating(1, 1, 5, clRed, clSilver); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearBitmap(Bitmap);
    c.add();
    grid->SetCells(1, 1, u"");
    PaintCell();
    ASSERT_GT(InkIn({0, 0, 240, 120}), 0);
    TBitmap empty;
    empty.Assign(&Bitmap);

    for (const char* text : {"n/a", "1.2.3"}) {
      SCOPED_TRACE(text);
      ClearBitmap(Bitmap);
      grid->SetCells(1, 1, Utf8ToString(text));
      EXPECT_NO_THROW(PaintCell());
      EXPECT_TRUE(SameAs([&](TCanvas* canvas) { canvas->Draw(0, 0, &empty); }));
    }
  }
}

// A plain progress shows its value as a percentage: a value far past a
// hundred, even past what a whole number holds, fills the whole bar.
TEST_F(CellIndicatorGraphicsTest, APlainProgressFarPastAHundredFillsTheWholeBar) {
  const int32_t mx = grid->ControlLook()->ProgressMarginX(), my = grid->ControlLook()->ProgressMarginY();
  // The bar: the cell less 2 and the progress margins on each side.
  const TRect bar{kCell.Left + 2 + mx, kCell.Top + 2 + my, kCell.Right - 2 - mx, kCell.Bottom - 2 - my};
  const int32_t y = (bar.Top + bar.Bottom) / 2;
  struct Case {
    const char* name;
    const char16_t* text;
  };
  for (const Case c : {Case{"a hundred", u"100"}, Case{"three billion", u"3000000000"}, Case{"1e30", u"1e30"}}) {
    SCOPED_TRACE(c.name);
    ClearBitmap(Bitmap);
    grid->AddProgress(1, 1, clBlue, clLime);
    grid->SetCells(1, 1, c.text);
    EXPECT_NO_THROW(PaintCell());
    EXPECT_EQ(Pixel(bar.Left, y), clBlue);
    EXPECT_EQ(Pixel(bar.Right - 1, y), clBlue);
    // Nothing of the empty part's colour (the label is in the fill's inverse).
    EXPECT_EQ(CountIn({bar.Left, bar.Top, bar.Right, bar.Bottom}, clLime), 0);
  }
}

TEST_F(CellIndicatorGraphicsTest, TheBalanceBarGrowsFromTheMiddleTowardsItsSign) {
  const TRect bar{kCell.Left + grid->ControlLook()->ProgressMarginX(), kCell.Top + grid->ControlLook()->ProgressMarginY(),
                  kCell.Right - grid->ControlLook()->ProgressMarginX(),
                  kCell.Bottom - grid->ControlLook()->ProgressMarginY()};
  const int32_t middle = (bar.Left + bar.Right) / 2, y = (bar.Top + bar.Bottom) / 2;
  const int32_t quarter = (bar.Width() - 4) / 4;
  struct Case {
    int32_t value;
    bool leftRed, rightLime;
  };
  for (const Case& c : {Case{-50, true, false}, Case{50, false, true}, Case{0, false, false}}) {
    SCOPED_TRACE(c.value);
    ClearBitmap(Bitmap);
    grid->AddRangeIndicator(1, 1, 100, clRed, clLime, false);
    grid->SetInts(1, 1, c.value);
    PaintCell();
    EXPECT_EQ(Pixel(middle - quarter / 2, y) == clRed, c.leftRed);
    EXPECT_EQ(Pixel(middle + quarter / 2, y) == clLime, c.rightLime);
    // Half the range reaches half the half: nothing of the bar beyond it.
    EXPECT_NE(Pixel(middle - quarter - 4, y), clRed);
    EXPECT_NE(Pixel(middle + quarter + 4, y), clLime);
    EXPECT_EQ(InkIn({0, 0, bar.Left, 120}) + InkIn({bar.Right, 0, 240, 120}), 0);
  }
}

TEST_F(CellIndicatorGraphicsTest, TheDialFillsItsPercentageClockwiseFromTheTop) {
  // The dial: 20 x 20 at the graphic's place (the room's top-left + 1).
  const TRect dial{12, 12, 32, 32};
  const int32_t cx = 22, cy = 22;
  struct Case {
    int32_t percent;
    bool topRight, bottomRight, bottomLeft, topLeft;
  };
  const Case cases[] = {{0, false, false, false, false},
                        {25, true, false, false, false},
                        {50, true, true, false, false},
                        {75, true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    ClearBitmap(Bitmap);
    grid->AddProgressPie(1, 1, clBlue, c.percent);
    PaintCell();
    EXPECT_EQ(Pixel(cx + 4, cy - 4) == clBlue, c.topRight);
    EXPECT_EQ(Pixel(cx + 4, cy + 4) == clBlue, c.bottomRight);
    EXPECT_EQ(Pixel(cx - 4, cy + 4) == clBlue, c.bottomLeft);
    EXPECT_EQ(Pixel(cx - 4, cy - 4) == clBlue, c.topLeft);
    EXPECT_EQ(InkBounds({0, 0, 240, 120}).Left, dial.Left);
    EXPECT_EQ(InkBounds({0, 0, 240, 120}).Top, dial.Top);
    EXPECT_LE(InkBounds({0, 0, 240, 120}).Right, dial.Right);
    EXPECT_LE(InkBounds({0, 0, 240, 120}).Bottom, dial.Bottom);
  }
}

TEST_F(CellIndicatorGraphicsTest, ShapesFillTheSquareOfTheRowHeightInTheirColours) {
  // The shape's side is the row height less the offsets above and below.
  const int32_t side = grid->RowHeights(1) - 2 * grid->XYOffset().y;
  const TRect shape{12, 12, 12 + side - 1, 12 + side - 1};
  for (TCellShape kind : {csRectangle, csCircle}) {
    SCOPED_TRACE(kind);
    ClearBitmap(Bitmap);
    grid->AddShape(1, 1, kind, clYellow, clNavy, haLeft, vaTop);
    PaintCell();
    EXPECT_EQ(Pixel(shape.Left + side / 2, shape.Top + side / 2), clYellow);
    EXPECT_GT(CountIn({0, 0, 240, 120}, clNavy), 0);
    const TRect ink = InkBounds({0, 0, 240, 120});
    EXPECT_GE(ink.Left, shape.Left);
    EXPECT_GE(ink.Top, shape.Top);
    EXPECT_LE(ink.Right, shape.Right + 1);
    EXPECT_LE(ink.Bottom, shape.Bottom + 1);
    // A rectangle is outlined one pixel in from the square's corner; a
    // circle leaves that corner out.
    EXPECT_EQ(Pixel(shape.Left + 1, shape.Top + 1) == clNavy, kind == csRectangle);
  }
}

}  // namespace
